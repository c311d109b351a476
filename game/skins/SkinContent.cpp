/*
 * Turns a constant table of skin designs into environment templates, asset entries and skin
 * records, with all skin textures drawn by code. Register ties each template name to an asset
 * path, and MakeRecords gives the matching record the same path, so a record leads to its asset
 * and from there to its template. Textures are fetched by name through PreparedTextures, so
 * DrawTexturesAhead must request the same names that the templates and records ask for later.
 * Materials are made when a template is first copied, sprites when the first record is made.
 */
#include "game/skins/SkinContent.h"

#include <array>
#include <functional>
#include <vector>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/ContentTextures.h"
#include "game/content/MechanicsContent.h"
#include "game/content/PreparedTextures.h"
#include "game/skins/GenericSkinController.h"
#include "game/skins/SkinTextures.h"

namespace {

using engine::Color;

// One row of skin data. The rows are constants with static storage, which lets template builders
// and texture jobs keep references to them after the registering function has returned.
struct SkinDesign {
    // Also the index into the dress and picture arrays, so its numeric value must stay inside
    // them.
    SkinLook look;
    // Builds the texture keys, material names, template name and asset path, so it must be unique.
    // It is also the record's name, by which saved roles are found again; renaming a skin loses a
    // player's stored choice of it.
    const char* name;
    const char* displayName;
    // Repeats of the table texture along each axis: 2.0 lays it out two by two.
    float tableTiling;
    Color textColor;
    Color backgroundColor;
    Color buttonColor;
};

// Row order must follow the numeric values of SkinLook: PicturesOf fills its array by row but
// reads it by look, so a swapped pair would show each other's icons. The order is also that of the
// records, whose first entry is the starting skin.
constexpr std::array<SkinDesign, SkinContent::kSkinCount> kDesigns{{
    {SkinLook::Wood,
     "Wood",
     "木桌",
     4.0f,
     {0.45f, 0.28f, 0.14f},
     {0.96f, 0.87f, 0.74f},
     {0.86f, 0.62f, 0.36f}},
    {SkinLook::Kitchen,
     "Kitchen",
     "厨房",
     2.0f,
     {0.25f, 0.32f, 0.4f},
     {0.88f, 0.91f, 0.93f},
     {0.45f, 0.6f, 0.72f}},
    {SkinLook::Cozy,
     "Cozy",
     "温馨",
     3.0f,
     {0.55f, 0.25f, 0.15f},
     {0.93f, 0.88f, 0.78f},
     {0.62f, 0.72f, 0.55f}},
    {SkinLook::Fashion,
     "Fashion",
     "时尚",
     4.0f,
     {0.7f, 0.25f, 0.45f},
     {0.98f, 0.86f, 0.9f},
     {0.88f, 0.5f, 0.65f}},
    {SkinLook::Poolside,
     "Poolside",
     "泳池",
     4.0f,
     {0.05f, 0.4f, 0.6f},
     {0.8f, 0.93f, 0.97f},
     {0.2f, 0.65f, 0.85f}},
    {SkinLook::Grocery,
     "Grocery",
     "杂货",
     3.0f,
     {0.2f, 0.45f, 0.2f},
     {0.9f, 0.95f, 0.85f},
     {0.45f, 0.7f, 0.35f}},
}};

// Kept out of kDesigns so that the loops make no record, asset entry or pictures for it. Only its
// look, name and tiling are read, hence the empty display name and colours.
constexpr SkinDesign kGridDesign{SkinLook::Grid, "Grid", "", 4.0f, {}, {}, {}};

constexpr int kTableSize = 512;
constexpr int kBackdropWidth = 1024;
constexpr int kBackdropHeight = 512;
// Shared by both pictures: icons are 128 by 128, banners 384 by 128.
constexpr int kPictureHeight = 128;
constexpr int kIconWidth = 128;
constexpr int kBannerWidth = 384;

// An environment's materials and its wall's three textures.
struct Dress {
    Gameplay::EnvironmentLook look;
    std::shared_ptr<engine::Texture2D> narrow;
    std::shared_ptr<engine::Texture2D> usual;
    std::shared_ptr<engine::Texture2D> wide;
};

// The skins' textures, each drawn once per process (ahead, on workers, after DrawTexturesAhead).
std::shared_ptr<engine::Texture2D> Table(const SkinDesign& design) {
    const std::string name = std::string(design.name) + " Table";
    return Gameplay::PreparedTextures::Get("Skins/" + name, [&] {
        return SkinTextures::Texture(SkinTextures::TableShade(design.look), kTableSize, kTableSize, name.c_str());
    });
}

// The motif value is not part of the key, so each motif needs its own suffix. Kitchen with "
// Narrow" gives the key "Skins/Kitchen Wall Narrow".
std::shared_ptr<engine::Texture2D> Backdrop(const SkinDesign& design, float motif, const char* suffix) {
    const std::string name = std::string(design.name) + " Wall" + suffix;
    return Gameplay::PreparedTextures::Get("Skins/" + name, [&] {
        return SkinTextures::Texture(SkinTextures::BackdropShade(design.look, motif), kBackdropWidth,
                                     kBackdropHeight, name.c_str());
    });
}

// As with the walls, the key holds the suffix but not the width; two widths under one suffix would
// share a key.
std::shared_ptr<engine::Texture2D> Picture(const SkinDesign& design, int width, const char* suffix) {
    const std::string name = std::string(design.name) + suffix;
    return Gameplay::PreparedTextures::Get("Skins/" + name, [&] {
        auto texture = SkinTextures::Icon(design.look, width, kPictureHeight);
        texture->SetName(name);
        return texture;
    });
}

Dress MakeDress(const SkinDesign& design) {
    Dress dress;
    if (design.look == SkinLook::Wood) {
        // The default environment's own look; its plain wall has no motif to fit.
        dress.look = Gameplay::MechanicsContent::WoodLook();
        // One texture fills all three slots, so the controller has a texture for every width here
        // too.
        dress.usual = dress.look.backdrop->MainTexture();
        dress.narrow = dress.usual;
        dress.wide = dress.usual;
        return dress;
    }
    const std::string name = design.name;
    dress.look.table = std::make_shared<engine::Material>("Standard");
    dress.look.table->SetName(name + " Table");
    dress.look.table->SetMainTexture(Table(design));
    dress.look.table->SetMainTextureScale({design.tableTiling, design.tableTiling});
    // The material starts with the usual texture; the other two are only handed on to the
    // controller.
    dress.usual = Backdrop(design, 1.0f, "");
    dress.narrow = Backdrop(design, SkinContent::kNarrowMotif, " Narrow");
    dress.wide = Backdrop(design, SkinContent::kWideMotif, " Wide");
    dress.look.backdrop = std::make_shared<engine::Material>("Unlit/Texture");
    dress.look.backdrop->SetName(name + " Wall");
    dress.look.backdrop->SetMainTexture(dress.usual);
    return dress;
}

// Each copy gets its own controller, while the materials and textures in the dress are shared by
// all copies of that skin. Without a child named "Wall" the controller's meshRenderer is left as
// it was.
void BuildSkinEnvironment(engine::GameObject& root, const Dress& dress) {
    Gameplay::MechanicsContent::BuildEnvironment(root, dress.look);
    auto* controller = root.AddComponent<GenericSkinController>();
    controller->defaultTexture = dress.usual;
    controller->narrowTexture = dress.narrow;
    controller->wideTexture = dress.wide;
    if (engine::Transform* wall = root.GetTransform().Find("Wall"))
        controller->meshRenderer = wall->GetGameObject().GetComponent<engine::MeshRenderer>();
}

void RegisterEnvironment(engine::TemplateRegistry& registry, const std::string& templateName,
                         const SkinDesign& design) {
    // Drawn on the first copy, then kept for the process.
    registry.Register(templateName, [&design](engine::GameObject& root) {
        // All registrations run this same lambda, so they share this one array and each look needs
        // its own slot. The extra slot beyond the skins is for the grid, whose look must therefore
        // equal kSkinCount.
        static std::array<std::shared_ptr<const Dress>, SkinContent::kSkinCount + 1> dresses;
        std::shared_ptr<const Dress>& dress = dresses[static_cast<std::size_t>(design.look)];
        if (!dress)
            dress = std::make_shared<const Dress>(MakeDress(design));
        BuildSkinEnvironment(root, *dress);
    });
}

struct Pictures {
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> banner;
};

// The first call makes the sprites of every design, not just the one asked for; later calls only
// index the stored array.
const Pictures& PicturesOf(const SkinDesign& design) {
    static const auto pictures = [] {
        std::array<Pictures, SkinContent::kSkinCount> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = {Gameplay::ContentTextures::WholeSprite(Picture(kDesigns[i], kIconWidth, " Icon"), 100.0f),
                      Gameplay::ContentTextures::WholeSprite(Picture(kDesigns[i], kBannerWidth, " Banner"),
                                                             100.0f)};
        }
        return all;
    }();
    return pictures[static_cast<std::size_t>(design.look)];
}

}  // namespace

