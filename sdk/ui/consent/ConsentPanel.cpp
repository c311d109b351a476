/*
 * Runs a panel's label setup at most once through OnEnable and keeps its exceptions from reaching
 * the caller.
 */
#include "sdk/ui/consent/ConsentPanel.h"

#include <exception>

#include "sdk/core/Log.h"

namespace veko {

void ConsentPanel::OnEnable() {
    if (textsSetUp_)
        return;
    // Set before the work, so a setup that fails is not tried again on the next showing.
    textsSetUp_ = true;
    SetUpTexts();
}

void ConsentPanel::SetUpTexts() {
    try {
        const std::optional<Localization> texts = ConsentTexts::ReadStored();
        ApplyTexts(texts ? &*texts : nullptr);
    } catch (...) {
        Log::Exception(std::current_exception(), "SetUpTexts");
        try {
            OnTextsFailed();
        } catch (...) {
            Log::Exception(std::current_exception(), "SetUpTexts");
        }
    }
}

}  // namespace veko
