/*
 * Turns the current world into a FrameDrawList. Build updates the canvases, gathers meshes,
 * sprites, masks and particle systems once into a Scene3D, and assigns each visible canvas to its
 * camera or to the overlay. Each camera then gets a pass: Build3DPass filters the scene by layer,
 * measures depths and sorts the blended draws, and BuildUi walks the canvases in sorting order.
 * The scene and canvas lists hold raw pointers into the world, so they are good only within one
 * Build call, while the finished list holds values and shared resources.
 */
#include "engine/gfx/FrameBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/gfx/CameraRenderSettings.h"
#include "engine/gfx/UiGeometry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/uifx/Discoloration.h"
#include "engine/uifx/Shine.h"

namespace engine::gfx {

namespace {

// The names become ids once at start-up, so looking up a property for each draw needs no string
// work.
const int kColorId = Shader::PropertyToID("_Color");
const int kMainTexId = Shader::PropertyToID("_MainTex");
const int kShadowColorId = Shader::PropertyToID("_SColor");

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what is there, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool Visible(const Component& component) {
    // An object whose destruction has been requested is left out even if it is still active.
    return component.IsActiveAndEnabled() && !component.GetGameObject().DestroyRequested();
}

float ViewDepth(const CameraPass& pass, Vector3 position) {
    // Distance along the view axis: OpenGL's view space looks along -z.
    return -pass.view.MultiplyPoint3x4(position).z;
}

// The quad of a sprite in its object's local space, and its uv rectangle in the texture.
struct SpriteQuad {
    // AppendShape depends on this order: it takes index 0 as the origin, 3 as the end of the
    // bottom edge and 1 as the end of the left edge.
    std::array<Vector3, 4> corners;  // bottom-left, top-left, top-right, bottom-right
    Vector2 uvMin;
    Vector2 uvMax;
};

// The pivot is in pixels from the rectangle's bottom-left and becomes the local origin. A 200 x
// 100 rectangle with pivot (100, 50) at 100 pixels per unit spans x -1 to 1 and y -0.5 to 0.5.
SpriteQuad QuadOf(const Sprite& sprite) {
    // A zero or negative value falls back to 100, which keeps the divisions below finite.
    const float ppu = sprite.PixelsPerUnit() > 0.0f ? sprite.PixelsPerUnit() : 100.0f;
    const Rect rect = sprite.Rect();
    const Vector2 pivot = sprite.Pivot();
    const float x0 = -pivot.x / ppu;
    const float y0 = -pivot.y / ppu;
    const float x1 = (rect.width - pivot.x) / ppu;
    const float y1 = (rect.height - pivot.y) / ppu;
    SpriteQuad quad{
        {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}}, {0, 0}, {1, 1}};
    // Without a texture of usable size the uv stays at 0..1. Otherwise the pixel rectangle is
    // scaled by the texture size: x 64 and width 64 in a texture 256 wide give u 0.25 to 0.5.
    if (const Texture2D* texture = sprite.Texture().get();
        texture != nullptr && texture->Width() > 0 && texture->Height() > 0) {
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        quad.uvMin = {rect.x / w, rect.y / h};
        quad.uvMax = {(rect.x + rect.width) / w, (rect.y + rect.height) / h};
    }
    return quad;
}

// Appends the triangles of `shape` stretched over a parallelogram given by its corners.
void AppendShape(GeometryDraw& draw, const RectShape& shape, const std::array<Vector3, 4>& corners,
                 Vector2 uvMin, Vector2 uvMax, Color color) {
    // Shape indices count from 0, so they are shifted past the vertices already in the draw. This
    // lets Billboards put many quads into one draw: with four vertices each, the third quad starts
    // at 8.
    const auto base = static_cast<std::uint32_t>(draw.vertices.size());
    const Vector3 origin = corners[0];
    const Vector3 across = corners[3] - corners[0];
    const Vector3 up = corners[1] - corners[0];
    for (const Vector2 p : shape.points) {
        Vertex v;
        // Shape points run 0..1 along the two edges. corners[2] is never read, so (1, 1) lands on
        // it only if the corners form a parallelogram.
        v.position = origin + across * p.x + up * p.y;
        v.uv = {uvMin.x + (uvMax.x - uvMin.x) * p.x, uvMin.y + (uvMax.y - uvMin.y) * p.y};
        v.color = color;
        v.local = p;
        draw.vertices.push_back(v);
    }
    for (const std::uint32_t i : shape.indices)
        draw.indices.push_back(base + i);
}

// Keeps the corner order, which AppendShape needs.
std::array<Vector3, 4> ToWorld(const Matrix4x4& model, const std::array<Vector3, 4>& corners) {
    return {model.MultiplyPoint3x4(corners[0]), model.MultiplyPoint3x4(corners[1]),
            model.MultiplyPoint3x4(corners[2]), model.MultiplyPoint3x4(corners[3])};
}

// Reads the effects from the element's own object, not from its parents. Without them grey stays 0
// and shine stays empty.
void ApplyEffects(const GameObject& object, GeometryDraw& draw) {
    if (const auto* discoloration = object.GetComponent<uifx::Discoloration>();
        discoloration != nullptr && discoloration->IsOn()) {
        draw.grey = discoloration->Factor();
    }
    if (const auto* shine = object.GetComponent<uifx::Shine>(); shine != nullptr && Visible(*shine)) {
        draw.shine = ShineValues{shine->EffectFactor(), shine->Width(), shine->Softness(),
                                 shine->Brightness(), shine->Rotation()};
    }
}

Color MaterialTint(const std::shared_ptr<Material>& material) {
    // White is neutral when multiplied, so a missing material leaves the other colour unchanged.
    return material != nullptr ? material->Color() : Color::White();
}

// A mesh renderer's draws, the same for every camera but for the depth.
struct MeshItem {
    int layer = 0;
    // World position from which each pass works out one depth for all the draws of the item.
    Vector3 origin;
    std::vector<MeshDraw> draws;
};

// The vertices are already in world space and serve every camera. The object is kept so that
// MasksAbove can climb its parents in each pass.
struct SpriteItem {
    int layer = 0;
    const GameObject* object = nullptr;
    GeometryDraw draw;
    Vector3 origin;
};

struct MaskItem {
    int layer = 0;
    // Key under which Build3DPass files the mask, to be found again from the sprites below it.
    const GameObject* object = nullptr;
    MaskShape shape;
};

// Keeps the system instead of finished geometry, because the billboards have to be turned to each
// camera separately.
struct ParticleItem {
    int layer = 0;
    const ParticleSystem* system = nullptr;
    SurfaceMaterial material;
};

// Filled once per Build and read by every camera, so a pass copies what it needs and leaves the
// items unchanged.
struct Scene3D {
    std::vector<MeshItem> meshes;
    std::vector<SpriteItem> sprites;
    std::vector<MaskItem> masks;
    std::vector<ParticleItem> particles;
};

void CollectMesh(const MeshRenderer& renderer, Scene3D& scene) {
    const auto* filter = renderer.GetGameObject().GetComponent<MeshFilter>();
    if (filter == nullptr || filter->SharedMesh() == nullptr)
        return;
    const std::shared_ptr<Mesh>& mesh = filter->SharedMesh();
    MeshItem item;
    item.layer = renderer.GetGameObject().Layer();
    item.origin = renderer.GetTransform().Position();
    // Read once and applied to every submesh of the renderer.
    MaterialPropertyBlock block;
    if (renderer.HasPropertyBlock())
        renderer.GetPropertyBlock(block);
    const auto& materials = renderer.SharedMaterials();
    // Submesh i is drawn with material i, so the shorter list decides: three submeshes with two
    // materials give at most two draws.
    const int slots = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int i = 0; i < slots; ++i) {
        const Material* material = materials[static_cast<std::size_t>(i)].get();
        if (material == nullptr)
            continue;
        MeshDraw draw;
        draw.mesh = mesh;
        draw.subMesh = i;
        // Submesh starts are counted in triangles and draws in indices. If this submesh starts at
        // triangle 10 and the next at 14, firstIndex is 30 and indexCount is 42 - 30 = 12.
        draw.firstIndex = mesh->SubMeshFirstTriangle(i) * 3;
        draw.indexCount = mesh->SubMeshFirstTriangle(i + 1) * 3 - draw.firstIndex;  // the count past the last
        if (draw.indexCount <= 0)
            continue;
        draw.model = renderer.GetTransform().LocalToWorldMatrix();
        draw.material =
            FrameBuilder::ResolveMaterial(*material, renderer.HasPropertyBlock() ? &block : nullptr);
        item.draws.push_back(std::move(draw));
    }
    // A renderer whose slots were all empty adds nothing, so the passes need not check for it.
    if (!item.draws.empty())
        scene.meshes.push_back(std::move(item));
}

