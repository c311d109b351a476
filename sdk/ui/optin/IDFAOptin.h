#pragma once
// The holder of the opt-in record: a plain lazy singleton that copies the game-config client's
// CachedOptinConfig when first used and keeps that record for the run.
//
//   IDFAOptin::Instance()        built on first use (in practice the first attempt to show a popup)
//   Data() / SetData(record)     the record; null when the client had none at construction
//   OnIDFAOptinPopupShown        raised after a popup opened (InvokePopupShown)
//   OnIDFAOptinPopupClosed       raised when a popup closes by no, X or an answer to the real prompt
//   IsShowing()                  a live opt-in controller shows a popup
//   GetPrefKey(testId)           "test" followed by the id (nothing calls it)
//
// Main thread.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "gameconfig/config/v3/resources/optin.pb.h"
#include "sdk/core/AutoSingleton.h"

namespace veko {

class IDFAOptin : public AutoSingleton<IDFAOptin> {
public:
    using Optin = gameconfig::v3::config::resources::Optin;

    engine::Event<> OnIDFAOptinPopupShown;
    engine::Event<> OnIDFAOptinPopupClosed;

    const std::shared_ptr<const Optin>& Data() const { return data_; }
    void SetData(std::shared_ptr<const Optin> data) { data_ = std::move(data); }

    void InvokePopupShown();
    void InvokePopupClosed();
    static bool IsShowing();
    static std::string GetPrefKey(const std::string& testId) { return "test" + testId; }

private:
    friend class AutoSingleton<IDFAOptin>;
    IDFAOptin();

    std::shared_ptr<const Optin> data_;
};

}  // namespace veko
