/*
 * Builds the level's HUD in code and returns a GameHud through which other code reaches its parts.
 * Build makes the in-game content first, then the skin panels, the shop button, the results and
 * the settings; later siblings lie over earlier ones, and later steps use what earlier ones left
 * in the hud. The tutorial is only registered as a template here, with its own canvas. WireButtons
 * connects undo, restart and settings to the controller in a separate step, while the hint,
 * privacy and close buttons are subscribed as they are built. Callbacks hold an engine::Ref and
 * test it on each call, so none relies on a raw pointer to its target.
 */
#include "game/scene/GameHud.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "engine/uifx/Shine.h"
#include "foundation/ui/UiLoopAnimation.h"
#include "game/skins/panels/PanelSprites.h"
#include "game/ui/HudSprites.h"
#include "game/ui/LevelCompleteArea.h"
#include "game/ui/LevelFailArea.h"
#include "game/ui/ToggleController.h"
#include "game/ui/TutorialCanvas.h"
#include "sdk/core/Endpoints.h"

namespace Gameplay {

namespace {

using engine::AnchorPreset;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::layout::AddImage;
using engine::layout::AddText;
using engine::layout::Element;
using engine::layout::Fill;
using engine::layout::MakeCanvas;

constexpr Color kInk{0.17f, 0.19f, 0.26f};
constexpr Color kCardColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color kAccent{1.0f, 0.55f, 0.2f};

// The disc image sits on the button's own object, where BuildIngameContent later looks it up as
// the undo button's background; moving it to a child would leave that lookup empty.
engine::Button* RoundButton(const char* name, RectTransform& parent, AnchorPreset anchor, Vector2 position,
                            const char* label) {
    RectTransform* rect = Element(name, parent, anchor, {190.0f, 190.0f}, position);
    AddImage(*rect, UI::HudSprites::Disc(), kCardColor);
    AddText(*Fill("Label", *rect), label, 50.0f, kInk);
    return rect->GetGameObject().AddComponent<engine::Button>();
}

// ---- the level's HUD ----

engine::Button* IconButton(const char* name, RectTransform& parent, AnchorPreset anchor, Vector2 position,
                           std::shared_ptr<engine::Sprite> icon, engine::Image** background) {
    RectTransform* rect = Element(name, parent, anchor, {150.0f, 150.0f}, position);
    engine::Image* disc = AddImage(*rect, UI::HudSprites::Disc(), kCardColor);
    // The out-parameter is optional: a caller that passes null gets the button without a handle on
    // its disc.
    if (background != nullptr)
        *background = disc;
    // An icon of 92 units on a disc of 150 leaves a rim of 29 on each side. It takes no touches
    // itself, so they land on the disc.
    AddImage(*Element("Icon", *rect, AnchorPreset::MiddleCenter, {92.0f, 92.0f}), std::move(icon), kInk,
             false);
    return rect->GetGameObject().AddComponent<engine::Button>();
}

// Fills the hud's fields as it goes and returns the content rectangle, because Build hangs the
// shop button under it. The IngameContent component comes last, as it collects images that the
// steps before it create.
RectTransform* BuildIngameContent(GameHud& hud, RectTransform& root) {
    RectTransform* content = Fill("Ingame Content", root);
    auto* group = content->GetGameObject().AddComponent<engine::CanvasGroup>();
    hud.rootPanel = content->GetGameObject().AddComponent<UI::RootPanel>();
    hud.rootPanel->SetOpenAtStart(true);

    RectTransform* caption =
        Element("Level Text", *content, AnchorPreset::TopCenter, {600.0f, 110.0f}, {0.0f, -150.0f});
    hud.levelText = caption->GetGameObject().AddComponent<LevelTextArea>();
    hud.levelText->levelText = AddText(*caption, "", 76.0f, kInk);

    // The band counter waits off screen to the left and slides in at every set-up.
    constexpr float kCounterWidth = 240.0f;
    RectTransform* counter = Element("Bands Panel", *content, AnchorPreset::TopLeft, {kCounterWidth, 130.0f},
                                     {-kCounterWidth, -330.0f});
    AddImage(*counter, UI::HudSprites::Card(), kCardColor);
    AddImage(*Element("Band Icon", *counter, AnchorPreset::MiddleLeft, {76.0f, 76.0f}, {62.0f, 0.0f}),
             UI::HudSprites::Ring(), kAccent, false);
    RectTransform* count =
        Element("Count", *counter, AnchorPreset::MiddleRight, {120.0f, 110.0f}, {-70.0f, 0.0f});
    hud.bandsPanel = counter->GetGameObject().AddComponent<UI::BandsPanel>();
    hud.bandsPanel->bandsText = AddText(*count, "0", 70.0f, kInk);
    hud.bandsPanel->panel = counter;
    // Both values place the panel's centre. 40 + 240 / 2 = 160 leaves a gap of 40 units to the
    // left screen edge; at -240 the panel's right side is at -120, so it is fully out of sight.
    hud.bandsPanel->initialXPos = 40.0f + kCounterWidth / 2.0f;
    hud.bandsPanel->levelEndXPos = -kCounterWidth;

    RectTransform* shape =
        Element("Target Shape Panel", *content, AnchorPreset::TopRight, {250.0f, 250.0f}, {-165.0f, -330.0f});
    AddImage(*shape, UI::HudSprites::Card(), kCardColor);
    hud.targetShape = AddImage(*Element("Target Shape", *shape, AnchorPreset::MiddleCenter, {220.0f, 220.0f}),
                               nullptr, Color::White(), false);

    // Undo and restart mirror each other: the centres lie 150 units from their edges, and with a
    // half-width of 95 a gap of 55 remains on both sides.
    hud.undoButton = RoundButton("Undo Button", *content, AnchorPreset::BottomLeft, {150.0f, 170.0f}, "撤销");
    hud.restartButton =
        RoundButton("Restart Button", *content, AnchorPreset::BottomRight, {-150.0f, 170.0f}, "重来");

    auto* shapePanel = shape->GetGameObject().AddComponent<UI::TargetShapePanel>();
    // The panel component and the hud share this one Image, so a sprite set through either of them
    // shows in the same place.
    shapePanel->targetShape = hud.targetShape;
    hud.targetShapePanel = shapePanel;

    // Despite its name this receives the disc behind the gear, since IconButton hands back the
    // background and not the icon.
    engine::Image* settingsIcon = nullptr;
    hud.settingsButton = IconButton("Settings Button", *content, AnchorPreset::TopLeft, {110.0f, -140.0f},
                                    SkinPanels::PanelSprites::Gear(), &settingsIcon);

    // The hint button waits beyond the right edge while no video is ready.
    constexpr float kHintActiveX = -110.0f;
    // Centre positions measured from the right edge, for a disc 150 wide: at 140 its left side is
    // still 140 - 75 = 65 units outside, and at -110 its right side is 35 units inside.
    constexpr float kHintPassiveX = 140.0f;
    engine::Image* hintBg = nullptr;
    engine::Button* hint = IconButton("Hint Button", *content, AnchorPreset::MiddleRight,
                                      {kHintPassiveX, 420.0f}, SkinPanels::PanelSprites::Bulb(), &hintBg);
    auto* pulse = hint->GetGameObject().AddComponent<HolmGames::UI::UiLoopAnimation>();
    // Stopped at once, so the button does not pulse off screen; the loop runs only after something
    // starts it again.
    pulse->Stop();
    auto* hintButton = hint->GetGameObject().AddComponent<UI::HintButton>();
    hintButton->panel = hint->GetGameObject().GetComponent<RectTransform>();
    hintButton->loopAnimation = pulse;
    hintButton->activeXPos = kHintActiveX;
    hintButton->passiveXPos = kHintPassiveX;
    const engine::Ref<UI::HintButton> hintRef(hintButton);
    hint->OnClick.Subscribe([hintRef] {
        if (UI::HintButton* h = hintRef.Get())
            h->OnHintButtonPressed();
    });
    hud.hintButton = hintButton;

    auto* ingame = content->GetGameObject().AddComponent<UI::IngameContent>();
    ingame->group = group;
    ingame->settingsIcon = settingsIcon;
    // Undo and the band counter gave no image pointer back when they were built, so their
    // backgrounds are read from their objects. The images must already have been added by then.
    // skinShopIcon is still unset here: Build fills it in once the shop button exists.
    ingame->undoIcon = hud.undoButton->GetGameObject().GetComponent<engine::Image>();
    ingame->hintIconBg = hintBg;
    ingame->bandIconBg = counter->GetGameObject().GetComponent<engine::Image>();
    hud.ingameContent = ingame;
    return content;
}

// ---- the settings screen ----

const std::shared_ptr<engine::AnimatorController>& SwitchStates() {
    // Built on first use and then shared by both switches; each switch has its own Animator, so
    // their states stay independent.
    static const auto states = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        // "Knob" has to match the name of the child made in Switch, or the states move nothing.
        // The curves are constant, so each state holds the knob at one place: at 42, with a
        // half-width of 38, it ends 80 units from the middle of a track that reaches 90.
        controller->AddState("Off", 1.0f)
            .AnimateLocalPosition("Knob", engine::Vector3Curve::Constant({-42.0f, 0, 0}));
        controller->AddState("On", 1.0f)
            .AnimateLocalPosition("Knob", engine::Vector3Curve::Constant({42.0f, 0, 0}));
        return controller;
    }();
    return states;
}

// Builds one labelled row of the settings card, with y measured from the card's middle. A change
// travels from the toggle to the ToggleController and from there to the track's colour; the caller
// adds its own subscriber to the returned toggle for the actual setting.
engine::Toggle* Switch(const char* label, RectTransform& card, float y) {
    AddText(*Element(label, card, AnchorPreset::MiddleLeft, {300.0f, 100.0f}, {220.0f, y}), label, 60.0f,
            kInk);
    RectTransform* track = Element("Switch", card, AnchorPreset::MiddleRight, {180.0f, 90.0f}, {-200.0f, y});
    engine::Image* trackImage = AddImage(*track, SkinPanels::PanelSprites::Pill(), Color{0.8f, 0.81f, 0.85f});
    // The knob starts at the place of the "Off" state and the track in the off colour, so the two
    // agree before any value has been reported.
    AddImage(*Element("Knob", *track, AnchorPreset::MiddleCenter, {76.0f, 76.0f}, {-42.0f, 0.0f}),
             UI::HudSprites::Disc(), Color::White(), false);
    auto* toggle = track->GetGameObject().AddComponent<engine::Toggle>();
    auto* animator = track->GetGameObject().AddComponent<engine::Animator>();
    animator->SetController(SwitchStates());
    auto* look = track->GetGameObject().AddComponent<ToggleController>();
    look->sbjAnimator = animator;
    const engine::Ref<ToggleController> lookRef(look);
    toggle->OnValueChanged.Subscribe([lookRef](bool on) {
        if (ToggleController* l = lookRef.Get())
            l->SetValue(on);
    });
    const engine::Ref<engine::Image> trackRef(trackImage);
    // The colour listens to the ToggleController and not to the toggle, so it changes when that
    // component reports a value.
    look->OnValueChanged.Subscribe([trackRef](bool on) {
        if (engine::Image* t = trackRef.Get())
            t->SetColor(on ? kAccent : Color{0.8f, 0.81f, 0.85f});
    });
    return toggle;
}

void BuildSettings(GameHud& hud, RectTransform& root) {
    RectTransform* rect = Fill("Settings Screen", root);
    rect->GetGameObject().AddComponent<engine::CanvasGroup>();
    // Made before the card so that it lies behind it; the alpha of 0.6 keeps the game visible
    // underneath.
    AddImage(*Fill("Dim", *rect), nullptr, Color{0.08f, 0.09f, 0.13f, 0.6f});
    RectTransform* card = Element("Card", *rect, AnchorPreset::MiddleCenter, {820.0f, 820.0f});
    AddImage(*card, UI::HudSprites::Card(), kCardColor);
    AddText(*Element("Title", *card, AnchorPreset::TopCenter, {600.0f, 120.0f}, {0.0f, -100.0f}), "设置",
            80.0f, kInk);
    auto* screen = rect->GetGameObject().AddComponent<UI::SettingsScreen>();
    screen->_soundToggle = Switch("音效", *card, 130.0f);
    screen->_vibrationToggle = Switch("振动", *card, -30.0f);
    const engine::Ref<UI::SettingsScreen> ref(screen);
    // Switch has already subscribed the look of this toggle, so this is a second, independent
    // subscriber that passes the value on to the settings screen.
    screen->_soundToggle->OnValueChanged.Subscribe([ref](bool on) {
        if (UI::SettingsScreen* s = ref.Get())
            s->OnSoundToggleValueChanged(on);
    });
    screen->_vibrationToggle->OnValueChanged.Subscribe([ref](bool on) {
        if (UI::SettingsScreen* s = ref.Get())
            s->OnVibrationToggleValueChanged(on);
    });
    RectTransform* privacy =
        Element("Privacy Button", *card, AnchorPreset::MiddleCenter, {520.0f, 110.0f}, {0.0f, -230.0f});
    AddImage(*privacy, SkinPanels::PanelSprites::Pill(), Color{0.9f, 0.91f, 0.94f});
    AddText(*Fill("Label", *privacy), "隐私政策", 50.0f, kInk);
    privacy->GetGameObject().AddComponent<engine::Button>()->OnClick.Subscribe([ref] {
        if (UI::SettingsScreen* s = ref.Get())
            s->OnPrivacyPolicyButtonClicked();
    });
    RectTransform* close =
        Element("Close Button", *card, AnchorPreset::TopRight, {110.0f, 110.0f}, {-40.0f, -40.0f});
    AddImage(*close, UI::HudSprites::Disc(), Color{0.9f, 0.91f, 0.94f});
    AddText(*Fill("Label", *close), "×", 80.0f, kInk);
    close->GetGameObject().AddComponent<engine::Button>()->OnClick.Subscribe([ref] {
        if (UI::SettingsScreen* s = ref.Get())
            s->OnCloseButtonClicked();
    });
    const std::string& site = veko::Endpoints::Instance().PrivacySite;
    // The path is appended as it stands, so the site has to come without a trailing slash. With an
    // empty site the screen keeps its default address, and the privacy button is there all the
    // same.
    if (!site.empty())
        screen->privacyPolicyUrl = site + "/privacy";
    hud.settingsScreen = screen;
}

void BuildResults(GameHud& hud, RectTransform& root) {
    RectTransform* panelRect = Fill("Results Panel", root);
    panelRect->GetGameObject().AddComponent<engine::CanvasGroup>();
    hud.resultsPanel = panelRect->GetGameObject().AddComponent<UI::ResultsPanel>();

    // The results lie over the sponge while input is off; they never catch a touch.
    RectTransform* passed = Element("Level Complete Area", *panelRect, AnchorPreset::MiddleCenter,
                                    {780.0f, 260.0f}, {0.0f, 420.0f});
    auto* group = passed->GetGameObject().AddComponent<engine::CanvasGroup>();
    AddImage(*passed, UI::HudSprites::Card(), kCardColor, false);
    auto* shine = passed->GetGameObject().AddComponent<engine::uifx::Shine>();
    shine->SetDuration(0.8f);
    auto* complete = passed->GetGameObject().AddComponent<LevelCompleteArea>();
    complete->canvasGroup = group;
    complete->shine = shine;
    complete->textArea = AddText(*Fill("Text", *passed), "", 88.0f, kInk);
    // Both result areas have the same size and place and start inactive. Whoever shows one must
    // keep the other off, or their cards and texts overlap.
    passed->GetGameObject().SetActive(false);

    RectTransform* failed =
        Element("Level Fail Area", *panelRect, AnchorPreset::MiddleCenter, {780.0f, 260.0f}, {0.0f, 420.0f});
    AddImage(*failed, UI::HudSprites::Card(), kCardColor, false);
    auto* fail = failed->GetGameObject().AddComponent<UI::LevelFailArea>();
    fail->failTexts = {"差一点！再试一次", "别灰心，再来一次", "仔细看看目标图形"};
    fail->failText = AddText(*Fill("Text", *failed), "", 70.0f, kInk);
    failed->GetGameObject().SetActive(false);

    // The panel gets its two areas only here, after both are complete; until then its links are
    // not set.
    hud.resultsPanel->levelCompleteArea = complete;
    hud.resultsPanel->levelFailArea = fail;
}

// ---- the tutorial ----

void BuildTutorial(engine::GameObject& root) {
    // The builder receives a bare object and gives it a canvas of its own, so scaling, layer and
    // sorting order must be set here and are not taken from the HUD's canvas.
    auto* canvas = root.AddComponent<engine::Canvas>();
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(engine::layout::kReferenceResolution);
    // Halfway between the two ends, so that the screen's width and height count equally in the
    // scale.
    scaler->SetMatchWidthOrHeight(0.5f);
    RectTransform& rect = canvas->GetRectTransform();
    root.SetLayer(engine::LayerMask::NameToLayer("UI"));
    canvas->SetSortingOrder(10);

    auto* tutorial = root.AddComponent<UI::TutorialCanvas>();
    tutorial->canvas = canvas;
    RectTransform* text =
        Element("Tutorial Text", rect, AnchorPreset::TopCenter, {960.0f, 120.0f}, {0.0f, -630.0f});
    // Below the hint button and narrow enough to pulse without reaching the screen's edges.
    tutorial->tutorialText = AddText(*text, "拖动手指，用橡皮筋套住海绵", 54.0f, kInk);

    // Guide areas: across the sponge for the first band, along it for the second.
    const char* maskNames[2] = {"Mask Horizontal", "Mask Vertical"};
    for (int i = 0; i < 2; ++i) {
        RectTransform* mask =
            Element(maskNames[i], rect, AnchorPreset::MiddleCenter, {820.0f, 90.0f}, {0.0f, -40.0f});
        // The second stripe is the first one turned by a quarter: 820 x 90 becomes 90 wide and 820
        // high, about the same centre (0, -40).
        if (i == 1)
            mask->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        // The mask and the visible image use the same stripe on the same rectangle, so the masked
        // area and the area the player sees coincide.
        mask->GetGameObject().AddComponent<engine::SpriteMask>()->SetSprite(UI::HudSprites::Stripe());
        AddImage(*mask, UI::HudSprites::Stripe(), {1.0f, 1.0f, 1.0f, 0.7f}, false);
        (i == 0 ? tutorial->mask_hor : tutorial->mask_ver) =
            mask->GetGameObject().GetComponent<engine::SpriteMask>();
    }
    // The first pair lies on the horizontal stripe, 80 units inside its ends at -410 and 410. The
    // second lies on the vertical one, which runs from -450 to 370, 70 units inside. A change to
    // the stripes' size or centre needs new points here.
    const Vector2 holders[4] = {{-330.0f, -40.0f}, {330.0f, -40.0f}, {0.0f, 300.0f}, {0.0f, -380.0f}};
    engine::Ref<engine::Transform>* slots[4] = {
        &tutorial->handFinalPositionHolder1, &tutorial->handFinalPositionHolder2,
        &tutorial->handFinalPositionHolder3, &tutorial->handFinalPositionHolder4};
    for (int i = 0; i < 4; ++i) {
        // The temporary string lives until the end of this full expression, so its c_str() stays
        // valid during the call. For i = 0 the name is "Hand Holder 1".
        RectTransform* holder = Element(("Hand Holder " + std::to_string(i + 1)).c_str(), rect,
                                        AnchorPreset::MiddleCenter, {10.0f, 10.0f}, holders[i]);
        *slots[i] = &holder->GetTransform();
    }
    RectTransform* hand = Element("Hand", rect, AnchorPreset::MiddleCenter, {128.0f, 160.0f}, holders[0]);
    // With the pivot in the middle of the top edge, the hand hangs below the point it is placed
    // on, so its upper end marks the holder positions.
    hand->SetPivot({0.5f, 1.0f});
    tutorial->hand = AddImage(*hand, UI::HudSprites::Hand(), Color::White(), false);
}

}  // namespace