void CollectSprite(const SpriteRenderer& renderer, Scene3D& scene) {
    const std::shared_ptr<Sprite>& sprite = renderer.Sprite();
    if (sprite == nullptr)
        return;
    SpriteItem item;
    item.layer = renderer.GetGameObject().Layer();
    item.object = &renderer.GetGameObject();
    item.origin = renderer.GetTransform().Position();
    const SpriteQuad quad = QuadOf(*sprite);
    // The renderer's colour and the material's colour multiply into one vertex colour, shared by
    // the four corners.
    const Color color = renderer.Color() * MaterialTint(renderer.SharedMaterial());
    item.draw.kind = GeometryKind::Sprite;
    item.draw.texture = sprite->Texture();
    AppendShape(item.draw, FullRect(), ToWorld(renderer.GetTransform().LocalToWorldMatrix(), quad.corners),
                quad.uvMin, quad.uvMax, color);
    scene.sprites.push_back(std::move(item));
}

void CollectMask(const SpriteMask& mask, Scene3D& scene) {
    const std::shared_ptr<Sprite>& sprite = mask.Sprite();
    if (sprite == nullptr)
        return;
    MaskItem item;
    item.layer = mask.GetGameObject().Layer();
    item.object = &mask.GetGameObject();
    const SpriteQuad quad = QuadOf(*sprite);
    item.shape.geometry.kind = GeometryKind::Sprite;
    item.shape.geometry.texture = sprite->Texture();
    // White vertices leave the alpha of the sprite's texels unscaled for the cut-off.
    AppendShape(item.shape.geometry, FullRect(),
                ToWorld(mask.GetTransform().LocalToWorldMatrix(), quad.corners), quad.uvMin, quad.uvMax,
                Color::White());
    scene.masks.push_back(std::move(item));
}

