#pragma once
// Fixture for the consent flow and panels: the SDK started through its start hook with the consent canvas
// template registered, a scene camera (the consent canvas renders through it), an event system, the
// game-config endpoint pointed at a local TLS GDPRService double, the privacy site set, the browser
// stand-in fresh, and the device offline, so that analytics events wait in the transport's list in order.
//
//   UI() / Flow()                 GDPRUI and GDPR
//   Shown()                       the names of the consent canvas's panels that show now
//   Cache(has, needs, ads)        a configuration answer carrying that consent state (and `texts`)
//   StoreTexts(texts)             texts stored under "Veko.GDPR" as the flow stores them
//   Tap(rect) / TapAt(point)      a pointer down and, a frame later, up, through the event system
//   ScreenPointOf(rect, local)    where a point of a rect shows on screen
//   ConsentReports()              the ads_consent of each GiveConsent the backend received, waited for
//   EventTypes() / Consents()     analytics events handed over, and the "consent" of each gdpr_gave_consent

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/runtime/StandardServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/browser/UrlOpener.h"
#include "protocol/LocalizationJson.h"
#include "sdk/core/Endpoints.h"
#include "sdk/tests/GameConfigTestSupport.h"
#include "sdk/tests/VekoAnalyticsTestSupport.h"
#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/GDPRUI.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TlsTestServer.h"

namespace sdk_test {

inline constexpr const char* kPrivacySite = "https://privacy.veko.example";

class ConsentTest : public VekoAnalyticsTest {
protected:
    ConsentTest() {
        server.Host(gdpr);
        server.Start();
        const std::string address = server.Address();
        veko::Endpoints endpoints;
        endpoints.GameConfig.Host = address.substr(0, address.rfind(':'));
        endpoints.GameConfig.Port = std::stoi(address.substr(address.rfind(':') + 1));
        endpoints.GameConfig.RootCertificatesFile =
            directory.Write("ca.pem", certificates.CaCertificatePem());
        endpoints.PrivacySite = kPrivacySite;
        veko::Endpoints::Use(endpoints);
        platform::browser::UrlOpener::Install(nullptr);
        veko::GDPR::Instance().Reset();
        engine::Input::Reset();

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        veko::GDPRUI::RegisterTemplate(world.Templates());
        Start();
    }
    ~ConsentTest() override {
        veko::GDPR::Instance().Reset();
        veko::VekoGameConfig::Instance().OnApplicationQuit();
        engine::Input::Reset();
        platform::browser::UrlOpener::Install(nullptr);
        veko::Endpoints::SetFilePath(veko::Endpoints::kDefaultFilePath);
    }

    static veko::GDPRUI& UI() {
        veko::GDPRUI* ui = veko::GDPRUI::Instance();
        if (ui == nullptr)
            throw std::logic_error("no consent canvas");
        return *ui;
    }
    static engine::Canvas& ConsentCanvas() {
        engine::Canvas* canvas = UI().GetCanvas();
        if (canvas == nullptr)
            throw std::logic_error("the consent canvas has no canvas");
        return *canvas;
    }
    static veko::GDPR& Flow() { return veko::GDPR::Instance(); }

    // The panels of the consent canvas that show, in canvas order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        engine::Transform& canvas = UI().GetTransform();
        for (int i = 0; i < canvas.ChildCount(); ++i) {
            engine::GameObject& child = canvas.GetChild(i)->GetGameObject();
            if (child.ActiveSelf())
                names.push_back(child.Name());
        }
        return names;
    }

    static protocol::Localization SomeTexts() {
        protocol::Localization texts;
        texts.set_initial_text_title("Hello from [REPLACE_GAME_NAME]");
        texts.set_initial_text_desc("First line\\nSecond line");
        texts.set_privacy_title("Your privacy");
        texts.set_privacy_desc("We share data. <link=\"stop\">Stop</link>");
        texts.set_privacy_desc_2("Sharing stops after saving.");
        texts.set_privacy_button_first_phase("Done");
        texts.set_privacy_button_second_phase("Save");
        texts.set_banner_desc("Please share");
        texts.set_warning_title("Really?");
        return texts;
    }

    static void Cache(bool has, bool needs, bool ads, const protocol::Localization* texts = nullptr) {
        gameconfig::v6::config::resources::Config answer;
        answer.mutable_game();
        auto* consent = answer.mutable_gdpr();
        consent->set_has_consent(has);
        consent->set_needs_consent(needs);
        consent->set_ads_consent(ads);
        if (texts != nullptr)
            *consent->mutable_localization() = *texts;
        const veko::LogLevel level = veko::Log::GetLogLevel();
        veko::VekoGameConfig::Instance().OnGetGameConfigSuccess(answer);
        veko::Log::SetLogLevel(level);
    }

    static void StoreTexts(const protocol::Localization& texts) {
        veko::PrefsStorage::Instance().SetString(veko::Constants::GDPRPrefKey,
                                                 protocol::WriteLocalizationJson(&texts));
    }

    engine::Vector2 ScreenPointOf(const engine::RectTransform& rect, engine::Vector2 local = {}) const {
        const engine::Vector3 point = rect.GetTransform().TransformPoint({local.x, local.y, 0.0f});
        const engine::Camera* eventCamera = ConsentCanvas().EventCamera();
        if (eventCamera == nullptr)
            return {point.x, point.y};
        const engine::Vector3 screen = eventCamera->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    void TapAt(engine::Vector2 point) {
        engine::InputScript script;
        script.Tap(world.GetTime().FrameCount() + 1, point);
        engine::Input::SetScript(std::move(script));
        world.Step(1.0 / 60);  // down
        world.Step(1.0 / 60);  // up: the click
    }
    void Tap(const engine::RectTransform& rect) { TapAt(ScreenPointOf(rect)); }

    // The GiveConsent calls the backend has received; waits (real time) until there are `count`.
    std::vector<bool> ConsentReports(std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (gdpr.Requests().size() < count && std::chrono::steady_clock::now() < until) {
            world.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::vector<bool> reports;
        for (const GiveConsentRequest& request : gdpr.Requests())
            reports.push_back(request.ads_consent());
        return reports;
    }

    std::vector<std::string> LinesWith(std::string_view fragment) const {
        std::vector<std::string> found;
        for (const std::string& line : AllLines()) {
            if (line.find(fragment) != std::string::npos)
                found.push_back(line);
        }
        return found;
    }

    // The events handed to the transport so far, in order.
    static std::vector<veko::EventPtr> Events() {
        const veko::VekoGRPC* transport = veko::VekoGRPC::Instance();
        return transport != nullptr ? transport->FailedEvents() : std::vector<veko::EventPtr>{};
    }
    static std::vector<std::string> Consents() {
        std::vector<std::string> consents;
        for (const veko::EventPtr& event : Events()) {
            if (event->EventType() == "gdpr_gave_consent")
                consents.push_back(Data(event, "consent"));
        }
        return consents;
    }
    static int CountOf(const std::string& type) {
        int count = 0;
        for (const veko::EventPtr& event : Events())
            count += event->EventType() == type ? 1 : 0;
        return count;
    }
    static const std::vector<std::string>& Opened() {
        return platform::browser::UrlOpener::Current().OpenedUrls();
    }

    test_support::TestCertificates certificates;
    test_support::TemporaryDirectory directory;
    GDPRServiceDouble gdpr;
    test_support::TlsTestServer server{certificates};
    engine::StandardServices services{world};  // the frame's input
    engine::Camera* camera = nullptr;
};

}  // namespace sdk_test
