/*
 * Draws a frame's draw list with OpenGL into an offscreen framebuffer, then resolves the samples
 * and copies the result to the window, into a Picture, or both. Draw is the path of a frame: the
 * builder makes the list, UploadGeometry packs the sprites, UI and text into one shared buffer,
 * DrawPass runs for each camera, and the overlay follows. The draws find their triangles through
 * ranges, keyed by the address of each draw, so the list must stay in place until the frame is
 * done. GL state is carried from step to step, which makes the order of the calls matter: a
 * program is put in use before its uniforms are set. Start must succeed before anything else is
 * called.
 */
#include "engine/gfx/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/GlApi.h"
#include "engine/gfx/GlPrograms.h"
#include "engine/gfx/GlResources.h"
#include "engine/log/Logger.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine::gfx {

namespace {

// The offscreen framebuffer a frame is drawn into, and the single-sampled one it is resolved into.
struct Targets {
    SurfaceSize size;
    // The count really in use, after clamping; 0 means single-sampled, and then the resolve names
    // below stay 0.
    int samples = 0;
    GLuint sceneFbo = 0;
    GLuint sceneColor = 0;
    GLuint sceneDepth = 0;
    GLuint resolveFbo = 0;
    GLuint resolveColor = 0;

    // glDelete calls ignore the name 0, so this also works on targets that were never made or have
    // no resolve part. The context must be current.
    void Release() {
        glDeleteFramebuffers(1, &sceneFbo);
        glDeleteRenderbuffers(1, &sceneColor);
        glDeleteRenderbuffers(1, &sceneDepth);
        glDeleteFramebuffers(1, &resolveFbo);
        glDeleteRenderbuffers(1, &resolveColor);
        *this = {};
    }
};

// Leaves the new renderbuffer bound. A count of 0 takes the plain storage call, as the resolve
// target needs.
GLuint Renderbuffer(int samples, GLenum format, SurfaceSize size) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
    return id;
}

// Where one draw's triangles lie; neighbouring ranges can be joined by adding their counts.
struct Range {
    GLsizei first = 0;  // index into the frame's index buffer
    GLsizei count = 0;
};

// Sets the whole blend state for a mode, so no draw depends on what the one before it left.
void SetBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 x
            // 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds colour weighted by the source's alpha and keeps the alpha already in the
            // target.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

// The sign of the upper 3x3 determinant tells whether the transform turns triangles round. Scale
// (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1 and is only a half turn. A flattened object
// has 0 and counts as not mirrored.
bool MirrorsWinding(const Matrix4x4& m) {
    const float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                      m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                      m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0.0f;
}

}  // namespace

// All state of the renderer. Methods that use GL expect the context to be current; Start, Draw,
// Prepare and the destructor see to that themselves, and the helpers between them rely on it.
struct GlRenderer::Impl {
    // Not owned: the surface must outlive the renderer, whose destructor still makes its context
    // current.
    GlSurface& surface;
    GlRendererOptions options;
    FrameBuilder builder;
    GlPrograms programs;
    std::unique_ptr<GlResources> resources;
    Targets targets;
    GLuint geometryVao = 0;
    GLuint geometryVbo = 0;
    GLuint geometryIbo = 0;
    // Draw starts this from the list's counts, then uploads and draw calls are added as they
    // happen.
    FrameStats stats;
    std::string rendererString;
    int maxSamples = 0;
    // Keeps a lost context from writing the same error every frame; it is never reset, so the
    // message comes once per renderer.
    bool reportedSurfaceFailure = false;

    // This frame's immediate geometry, all in one buffer, and where each draw's triangles are.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Keyed by address, so an entry is good only while the list it was staged from is alive and
    // its vectors have not moved. A copy of a draw would not be found.
    std::unordered_map<const GeometryDraw*, Range> ranges;
    // Textures to upload before their first draw (Texture2D::UploadAhead), one a frame.
    std::deque<std::weak_ptr<Texture2D>> ahead;

    explicit Impl(GlSurface& s, GlRendererOptions o) : surface(s), options(o) {}

    // GL deletes act on the current context, so none of them are issued if it cannot be made
    // current. This also runs after a failed Start, when some names are still 0 and resources may
    // be null; both are harmless to the calls below.
    ~Impl() {
        if (!surface.MakeCurrent())
            return;
        resources.reset();
        programs.Release();
        targets.Release();
        glDeleteVertexArrays(1, &geometryVao);
        glDeleteBuffers(1, &geometryVbo);
        glDeleteBuffers(1, &geometryIbo);
    }