void CollectParticles(const ParticleSystem& system, Scene3D& scene) {
    if (system.ParticleCount() == 0)
        return;
    const auto* renderer = system.GetGameObject().GetComponent<ParticleSystemRenderer>();
    // Enabled is enough here: the renderer sits on the system's own object, whose active state
    // Build has already checked through Visible.
    if (renderer == nullptr || !renderer->Enabled())
        return;
    ParticleItem item;
    item.layer = system.GetGameObject().Layer();
    item.system = &system;
    if (const auto material = renderer->SharedMaterial()) {
        MaterialPropertyBlock block;
        if (renderer->HasPropertyBlock())
            renderer->GetPropertyBlock(block);
        item.material =
            FrameBuilder::ResolveMaterial(*material, renderer->HasPropertyBlock() ? &block : nullptr);
    } else {
        // Without a material the particles are unlit and untextured, in their own colours, since
        // the default material colour is white.
        item.material.shading = Shading::Unlit;
    }
    // Build3DPass puts particles among the blended draws, so an opaque material is drawn with
    // alpha blending.
    if (item.material.blend == BlendMode::Opaque)
        item.material.blend = BlendMode::Alpha;
    scene.particles.push_back(std::move(item));
}

// Builds one quad per particle, spanned by the camera's right and up vectors so that it faces that
// camera. All quads of a system share one draw, and therefore one depth when the pass is sorted.
GeometryDraw Billboards(const ParticleItem& item, const Transform& eye) {
    GeometryDraw draw;
    draw.kind = GeometryKind::Particles;
    draw.texture = item.material.texture;
    draw.blend = item.material.blend;
    const Vector3 right = eye.Right();
    const Vector3 up = eye.Up();
    const Matrix4x4& model = item.system->GetTransform().LocalToWorldMatrix();
    const auto particles = item.system->Particles();
    draw.vertices.reserve(particles.size() * 4);
    draw.indices.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        // The system's transform moves the centre only. The size is taken as world units: size 2
        // puts the edges 1 unit from the centre whatever the system's scale.
        const Vector3 centre = model.MultiplyPoint3x4(p.position);
        const Vector3 r = right * (p.size * 0.5f);
        const Vector3 u = up * (p.size * 0.5f);
        const std::array<Vector3, 4> corners{centre - r - u, centre - r + u, centre + r + u, centre + r - u};
        AppendShape(draw, FullRect(), corners, {0, 0}, {1, 1}, p.color * item.material.color);
    }
    return draw;
}

