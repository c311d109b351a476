#pragma once
// Fixture for the tracking opt-in flow: the SDK started (facade and analytics, offline, so every event
// waits in the transport's list), an opt-in record built per test, the canvas template registered and
// instantiated on demand, and the native-look alerts recorded by their stand-in.
//
//   Config(id, occurence, popupType, textId)    a configuration added to the record; chain Button / Extra
//   Text(id, title, desc, nativeDesc)           a text set added to the record
//   Install()                                   the record becomes IDFAOptin's
//   Where(place)                                the remote "optin_where" (a completed fetch)
//   Open(testId, bannerMode)                    a canvas instantiated and its first frame run
//   Reopen(testId)                              a new run's canvas: the old one gone, the preferences kept
//   Events(name)                                the events of that name handed over so far
//   Popup<T>()                                  the live controller's variant of that type

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "platform/browser/UrlOpener.h"
#include "platform/tracking/TrackingAlerts.h"
#include "sdk/tests/VekoAnalyticsTestSupport.h"
#include "sdk/ui/optin/IDFAOptin.h"
#include "sdk/ui/optin/IDFAOptinCanvas.h"
#include "sdk/ui/optin/IDFAOptinUI.h"

namespace sdk_test {

class OptinTest : public VekoAnalyticsTest {
protected:
    using Optin = veko::IDFAOptin::Optin;
    using OptinConfig = veko::IDFAOptinUI::OptinConfig;

    class ConfigBuilder {
    public:
        explicit ConfigBuilder(OptinConfig* config) : config_(config) {}
        ConfigBuilder& Button(std::int64_t option, const std::string& text) {
            auto* button = config_->mutable_data()->add_buttons();
            button->set_option(option);
            button->set_text(text);
            return *this;
        }
        ConfigBuilder& Extra(const std::string& type, std::int64_t order = 0, std::int64_t textId = 0,
                             const std::string& text = "", std::int64_t afterSeconds = 0) {
            auto* extra = config_->mutable_data()->add_extras();
            extra->set_type(type);
            extra->set_order(order);
            extra->set_text_id(textId);
            extra->set_text(text);
            extra->set_after_seconds(afterSeconds);
            return *this;
        }

    private:
        OptinConfig* config_;
    };

    OptinTest() {
        platform::tracking::TrackingAlerts::Install(nullptr);
        platform::browser::UrlOpener::Install(nullptr);
        veko::IDFAOptin::Instance().SetData(nullptr);
        Start();
    }
    ~OptinTest() override {
        if (engine::GameObject* canvas = engine::GameObject::Find(veko::IDFAOptinUI::kObjectName))
            engine::Object::DestroyImmediate(canvas);
        veko::IDFAOptin::Instance().SetData(nullptr);
    }

    ConfigBuilder Config(const std::string& id, const std::string& occurence, std::int64_t popupType,
                         std::int64_t textId = 1) {
        OptinConfig* config = record_.add_configs();
        config->set_identifier(id);
        config->set_occurence(occurence);
        config->set_popup_type(popupType);
        config->mutable_data()->set_text_id(textId);
        return ConfigBuilder(config);
    }
    void Text(std::int64_t id, const std::string& title, const std::string& desc = "",
              const std::string& nativeDesc = "") {
        auto* text = record_.add_texts();
        text->set_id(id);
        text->set_title(title);
        text->set_desc(desc);
        text->set_native_desc(nativeDesc);
    }
    void Install() { veko::IDFAOptin::Instance().SetData(std::make_shared<const Optin>(record_)); }

    void Where(veko::OptinPlace place) {
        values_["optin_where"] = std::to_string(static_cast<int>(place));
        Fetched(values_);
    }
    void Value(const std::string& key, const std::string& value) {
        values_[key] = value;
        Fetched(values_);
    }

    veko::IDFAOptinUI* Open(const std::string& testId, bool bannerMode = false) {
        if (!world.Templates().Has(veko::IDFAOptinCanvas::kTemplateName) || testId != registeredId_ ||
            bannerMode != registeredBanner_) {
            veko::IDFAOptinCanvas::RegisterTemplate(world.Templates(), testId, bannerMode);
            registeredId_ = testId;
            registeredBanner_ = bannerMode;
        }
        world.Instantiate(veko::IDFAOptinCanvas::kTemplateName);
        Play(0.0);
        return veko::IDFAOptinUI::Instance();
    }
    veko::IDFAOptinUI* Reopen(const std::string& testId) {
        if (engine::GameObject* canvas = engine::GameObject::Find(veko::IDFAOptinUI::kObjectName))
            engine::Object::DestroyImmediate(canvas);
        Play(0.0);
        return Open(testId);
    }
    static bool CanvasGone() {
        return veko::IDFAOptinUI::Instance() == nullptr &&
               engine::GameObject::Find(veko::IDFAOptinUI::kObjectName) == nullptr;
    }

    static std::vector<veko::EventPtr> Events(const std::string& name) {
        std::vector<veko::EventPtr> found;
        for (const veko::EventPtr& event : Handed()) {
            if (event->EventType() == name)
                found.push_back(event);
        }
        return found;
    }
    static const std::vector<platform::tracking::TrackingAlert>& Alerts() {
        return platform::tracking::TrackingAlerts::Current().Alerts();
    }
    static int PrefInt(const std::string& key, int fallback = -99) {
        return engine::Prefs::GetInt(key, fallback);
    }

    Optin record_;
    std::map<std::string, std::string> values_;
    std::string registeredId_;
    bool registeredBanner_ = false;
};

}  // namespace sdk_test