    // The steps build on each other: version before shaders, since the sources ask for 330 core,
    // and WarmUp last, since it uses the programs, the resources and the geometry buffers. On
    // false the caller only has to drop the Impl.
    bool Start(std::string* whyNot) {
        if (!surface.MakeCurrent()) {
            if (whyNot != nullptr)
                *whyNot = "the GL context cannot be made current";
            return false;
        }
        GLint major = 0;
        GLint minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        // Puts the version into one number: 3.2 is 32 and refused, 3.3 is 33 and 4.0 is 40, both
        // accepted.
        if (major * 10 + minor < 33) {
            if (whyNot != nullptr)
                *whyNot = "OpenGL 3.3 is needed, the context offers " + std::to_string(major) + "." +
                          std::to_string(minor);
            return false;
        }
        if (!programs.Build(whyNot))
            return false;
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString may return null, from which a std::string must not be built.
        rendererString = name != nullptr ? name : "";
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        resources = std::make_unique<GlResources>();

        glGenVertexArrays(1, &geometryVao);
        glGenBuffers(1, &geometryVbo);
        glGenBuffers(1, &geometryIbo);
        // The vertex array must be bound first: it records the index buffer binding and, with each
        // attribute pointer, the vertex buffer bound at that moment. The GL_ARRAY_BUFFER binding
        // itself is not part of it, so later uploads bind that one again.
        glBindVertexArray(geometryVao);
        glBindBuffer(GL_ARRAY_BUFFER, geometryVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometryIbo);
        constexpr GLsizei stride = sizeof(Vertex);
        // Locations 0 to 3 are those of the geometry vertex shader: position, uv, colour, local.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, local)));
        glBindVertexArray(0);
        WarmUp();
        return true;
    }

