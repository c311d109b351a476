#pragma once
// GPU copies of meshes, textures and text runs, kept while their source lives. Internal to engine/gfx.
//
//   MeshFor(mesh)       the vertex array of a mesh; uploaded again when Mesh::Version() moves
//   TextureFor(texture) the GL texture of a Texture2D; uploaded again when Texture2D::Version() moves
//                       (painted textures reach the screen in the frame they were painted)
//   TextFor(run)        the rasterised run (0 when it draws nothing); kept while drawn, dropped after
//                       kTextFramesKept frames unused
//   White()             a 1 x 1 white texture for draws without one
//   EndFrame()          forgets what belonged to sources that are gone and text not drawn for a while
//
// Sources are held weakly: a mesh or texture freed and another made at the same address is uploaded anew.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/GlApi.h"
#include "engine/gfx/TextRasterizer.h"

namespace engine::gfx {

class GlResources {
public:
    static constexpr std::int64_t kTextFramesKept = 120;

    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    GLuint MeshFor(const std::shared_ptr<Mesh>& mesh, FrameStats& stats);
    GLuint TextureFor(const std::shared_ptr<Texture2D>& texture, FrameStats& stats);
    GLuint TextFor(const TextRunImage& run, FrameStats& stats);
    GLuint White() const { return white_; }
    void EndFrame();

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        std::uint64_t version = 0;
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
    };
    struct TextureEntry {
        std::weak_ptr<Texture2D> source;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        GLuint id = 0;
    };
    struct TextEntry {
        GLuint id = 0;
        std::int64_t lastFrame = 0;
    };

    static std::string TextKey(const TextRunImage& run);
    void Upload(MeshEntry& entry, const Mesh& mesh);
    void Upload(TextureEntry& entry, const Texture2D& texture);
    static void Release(MeshEntry& entry);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture2D*, TextureEntry> textures_;
    std::unordered_map<std::string, TextEntry> texts_;
    TextRasterizer rasterizer_;
    GLuint white_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine::gfx
