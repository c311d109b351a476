#pragma once
// The tracking opt-in flow: the controller on the opt-in canvas. It decides whether an attempt may show a
// warm-up popup, counts the shows per test, opens the configured popup variant, takes the answers of the
// variants and of the platform prompt, sends the flow's events, stores the final answer and, when the flow
// ends, tells the facade (Veko::InvokeATTFlowCompleted) and destroys the canvas.
//
// No code creates the canvas: a scene or a host instantiates the template "Veko/IDFAOptinUI"
// (IDFAOptinCanvas.h), which sets CurrentTestIdentifier and BannerMode.
//
// Lifecycle
//   Awake      Instance = this; the object is named "IDFAOptinCanvas" and survives scene loads; the colours;
//              the canvas renders through the main camera at plane distance 5 (again after every scene
//              load); the facade's level-trigger links point here
//   Start      BannerMode: nothing. Otherwise DisableAll, and one attempt when the place is SessionStart
//
// Triggers (static; nothing without a live controller)
//   OnLevelWin(progress) -> bool, OnLevelLose(progress)   place SessionStart: always; Level1: win at 2,
//              lose at 1; Level2: win at 3, lose at 2 (both: or whenever shown before); FirstWin: win at 2;
//              SecondLevelInSession: win when the session's completed levels are 2
//   OnCustomPlace() -> bool      place Custom and no stored answer
//   EnablePopupStatic(testId, where)
//
// EnablePopup(testId, where): refuses and ends the flow without a record, without the test's
// configuration, or with a stored answer; stops while a popup shows; ends the flow on a place mismatch
// (DebugPanel and DebugConsole always pass); then the occurrence gate (Once ends the flow when shown
// before; EveryLevel5 / EveryLevel3 stop at 5 / 3 shows; test "14_79_3" under EveryTime stops after its
// custom choice; an unknown occurrence stops with a warning); popup types 1, 2, 6 and 10 whose variant
// the canvas lacks end the flow with an error line, nothing counted or sent; counts the show, sends
// "warmup_impression" (not for popup type 20), opens the variant, raises the shown event and refreshes
// every variant.
//
// Answers
//   OnClickedYes(isDelayedClose)   "warmup_click" option 1; the flow waits for the real prompt
//   OnClickedNo()                  closes the popup, "warmup_click" option 0; stays showing for the run
//   OnClickedX()                   closes the popup; no event; stays showing
//   OnChoiceToAtt(status), OnClickedYesToRealPopup(), OnClickedNoToRealPopup()   the real prompt's answer
//                                  (popup type 17 may take it as a step first): stored as
//                                  "IDFAOptinResponse" 1 / 0, "optin_click", and the flow ends
//   The platform may also deliver these three as messages to "IDFAOptinCanvas" (OnChoiceToAtt carries
//   the status number as text).
//
// Preferences (the engine's store, saved after each write; "test" is CurrentTestIdentifier)
//   "IDFAOptinResponse"   test+"_shown_amount"   test+"_shown"   test+"_optin_shown"
//   test+"_custom_choice_clicked"
//
// Lookups (the record is IDFAOptin::Data())
//   GetConfig()           the first configuration whose identifier is CurrentTestIdentifier, or null
//   GetText(id)           the first text set with that id, or null
//   GetExtras()           the configuration's known extras in list order; empty without its main text set
//   HasExtra(extra)       among GetExtras()
//   GetExtraData(extra)   the first extra entry of that key (no text set needed), or null
//   GetOccurence()        the configuration's occurrence, none for an unknown string or no configuration
//   TranslateText(text)   every "$GAME_NAME" replaced by the product name in double quotes
//   YesButtonText / NoButtonText   the first option-1 / option-0 button's text, or none
//
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "gameconfig/config/v3/resources/optin.pb.h"
#include "sdk/analytics/events/ExtraParameters.h"
#include "sdk/core/TrackingAuthorizationStatus.h"
#include "sdk/core/VekoComponent.h"
#include "sdk/ui/optin/OptinVocabulary.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace veko {