    // Draws nothing (one triangle without area) with both programs under the states frames use, so the
    // driver builds its shader variants now and not in the first frame that shows a scene.
    void WarmUp() {
        const SurfaceSize size = surface.DrawableSize();
        // Without a drawable size no targets can be made; the warm-up is then left out and Start
        // still succeeds.
        if (size.width <= 0 || size.height <= 0)
            return;
        EnsureTargets(size);
        // The samplers frames use: mipmapped and repeating (meshes, sprites), clamped (text), plain (white).
        // Mipmaps are made for one texture of each kind of halving (both sides exactly, one side or both
        // from an odd size): the driver builds its mipmap pass for each kind on first use, which costs
        // more than a frame.
        constexpr int kMipmapShapes[4][2] = {{8, 8}, {6, 2}, {2, 6}, {5, 5}};
        // Four mipmapped textures, one for each shape, and a clamped one at index 4.
        GLuint textures[5] = {0, 0, 0, 0, 0};
        glGenTextures(5, textures);
        // 256 bytes, enough for the largest shape, 8 x 8 with four bytes a pixel; the smaller ones
        // read only the front part.
        const std::vector<std::uint8_t> pixels(8 * 8 * 4, 255);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int i = 0; i < 5; ++i) {
            const bool mipmapped = i < 4;
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
            const GLint wrap = mipmapped ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            const int width = mipmapped ? kMipmapShapes[i][0] : 2;
            const int height = mipmapped ? kMipmapShapes[i][1] : 2;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.data());
            if (mipmapped)
                glGenerateMipmap(GL_TEXTURE_2D);
        }
        // One of the mipmapped textures is enough here, since all four have the same sampling
        // state.
        const GLuint samplers[3] = {textures[0], textures[4], resources->White()};

        // A mesh of one point-sized triangle, and the same as immediate geometry.
        GLuint meshVao = 0;
        GLuint meshBuffers[2] = {0, 0};
        glGenVertexArrays(1, &meshVao);
        glGenBuffers(2, meshBuffers);
        glBindVertexArray(meshVao);
        // Three vertices of eight floats, all zero: the corners coincide, so no pixel is covered.
        const float meshVertices[24] = {};
        const std::uint32_t triangle[3] = {0, 1, 2};
        glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[0]);
        glBufferData(GL_ARRAY_BUFFER, sizeof meshVertices, meshVertices, GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshBuffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
        constexpr GLsizei meshStride = 8 * sizeof(float);
        for (GLuint attribute = 0; attribute < 3; ++attribute)
            glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, meshStride, nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, meshStride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, meshStride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
        const Vertex geometry[3] = {};
        // Binding the vertex array also brings its index buffer back, so the second glBufferData
        // below fills geometryIbo and not the mesh's buffer. Every frame replaces both contents.
        glBindVertexArray(geometryVao);
        glBindBuffer(GL_ARRAY_BUFFER, geometryVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof geometry, geometry, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);

        glBindFramebuffer(GL_FRAMEBUFFER, targets.sceneFbo);
        glViewport(0, 0, size.width, size.height);
        const Matrix4x4 identity = Matrix4x4::Identity();
        // Culling is on for the surface program and off for the other, as in DrawPass. Uniforms
        // not set here keep the zero they have after linking, which also points the samplers at
        // texture unit 0.
        const auto drawBoth = [&](GLuint texture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glEnable(GL_CULL_FACE);
            glUseProgram(programs.Surface().id);
            glUniformMatrix4fv(programs.Surface().viewProjection, 1, GL_FALSE, identity.m.data());
            glUniformMatrix4fv(programs.Surface().model, 1, GL_FALSE, identity.m.data());
            glBindVertexArray(meshVao);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            glDisable(GL_CULL_FACE);
            glUseProgram(programs.Geometry().id);
            glUniformMatrix4fv(programs.Geometry().viewProjection, 1, GL_FALSE, identity.m.data());
            glBindVertexArray(geometryVao);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        };
        glActiveTexture(GL_TEXTURE0);
        glDepthFunc(GL_LEQUAL);
        // Three blend modes, depth test on and off, three textures and two programs make 36 draws.
        for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
            SetBlend(blend);
            for (const bool depth : {true, false}) {
                if (depth)
                    glEnable(GL_DEPTH_TEST);
                else
                    glDisable(GL_DEPTH_TEST);
                // Depth is written only by opaque draws under the depth test; blended ones test
                // without writing, as in a frame.
                glDepthMask(depth && blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
                for (const GLuint texture : samplers)
                    drawBoth(texture);
            }
        }
        // A sprite mask: written into the stencil buffer, then drawn through.
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        // Same stencil set-up as in DrawMasked: count up while writing the mask, then keep and
        // compare. Change both together, or the states warmed up here are no longer the ones
        // frames use.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        SetBlend(BlendMode::Alpha);
        drawBoth(samplers[0]);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        for (const GLuint texture : samplers)
            drawBoth(texture);
        glDisable(GL_STENCIL_TEST);
        glDepthMask(GL_TRUE);
        // The frame's clear and its multisampled picture resolved, as every frame ends.
        Clear(ClearMode::SolidColor, Color::Black());
        if (targets.samples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.sceneFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.resolveFbo);
            glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        // Waits until the driver has really carried out all of this, so that the cost falls into
        // Start.
        glFinish();

        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteVertexArrays(1, &meshVao);
        glDeleteBuffers(2, meshBuffers);
        glDeleteTextures(5, textures);
    }

    // Makes the framebuffers fit the size and sample count and does nothing when they already do.
    // It may leave another framebuffer bound, so callers bind theirs afterwards.
    void EnsureTargets(SurfaceSize size) {
        // A request for 8 samples on a driver that offers 4 gives 4, and a negative one gives 0.
        // The clamped value is what gets stored and compared; comparing the request would rebuild
        // the targets each frame.
        const int samples = std::clamp(options.samples, 0, std::max(0, maxSamples));
        if (targets.sceneFbo != 0 && targets.size == size && targets.samples == samples)
            return;
        // Before size and samples are stored, because Release resets the whole struct.
        targets.Release();
        targets.size = size;
        targets.samples = samples;
        targets.sceneColor = Renderbuffer(samples, GL_RGBA8, size);
        // Depth and stencil share one buffer; the stencil part serves the sprite masks. Its sample
        // count must equal that of the colour buffer, or the framebuffer is incomplete.
        targets.sceneDepth = Renderbuffer(samples, GL_DEPTH24_STENCIL8, size);
        glGenFramebuffers(1, &targets.sceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, targets.sceneFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targets.sceneColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  targets.sceneDepth);
        // Only a multisampled scene needs a second framebuffer, and only with colour, as nothing
        // is drawn into it.
        if (samples > 0) {
            targets.resolveColor = Renderbuffer(0, GL_RGBA8, size);
            glGenFramebuffers(1, &targets.resolveFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, targets.resolveFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      targets.resolveColor);
        }
    }

    // ---- immediate geometry ----

    void Stage(const GeometryDraw& draw) {
        // Taken before the insert, while the size is still the index of this draw's first vertex.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), draw.vertices.begin(), draw.vertices.end());
        // Likewise before the loop, so first is where this draw's indices will begin.
        ranges[&draw] = {static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(draw.indices.size())};
        for (const std::uint32_t i : draw.indices)
            indices.push_back(base + i);
    }

    void UploadGeometry(const FrameDrawList& list) {
        // Clearing keeps the capacity, so frames of similar size do not allocate again. Stale keys
        // in ranges must go, since a new list may reuse the old addresses.
        vertices.clear();
        indices.clear();
        ranges.clear();
        // In drawing order, so neighbours that share their state can go in one call.
        for (const CameraPass& pass : list.passes) {
            for (const MaskShape& mask : pass.masks)
                Stage(mask.geometry);
            for (const CameraPass::Blended& item : pass.blendedOrder) {
                // Blended meshes have buffers of their own and take no room here.
                if (!item.isMesh)
                    Stage(pass.blendedGeometry[item.index]);
            }
            for (const GeometryDraw& draw : pass.ui)
                Stage(draw);
        }
        for (const GeometryDraw& draw : list.overlay)
            Stage(draw);
        // Comes before the index upload, because GL_ELEMENT_ARRAY_BUFFER belongs to the bound
        // vertex array; with another one bound the indices would land in its buffer.
        glBindVertexArray(geometryVao);
        glBindBuffer(GL_ARRAY_BUFFER, geometryVbo);
        // glBufferData gives the buffer new storage, so draws of an earlier frame still waiting in
        // the driver keep their data.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
    }

    // Charges uploads to the current frame; the overload takes the counter, so Prepare can keep
    // its uploads out of stats.
    GLuint TextureOf(const GeometryDraw& draw) { return TextureOf(draw, stats); }
    GLuint TextureOf(const GeometryDraw& draw, FrameStats& counts) {
        // Text wins over the texture field. The result for text can be 0, which DrawGeometry takes
        // as nothing to draw.
        if (draw.text)
            return resources->TextFor(*draw.text, counts);
        return resources->TextureFor(draw.texture, counts);
    }

    // Must come before DrawGeometry, which sets uniforms on whatever program is in use. The matrix
    // goes in untransposed, as Matrix4x4 already stores it column by column.
    void UseGeometry(const Matrix4x4& viewProjection) {
        const GeometryProgram& g = programs.Geometry();
        glUseProgram(g.id);
        glBindVertexArray(geometryVao);
        glUniformMatrix4fv(g.viewProjection, 1, GL_FALSE, viewProjection.m.data());
        glUniform1i(g.texture, 0);
        glActiveTexture(GL_TEXTURE0);
    }

    // Sets all that can differ between two geometry draws, so what SameState compares must cover
    // what is set here. The geometry program must be in use.
    void SetGeometryState(const GeometryDraw& draw, GLuint texture, float alphaCutoff) {
        const GeometryProgram& g = programs.Geometry();
        glBindTexture(GL_TEXTURE_2D, texture);
        SetBlend(draw.blend);
        glUniform1f(g.grey, draw.grey);
        glUniform1i(g.shineOn, draw.shine ? 1 : 0);
        // When off, the shine values of an earlier draw stay in the program; the shader does not
        // read them then.
        if (draw.shine) {
            glUniform4f(g.shine, draw.shine->factor, draw.shine->width, draw.shine->softness,
                        draw.shine->brightness);
            glUniform1f(g.shineAngle, draw.shine->rotation);
        }
        glUniform1f(g.alphaCutoff, alphaCutoff);
    }

    // The offset into the index buffer is in bytes: first 6 becomes 24. Empty ranges make no call
    // and are not counted.
    void DrawRange(Range range) {
        if (range.count <= 0)
            return;
        glDrawElements(
            GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }

    // Tells whether two draws can go in one call. Masked draws never can, not even with equal
    // masks, because each goes through DrawMasked and its own stencil pass.
    static bool SameState(const GeometryDraw& a, const GeometryDraw& b) {
        return a.texture == b.texture && a.text == b.text && a.blend == b.blend && a.grey == b.grey &&
               a.shine == b.shine && a.masks.empty() && b.masks.empty();
    }

    // Draws in order, joining neighbours that share texture, blending and effects into one call.
    void DrawGeometry(const std::vector<const GeometryDraw*>& draws, const CameraPass* pass) {
        std::size_t i = 0;
        while (i < draws.size()) {
            const GeometryDraw& first = *draws[i];
            const GLuint texture = TextureOf(first);
            // A text run without a texture has nothing to show and must not be drawn with texture
            // 0 bound.
            if (first.text && texture == 0) {
                ++i;
                continue;
            }
            Range range = ranges[&first];
            std::size_t next = i + 1;
            // Besides equal state, the next indices must start exactly where the range ends, since
            // one call draws one unbroken stretch. Three like sprites at {0, 6}, {6, 6} and {12,
            // 6} become {0, 18}.
            while (next < draws.size() && SameState(first, *draws[next]) &&
                   ranges[draws[next]].first == range.first + range.count) {
                range.count += ranges[draws[next]].count;
                ++next;
            }
            // Mask indices refer to the masks of a camera pass, so without a pass, as for UI, the
            // draw goes out unmasked. A masked draw has joined no neighbours, so DrawMasked can
            // look up its own range again.
            if (!first.masks.empty() && pass != nullptr) {
                DrawMasked(first, texture, *pass);
            } else {
                SetGeometryState(first, texture, 0.0f);
                DrawRange(range);
            }
            i = next;
        }
    }

    // Marks where every mask of the draw covers in the stencil buffer, then draws only there.
    void DrawMasked(const GeometryDraw& draw, GLuint texture, const CameraPass& pass) {
        glEnable(GL_STENCIL_TEST);
        // The write mask also limits glClear, so it must be open before the old counts are wiped.
        glStencilMask(0xFF);
        glClear(GL_STENCIL_BUFFER_BIT);
        // Masks leave no colour behind, only counts in the stencil buffer.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // A mask counts even where the scene's meshes stand in front of it; only the masked draw
        // itself is tested against depth.
        glDisable(GL_DEPTH_TEST);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        // Each mask adds one where its fragments survive the alpha cut-off. With two masks a pixel
        // inside both holds 2 and a pixel inside one holds 1, and the draw below asks for 2.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        for (const int index : draw.masks) {
            const MaskShape& mask = pass.masks[static_cast<std::size_t>(index)];
            SetGeometryState(mask.geometry, resources->TextureFor(mask.geometry.texture, stats),
                             mask.alphaCutoff);
            DrawRange(ranges[&mask.geometry]);
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        // Equal to the number of masks means inside every one of them, which gives nested masks
        // their intersection.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(draw.masks.size()), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        SetGeometryState(draw, texture, 0.0f);
        DrawRange(ranges[&draw]);
        glDisable(GL_STENCIL_TEST);
    }

    // ---- meshes ----

    void UseSurface(const CameraPass& pass, const LightSettings& light) {
        const SurfaceProgram& s = programs.Surface();
        glUseProgram(s.id);
        const Matrix4x4 viewProjection = pass.projection * pass.view;
        glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, viewProjection.m.data());
        // The shader takes the dot product with the normal as a cosine, so a longer vector would
        // push the light to full too early.
        const Vector3 direction = light.direction.Normalized();
        glUniform3f(s.lightDirection, direction.x, direction.y, direction.z);
        glUniform3f(s.lightColor, light.color.r, light.color.g, light.color.b);
        glUniform3f(s.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
        glUniform1i(s.texture, 0);
        glActiveTexture(GL_TEXTURE0);
    }

    // Needs UseSurface first. Sets every uniform that depends on the mesh or its material, so
    // nothing carries over from the mesh before.
    void DrawMesh(const MeshDraw& draw) {
        const SurfaceProgram& s = programs.Surface();
        const GLuint vao = resources->MeshFor(draw.mesh, stats);
        glBindVertexArray(vao);
        glUniformMatrix4fv(s.model, 1, GL_FALSE, draw.model.m.data());
        // The inverse transpose keeps normals at right angles to stretched surfaces. With scale
        // (2, 1, 1) the tangent (1, -1, 0) becomes (2, -1, 0) and the normal (1, 1, 0) becomes
        // (0.5, 1, 0), whose dot product is still 0; the model matrix would have given (2, 1, 0).
        const Matrix4x4 normal = draw.model.Inverse().Transpose();
        // The upper 3x3, column by column; entries 3 and 7 belong to the fourth row and are
        // skipped.
        const float normal3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                                  normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
        glUniformMatrix3fv(s.normalMatrix, 1, GL_FALSE, normal3);
        const SurfaceMaterial& m = draw.material;
        glUniform4f(s.textureTransform, m.textureTransform.x, m.textureTransform.y, m.textureTransform.z,
                    m.textureTransform.w);
        glUniform4f(s.color, m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform4f(s.shadowColor, m.shadowColor.r, m.shadowColor.g, m.shadowColor.b, m.shadowColor.a);
        glUniform1i(s.hasShadowColor, m.hasShadowColor ? 1 : 0);
        glUniform1i(s.lit, m.shading == Shading::Lit ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, resources->TextureFor(m.texture, stats));
        SetBlend(m.blend);
        // Our triangles face where Cross(b - a, c - a) points, which is clockwise on screen; a mirroring
        // transform turns that round.
        glFrontFace(MirrorsWinding(draw.model) ? GL_CCW : GL_CW);
        // firstIndex counts indices, while GL wants a byte offset. The index buffer comes with the
        // mesh's vertex array.
        glDrawElements(
            GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(draw.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }

    // ---- the frame ----

    void Clear(ClearMode mode, Color color) {
        // glClear obeys the depth and stencil write masks, so a mask left closed would keep the
        // old values.
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        switch (mode) {
            case ClearMode::SolidColor:
                // The target's alpha starts at 1 whatever the colour's own alpha is.
                glClearColor(color.r, color.g, color.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                break;
            case ClearMode::DepthOnly:
                // Keeps the picture of the cameras below but not their depth, so their scene
                // cannot hide this camera's.
                glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                break;
            case ClearMode::Nothing:
                break;
        }
    }

    // One camera: clear, opaque meshes with depth writes, blended draws in list order, then its
    // UI. Opaque ones go first so that blended draws behind them fail the depth test.
    void DrawPass(const CameraPass& pass, const LightSettings& light) {
        Clear(pass.clear, pass.background);
        glEnable(GL_DEPTH_TEST);
        // Less or equal lets a later draw at exactly the same depth still show.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDepthMask(GL_TRUE);
        UseSurface(pass, light);
        for (const MeshDraw& draw : pass.opaque)
            DrawMesh(draw);

        // Blended draws, far to near: they test depth but do not write it.
        glDepthMask(GL_FALSE);
        const Matrix4x4 viewProjection = pass.projection * pass.view;
        // Collects sprites and particles until a mesh interrupts them, so they can be joined
        // without leaving the far-to-near order. Sprite, sprite, mesh, sprite becomes a run of
        // two, the mesh, then a run of one.
        std::vector<const GeometryDraw*> run;
        const auto flush = [&] {
            if (run.empty())
                return;
            // Quads may be seen from behind or mirrored by a negative scale, and culling would
            // make them vanish.
            glDisable(GL_CULL_FACE);
            UseGeometry(viewProjection);
            DrawGeometry(run, &pass);
            run.clear();
        };
        for (const CameraPass::Blended& item : pass.blendedOrder) {
            if (!item.isMesh) {
                // Points into the pass itself, at the same address under which Stage recorded the
                // range.
                run.push_back(&pass.blendedGeometry[item.index]);
                continue;
            }
            // What was collected lies behind this mesh and must be on screen before it is blended
            // over.
            flush();
            // The flush may have turned culling off and changed the program, so both are set again
            // for the mesh.
            glEnable(GL_CULL_FACE);
            UseSurface(pass, light);
            DrawMesh(pass.blendedMeshes[item.index]);
        }
        flush();

        // The camera's canvases, over its scene.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // UI ignores depth and lies over the whole scene, in list order, but goes through the
        // camera's matrices.
        if (!pass.ui.empty()) {
            UseGeometry(viewProjection);
            DrawGeometry(Pointers(pass.ui), nullptr);
        }
        glDepthMask(GL_TRUE);
    }

    // Hands out addresses and not copies, because ranges is looked up by address; the vector
    // passed in must outlive the result.
    static std::vector<const GeometryDraw*> Pointers(const std::vector<GeometryDraw>& draws) {
        std::vector<const GeometryDraw*> pointers;
        pointers.reserve(draws.size());
        for (const GeometryDraw& draw : draws)
            pointers.push_back(&draw);
        return pointers;
    }

    // Draws one frame. Returns false, leaving capture untouched, when the context is unavailable
    // or the surface has no area.
    bool Draw(Picture* capture) {
        if (!surface.MakeCurrent()) {
            if (!reportedSurfaceFailure)
                Logger::Error("GL renderer: the context cannot be made current; frames are not drawn");
            reportedSurfaceFailure = true;
            return false;
        }
        const FrameDrawList list = builder.Build();
        // Before any texture or draw call of this frame, which add to these counts.
        stats = CountDraws(list);
        const SurfaceSize size = surface.DrawableSize();
        if (size.width <= 0 || size.height <= 0)
            return false;
        EnsureTargets(size);
        UploadGeometry(list);

        // After EnsureTargets, which may have bound the resolve framebuffer.
        glBindFramebuffer(GL_FRAMEBUFFER, targets.sceneFbo);
        glViewport(0, 0, size.width, size.height);
        // A scissor rectangle left on by other code would cut off clears and blits as well as
        // draws.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Clears everything once, so the picture is defined even without cameras or when the first
        // one clears nothing.
        Clear(ClearMode::SolidColor, list.clearColor);
        for (const CameraPass& pass : list.passes)
            DrawPass(pass, list.light);

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        if (!list.overlay.empty()) {
            // The overlay is laid out in the list's screen pixels, which need not match the
            // surface. With a screen of 540 x 960 on a surface of 1080 x 1920 the projection
            // stretches each unit over two pixels. The surface size stands in when the list has no
            // screen size.
            const float w = static_cast<float>(list.screen.width > 0 ? list.screen.width : size.width);
            const float h = static_cast<float>(list.screen.height > 0 ? list.screen.height : size.height);
            UseGeometry(Matrix4x4::Orthographic(0.0f, w, 0.0f, h, -10000.0f, 10000.0f));
            DrawGeometry(Pointers(list.overlay), nullptr);
        }
        glBindVertexArray(0);

        GLuint shown = targets.sceneFbo;
        if (targets.samples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.sceneFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.resolveFbo);
            // Resolves the samples. GL demands equal rectangles when reading from a multisampled
            // framebuffer, so this copy cannot scale.
            glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            shown = targets.resolveFbo;
        }
        // Reads our own single-sampled framebuffer, so a capture works without a window too.
        if (capture != nullptr)
            ReadBack(shown, size, *capture);
        if (surface.HasDefaultFramebuffer()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, shown);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A window's swap hands the frame to the driver; offscreen nothing does, and a frame without a
        // resolve would wait in it until something reads the picture back.
        if (!surface.HasDefaultFramebuffer())
            glFlush();
        // After the frame has been drawn and copied, so the upload does not hold up this picture.
        UploadOneAhead();
        resources->EndFrame();
        return true;
    }

    // Uploads what the next frame draws, drawing nothing.
    void Prepare() {
        if (!surface.MakeCurrent())
            return;
        const FrameDrawList list = builder.Build();
        // Counted apart and dropped, so LastFrameStats still describes the last frame drawn.
        // Vertices and indices are not uploaded here; each Draw sends its own.
        FrameStats uploads;
        const auto geometry = [&](const GeometryDraw& draw) { TextureOf(draw, uploads); };
        for (const CameraPass& pass : list.passes) {
            for (const auto* meshes : {&pass.opaque, &pass.blendedMeshes}) {
                for (const MeshDraw& draw : *meshes) {
                    resources->MeshFor(draw.mesh, uploads);
                    resources->TextureFor(draw.material.texture, uploads);
                }
            }
            for (const MaskShape& mask : pass.masks)
                geometry(mask.geometry);
            for (const auto* draws : {&pass.blendedGeometry, &pass.ui}) {
                for (const GeometryDraw& draw : *draws)
                    geometry(draw);
            }
        }
        for (const GeometryDraw& draw : list.overlay)
            geometry(draw);
        glBindVertexArray(0);
    }

    // Queues the newly announced textures, then uploads at most one. With a queue of a destroyed
    // texture, one already uploaded, A and B, this call drops the first two and uploads A; B waits
    // for the next frame.
    void UploadOneAhead() {
        for (std::weak_ptr<Texture2D>& texture : Texture2D::TakeUploadsAhead())
            ahead.push_back(std::move(texture));
        while (!ahead.empty()) {
            // The queue holds weak pointers and so keeps no texture alive; the lock lasts only for
            // the upload.
            const std::shared_ptr<Texture2D> texture = ahead.front().lock();
            ahead.pop_front();
            if (texture == nullptr)
                continue;
            FrameStats uploads;
            resources->TextureFor(texture, uploads);
            // A texture that was already there costs nothing, so the search goes on until one is
            // really uploaded.
            if (uploads.textureUploads > 0)
                return;
        }
    }

    // Copies a framebuffer into image, replacing what it held. GL cannot read pixels from a
    // multisampled framebuffer, so pass a resolved one, or 0 for the window. The framebuffer stays
    // bound for reading.
    static void ReadBack(GLuint framebuffer, SurfaceSize size, Picture& image) {
        image = Picture(size.width, size.height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        // GL_BACK is valid only for the window's framebuffer; our own ones read from their colour
        // attachment by default.
        if (framebuffer == 0)
            glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        std::vector<std::uint8_t> bottomUp(image.Bytes().size());
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        const std::size_t row = static_cast<std::size_t>(size.width) * 4;
        // GL gives the bottom row first and the picture starts at the top, so rows swap ends: with
        // height 3, row 0 goes to 2, 1 stays and 2 goes to 0.
        for (int y = 0; y < size.height; ++y) {
            const auto from =
                bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
            std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                      image.Bytes().begin() +
                          static_cast<std::ptrdiff_t>(static_cast<std::size_t>(size.height - 1 - y) * row));
        }
        // The picture is what the screen shows: opaque everywhere.
        for (std::size_t i = 3; i < image.Bytes().size(); i += 4)
            image.Bytes()[i] = 255;
    }
};

// Returns null when Start fails, with the reason in whyNot if given; the Impl then cleans up after
// itself. The surface is kept by reference.
std::unique_ptr<GlRenderer> GlRenderer::Create(GlSurface& surface, GlRendererOptions options,
                                               std::string* whyNot) {
    auto impl = std::make_unique<Impl>(surface, options);
    if (!impl->Start(whyNot))
        return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
GlRenderer::~GlRenderer() = default;

// A frame that cannot be drawn is skipped without telling the caller.
void GlRenderer::RenderFrame() {
    impl_->Draw(nullptr);
}

void GlRenderer::Prepare() {
    impl_->Prepare();
}

// The picture stays as default constructed when no frame could be drawn.
Picture GlRenderer::RenderFrameToPicture() {
    Picture image;
    impl_->Draw(&image);
    return image;
}

// Refers to the live counters, which the next frame overwrites; copy them to compare frames.
const FrameStats& GlRenderer::LastFrameStats() const {
    return impl_->stats;
}

void GlRenderer::SetLight(const LightSettings& light) {
    impl_->builder.SetLight(light);
}

const LightSettings& GlRenderer::Light() const {
    return impl_->builder.Light();
}

// Reads the window's back buffer without drawing a frame. Offscreen, without a context or with a
// surface of no area, the picture stays as default constructed.
Picture GlRenderer::CaptureScreen() {
    Picture image;
    if (!impl_->surface.HasDefaultFramebuffer() || !impl_->surface.MakeCurrent())
        return image;
    const SurfaceSize size = impl_->surface.DrawableSize();
    if (size.width > 0 && size.height > 0)
        Impl::ReadBack(0, size, image);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

// Blocks until the GPU has done all the work given to it; does nothing if the context cannot be
// made current.
void GlRenderer::Finish() {
    if (impl_->surface.MakeCurrent())
        glFinish();
}

// Read once in Start, so this needs no current context.
const std::string& GlRenderer::RendererString() const {
    return impl_->rendererString;
}

}  // namespace engine::gfx