// Every mask index in `maskOf` that sits on a strict ancestor of `object`.
std::vector<int> MasksAbove(const GameObject& object,
                            const std::unordered_map<const GameObject*, std::vector<int>>& maskOf) {
    std::vector<int> masks;
    // Starts at the parent, so a mask on the sprite's own object does not clip it. The climb goes
    // on to the top, so nested masks add up and the sprite shows only where all of them cover.
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const auto found = maskOf.find(&t->GetGameObject());
        if (found != maskOf.end())
            masks.insert(masks.end(), found->second.begin(), found->second.end());
    }
    return masks;
}

// Needs pass.view to be set already, because ViewDepth reads it for every item.
void Build3DPass(const Scene3D& scene, const Camera& camera, CameraPass& pass) {
    const auto* settings = camera.GetGameObject().GetComponent<CameraRenderSettings>();
    const auto sees = [&](int layer) { return settings == nullptr || settings->Sees(layer); };

    for (const MeshItem& item : scene.meshes) {
        if (!sees(item.layer))
            continue;
        const float depth = ViewDepth(pass, item.origin);
        for (const MeshDraw& draw : item.draws) {
            // Copied because the scene's draw is shared by all cameras, while viewDepth belongs to
            // this one.
            MeshDraw copy = draw;
            copy.viewDepth = depth;
            if (copy.material.blend == BlendMode::Opaque) {
                pass.opaque.push_back(std::move(copy));
            } else {
                // The size before the push is the index the draw is about to get, so this line
                // must stay ahead of the next.
                pass.blendedOrder.push_back({true, pass.blendedMeshes.size()});
                pass.blendedMeshes.push_back(std::move(copy));
            }
        }
    }

    // Mask indices point into this pass's own list, so the map is built anew for each camera. A
    // mask on a layer the camera does not see gets no index and clips nothing in this pass.
    std::unordered_map<const GameObject*, std::vector<int>> maskOf;
    for (const MaskItem& mask : scene.masks) {
        if (!sees(mask.layer))
            continue;
        maskOf[mask.object].push_back(static_cast<int>(pass.masks.size()));
        pass.masks.push_back(mask.shape);
    }
    for (const SpriteItem& item : scene.sprites) {
        if (!sees(item.layer))
            continue;
        GeometryDraw draw = item.draw;
        draw.viewDepth = ViewDepth(pass, item.origin);
        // Spares the climb through the parents when the pass has no masks.
        if (!maskOf.empty())
            draw.masks = MasksAbove(*item.object, maskOf);
        pass.blendedOrder.push_back({false, pass.blendedGeometry.size()});
        pass.blendedGeometry.push_back(std::move(draw));
    }
    for (const ParticleItem& item : scene.particles) {
        if (!sees(item.layer))
            continue;
        GeometryDraw draw = Billboards(item, camera.GetTransform());
        draw.viewDepth = ViewDepth(pass, item.system->GetTransform().Position());
        pass.blendedOrder.push_back({false, pass.blendedGeometry.size()});
        pass.blendedGeometry.push_back(std::move(draw));
    }
    const auto depthOf = [&pass](const CameraPass::Blended& b) {
        return b.isMesh ? pass.blendedMeshes[b.index].viewDepth : pass.blendedGeometry[b.index].viewDepth;
    };
    // Only the small order entries move, so the indices into the two draw lists stay valid. Depths
    // 2, 10 and 5 come out as 10, 5, 2. Being stable, the sort keeps equal depths in the order
    // they were added: meshes, then sprites, then particles.
    std::stable_sort(
        pass.blendedOrder.begin(), pass.blendedOrder.end(),
        [&](const CameraPass::Blended& a, const CameraPass::Blended& b) { return depthOf(a) > depthOf(b); });
}

