#include "sdk/ui/optin/IDFAOptinPopupType17.h"

#include <algorithm>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

std::vector<const IDFAOptinUI::DataExtra*> Ordered(const IDFAOptinUI::OptinConfig& config, Extras key) {
    std::vector<const IDFAOptinUI::DataExtra*> found;
    for (const IDFAOptinUI::DataExtra& extra : config.data().extras()) {
        if (extra.type() == ExtraKey(key))
            found.push_back(&extra);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto* a, const auto* b) { return a->order() < b->order(); });
    return found;
}

}  // namespace

const IDFAOptinUI::OptinConfig* IDFAOptinPopupType17::GetConfig() const {
    const IDFAOptinUI* ui = IDFAOptinUI::Instance();
    return ui != nullptr ? ui->GetConfig() : nullptr;
}

void IDFAOptinPopupType17::LaunchFromText(std::int64_t textId, bool nativeDescription) {
    const IDFAOptinUI* ui = IDFAOptinUI::Instance();
    if (ui == nullptr || GetConfig() == nullptr)
        return;
    const IDFAOptinUI::OptinText* text = ui->GetText(textId);
    const std::string title = IDFAOptinUI::TranslateText(text != nullptr ? text->title() : std::string());
    const std::string desc = IDFAOptinUI::TranslateText(
        text != nullptr ? (nativeDescription ? text->native_desc() : text->desc()) : std::string());
    const std::optional<std::string> yes = ui->YesButtonText();
    const std::optional<std::string> no = ui->NoButtonText();
    const int count = (yes ? 1 : 0) + (no ? 1 : 0);
    CallNative(count, title, desc, yes.value_or(""), no.value_or(""));
}

void IDFAOptinPopupType17::TransitionBase() {
    const IDFAOptinUI::OptinConfig* config = GetConfig();
    if (config == nullptr)
        return;
    LaunchFromText(config->data().text_id(), false);
}

void IDFAOptinPopupType17::Activate() {
    ClearFlags();
    TransitionBase();
}

void IDFAOptinPopupType17::TransitionToMultiple(int /*index*/, std::int64_t textId) {
    LaunchFromText(textId, true);
}

void IDFAOptinPopupType17::CallNative(int btnCount, const std::string& title, const std::string& desc,
                                      const std::string& yes, const std::string& no) {
    const IDFAOptinUI* ui = IDFAOptinUI::Instance();
    if (ui != nullptr && ui->HasExtra(Extras::VerticalNativeButtons))
        DeviceUtils::LaunchFakeTrackingNativePopup(IDFAOptinUI::TranslateText(title), desc, yes, no);
    else
        DeviceUtils::LaunchFakeTrackingNativePopupV2(btnCount, IDFAOptinUI::TranslateText(title), desc, yes,
                                                     no);
}

bool IDFAOptinPopupType17::OnChoice(bool choice) {
    IDFAOptinUI* ui = IDFAOptinUI::Instance();
    const IDFAOptinUI::OptinConfig* config = GetConfig();
    if (ui == nullptr || config == nullptr || yesOnce_)
        return false;
    if (moreInfoTransitioned_) {
        moreInfoTransitioned_ = false;
        TransitionBase();
        return true;
    }
    Log::Debug(std::string("Type17 choice: ") + (choice ? "True" : "False"), "OnChoice");
    const bool moreInfo = ui->HasExtra(Extras::MoreInfoTransition);
    const bool endless = ui->HasExtra(Extras::MultipleEndless);
    const bool multiple = ui->HasExtra(Extras::Multiple);

    bool stepped = false;
    if (multiple && !choice) {
        const auto steps = Ordered(*config, Extras::Multiple);
        if (currentMultipleIndex_ >= static_cast<int>(steps.size())) {
            currentMultipleIndex_ = 0;
            return false;
        }
        TransitionToMultiple(0, steps[static_cast<std::size_t>(currentMultipleIndex_)]->text_id());
        currentMultipleIndex_ = (currentMultipleIndex_ + 1) % static_cast<int>(steps.size());
        stepped = true;
    }
    if (endless && !choice) {
        const auto steps = Ordered(*config, Extras::MultipleEndless);
        if (currentMultipleIndex_ >= static_cast<int>(steps.size())) {
            currentMultipleIndex_ = 0;
            return false;
        }
        const IDFAOptinUI::OptinText* text = ui->GetText(steps.front()->text_id());
        CallNative(1, IDFAOptinUI::TranslateText(text != nullptr ? text->title() : std::string()),
                   IDFAOptinUI::TranslateText(text != nullptr ? text->desc() : std::string()),
                   OptinTexts::Back, "");
        return true;
    }
    if (moreInfo && !choice) {
        moreInfoTransitioned_ = true;
        if (const IDFAOptinUI::DataExtra* extra = ui->GetExtraData(Extras::MoreInfoTransition)) {
            const IDFAOptinUI::OptinText* text = ui->GetText(config->data().text_id());
            CallNative(1, IDFAOptinUI::TranslateText(text != nullptr ? text->title() : std::string()),
                       extra->text(), OptinTexts::Back, "");
        }
        return true;
    }
    if (!choice)
        return stepped;
    yesOnce_ = true;
    ui->OnClickedYes(false);
    engine::Prefs::SetInt(ui->CurrentTestIdentifier + "_custom_choice_clicked", 1);
    engine::Prefs::Save();
    return true;
}

}  // namespace veko
