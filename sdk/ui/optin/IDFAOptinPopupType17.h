#pragma once
// Popup type 17: a sequence of native-look alerts (the base alert, a more-information alert, "multiple"
// alerts and an "endless" alert), stepping on each answer. A plain object owned by the opt-in controller.
//
//   TransitionBase()                 the base alert: the main text set's title and desc
//   Activate()                       clears the flags, then TransitionBase (nothing calls it)
//   TransitionToMultiple(i, textId)  one step's alert: that text set's title and native_desc
//   CallNative(count, title, desc, yes, no)   "vertical_native_buttons": the plain two-button alert;
//                                    otherwise the alert with a button count
//   OnChoice(choice) -> taken        offered every real-prompt answer while type 17 is configured. A no
//                                    steps through the more-information alert (then back to the base),
//                                    the "multiple" alerts (cycling) or the endless alert (the first by
//                                    order, again and again); the first yes is the warm-up yes; false
//                                    lets the controller record the answer as final
//   Refresh()                        nothing
// Buttons of every alert: yes the first option-1 button's text, no the first option-0 button's (empty
// when missing); the count is how many of the two exist. Labels are not translated.
//
// The flags clear each time the popup opens; the multiple index carries over within the run. Main thread.

#include <cstdint>
#include <string>

#include "sdk/ui/optin/IDFAOptinUI.h"

namespace veko {

class IDFAOptinPopupType17 {
public:
    const IDFAOptinUI::OptinConfig* GetConfig() const;
    void ClearFlags() {
        moreInfoTransitioned_ = false;
        yesOnce_ = false;
    }
    void TransitionBase();
    void Activate();
    void TransitionToMultiple(int index, std::int64_t textId);
    void CallNative(int btnCount, const std::string& title, const std::string& desc, const std::string& yes,
                    const std::string& no);
    bool OnChoice(bool choice);
    void Refresh() {}

    bool MoreInfoTransitioned() const { return moreInfoTransitioned_; }
    bool YesOnce() const { return yesOnce_; }
    int CurrentMultipleIndex() const { return currentMultipleIndex_; }

private:
    void LaunchFromText(std::int64_t textId, bool nativeDescription);

    bool moreInfoTransitioned_ = false;
    bool yesOnce_ = false;
    int currentMultipleIndex_ = 0;
};

}  // namespace veko
