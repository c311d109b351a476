/*
 * Holds the opt-in record taken from the game config and passes popup events on to subscribers.
 */
#include "sdk/ui/optin/IDFAOptin.h"

#include "sdk/config/VekoGameConfig.h"
#include "sdk/ui/optin/IDFAOptinUI.h"

namespace veko {

// Read once, at construction: a record the client caches later is not picked up unless SetData
// passes it in.
IDFAOptin::IDFAOptin() : data_(VekoGameConfig::Instance().CachedOptinConfig()) {}

void IDFAOptin::InvokePopupShown() {
    if (OnIDFAOptinPopupShown.SubscriberCount() > 0)
        OnIDFAOptinPopupShown.Raise();
}

void IDFAOptin::InvokePopupClosed() {
    if (OnIDFAOptinPopupClosed.SubscriberCount() > 0)
        OnIDFAOptinPopupClosed.Raise();
}

bool IDFAOptin::IsShowing() {
    const IDFAOptinUI* ui = IDFAOptinUI::Instance();
    return ui != nullptr && ui->IsShowing();
}

}  // namespace veko