// Only stores the builders under their names; nothing is created yet. It has to run before the
// tutorial or a skin panel template is instantiated by name.
void GameHud::RegisterTemplates(engine::TemplateRegistry& registry) {
    registry.Register(std::string(kTutorialTemplate), BuildTutorial);
    SkinPanels::SkinPanelsLayout::RegisterTemplates(registry);
}

GameHud GameHud::Build() {
    GameHud hud;
    hud.canvas = MakeCanvas("HUD");
    // The manager must exist before BuildPanels, which receives it by reference.
    hud.panels = hud.canvas->GetGameObject().AddComponent<engine::panels::PanelManager>();
    RectTransform& root = hud.canvas->GetRectTransform();
    RectTransform* content = BuildIngameContent(hud, root);
    hud.skins = SkinPanels::SkinPanelsLayout::BuildPanels(root, *hud.panels);
    // Mirrors the settings button at (110, -140) on the other side. Being a child of the content,
    // it is shown and hidden together with the rest of the in-game HUD. The offer panel it is
    // given comes from BuildPanels, so that call has to come first.
    hud.shopButton = SkinPanels::SkinPanelsLayout::BuildShopButton(*content, AnchorPreset::TopRight,
                                                                   {-110.0f, -140.0f}, hud.skins.offer);
    // Must be set before the OnSkinChange call below, or the shop button would miss the first
    // colouring.
    hud.ingameContent->skinShopIcon = hud.shopButton->GetGameObject().GetComponent<engine::Image>();
    // The skin shown before the HUD was made colours it now.
    hud.ingameContent->OnSkinChange(nullptr);
    BuildResults(hud, root);
    BuildSettings(hud, root);
    // The cover of the change to Trial lies over everything.
    hud.skins.toTrialPanel->GetTransform().SetAsLastSibling();
    // Buttons and toggles get their input through the event system. Each call of Build creates
    // another one, so a scene should build its HUD once.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    return hud;
}

// Takes the controller as an argument, so Build can run before one exists. Every call adds further
// subscribers, so it must run once per HUD; after a second call one press on undo would reach the
// controller twice.
void GameHud::WireButtons(const GameHud& hud, UI::UIController& hub) {
    const engine::Ref<UI::UIController> ref(&hub);
    hud.undoButton->OnClick.Subscribe([ref] {
        if (UI::UIController* h = ref.Get())
            h->OnUndoButtonPressed();
    });
    hud.restartButton->OnClick.Subscribe([ref] {
        if (UI::UIController* h = ref.Get())
            h->OnRestartButtonPressed();
    });
    hud.settingsButton->OnClick.Subscribe([ref] {
        if (UI::UIController* h = ref.Get())
            h->OnSettingsButtonPressed();
    });
}

}  // namespace Gameplay