// ---- UI ----

struct CanvasUnit {
    // The canvas whose tree is walked; for the root's own unit it is the same as root.
    const Canvas* canvas = nullptr;
    // Supplies the scale factor for text sizes, also when the unit is a nested canvas.
    const Canvas* root = nullptr;
    int order = 0;
};

// CollectNestedUnits and UiBuilder::Walk both split the tree by this test, so an element belongs
// to one unit only. It ignores whether the canvas is enabled: Walk stops at a disabled one too,
// and so its tree stays hidden.
bool HasSortingCanvas(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->OverrideSorting();
}

// Goes depth first and adds a canvas before those below it. BuildUi's stable sort keeps that order
// among equal sorting orders, so a nested canvas is drawn after the one around it.
void CollectNestedUnits(const Transform& parent, const Canvas& root, std::vector<CanvasUnit>& units) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Transform& child = *parent.GetChild(i);
        if (!child.GetGameObject().ActiveInHierarchy())
            continue;
        if (HasSortingCanvas(child.GetGameObject())) {
            const auto* canvas = child.GetGameObject().GetComponent<Canvas>();
            if (canvas->Enabled())
                units.push_back({canvas, &root, canvas->SortingOrder()});
            else
                continue;  // a disabled canvas hides its whole tree
        }
        CollectNestedUnits(child, root, units);
    }
}

// Appends the draws of one unit after another to a list owned by the caller, which must outlive
// the builder. The order of the list is the drawing order.
class UiBuilder {
public:
    explicit UiBuilder(std::vector<GeometryDraw>& out) : out_(out) {}

