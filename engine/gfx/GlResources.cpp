/*
 * Turns meshes, textures and text runs into GL objects on demand and keeps them for later frames.
 * A lookup returns the cached id while the source's version is unchanged; otherwise it uploads
 * first and counts the work in the caller's FrameStats. Meshes and textures are keyed by address
 * and watched through weak references, so the cache never keeps a source alive, while text is
 * keyed by content and ages out by frame count. EndFrame sweeps all three caches and advances the
 * frame number that text ages are measured against. The GL context must be current for every call
 * that creates, uploads or deletes, the destructor included.
 */
#include "engine/gfx/GlResources.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine::gfx {

namespace {

// Leaves the new texture bound, which callers rely on for the calls that follow. GL's default
// minifying filter expects mipmaps, and a texture with only level 0 would be incomplete under it,
// hence GL_LINEAR here.
GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return id;
}

}  // namespace

GlResources::GlResources() {
    white_ = NewTexture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GlResources::~GlResources() {
    for (auto& [key, entry] : meshes_)
        Release(entry);
    for (auto& [key, entry] : textures_)
        glDeleteTextures(1, &entry.id);
    // A run that rasterised to nothing has id 0, which glDeleteTextures ignores.
    for (auto& [key, entry] : texts_)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

void GlResources::Release(MeshEntry& entry) {
    glDeleteVertexArrays(1, &entry.vao);
    glDeleteBuffers(1, &entry.vbo);
    glDeleteBuffers(1, &entry.ibo);
    // Zero marks the entry as having no GL objects, so the next Upload creates them anew.
    entry.vao = entry.vbo = entry.ibo = 0;
}

GLuint GlResources::MeshFor(const std::shared_ptr<Mesh>& mesh, FrameStats& stats) {
    MeshEntry& entry = meshes_[mesh.get()];
    // The address alone does not identify a mesh, since a new one may be allocated where an old
    // one was freed. An expired reference locks to null and so cannot match.
    const bool same = entry.vao != 0 && entry.source.lock() == mesh;
    if (same && entry.version == mesh->Version())
        return entry.vao;
    if (!same && entry.vao != 0)
        Release(entry);  // another mesh at a freed one's address
    entry.source = mesh;
    Upload(entry, *mesh);
    ++stats.meshUploads;
    return entry.vao;
}

void GlResources::Upload(MeshEntry& entry, const Mesh& mesh) {
    if (entry.vao == 0) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ibo);
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
        // Eight floats a vertex: position at byte 0, normal at 12, uv at 24, the next vertex at
        // 32.
        constexpr GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
    } else {
        // Binding the vertex array brings back its index buffer, but GL_ARRAY_BUFFER is not part
        // of that state and has to be bound separately.
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    }
    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uv = mesh.Uv();
    // Zero-filled, so vertices beyond the end of a shorter normal or uv list get zeros. Vertex 2
    // starts at float 16, with its normal at 19 and its uv at 22.
    std::vector<float> interleaved(positions.size() * 8, 0.0f);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        float* v = &interleaved[i * 8];
        v[0] = positions[i].x;
        v[1] = positions[i].y;
        v[2] = positions[i].z;
        if (i < normals.size()) {
            v[3] = normals[i].x;
            v[4] = normals[i].y;
            v[5] = normals[i].z;
        }
        if (i < uv.size()) {
            v[6] = uv[i].x;
            v[7] = uv[i].y;
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_DYNAMIC_DRAW);
    const std::vector<int>& indices = mesh.Triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int)),
                 indices.data(), GL_DYNAMIC_DRAW);
    // Unbound so that a later index buffer binding elsewhere cannot replace this mesh's.
    glBindVertexArray(0);
    entry.version = mesh.Version();
}

// A missing or empty texture gives the white texel, so the result is always a usable id. Only an
// upload binds the texture; on a cache hit the caller has to bind it.
GLuint GlResources::TextureFor(const std::shared_ptr<Texture2D>& texture, FrameStats& stats) {
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0)
        return white_;
    TextureEntry& entry = textures_[texture.get()];
    const bool same = entry.id != 0 && entry.source.lock() == texture;
    if (same && entry.version == texture->Version())
        return entry.id;
    if (!same && entry.id != 0) {
        glDeleteTextures(1, &entry.id);
        // Clears the old size along with the id, so Upload takes its fresh path.
        entry = {};
    }
    entry.source = texture;
    Upload(entry, *texture);
    ++stats.textureUploads;
    return entry.id;
}

void GlResources::Upload(TextureEntry& entry, const Texture2D& texture) {
    const bool fresh = entry.id == 0;
    if (fresh) {
        entry.id = NewTexture();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.id);
    }
    // Rows are tightly packed. Under an alignment of 8, a row 3 pixels wide (12 bytes) would be
    // read as 16 and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the bottom, as GL wants them; a painted texture of the same size is replaced in place.
    if (fresh || entry.width != texture.Width() || entry.height != texture.Height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.RawData().data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.RawData().data());
    }
    // Also needed after an in-place update, which changes level 0 only and would leave the smaller
    // levels showing the old picture.
    glGenerateMipmap(GL_TEXTURE_2D);
    entry.width = texture.Width();
    entry.height = texture.Height();
    entry.version = texture.Version();
}

// Runs that agree in these four fields share one texture. The text goes last, so line breaks
// inside it cannot be mistaken for the separators before it.
std::string GlResources::TextKey(const TextRunImage& run) {
    return run.fontPath + '\n' + std::to_string(run.pixelSize) + '\n' +
           std::to_string(static_cast<int>(run.style)) + '\n' + run.text;
}

// Returns 0 for a run with no pixels, unlike TextureFor's white fallback. That result is cached
// too, so an empty run is not rasterised again each frame.
GLuint GlResources::TextFor(const TextRunImage& run, FrameStats& stats) {
    const std::string key = TextKey(run);
    if (const auto found = texts_.find(key); found != texts_.end()) {
        found->second.lastFrame = frame_;
        return found->second.id;
    }
    const TextBitmap bitmap = rasterizer_.Rasterize(run);
    ++stats.textRasterised;
    TextEntry entry;
    entry.lastFrame = frame_;
    if (bitmap.width > 0 && bitmap.height > 0) {
        entry.id = NewTexture();
        // Clamped so that linear filtering at an edge does not blend in texels from the opposite
        // side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.rgba.data());
        ++stats.textureUploads;
    }
    texts_.emplace(key, entry);
    return entry.id;
}

void GlResources::EndFrame() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A run last used in frame 10 goes at the end of frame 11 + kTextFramesKept; each use in
        // TextFor restarts the count.
        if (frame_ - it->second.lastFrame > kTextFramesKept) {
            if (it->second.id != 0)
                glDeleteTextures(1, &it->second.id);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine::gfx