class IDFAOptinBanner;
class IDFAOptinPopupBase;
class IDFAOptinPopupType1;
class IDFAOptinPopupType2;
class IDFAOptinPopupType4;
class IDFAOptinPopupType5;
class IDFAOptinPopupType6;
class IDFAOptinPopupType7;
class IDFAOptinPopupType8;
class IDFAOptinPopupType9;
class IDFAOptinPopupType10;
class IDFAOptinPopupType11;
class IDFAOptinPopupType12;
class IDFAOptinPopupType13;
class IDFAOptinPopupType14;
class IDFAOptinPopupType17;

class IDFAOptinUI : public VekoComponent {
public:
    using OptinConfig = gameconfig::v3::config::resources::OptinConfig;
    using OptinText = gameconfig::v3::config::resources::OptinText;
    using DataExtra = gameconfig::v3::config::resources::DataExtra;
    using DataButton = gameconfig::v3::config::resources::DataButton;

    static constexpr const char* kObjectName = "IDFAOptinCanvas";
    static constexpr const char* kOptinResponseKey = "IDFAOptinResponse";
    static constexpr const char* kCustomChoiceTestId = "14_79_3";
    static constexpr engine::Vector2 ReferenceResolution{1125.0f, 2436.0f};
    static constexpr float kPlaneDistance = 5.0f;

    IDFAOptinUI();
    ~IDFAOptinUI() override;

    static IDFAOptinUI* Instance();

    // Set on the canvas template.
    engine::Ref<IDFAOptinPopupType1> Type1;
    engine::Ref<IDFAOptinPopupType2> Type2;
    engine::Ref<IDFAOptinPopupType4> Type4;
    engine::Ref<IDFAOptinPopupType5> Type5;
    engine::Ref<IDFAOptinPopupType6> Type6;
    engine::Ref<IDFAOptinPopupType7> Type7;
    engine::Ref<IDFAOptinPopupType8> Type8;
    engine::Ref<IDFAOptinPopupType9> Type9;
    engine::Ref<IDFAOptinPopupType10> Type10;
    engine::Ref<IDFAOptinPopupType11> Type11;
    engine::Ref<IDFAOptinPopupType12> Type12;
    engine::Ref<IDFAOptinPopupType13> Type13;
    engine::Ref<IDFAOptinPopupType14> Type14;
    engine::Ref<IDFAOptinBanner> Banner;
    engine::AnimationCurve Type3AnimCurve;
    std::string CurrentTestIdentifier;
    bool BannerMode = false;

    // Built by the constructor, never changed.
    const std::map<Extras, std::string> ExtrasMap;
    const std::map<std::string, Occurence> OccurenceMap;

    IDFAOptinPopupType17& Type17() const { return *type17_; }

    // Triggers.
    static bool OnLevelWin(int progress);
    static void OnLevelLose(int progress);
    static bool OnCustomPlace();
    static void EnablePopupStatic(const std::string& testId, OptinPlace where);
    void EnablePopup(const std::string& testId, OptinPlace where);

    // Warm-up answers (the variants).
    void OnClickedYes(bool isDelayedClose);
    void OnClickedNo();
    void OnClickedX();

    // Real-prompt answers (the platform side).
    void OnChoiceToAtt(TrackingAuthorizationStatus status);
    void OnClickedYesToRealPopup();
    void OnClickedNoToRealPopup();
    bool OnCustomChoiceToRealPopup(bool choice);

    void ShowFakeOptinNativePopup(int warmupChoice, const std::string& title = OptinTexts::NativeTitle,
                                  const std::string& desc = OptinTexts::NativeDescription,
                                  const std::string& yesButtonText = OptinTexts::NativeYes,
                                  const std::string& noButtonText = OptinTexts::NativeNo);

    // Views.
    void DisableAll();
    void CloseCurrentPopup();
    void RefreshViews();
    void AnimateAndOpen(engine::GameObject& obj, engine::CanvasGroup* canvas);
    void SlideOpen(engine::GameObject& obj, engine::RectTransform& transform);
    // (812 k, 850 k) with k = the screen's aspect over the reference aspect.
    static engine::Vector2 GetPopupSize();
    void SetColorMode(bool isDarkMode);
    void ShowBanner();