    void Unit(const CanvasUnit& unit) {
        // Set before the walk because PixelsPerUnit reads it for each text.
        root_ = unit.root;
        // true marks the unit's own canvas, which would otherwise be taken for a separate unit and
        // skipped.
        Walk(unit.canvas->GetTransform(), true);
    }

private:
    void Walk(const Transform& transform, bool isUnitTop) {
        const GameObject& object = transform.GetGameObject();
        if (!object.ActiveInHierarchy())
            return;
        if (!isUnitTop && HasSortingCanvas(object))
            return;  // drawn as a unit of its own
        // An object's own graphics come before its children, so children are drawn over their
        // parent and later siblings over earlier ones.
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            // A graphic that is none of the three kinds below gives no draw of its own, but its
            // children are still walked.
            const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
            if (graphic == nullptr || !graphic->IsDrawn())
                continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic))
                Emit(*image);
            else if (const auto* raw = dynamic_cast<const RawImage*>(graphic))
                Emit(*raw);
            else if (const auto* text = dynamic_cast<const Text*>(graphic))
                Emit(*text);
        }
        for (int i = 0; i < transform.ChildCount(); ++i)
            Walk(*transform.GetChild(i), false);
    }

    void Emit(const Image& image) {
        GeometryDraw draw;
        draw.kind = GeometryKind::Image;
        Vector2 uvMin{0, 0};
        Vector2 uvMax{1, 1};
        if (const Sprite* sprite = image.Sprite().get()) {
            const SpriteQuad quad = QuadOf(*sprite);
            draw.texture = sprite->Texture();
            uvMin = quad.uvMin;
            uvMax = quad.uvMax;
        }
        // AppendShape takes position and uv from the same shape point, so a partial fill cuts the
        // picture off instead of squeezing it: a point at x = 0.5 lies halfway across and takes
        // the u halfway between uvMin and uvMax.
        const RectShape shape = image.Type() == Image::ImageType::Filled
                                    ? FilledRect(image.FillMethod(), image.FillOrigin(),
                                                 image.FillClockwise(), image.FillAmount())
                                    : FullRect();
        // A fill that leaves no triangles gives no draw at all.
        if (shape.indices.empty())
            return;
        AppendShape(draw, shape, image.GetRectTransform().GetWorldCorners(), uvMin, uvMax, TintOf(image));
        Finish(image, std::move(draw));
    }

    void Emit(const RawImage& raw) {
        GeometryDraw draw;
        draw.kind = GeometryKind::RawImage;
        draw.texture = raw.Texture();
        // Passed on unclamped, so a rectangle of size 2 x 2 at the origin gives uv up to 2.
        const Rect uv = raw.UvRect();
        AppendShape(draw, FullRect(), raw.GetRectTransform().GetWorldCorners(), uv.Min(), uv.Max(),
                    TintOf(raw));
        Finish(raw, std::move(draw));
    }

    // Makes one draw per run of equal style on each line, with a quad in the text's local space
    // that is then moved to the world.
    void Emit(const Text& text) {
        const Font* font = text.Font().get();
        if (font == nullptr || text.PlainText().empty())
            return;
        const TextLayout& layout = text.Layout();
        const Font::Metrics metrics = font->LineMetrics(text.FontSize());
        // The glyphs are rasterised at their size on screen: font size 20 at 1.5 pixels per unit
        // gives 30. The lower limit of 1 keeps tiny text from asking for size 0.
        const int pixelSize =
            std::max(1, static_cast<int>(std::lround(text.FontSize() * PixelsPerUnit(text))));
        const Rect rect = text.GetRectTransform().Rect();
        const Matrix4x4& model = text.GetTransform().LocalToWorldMatrix();
        const Color tint = MaterialTint(text.SharedMaterial());
        const std::string& plain = text.PlainText();
        for (const TextLine& line : layout.lines) {
            for (const LaidRun& run : line.runs) {
                std::string piece = plain.substr(run.begin, run.end - run.begin);
                // Trailing blanks would widen the picture without showing anything. A run made up
                // of them alone ends up empty and is skipped below.
                while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\n'))
                    piece.pop_back();
                if (piece.empty() || run.width <= 0.0f)
                    continue;
                GeometryDraw draw;
                draw.kind = GeometryKind::Text;
                // piece is moved away here, so the width below is measured from draw.text.
                draw.text = TextRunImage{std::move(piece), font->Path(), pixelSize, run.style.fontStyle};
                const float x0 = run.x;
                // The run's own width: trailing spaces take none of the picture.
                const float x1 =
                    run.x + font->MeasureWidth(draw.text->text, text.FontSize(), run.style.fontStyle);
                // The height comes from the font's metrics, not from the glyphs, so runs on a line
                // share their top and bottom. With baseline 0, ascent 15 and descent 5 the quad
                // spans -5 to 15.
                const float y0 = line.baseline - metrics.descent;
                const float y1 = line.baseline + metrics.ascent;
                const std::array<Vector3, 4> corners{Vector3{x0, y0, 0}, Vector3{x0, y1, 0},
                                                     Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
                AppendShape(draw, FullRect(), ToWorld(model, corners), {0, 0}, {1, 1},
                            text.RunColor(run.style) * tint);
                // The shine runs over the whole element, not each run.
                for (Vertex& v : draw.vertices) {
                    // The vertices are in world space by now and are taken back to local space to
                    // be compared with the element's rectangle.
                    const Vector3 local = text.GetTransform().InverseTransformPoint(v.position);
                    // Replaces the per-quad values from AppendShape. With the rectangle starting
                    // at x = -50 and 100 wide, local x 0 gives 0.5; text that overflows the
                    // rectangle goes outside 0..1. A side without length gives 0 instead of a
                    // division by zero.
                    v.local = {rect.width > 0 ? (local.x - rect.x) / rect.width : 0.0f,
                               rect.height > 0 ? (local.y - rect.y) / rect.height : 0.0f};
                }
                Finish(text, std::move(draw));
            }
        }
    }

    static Color TintOf(const Graphic& graphic) {
        return graphic.DrawColor() * MaterialTint(graphic.SharedMaterial());
    }

    // Screen pixels per canvas unit at the element: the canvas's scale factor and the scaling between.
    float PixelsPerUnit(const Graphic& graphic) const {
        // The absolute value keeps a mirrored element from giving a negative text size. Only the y
        // scale counts.
        const float rootScale = std::fabs(root_->GetTransform().LossyScale().y);
        const float scale = std::fabs(graphic.GetTransform().LossyScale().y);
        // Dividing by the root's scale leaves the scaling between root and element. Scale factor
        // 2, root scale 0.01 and element scale 0.02 give 4 pixels per unit. A root scale of 0
        // falls back to the scale factor alone.
        return rootScale > 0.0f ? root_->ScaleFactor() * scale / rootScale : root_->ScaleFactor();
    }

    // Last step of each Emit, so effects are applied the same way to images, raw images and text
    // runs.
    void Finish(const Graphic& graphic, GeometryDraw draw) {
        ApplyEffects(graphic.GetGameObject(), draw);
        out_.push_back(std::move(draw));
    }

    std::vector<GeometryDraw>& out_;
    const Canvas* root_ = nullptr;
};

