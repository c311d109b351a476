#include "game/boot/BootScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "game/boot/SceneLoader.h"
#include "game/boot/SplashScreenView.h"
#include "game/boot/fbman.h"
#include "game/content/ContentTextures.h"
#include "game/content/PreparedTextures.h"
#include "game/skins/SkinContent.h"
#include "game/skins/panels/PanelSprites.h"
#include "game/ui/HudSprites.h"

namespace Gameplay {

namespace {

using engine::AnchorPreset;
using engine::Color;
using engine::layout::AddImage;
using engine::layout::Element;
using engine::layout::Fill;

constexpr Color kBackdrop{0.93f, 0.89f, 0.84f};
constexpr Color kSponge{1.0f, 0.886f, 0.478f};
constexpr Color kBand{0.898f, 0.224f, 0.208f};
constexpr Color kTrack{0.0f, 0.0f, 0.0f, 0.12f};
constexpr Color kBar{1.0f, 0.55f, 0.2f};

void BuildSplash() {
    engine::Canvas* canvas = engine::layout::MakeCanvas("Splash");
    engine::RectTransform& root = canvas->GetRectTransform();
    AddImage(*Fill("Backdrop", root),
             Gameplay::ContentTextures::WholeSprite(ContentTextures::WhiteSquare(), 100.0f), kBackdrop,
             false);

    // The mark: a sponge with a band stretched round it.
    engine::RectTransform* mark =
        Element("Mark", root, AnchorPreset::MiddleCenter, {520.0f, 360.0f}, {0.0f, 160.0f});
    AddImage(*mark, UI::HudSprites::Card(), kSponge, false);
    AddImage(*Element("Band", *mark, AnchorPreset::StretchAll, {-40.0f, -300.0f}), UI::HudSprites::Card(),
             kBand, false);

    engine::RectTransform* track =
        Element("Loading Track", root, AnchorPreset::BottomCenter, {640.0f, 36.0f}, {0.0f, 420.0f});
    AddImage(*track, UI::HudSprites::Card(), kTrack, false);
    engine::Image* bar = AddImage(*Fill("Loading Bar", *track), UI::HudSprites::Card(), kBar, false);
    bar->SetType(engine::Image::ImageType::Filled);
    bar->SetFillMethod(engine::Image::FillMethodKind::Horizontal);
    auto* view = canvas->GetGameObject().AddComponent<SplashScreenView>();
    view->loadingBar = bar;
}

void BuildBootScene() {
    // The game scene's and the skins' pictures are drawn on workers while this scene waits, and uploaded
    // ahead of the game scene's first frame.
    UI::HudSprites::DrawAhead();
    SkinPanels::PanelSprites::DrawAhead();
    PreparedTextures::Ahead({[] { ContentTextures::SoftShadow(); }});
    SkinContent::DrawTexturesAhead();
    BuildSplash();
    // The loader outlives the scene; the social SDK's starter rides on it for the same reason.
    auto* loader = engine::GameObject::Create("Scene Loader");
    loader->AddComponent<Core::SceneLoader>();
    loader->AddComponent<fbman>();
}

}  // namespace

void RegisterBootScene(engine::World& world) {
    world.Scenes().RegisterScene(std::string(kBootSceneName),
                                 [](engine::Scene& /*scene*/) { BuildBootScene(); });
}

}  // namespace Gameplay