std::shared_ptr<const EnvironSkinResources> SkinContent::Register(engine::TemplateRegistry& registry) {
    auto resources = std::make_shared<EnvironSkinResources>();
    for (const SkinDesign& design : kDesigns) {
        const std::string templateName = TemplateName(design.name);
        RegisterEnvironment(registry, templateName, design);
        resources->Register(AssetPath(design.name),
                            std::make_shared<const EnvironSkinAssetData>(templateName));
    }
    // The grid gets a template but no entry in the resources, so it cannot be reached through an
    // asset path as the skins are.
    RegisterEnvironment(registry, kGridTemplate, kGridDesign);
    return resources;
}

// With six designs this queues 2 general textures, 12 pictures and 20 surroundings, 34 jobs in
// all. Sizes, motifs and suffixes must match those used in MakeDress and PicturesOf, or the work
// is done under keys nobody asks for. The grid's textures are not queued and wait for its first
// copy.
void SkinContent::DrawTexturesAhead() {
    std::vector<std::function<void()>> jobs;
    // What the game scene shows first, then each skin's surroundings in authored order.
    jobs.emplace_back([] { Gameplay::ContentTextures::Wood(); });
    jobs.emplace_back([] { Gameplay::ContentTextures::Backdrop(); });
    for (const SkinDesign& design : kDesigns) {
        jobs.emplace_back([&design] { Picture(design, kIconWidth, " Icon"); });
        jobs.emplace_back([&design] { Picture(design, kBannerWidth, " Banner"); });
    }
    for (const SkinDesign& design : kDesigns) {
        if (design.look == SkinLook::Wood)
            continue;  // the default environment's own look
        jobs.emplace_back([&design] { Table(design); });
        jobs.emplace_back([&design] { Backdrop(design, 1.0f, ""); });
        jobs.emplace_back([&design] { Backdrop(design, SkinContent::kNarrowMotif, " Narrow"); });
        jobs.emplace_back([&design] { Backdrop(design, SkinContent::kWideMotif, " Wide"); });
    }
    Gameplay::PreparedTextures::Ahead(std::move(jobs));
}

// Every call makes new records, but their sprites are the shared ones from PicturesOf.
SkinRecords SkinContent::MakeRecords() {
    SkinRecords records;
    for (const SkinDesign& design : kDesigns) {
        auto skin = std::make_shared<EnvironSkinData>();
        skin->name = design.name;
        skin->displayName = design.displayName;
        skin->assetPath = AssetPath(design.name);
        skin->icon = PicturesOf(design).icon;
        skin->bannerIcon = PicturesOf(design).banner;
        skin->textColor = design.textColor;
        skin->UIbackgroundColor = design.backgroundColor;
        skin->UIdefaultButtonColor = design.buttonColor;
        // The free skin is the same record as its list entry, so unlocking it through either one
        // shows in both. This must come before the push, which moves the pointer away.
        if (skin->name == kFreeSkinName)
            records.freeSkin = skin;
        records.skins.push_back(std::move(skin));
    }
    return records;
}