// Takes its own copy of the units because it sorts them. Lower orders are drawn first and so end
// up underneath, across all the canvases that share the target.
void BuildUi(std::vector<CanvasUnit> units, std::vector<GeometryDraw>& out) {
    std::stable_sort(units.begin(), units.end(),
                     [](const CanvasUnit& a, const CanvasUnit& b) { return a.order < b.order; });
    UiBuilder builder(out);
    for (const CanvasUnit& unit : units)
        builder.Unit(unit);
}

}  // namespace

// Reads the material first, then lets the property block override colour, shadow colour and
// texture, and settles the blend mode last because it depends on the final alpha.
SurfaceMaterial FrameBuilder::ResolveMaterial(const Material& material, const MaterialPropertyBlock* block) {
    SurfaceMaterial out;
    const std::string_view shader = material.ShaderName();
    const bool particles = StartsWith(shader, "Particles");
    // The shader's name decides: "UI/Default" is unlit, and a name with none of these prefixes is
    // lit.
    out.shading = StartsWith(shader, "Unlit") || StartsWith(shader, "UI/") ||
                          StartsWith(shader, "Sprites/") || particles
                      ? Shading::Unlit
                      : Shading::Lit;
    out.color = material.GetColor(kColorId);
    out.texture = material.GetTexture(kMainTexId);
    if (const Vector4* st = material.TextureTransforms().Find(kMainTexId))
        out.textureTransform = *st;
    // The presence of the property counts, not its value: a material that sets it to black still
    // has a shadow colour.
    if (material.Properties().colors.Find(kShadowColorId) != nullptr) {
        out.hasShadowColor = true;
        out.shadowColor = material.GetColor(kShadowColorId);
    }
    if (block != nullptr) {
        const detail::ShaderProperties& overrides = block->Properties();
        if (const Color* c = overrides.colors.Find(kColorId))
            out.color = *c;
        if (const Color* c = overrides.colors.Find(kShadowColorId)) {
            out.hasShadowColor = true;
            out.shadowColor = *c;
        }
        if (const auto* t = overrides.textures.Find(kMainTexId))
            out.texture = *t;
    }
    // Additive is tested first, so "Particles/Additive" does not end up as Alpha. An override with
    // alpha 0.5 makes an otherwise opaque material Alpha, which moves its meshes to the sorted
    // blended draws.
    if (Contains(shader, "Additive"))
        out.blend = BlendMode::Additive;
    else if (particles || Contains(shader, "Transparent") || out.color.a < 1.0f)
        out.blend = BlendMode::Alpha;
    return out;
}

