#pragma once
// One frame as plain draw data: what FrameBuilder collects from a world and every renderer consumes. It holds
// values and shared resources only (no component pointers), so it stays valid for the whole frame.
//
//   FrameDrawList      the screen size, the light, one CameraPass per camera in drawing order, then the
//                      overlay UI in screen pixels
//   CameraPass         view and projection, how the pass clears, opaque meshes, blended draws back to front,
//                      the sprite masks of the pass, then the pass's camera-mode UI
//   MeshDraw           one submesh of a mesh with its resolved material values
//   GeometryDraw       immediate triangles (sprites, particle billboards, UI elements, text runs) with a
//                      texture, or a text run that the renderer rasterises, and UI effect values
//   SurfaceMaterial    a material with its renderer's property block applied
//
// Coordinates: camera passes are in world space; overlay geometry is in screen pixels, origin at the
// bottom-left, y up (the same space as pointer positions).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Font.h"

namespace engine {
class Mesh;
class Texture2D;
}  // namespace engine

namespace engine::gfx {

struct SurfaceSize {
    int width = 0;
    int height = 0;
    bool operator==(const SurfaceSize&) const = default;
};

// A directional light for lit materials.
struct LightSettings {
    Vector3 direction{-0.35f, -1.0f, 0.45f};  // the way the light travels; need not be unit length
    Color color{1.0f, 0.97f, 0.92f};
    Color ambient{0.52f, 0.54f, 0.6f};  // how much of the surface colour the unlit side keeps
};

enum class Shading { Lit, Unlit };
enum class BlendMode { Opaque, Alpha, Additive };

struct SurfaceMaterial {
    Shading shading = Shading::Lit;
    BlendMode blend = BlendMode::Opaque;
    Color color = Color::White();                      // "_Color"
    std::shared_ptr<Texture2D> texture;                // "_MainTex"; none draws the colour alone
    Vector4 textureTransform{1.0f, 1.0f, 0.0f, 0.0f};  // scale x, y, offset x, y of "_MainTex"
    // "_SColor": the colour of the side turned away from the light; without it that side is the surface
    // colour times the ambient light.
    bool hasShadowColor = false;
    Color shadowColor;
};

struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    int firstIndex = 0;  // into Mesh::Triangles()
    int indexCount = 0;
    Matrix4x4 model;
    SurfaceMaterial material;
    float viewDepth = 0.0f;  // of the object's origin along the camera's view axis
};

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::White();
    Vector2 local;  // where the vertex lies in its element's rectangle, 0..1 (the shine needs it)
};

// A line of text drawn as one texture: the renderer rasterises it at pixelSize with SDL2_ttf.
struct TextRunImage {
    std::string text;
    std::string fontPath;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    bool operator==(const TextRunImage&) const = default;
};

struct ShineValues {
    float factor = 0.0f;
    float width = 0.25f;
    float softness = 1.0f;
    float brightness = 1.0f;
    float rotation = 135.0f;
    bool operator==(const ShineValues&) const = default;
};

enum class GeometryKind { Sprite, Particles, Image, RawImage, Text };

struct GeometryDraw {
    GeometryKind kind = GeometryKind::Image;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles into vertices
    std::shared_ptr<Texture2D> texture;  // none: plain vertex colour
    std::optional<TextRunImage> text;    // instead of texture: the run's glyphs (alpha), tinted by the colour
    BlendMode blend = BlendMode::Alpha;
    float grey = 0.0f;  // 0..1 towards the colour's luminance (discolouration)
    std::optional<ShineValues> shine;
    std::vector<int> masks;  // indices into CameraPass::masks: drawn only where every one of them covers
    float viewDepth = 0.0f;
};

// A sprite mask: its sprite's texels with alpha above the cut-off make the covered area.
struct MaskShape {
    GeometryDraw geometry;
    float alphaCutoff = 0.1f;
};

enum class ClearMode { SolidColor, DepthOnly, Nothing };

struct CameraPass {
    Matrix4x4 view;        // world to camera (OpenGL view space)
    Matrix4x4 projection;  // camera to clip
    Vector3 cameraPosition;
    ClearMode clear = ClearMode::SolidColor;
    Color background;
    std::vector<MeshDraw> opaque;
    // Blended draws sorted far to near: meshes with a blended material, sprites, particles.
    struct Blended {
        bool isMesh = false;
        std::size_t index = 0;  // into blendedMeshes or blendedGeometry
    };
    std::vector<MeshDraw> blendedMeshes;
    std::vector<GeometryDraw> blendedGeometry;
    std::vector<Blended> blendedOrder;
    std::vector<MaskShape> masks;
    std::vector<GeometryDraw> ui;  // the camera-mode canvases of this camera, in drawing order
};

struct FrameDrawList {
    SurfaceSize screen;
    LightSettings light;
    Color clearColor = Color::Black();  // the screen's colour where no camera clears it
    std::vector<CameraPass> passes;
    std::vector<GeometryDraw> overlay;  // overlay canvases, in drawing order, in screen pixels
};

// What a frame drew, for tests, benchmarks and the console.
struct FrameStats {
    int cameras = 0;
    int meshDraws = 0;
    int triangles = 0;  // of meshes
    int geometryDraws = 0;
    int uiDraws = 0;  // camera-mode and overlay UI
    int textRuns = 0;
    int masks = 0;
    int drawCalls = 0;       // GL only
    int textureUploads = 0;  // GL only
    int meshUploads = 0;     // GL only
    int textRasterised = 0;  // GL only
};

// The counts a draw list implies (everything but the GL-only ones).
FrameStats CountDraws(const FrameDrawList& list);

}  // namespace engine::gfx