    // Queries.
    bool IsShowing() const { return isShowing_; }
    static OptinPlace GetPlace();
    OptinPlace CurrentTestPlace() const;
    bool IsShownBefore() const;
    bool IsOptinShowed() const;
    static bool HasOptinResponse();
    int GetShownAmount() const;
    static std::string GetCurrentTestIdentifier();
    int WarmupChoice() const { return warmupChoice_; }
    float WarmupImpressionStartSeconds() const { return warmupImpressionStartSeconds_; }
    float OptinImpressionStartSeconds() const { return optinImpressionStartSeconds_; }

    // Preference writers.
    void SetShownAmount(int shown);
    void SetShown();
    void SetOptinShowed();
    void SetOptinResponse(bool allow);
    // Deletes "IDFAOptinResponse" and, with a live controller, its test's four keys; saves (the debug
    // console's Clear).
    static void DeleteOptinPreferences();

    void OnExitingOptin();

    // Declared and empty on this platform.
    void ShowAtt(int warmupChoice);
    void OnClickedMoreInfo();
    void OnClickedMoreInfoBack();

    // Lookups.
    const OptinConfig* GetConfig() const;
    const OptinText* GetText(std::int64_t id) const;
    std::vector<Extras> GetExtras() const;
    bool HasExtra(Extras extra) const;
    const DataExtra* GetExtraData(Extras extra) const;
    std::optional<Occurence> GetOccurence() const;
    static std::string TranslateText(const std::string& text);
    std::optional<std::string> YesButtonText() const;
    std::optional<std::string> NoButtonText() const;

    // Colours.
    bool DarkMode() const { return darkMode_; }
    void SetDarkMode(bool value) { darkMode_ = value; }
    engine::Color DarkModePopupBackgroundColor() const { return darkModePopupBackgroundColor_; }
    void SetDarkModePopupBackgroundColor(engine::Color c) { darkModePopupBackgroundColor_ = c; }
    engine::Color DarkModeTextColor() const { return darkModeTextColor_; }
    void SetDarkModeTextColor(engine::Color c) { darkModeTextColor_ = c; }
    engine::Color LightModePopupBackgroundColor() const { return lightModePopupBackgroundColor_; }
    void SetLightModePopupBackgroundColor(engine::Color c) { lightModePopupBackgroundColor_ = c; }
    engine::Color LightModeTextColor() const { return lightModeTextColor_; }
    void SetLightModeTextColor(engine::Color c) { lightModeTextColor_ = c; }
    engine::Color LightModeSeperatorColor() const { return lightModeSeperatorColor_; }
    void SetLightModeSeperatorColor(engine::Color c) { lightModeSeperatorColor_ = c; }
    engine::Color DarkModeSeperatorColor() const { return darkModeSeperatorColor_; }
    void SetDarkModeSeperatorColor(engine::Color c) { darkModeSeperatorColor_ = c; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string Key(const char* suffix) const { return CurrentTestIdentifier + suffix; }
    // The variant that shows popup type `popupType` on the canvas, or null (types 8, 17, 20, unknown).
    IDFAOptinPopupBase* PopupFor(std::int64_t popupType) const;
    std::vector<IDFAOptinPopupBase*> Popups() const;
    void RefuseAndExit(const std::string& warning);
    bool HasAnimatedVariant(std::int64_t popupType) const;
    void AnswerRealPopup(bool choice);
    void PointCanvasAtMainCamera();

    // The events of the flow, their common parameters in order.
    ExtraParameters CommonHead() const;
    void SendWarmupImpression();
    void SendWarmupClick(int option);
    void SendOptinImpression(int warmupChoice);
    void SendOptinClick(int option);
    int IsLat() const;
    int Progress() const;
    float SecondsSince(float start) const;

    std::unique_ptr<IDFAOptinPopupType17> type17_;
    float warmupImpressionStartSeconds_ = 0.0f;
    float optinImpressionStartSeconds_ = 0.0f;
    bool darkMode_ = true;
    engine::Color darkModePopupBackgroundColor_;
    engine::Color darkModeTextColor_;
    engine::Color lightModePopupBackgroundColor_;
    engine::Color lightModeTextColor_;
    engine::Color lightModeSeperatorColor_;
    engine::Color darkModeSeperatorColor_;
    bool isShowing_ = false;
    int warmupChoice_ = -1;
    bool delayedPopupClose_ = false;
    bool exited_ = false;
    engine::EventToken sceneLoaded_;
};

}  // namespace veko