FrameDrawList FrameBuilder::Build() const {
    FrameDrawList list;
    list.light = light_;
    const DeviceFacts& facts = Device::Facts();
    list.screen = {facts.screenWidth, facts.screenHeight};
    World* world = World::TryCurrent();
    // Without a world the list still carries the light and the screen size, but no passes and no
    // overlay.
    if (world == nullptr)
        return list;

    // Has to run before the canvases, their corners and their text layouts are read below.
    Canvas::UpdateCanvases();

    Scene3D scene;
    // The first matching type decides how a component is collected; other components are passed
    // over.
    world->ForEachComponent(false, [&scene](Component& component) {
        if (!Visible(component))
            return true;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&component))
            CollectMesh(*mesh, scene);
        else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component))
            CollectSprite(*sprite, scene);
        else if (const auto* mask = dynamic_cast<const SpriteMask*>(&component))
            CollectMask(*mask, scene);
        else if (const auto* system = dynamic_cast<const ParticleSystem*>(&component))
            CollectParticles(*system, scene);
        return true;
    });

    // Canvases: each root (and each nested canvas sorting on its own) goes to its camera or the overlay.
    std::vector<CanvasUnit> overlayUnits;
    std::unordered_map<const Camera*, std::vector<CanvasUnit>> cameraUnits;
    for (const Canvas* root : Canvas::RootCanvases()) {
        if (!Visible(*root))
            continue;
        // The root comes first, so at equal sorting order it is drawn beneath its nested canvases.
        std::vector<CanvasUnit> units{{root, root, root->SortingOrder()}};
        CollectNestedUnits(root->GetTransform(), *root, units);
        const Camera* camera = root->EventCamera();
        // The whole canvas is dropped here, nested units included, instead of falling through to
        // the overlay.
        if (camera != nullptr && !Visible(*camera))
            continue;  // placed in front of a camera that draws nothing
        auto& target = camera != nullptr ? cameraUnits[camera] : overlayUnits;
        // Canvases with the same target are pooled, so BuildUi sorts their units against each
        // other and not root by root.
        target.insert(target.end(), units.begin(), units.end());
    }

    const std::vector<Camera*> cameras = Camera::AllCameras();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        CameraPass pass;
        // View and projection are filled in before Build3DPass, which measures depths with the
        // view.
        pass.view = camera.WorldToCameraMatrix();
        pass.projection = camera.ProjectionMatrix();
        pass.cameraPosition = camera.GetTransform().Position();
        if (const auto* settings = camera.GetGameObject().GetComponent<CameraRenderSettings>()) {
            pass.clear = settings->Clear();
            pass.background = settings->BackgroundColor();
        } else {
            pass.clear = i == 0 ? ClearMode::SolidColor : ClearMode::DepthOnly;
            pass.background = CameraRenderSettings::DefaultBackground();
        }
        Build3DPass(scene, camera, pass);
        // Units are found by camera pointer, so those of a camera that is not in AllCameras are
        // not drawn.
        if (const auto found = cameraUnits.find(&camera); found != cameraUnits.end())
            BuildUi(found->second, pass.ui);
        list.passes.push_back(std::move(pass));
    }
    BuildUi(std::move(overlayUnits), list.overlay);
    return list;
}

// Counts what is in the list without drawing it. A text run in the overlay adds one each to
// geometryDraws, uiDraws and textRuns.
FrameStats CountDraws(const FrameDrawList& list) {
    FrameStats stats;
    stats.cameras = static_cast<int>(list.passes.size());
    const auto countGeometry = [&stats](const std::vector<GeometryDraw>& draws, bool ui) {
        for (const GeometryDraw& draw : draws) {
            ++stats.geometryDraws;
            if (ui)
                ++stats.uiDraws;
            if (draw.text)
                ++stats.textRuns;
        }
    };
    for (const CameraPass& pass : list.passes) {
        for (const auto* meshes : {&pass.opaque, &pass.blendedMeshes}) {
            for (const MeshDraw& draw : *meshes) {
                ++stats.meshDraws;
                // Three indices make a triangle, so an indexCount of 12 adds 4. Sprites, particles
                // and UI are left out of this total.
                stats.triangles += draw.indexCount / 3;
            }
        }
        countGeometry(pass.blendedGeometry, false);
        countGeometry(pass.ui, true);
        // Counted per pass, so a mask seen by two cameras counts twice.
        stats.masks += static_cast<int>(pass.masks.size());
    }
    countGeometry(list.overlay, true);
    return stats;
}

}  // namespace engine::gfx
