/*
 * Builds the skin UI of the game scene out of rectangles, pictures and components, and hands back
 * raw pointers to the parts that other code needs. Small helpers in the unnamed namespace make one
 * piece each, and three builder functions fill the roots that the template registry gives them.
 * The templates have to be registered before the panels are built, because the trial bar
 * instantiates two entries on the spot. Siblings are drawn in the order they are added, so moving
 * a block changes what covers what. The objects belong to the scene, and the returned pointers are
 * only good while these live.
 */
#include "game/skins/panels/SkinPanelsLayout.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/uifx/Discoloration.h"
#include "game/scene/MoveAndFadeUIBehaviour.h"
#include "game/skins/panels/AnimatorEntryProgressBar.h"
#include "game/skins/panels/PanelLooks.h"
#include "game/skins/panels/PanelSprites.h"
#include "game/skins/panels/ShopEntryController.h"
#include "game/ui/HudSprites.h"

namespace SkinPanels {

namespace {

using engine::AnchorPreset;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::layout::AddImage;
using engine::layout::AddText;
using engine::layout::Element;
using engine::layout::Fill;

// Components run from 0 to 1, with alpha as the fourth. The colours are shared between pieces:
// kTrack, for one, is the bar's background, the close button and the decline button. The notice's
// card repeats the kInk numbers with its own alpha, so a change to kInk does not reach it.
constexpr Color kInk{0.17f, 0.19f, 0.26f};
constexpr Color kCard{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Color kDim{0.08f, 0.09f, 0.13f, 0.6f};
constexpr Color kAccent{1.0f, 0.55f, 0.2f};
constexpr Color kTrack{0.9f, 0.91f, 0.94f};
constexpr Color kEmptyEntry{0.74f, 0.76f, 0.82f};
constexpr Color kGood{0.3f, 0.75f, 0.45f};
constexpr Color kBadge{0.93f, 0.3f, 0.3f};
constexpr Color kCover{0.99f, 0.96f, 0.91f};

template <typename T>
T* On(RectTransform& rect) {
    return rect.GetGameObject().AddComponent<T>();
}

// The position is an offset from the parent's centre. The label is a child of the pill, so it
// moves and hides with the button. The click is left unwired here; the caller subscribes to it.
engine::Button* PillButton(const char* name, RectTransform& parent, Vector2 size, Vector2 position,
                           const char* label, Color color, Color ink, float fontSize) {
    RectTransform* rect = Element(name, parent, AnchorPreset::MiddleCenter, size, position);
    AddImage(*rect, PanelSprites::Pill(), color);
    AddText(*Fill("Label", *rect), label, fontSize, ink);
    return On<engine::Button>(*rect);
}

engine::Button* CloseButton(RectTransform& card) {
    RectTransform* rect =
        Element("Close Button", card, AnchorPreset::TopRight, {110.0f, 110.0f}, {-40.0f, -40.0f});
    AddImage(*rect, UI::HudSprites::Disc(), kTrack);
    AddText(*Fill("Label", *rect), "×", 80.0f, kInk);
    return On<engine::Button>(*rect);
}

// A dimmed screen that catches every touch, and the card on it.
RectTransform* Dialog(RectTransform& panel, Vector2 size) {
    // Dim goes in before the card, so the card is drawn over it and is the first to get a touch. A
    // picture without a sprite is a plain fill, here at 60 percent opacity.
    AddImage(*Fill("Dim", panel), nullptr, kDim);
    RectTransform* card = Element("Card", panel, AnchorPreset::MiddleCenter, size);
    AddImage(*card, UI::HudSprites::Card(), kCard);
    return card;
}

// Both callers put a FadeAndScale panel on this object. The canvas group gives the whole subtree
// one alpha, so dim, card and texts fade together.
RectTransform* FullPanel(const char* name, RectTransform& root) {
    RectTransform* rect = Fill(name, root);
    rect->GetGameObject().AddComponent<engine::CanvasGroup>();
    return rect;
}

// ---- templates ----

const std::shared_ptr<engine::AnimatorController>& EntryStates() {
    // Built on first use and then shared by the entries, so a change to a state shows in both
    // bars. The path "Fill" has to match the name of the child made in BuildProgressEntry. The
    // curves are constant: "Off" holds the fill at zero width and "On" at full width, with no
    // growth in between.
    static const auto states = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Off", 1.0f)
            .AnimateLocalScale("Fill", engine::Vector3Curve::Constant({0.0f, 1.0f, 1.0f}));
        controller->AddState("On", 1.0f)
            .AnimateLocalScale("Fill", engine::Vector3Curve::Constant(Vector3::One()));
        return controller;
    }();
    return states;
}

void BuildProgressEntry(engine::GameObject& root) {
    auto* rect = root.GetComponent<RectTransform>();
    if (rect == nullptr)
        rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({60.0f, 34.0f});
    AddImage(*rect, PanelSprites::Pill(), kEmptyEntry, false);
    AddImage(*Fill("Fill", *rect), PanelSprites::Pill(), kAccent, false);
    root.AddComponent<engine::Animator>()->SetController(EntryStates());
}

// Returns the object and not the picture, so that its holder can switch the badge on and off
// together with its children.
engine::GameObject* Badge(const char* name, RectTransform& parent, AnchorPreset anchor, Vector2 size,
                          Vector2 position, std::shared_ptr<engine::Sprite> sprite, Color color) {
    RectTransform* rect = Element(name, parent, anchor, size, position);
    AddImage(*rect, std::move(sprite), color, false);
    return &rect->GetGameObject();
}

void BuildShopEntry(engine::GameObject& root) {
    // Switched off before a component is added, so none of them starts on a half-wired entry.
    // Whoever instantiates the template has to activate the copy.
    root.SetActive(false);
    auto* rect = root.GetComponent<RectTransform>();
    if (rect == nullptr)
        rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({270.0f, 290.0f});
    AddImage(*rect, nullptr, Color{1.0f, 1.0f, 1.0f, 0.0f});  // the tap area
    auto* entry = root.AddComponent<ShopEntryController>();
    auto* button = root.AddComponent<engine::Button>();
    // The handler holds a Ref and not the raw pointer: a click that arrives after the entry is
    // destroyed finds null and does nothing.
    const engine::Ref<ShopEntryController> ref(entry);
    button->OnClick.Subscribe([ref] {
        if (ShopEntryController* e = ref.Get())
            e->OnEntryClicked();
    });

    // The visible parts hang under Holder, the transform given to the entry, while the root keeps
    // the transparent tap area. Moving or scaling the holder therefore leaves the touch target as
    // it is.
    RectTransform* holder = Fill("Holder", *rect);
    entry->holderTransform = &holder->GetTransform();
    AddImage(*holder, UI::HudSprites::Card(), Color{0.96f, 0.95f, 0.93f}, false);
    RectTransform* icon =
        Element("Icon", *holder, AnchorPreset::MiddleCenter, {210.0f, 210.0f}, {0.0f, 10.0f});
    entry->iconOutput = AddImage(*icon, nullptr, Color::White(), false);
    entry->discolorationEffect = On<engine::uifx::Discoloration>(*icon);
    entry->lockedIcon = Badge("Locked", *holder, AnchorPreset::MiddleCenter, {120.0f, 120.0f}, {0.0f, 10.0f},
                              PanelSprites::Lock(), Color{0.62f, 0.64f, 0.7f});
    entry->selectionImage = Badge("Selection", *holder, AnchorPreset::TopRight, {74.0f, 74.0f},
                                  {-20.0f, -20.0f}, UI::HudSprites::Disc(), kGood);
    AddImage(*Element("Check", *entry->selectionImage->GetComponent<RectTransform>(),
                      AnchorPreset::MiddleCenter, {50.0f, 50.0f}),
             PanelSprites::Check(), Color::White(), false);
    entry->newImage = Badge("New", *holder, AnchorPreset::TopLeft, {96.0f, 48.0f}, {58.0f, -30.0f},
                            PanelSprites::Pill(), kBadge);
    AddText(*Fill("Label", *entry->newImage->GetComponent<RectTransform>()), "新", 34.0f, Color::White());
    entry->watchAddImage = Badge("Watch Ad", *holder, AnchorPreset::BottomCenter, {150.0f, 58.0f},
                                 {0.0f, 30.0f}, PanelSprites::Pill(), kAccent);
    AddImage(*Element("Play", *entry->watchAddImage->GetComponent<RectTransform>(),
                      AnchorPreset::MiddleCenter, {52.0f, 52.0f}),
             PanelSprites::Play(), Color::White(), false);
    entry->loadingImage = Badge("Loading", *holder, AnchorPreset::BottomRight, {50.0f, 50.0f},
                                {-28.0f, 30.0f}, PanelSprites::Spinner(), kInk);
    entry->starLockIcon =
        Badge("Star Lock", *holder, AnchorPreset::MiddleCenter, {60.0f, 60.0f}, {}, nullptr, Color::White());
    // Without a sprite it would show as a plain white square of 60 by 60, so it starts hidden.
    entry->starLockIcon->SetActive(false);
}

void BuildVideoNotReady(engine::GameObject& root) {
    auto* rect = root.GetComponent<RectTransform>();
    if (rect == nullptr)
        rect = root.AddComponent<RectTransform>();
    rect->SetAnchorPreset(AnchorPreset::MiddleCenter);
    rect->SetSizeDelta({760.0f, 130.0f});
    rect->SetAnchoredPosition({0.0f, -120.0f});
    auto* group = root.AddComponent<engine::CanvasGroup>();
    // Lets touches through, so a button under the notice can still be pressed while the notice
    // fades.
    group->SetBlocksRaycasts(false);
    AddImage(*rect, UI::HudSprites::Card(), Color{0.17f, 0.19f, 0.26f, 0.92f}, false);
    AddText(*Fill("Text", *rect), "视频还没准备好，请稍后再试", 50.0f, Color::White());
    auto* drift = root.AddComponent<MoveAndFadeUIBehaviour>();
    drift->sbjRectTransform = rect;
    drift->sbjCanvasGroup = group;
    drift->motionSpeed = {0.0f, 120.0f};
    drift->fadeDuration = 1.6f;
    // Nothing here keeps a handle to the notice, so it has to remove itself; otherwise fully faded
    // ones would pile up under their parent.
    drift->destroyOnFadeOut = true;
}

// ---- panels ----

// The top card of the progress panels; `height` grows for the Trial banner.
RectTransform* ProgressCard(const char* name, RectTransform& root, float height, engine::Image*& background,
                            engine::Image*& top) {
    // The position is that of the card's centre, so half of the height is added to the gap of 230
    // and the top edge stays put. A height of 150 gives -305 and one of 240 gives -350, and both
    // cards begin 230 below the root's top.
    RectTransform* rect =
        Element(name, root, AnchorPreset::TopCenter, {480.0f, height}, {0.0f, -230.0f - height / 2.0f});
    background = AddImage(*rect, UI::HudSprites::Card(), kCard, false);
    top = AddImage(*Element("Top", *rect, AnchorPreset::TopCenter, {180.0f, 14.0f}, {0.0f, -16.0f}),
                   PanelSprites::Pill(), kCard, false);
    return rect;
}

// `background` may be null when the caller has no use for the picture, while `entries` is written
// without a check and must point to a variable. The row inside is smaller than the bar by 24 and
// 12, so a bar of 240 by 50 gets a row of 216 by 38.
AnimatorEntryProgressBar* Bar(RectTransform& card, Vector2 position, Vector2 size, engine::Image** background,
                              engine::Transform** entries) {
    RectTransform* bar = Element("Progress Bar", card, AnchorPreset::MiddleCenter, size, position);
    engine::Image* bg = AddImage(*bar, PanelSprites::Pill(), kTrack, false);
    if (background != nullptr)
        *background = bg;
    RectTransform* row =
        Element("Entries", *bar, AnchorPreset::MiddleCenter, {size.x - 24.0f, size.y - 12.0f});
    On<EntryRow>(*row);
    *entries = &row->GetTransform();
    auto* component = On<AnimatorEntryProgressBar>(*bar);
    component->resizableTransform = bar;
    component->sizeRange = {180.0f, 300.0f};
    component->resizeEntriesAmountRange = {2.0f, 6.0f};
    return component;
}

}  // namespace

void SkinPanelsLayout::RegisterTemplates(engine::TemplateRegistry& registry) {
    registry.Register(std::string(kProgressEntryTemplate), BuildProgressEntry);
    registry.Register(std::string(kShopEntryTemplate), BuildShopEntry);
    registry.Register(std::string(kVideoNotReadyTemplate), BuildVideoNotReady);
}

SkinPanelsLayout SkinPanelsLayout::BuildPanels(RectTransform& root, engine::panels::PanelManager& manager) {
    SkinPanelsLayout parts;
    // Each ProgressCard call overwrites both, so a panel has to take its copies before the next
    // card is made.
    engine::Image* background = nullptr;
    engine::Image* top = nullptr;

    // Main stage: the current skin, the bar, the target.
    {
        RectTransform* card = ProgressCard("Skin Main Progress Panel", root, 150.0f, background, top);
        auto* panel = On<Prototypes::Kestrel::SkinMainProgressPanel>(*card);
        panel->targetShapeBg = background;
        panel->targetShapeBgTop = top;
        panel->prevTargetSkinIconOutput = AddImage(
            *Element("Current Skin Icon", *card, AnchorPreset::MiddleLeft, {100.0f, 100.0f}, {70.0f, -6.0f}),
            nullptr, Color::White(), false);
        panel->targetSkinIconOutput = AddImage(
            *Element("Target Skin Icon", *card, AnchorPreset::MiddleRight, {100.0f, 100.0f}, {-70.0f, -6.0f}),
            nullptr, Color::White(), false);
        engine::Image* barBg = nullptr;
        engine::Transform* entries = nullptr;
        panel->animatorEntryProgressBar = Bar(*card, {0.0f, -6.0f}, {240.0f, 50.0f}, &barBg, &entries);
        panel->progressBg = barBg;
        panel->progressEntriesTransform = entries;
        panel->progressBarEntryTemplate = std::string(kProgressEntryTemplate);
        parts.mainProgress = panel;
    }
    // Trial stage: the trial skin's banner over a bar of three.
    {
        RectTransform* card = ProgressCard("Skin Trial Progress Panel", root, 240.0f, background, top);
        auto* panel = On<Prototypes::Kestrel::SkinTrialProgressPanel>(*card);
        panel->targetShapeBg = background;
        // The banner and the bar share the card's height of 240, which reaches from -120 to 120
        // around its centre: the banner covers -30 to 98 and the bar -103 to -53. The banner's
        // size is only a start value, as the panel sets the sprite's native size when it opens.
        panel->skinIconOutput =
            AddImage(*Element("Banner", *card, AnchorPreset::MiddleCenter, {384.0f, 128.0f}, {0.0f, 34.0f}),
                     nullptr, Color::White(), false);
        engine::Transform* entries = nullptr;
        AnimatorEntryProgressBar* bar = Bar(*card, {0.0f, -78.0f}, {260.0f, 50.0f}, nullptr, &entries);
        // Undoes what Bar() has set: without a transform to resize, the trial bar keeps its width
        // of 260 whatever its number of entries.
        bar->resizableTransform = {};
        // These are the first and the last entry. SkinTrialProgressPanel puts the remaining
        // EntriesAmount() - 2 between them, which is one for a stage of three. They are listed in
        // the order in which they are added to the row, and the panel relies on that order when it
        // inserts. A failed instantiation is left out of the list, so no null entry gets in.
        for (int i = 0; i < 2; ++i) {
            if (auto* entry = engine::Object::Instantiate<engine::Animator>(kProgressEntryTemplate, entries))
                bar->AnimatorObjects.emplace_back(entry);
        }
        panel->animatorEntryProgressBar = bar;
        panel->progressEntriesTransform = entries;
        panel->progressBarEntryTemplate = std::string(kProgressEntryTemplate);
        parts.trialProgress = panel;
    }
    // Every skin unlocked.
    {
        RectTransform* card = ProgressCard("No Progress Panel", root, 130.0f, background, top);
        auto* panel = On<NoProgressPanel>(*card);
        panel->targetShapeBg = background;
        panel->targetShapeBgTop = top;
        AddText(*Fill("Text", *card), "全部皮肤已解锁", 54.0f, kInk);
        parts.noProgress = panel;
    }
    // The shop.
    {
        RectTransform* rect = FullPanel("Skins Shop Panel", root);
        auto* panel = On<Prototypes::Kestrel::SkinsShopPanel>(*rect);
        panel->SetAnimation(engine::panels::PanelAnimation::FadeAndScale);
        RectTransform* card = Dialog(*rect, {1000.0f, 1100.0f});
        AddText(*Element("Title", *card, AnchorPreset::TopCenter, {700.0f, 120.0f}, {0.0f, -95.0f}), "皮肤",
                80.0f, kInk);
        // Three entries of 270 take 810 of the 900 across, and two rows of 290 take 580 of the 660
        // down. A change to the entry's size in BuildShopEntry has to be weighed against this
        // area.
        RectTransform* grid =
            Element("Shop Layout", *card, AnchorPreset::MiddleCenter, {900.0f, 660.0f}, {0.0f, -40.0f});
        auto* layout = On<ShopLayoutController>(*grid);
        layout->shopEntryTemplate = std::string(kShopEntryTemplate);
        layout->videoNotReadyPopupTemplate = std::string(kVideoNotReadyTemplate);
        parts.shop = panel;
        parts.shopLayout = layout;
        parts.shopCloseButton = CloseButton(*card);
        const engine::Ref<Prototypes::Kestrel::SkinsShopPanel> ref(panel);
        parts.shopCloseButton->OnClick.Subscribe([ref] {
            if (auto* p = ref.Get())
                p->Close();
        });
    }
    // The offer after a trial.
    {
        RectTransform* rect = FullPanel("Skin Offer Panel", root);
        auto* panel = On<Prototypes::Kestrel::SkinOfferPanel>(*rect);
        panel->SetAnimation(engine::panels::PanelAnimation::FadeAndScale);
        RectTransform* card = Dialog(*rect, {860.0f, 1040.0f});
        AddText(*Element("Title", *card, AnchorPreset::TopCenter, {760.0f, 120.0f}, {0.0f, -100.0f}),
                "新皮肤解锁！", 76.0f, kInk);
        panel->skinIconOutput = AddImage(
            *Element("Skin Icon", *card, AnchorPreset::MiddleCenter, {340.0f, 340.0f}, {0.0f, 130.0f}),
            nullptr, Color::White(), false);
        panel->skinNameOutput = AddText(
            *Element("Skin Name", *card, AnchorPreset::MiddleCenter, {700.0f, 110.0f}, {0.0f, -100.0f}), "",
            72.0f, kInk);
        // Both buttons are placed from the card's centre: this one covers -320 to -180 and the
        // decline button -450 to -350, which leaves 30 between them and 70 to the card's lower
        // edge at -520. The blanks before the label move the words away from the Play picture on
        // the left.
        parts.acceptButton = PillButton("Accept Button", *card, {560.0f, 140.0f}, {0.0f, -250.0f},
                                        "  看视频领取", kAccent, Color::White(), 56.0f);
        AddImage(*Element("Play", *parts.acceptButton->GetGameObject().GetComponent<RectTransform>(),
                          AnchorPreset::MiddleLeft, {76.0f, 76.0f}, {70.0f, 0.0f}),
                 PanelSprites::Play(), Color::White(), false);
        parts.declineButton = PillButton("Decline Button", *card, {420.0f, 100.0f}, {0.0f, -400.0f}, "不用了",
                                         kTrack, kInk, 46.0f);
        // Notices become children of the card, so they are drawn above what is already on it and
        // placed from its centre.
        panel->popupsHolder = &card->GetTransform();
        panel->videoNotReadyPopupTemplate = std::string(kVideoNotReadyTemplate);
        const engine::Ref<Prototypes::Kestrel::SkinOfferPanel> ref(panel);
        parts.acceptButton->OnClick.Subscribe([ref] {
            if (auto* p = ref.Get())
                p->OnAcceptButton();
        });
        parts.declineButton->OnClick.Subscribe([ref] {
            if (auto* p = ref.Get())
                p->OnDeclineButton();
        });
        parts.offer = panel;
    }
    // Opening one of the four closes the others. The offer counts on this, since its HandleClosing
    // opens another panel and does not close itself. The call stands after the four blocks because
    // the pointers are null until then. The shop is not a member, so opening it leaves the current
    // progress panel open.
    manager.AddExclusiveGroup({parts.mainProgress, parts.trialProgress, parts.noProgress, parts.offer});

    // The cover of the change to Trial, and the dissolve that opens out over it.
    {
        RectTransform* rect = Fill("To Trial Panel", root);
        // Inactive from the start: enabling it is what starts the change.
        rect->GetGameObject().SetActive(false);
        auto* group = On<engine::CanvasGroup>(*rect);
        engine::Image* cover = AddImage(*rect, nullptr, kCover);
        // Cover and disc each get a material of their own, so a value set on one does not change
        // the other. panelMaterial is read after this step, as before it the picture does not yet
        // have the dissolve material.
        cover->SetSharedMaterial(std::make_shared<engine::Material>("UI/Dissolve Panel"));
        auto* panel = On<Gameplay::ToTrialPanel>(*rect);
        panel->panelMaterial = cover->Material();
        auto* look = On<MaterialFloatLook>(*rect);
        look->graphic = cover;
        look->group = group;
        look->property = "_AnimationTime";

        RectTransform* disc = Element("Dissolve", *rect, AnchorPreset::MiddleCenter, {300.0f, 300.0f});
        engine::Image* discImage = AddImage(*disc, UI::HudSprites::Disc(), Color{1.0f, 0.86f, 0.7f}, false);
        discImage->SetSharedMaterial(std::make_shared<engine::Material>("UI/Dissolve"));
        auto* discLook = On<MaterialFloatLook>(*disc);
        discLook->graphic = discImage;
        discLook->property = "_Radius";
        discLook->target = MaterialFloatLook::Target::Scale;
        discLook->scale = 5.0f;
        AddText(*Element("Caption", *rect, AnchorPreset::MiddleCenter, {900.0f, 140.0f}), "新皮肤试玩", 90.0f,
                kInk);

        // The radius grows evenly from 0 to 1.6 in the first 1.2 s, so it is 0.8 at 0.6 s, and
        // then holds until "Closed" fires at 1.5 s. kDissolveLength has to stay above 1.2, or the
        // keys are no longer in order of time. The empty path means the animator's own object, and
        // the event looks there too, so the ToTrialAnimationController must sit on the same object
        // as the animator.
        auto states = std::make_shared<engine::AnimatorController>();
        states->AddState("Dissolve", kDissolveLength)
            .AnimateFloat<ToTrialAnimationController>(
                "", &ToTrialAnimationController::DissolveRadius, "DissolveRadius",
                engine::AnimationCurve::Linear({{0.0f, 0.0f}, {1.2f, 1.6f}, {kDissolveLength, 1.6f}}))
            .AddEvent(kDissolveLength, "Closed", [](engine::Animator& animator) {
                if (auto* c = animator.GetGameObject().GetComponent<ToTrialAnimationController>())
                    c->OnAnimationClosed();
            });
        auto* animator = On<engine::Animator>(*disc);
        animator->SetController(states);
        // Kept off so that activating the cover does not start the dissolve by itself; the
        // controller below receives the animator together with the yield of 0.5.
        animator->SetEnabled(false);
        auto* dissolve = On<ToTrialAnimationController>(*disc);
        dissolve->sbjAnimator = animator;
        dissolve->imageRenderer = discImage;
        dissolve->animatorYield = kDissolveYield;
        parts.toTrialPanel = panel;
        parts.dissolve = dissolve;
    }
    return parts;
}

SkinsShopButton* SkinPanelsLayout::BuildShopButton(RectTransform& parent, AnchorPreset anchor,
                                                   Vector2 position,
                                                   Prototypes::Kestrel::SkinOfferPanel* offer) {
    RectTransform* rect = Element("Skins Shop Button", parent, anchor, {150.0f, 150.0f}, position);
    auto* group = On<engine::CanvasGroup>(*rect);
    AddImage(*rect, UI::HudSprites::Disc(), kCard);
    AddImage(*Element("Icon", *rect, AnchorPreset::MiddleCenter, {96.0f, 96.0f}), PanelSprites::Shirt(), kInk,
             false);
    engine::GameObject* dot = Badge("Notification", *rect, AnchorPreset::TopRight, {44.0f, 44.0f},
                                    {-16.0f, -16.0f}, UI::HudSprites::Disc(), kBadge);
    auto* button = On<engine::Button>(*rect);
    // Wired before its creation step runs.
    rect->GetGameObject().SetActive(false);
    auto* shopButton = rect->GetGameObject().AddComponent<SkinsShopButton>();
    shopButton->skinPurchasePanel = offer;
    shopButton->sbjButton = button;
    shopButton->sbjCanvasGroup = group;
    shopButton->notification = dot;
    const engine::Ref<SkinsShopButton> ref(shopButton);
    button->OnClick.Subscribe([ref] {
        if (SkinsShopButton* b = ref.Get())
            b->OnClick();
    });
    // With an active parent the button's creation step runs inside this call, so a field assigned
    // after it, by a caller for instance, comes too late for that step.
    rect->GetGameObject().SetActive(true);
    return shopButton;
}

}  // namespace SkinPanels
