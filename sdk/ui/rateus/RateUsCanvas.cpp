// The rate-us template: a canvas carrying the prompt (VekoReview) and its dialog (RateUsPanelMiddle), the
// dialog's background hidden until the prompt opens it.

#include <string>

#include "sdk/core/AutoInitialize.h"
#include "sdk/ui/consent/ConsentSprites.h"
#include "sdk/ui/consent/ScreenBuilder.h"
#include "sdk/ui/rateus/RateUsPanelMiddle.h"
#include "sdk/ui/rateus/VekoReview.h"

namespace veko {

namespace {

using namespace screens;

constexpr int kSortingOrder = 150;  // in front of the game's screens, behind the consent panels

}  // namespace

void VekoReview::RegisterTemplate(engine::TemplateRegistry& registry) {
    // The callback builds the whole hierarchy under the root it is given and wires the references,
    // so neither component has to search for its parts by name.
    registry.Register(std::string(AutoInitialize::kRateUsTemplate), [](engine::GameObject& root) {
        engine::RectTransform& canvas = MakeCanvas(root, kSortingOrder)->GetRectTransform();
        auto* review = root.AddComponent<VekoReview>();
        auto* panel = root.AddComponent<RateUsPanelMiddle>();
        // Show and both button handlers reach the dialog through this reference.
        review->RateUsPanel = panel;

        engine::RectTransform* background = Fill("RateUsDialog", canvas);
        // No sprite is passed, only black at the dialog's resting alpha. Open sets that alpha to 0
        // and fades back up to the same constant.
        panel->_bg =
            Paint(*background, nullptr, engine::Color{0.0f, 0.0f, 0.0f, RateUsPanelMiddle::kBackgroundAlpha});
        // The card is a child of the background, so switching off the background's object hides
        // the card, texts and buttons with it.
        engine::RectTransform* card = Child("Card", *background, {860.0f, 720.0f});
        Paint(*card, ConsentSprites::RoundedBox(860, 720, 56), engine::Color::White());
        panel->_titleText =
            Label(*card, "Title", "Do you like the game?", 56.0f, kInk, {760.0f, 160.0f}, {0.0f, 220.0f});
        panel->_reviewText =
            Label(*card, "Message", "Please rate us", 44.0f, kAccent, {760.0f, 140.0f}, {0.0f, 20.0f});
        // The two buttons are 340 wide with their positions 380 apart, which leaves a gap of 40
        // between them.
        panel->_yesButton = MakeButton(*card, "YesButton", "<b>Yes!</b>", {340.0f, 130.0f},
                                       {-190.0f, -200.0f}, kAccent, engine::Color::White());
        panel->_noButton = MakeButton(*card, "NoButton", "Not really", {340.0f, 130.0f}, {190.0f, -200.0f},
                                      engine::Color{0.96f, 0.96f, 0.97f, 1.0f}, kBody);
        // Clicks go to the review component rather than to the panel, so that the choice is logged
        // as well as animated.
        Bind(panel->_yesButton.Get(), review, &VekoReview::OnYesButtonClicked);
        Bind(panel->_noButton.Get(), review, &VekoReview::OnNoButtonClicked);
        background->GetGameObject().SetActive(false);
    });
}

}  // namespace veko
