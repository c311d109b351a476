/*
 * Gives the popup variants their shared parts: visibility, the countdown of the X button, texts
 * and extras from the controller's config, and small animation and layout helpers. What reads the
 * config goes through Controller(), and when that is null the result is false, null or an empty
 * list. Callers therefore have to check what they get back before using it.
 */
#include "sdk/ui/optin/IDFAOptinPopupBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace veko {

void IDFAOptinPopupBase::Show() {
    GetGameObject().SetActive(true);
}

void IDFAOptinPopupBase::Hide() {
    GetGameObject().SetActive(false);
}

bool IDFAOptinPopupBase::IsShown() const {
    // Asks for the state in the hierarchy, so a popup under an inactive parent counts as not shown
    // even if its own object is active.
    return GetGameObject().ActiveInHierarchy();
}

bool IDFAOptinPopupBase::XButtonClock::Tick(float deltaSeconds) {
    // Once run out, the clock stays silent until runOut is cleared, so the caller sees true on a
    // single tick. With a wait of 1 and ticks of 0.4, the timer reads 0.4, 0.8, then 1.2, and the
    // third tick returns true.
    if (!hasXButton || runOut)
        return false;
    timer += deltaSeconds;
    if (static_cast<double>(timer) < static_cast<double>(waitSeconds))
        return false;
    timer = 0.0f;
    runOut = true;
    return true;
}

bool IDFAOptinPopupBase::Has(Extras extra) {
    const IDFAOptinUI* ui = Controller();
    return ui != nullptr && ui->HasExtra(extra);
}

const IDFAOptinUI::DataExtra* IDFAOptinPopupBase::ExtraData(Extras extra) {
    const IDFAOptinUI* ui = Controller();
    return ui != nullptr ? ui->GetExtraData(extra) : nullptr;
}

bool IDFAOptinPopupBase::SetTextsFrom(std::int64_t textId, const Labels& labels) {
    const IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return false;
    const IDFAOptinUI::OptinConfig* config = ui->GetConfig();
    if (config == nullptr)
        return false;
    // An id of -1 stands for the config's own text: with text_id 7 in the config, -1 looks up 7,
    // while 12 looks up 12.
    const IDFAOptinUI::OptinText* text = ui->GetText(textId == -1 ? config->data().text_id() : textId);
    if (text == nullptr)
        return false;
    if (labels.title != nullptr)
        labels.title->SetText(IDFAOptinUI::TranslateText(text->title()));
    if (labels.desc != nullptr)
        labels.desc->SetText(IDFAOptinUI::TranslateText(text->desc()));
    // The button captions come from the controller, not from this text record, and may be absent.
    // The label then keeps its wording and the method still returns true.
    if (labels.yes != nullptr) {
        if (const std::optional<std::string> yes = ui->YesButtonText())
            labels.yes->SetText(IDFAOptinUI::TranslateText(*yes));
    }
    if (labels.no != nullptr) {
        if (const std::optional<std::string> no = ui->NoButtonText())
            labels.no->SetText(IDFAOptinUI::TranslateText(*no));
    }
    return true;
}

std::vector<const IDFAOptinUI::DataExtra*> IDFAOptinPopupBase::OrderedExtras(
    std::initializer_list<Extras> keys) {
    std::vector<const IDFAOptinUI::DataExtra*> found;
    const IDFAOptinUI* ui = Controller();
    const IDFAOptinUI::OptinConfig* config = ui != nullptr ? ui->GetConfig() : nullptr;
    if (config == nullptr)
        return found;
    // Walks the config and not the keys, so a key listed twice adds nothing twice, while two
    // config entries of one type are both kept. The pointers refer into the config record and are
    // valid only as long as it lives unchanged.
    for (const IDFAOptinUI::DataExtra& extra : config->data().extras()) {
        const bool wanted =
            std::any_of(keys.begin(), keys.end(), [&](Extras key) { return extra.type() == ExtraKey(key); });
        if (wanted)
            found.push_back(&extra);
    }
    // Stable, so entries of equal order keep their config sequence: orders 2, 1, 1 give the two 1s
    // as they stood, then the 2.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto* a, const auto* b) { return a->order() < b->order(); });
    return found;
}

engine::Sequence IDFAOptinPopupBase::Pulse(engine::Transform& transform) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Scale(transform, 0.95f, 0.4f));
    sequence.SetEase(engine::Ease::InQuad);
    sequence.Append(engine::Tweens::Scale(transform, 1.0f, 0.4f));
    sequence.SetEase(engine::Ease::OutQuad);
    // One cycle takes 0.8 s, half shrinking and half growing back. With -1 it repeats without end,
    // so whoever starts it also has to stop it.
    sequence.SetLoops(-1);
    return sequence;
}

void IDFAOptinPopupBase::PlaceEmoji(engine::RectTransform& emoji, const engine::Text& label,
                                    const std::optional<std::string>& text) {
    // Measures the text passed in, not what the label shows now. A width of 200 puts the emoji at
    // 50 + 100 + 10 = 160, and no text puts it at 60.
    const float width = text ? label.GetPreferredValues(*text).x : 0.0f;
    emoji.SetAnchoredPosition({50.0f + 0.5f * width + 10.0f, 0.0f});
}

void IDFAOptinPopupBase::SetScale(engine::Transform& transform, float scale) {
    transform.SetLocalScale({scale, scale, scale});
}

}  // namespace veko
