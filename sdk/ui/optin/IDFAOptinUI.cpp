/*
 * Decides whether the tracking opt-in may open, opens the popup variant that the configuration
 * names, and carries the player's answers into preferences and analytics. Level results, the
 * session start or a custom trigger lead to EnablePopup, which runs its refusals before it counts
 * the show and opens a view. Warm-up clicks are reported separately from the real prompt's answer,
 * which AnswerRealPopup stores before OnExitingOptin ends the flow. One live instance is shared
 * through LiveInstance, and its isShowing_ and exited_ flags keep a show or an ending from running
 * twice.
 */
#include "sdk/ui/optin/IDFAOptinUI.h"

#include <algorithm>
#include <charconv>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberText.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/Veko.h"
#include "sdk/ui/optin/IDFAOptin.h"
#include "sdk/ui/optin/IDFAOptinBanner.h"
#include "sdk/ui/optin/IDFAOptinPopupType1.h"
#include "sdk/ui/optin/IDFAOptinPopupType10.h"
#include "sdk/ui/optin/IDFAOptinPopupType11.h"
#include "sdk/ui/optin/IDFAOptinPopupType12.h"
#include "sdk/ui/optin/IDFAOptinPopupType13.h"
#include "sdk/ui/optin/IDFAOptinPopupType14.h"
#include "sdk/ui/optin/IDFAOptinPopupType17.h"
#include "sdk/ui/optin/IDFAOptinPopupType2.h"
#include "sdk/ui/optin/IDFAOptinPopupType4.h"
#include "sdk/ui/optin/IDFAOptinPopupType5.h"
#include "sdk/ui/optin/IDFAOptinPopupType6.h"
#include "sdk/ui/optin/IDFAOptinPopupType7.h"
#include "sdk/ui/optin/IDFAOptinPopupType8.h"
#include "sdk/ui/optin/IDFAOptinPopupType9.h"

namespace veko {

namespace {

// Suffixes of the per-test preference keys. DeleteOptinPreferences lists them by hand, so a suffix
// added here must be added there too or its value survives the reset.
constexpr const char* kShownAmount = "_shown_amount";
constexpr const char* kShown = "_shown";
constexpr const char* kOptinShown = "_optin_shown";
constexpr const char* kCustomChoiceClicked = "_custom_choice_clicked";
constexpr const char* kTag = "EnablePopup";

// The SDK's facades, looked up without making them (their Instance() would start a new SDK).
Veko* LiveFacade() {
    engine::GameObject* object = engine::GameObject::Find(Veko::kObjectName);
    return object != nullptr ? object->GetComponent<Veko>() : nullptr;
}

// Tries the facade's object first and then the object named by VekoAnalytics. Callers must accept
// null: events are then dropped, and IsLat and Progress report 0.
VekoAnalytics* LiveAnalytics() {
    for (const std::string& name : {std::string(Veko::kObjectName), VekoAnalytics::ObjectName()}) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) {
            if (auto* analytics = object->GetComponent<VekoAnalytics>())
                return analytics;
        }
    }
    return nullptr;
}

// A function-local static, so the reference is constructed on first use and does not depend on
// initialization order between source files.
engine::Ref<IDFAOptinUI>& LiveInstance() {
    static engine::Ref<IDFAOptinUI> instance;
    return instance;
}

std::map<Extras, std::string> BuildExtrasMap() {
    std::map<Extras, std::string> map;
    for (const Extras extra : AllExtras())
        map.emplace(extra, std::string(ExtraKey(extra)));
    return map;
}

// Maps the configured string to its enum value. A string outside these five is not found, which
// GetOccurence turns into an empty optional and EnablePopup into a refusal.
std::map<std::string, Occurence> BuildOccurenceMap() {
    std::map<std::string, Occurence> map;
    for (const Occurence value : {Occurence::EveryTime, Occurence::Once, Occurence::EveryLevel5,
                                  Occurence::EveryLevel3, Occurence::EvenNo})
        map.emplace(std::string(OccurenceString(value)), value);
    return map;
}

std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    std::size_t at = 0;
    // The search resumes after the inserted text, so a replacement that itself contains the
    // searched text is not expanded again. The searched text must not be empty, because an empty
    // match would be found at each step without end.
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// Saves with each write, so a show count or an answer does not wait for some later save to be
// kept.
void SetIntAndSave(const std::string& key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}

}  // namespace

IDFAOptinUI::IDFAOptinUI()
    : ExtrasMap(BuildExtrasMap()),
      OccurenceMap(BuildOccurenceMap()),
      type17_(std::make_unique<IDFAOptinPopupType17>()),
      darkMode_(DeviceUtils::IsiOSDarkMode()) {
    // The platform side may answer by message to the canvas object.
    AcceptMessage("OnChoiceToAtt", [this](const std::string& status) {
        // The value stays 0 when the message does not start with a number, because from_chars
        // leaves it untouched on failure. Characters after the digits are ignored, so "2x" is read
        // as 2.
        int value = 0;
        std::from_chars(status.data(), status.data() + status.size(), value);
        OnChoiceToAtt(static_cast<TrackingAuthorizationStatus>(value));
    });
    AcceptMessage("OnClickedYesToRealPopup", [this] { OnClickedYesToRealPopup(); });
    AcceptMessage("OnClickedNoToRealPopup", [this] { OnClickedNoToRealPopup(); });
}

// Defined here, where IDFAOptinPopupType17 is a complete type, as the unique_ptr needs in order to
// delete it.
IDFAOptinUI::~IDFAOptinUI() = default;

IDFAOptinUI* IDFAOptinUI::Instance() {
    return LiveInstance().Get();
}

void IDFAOptinUI::Awake() {
    // The latest canvas to wake becomes the shared instance. OnDestroy and OnExitingOptin
    // therefore compare before they reset, so that an older canvas going away does not clear a
    // newer one.
    LiveInstance() = this;
    GetGameObject().SetName(kObjectName);
    engine::Object::KeepAcrossSceneLoads(&GetGameObject());
    lightModeTextColor_ = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    lightModePopupBackgroundColor_ = engine::Color(215.0f / 255.0f, 211.0f / 255.0f, 215.0f / 255.0f, 1.0f);
    lightModeSeperatorColor_ = engine::Color(0.0f, 0.0f, 0.0f, 0.3f);
    darkModePopupBackgroundColor_ = engine::Color(45.0f / 255.0f, 46.0f / 255.0f, 47.0f / 255.0f, 1.0f);
    darkModeTextColor_ = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    darkModeSeperatorColor_ = engine::Color(1.0f, 1.0f, 1.0f, 0.3f);
    warmupChoice_ = -1;
    PointCanvasAtMainCamera();

    Veko::LinkTable& links = Veko::Links();
    // These handlers capture no object. The static functions look up the instance on each call, so
    // a level result arriving after the canvas is gone does nothing.
    links.optinLevelWin = [](int level) { OnLevelWin(level); };
    links.optinLevelLose = [](int level) { OnLevelLose(level); };
}

void IDFAOptinUI::OnEnable() {
    if (engine::World* world = engine::World::TryCurrent()) {
        // The canvas is kept across scene loads while the main camera may change with the scene,
        // so the canvas is pointed at the camera again after each load.
        sceneLoaded_ =
            world->Scenes().SceneLoaded.Subscribe([this](engine::Scene&) { PointCanvasAtMainCamera(); });
    }
}

void IDFAOptinUI::OnDisable() {
    if (engine::World* world = engine::World::TryCurrent())
        world->Scenes().SceneLoaded.Unsubscribe(sceneLoaded_);
}

void IDFAOptinUI::Start() {
    if (BannerMode)
        return;
    // Hides whatever the canvas had active before the session-start popup may open. In banner mode
    // neither step runs, and the views are left as they are.
    DisableAll();
    if (CurrentTestPlace() == OptinPlace::SessionStart)
        EnablePopup(CurrentTestIdentifier, OptinPlace::SessionStart);
}

void IDFAOptinUI::OnDestroy() {
    if (LiveInstance().Get() == this)
        LiveInstance().Reset();
}

void IDFAOptinUI::PointCanvasAtMainCamera() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr)
        return;
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas->SetPlaneDistance(kPlaneDistance);
}

// --- Triggers ---

bool IDFAOptinUI::OnLevelWin(int progress) {
    IDFAOptinUI* ui = Instance();
    if (ui == nullptr)
        return false;
    OptinPlace place = ui->CurrentTestPlace();
    switch (place) {
        case OptinPlace::SessionStart:
            break;
        case OptinPlace::Level1:
            // Once the test has been shown, the level number no longer matters. At Level1 a win
            // with progress 5 is refused before the first show and let through after it.
            if (progress != 2 && !ui->IsShownBefore())
                return false;
            break;
        case OptinPlace::Level2:
            if (progress != 3 && !ui->IsShownBefore())
                return false;
            break;
        case OptinPlace::FirstWin:
            if (progress != 2)
                return false;
            break;
        case OptinPlace::SecondLevelInSession: {
            const VekoAnalytics* analytics = LiveAnalytics();
            // Counts levels completed in this session rather than overall progress, so only a
            // count of exactly 2 passes.
            if (analytics == nullptr || analytics->SessionCompletedLevelCount() != 2)
                return false;
            break;
        }
        default:
            return false;
    }
    EnablePopupStatic(ui->CurrentTestIdentifier, place);
    return true;
}

// The expected numbers are one lower than for a win at the same place: Level1 takes progress 1
// here and 2 in OnLevelWin. Places tied to winning fall to the default and do nothing.
void IDFAOptinUI::OnLevelLose(int progress) {
    IDFAOptinUI* ui = Instance();
    if (ui == nullptr)
        return;
    const OptinPlace place = ui->CurrentTestPlace();
    switch (place) {
        case OptinPlace::SessionStart:
            break;
        case OptinPlace::Level1:
            if (progress != 1 && !ui->IsShownBefore())
                return;
            break;
        case OptinPlace::Level2:
            if (progress != 2 && !ui->IsShownBefore())
                return;
            break;
        default:
            return;
    }
    EnablePopupStatic(ui->CurrentTestIdentifier, place);
}

bool IDFAOptinUI::OnCustomPlace() {
    IDFAOptinUI* ui = Instance();
    if (ui == nullptr || HasOptinResponse() || ui->CurrentTestPlace() != OptinPlace::Custom)
        return false;
    EnablePopupStatic(ui->CurrentTestIdentifier, OptinPlace::Custom);
    return true;
}

void IDFAOptinUI::EnablePopupStatic(const std::string& testId, OptinPlace where) {
    if (IDFAOptinUI* ui = Instance())
        ui->EnablePopup(testId, where);
}

// Ends the whole flow rather than only this attempt: OnExitingOptin destroys the canvas object, so
// later triggers find no instance.
void IDFAOptinUI::RefuseAndExit(const std::string& warning) {
    Log::Warn(warning, kTag);
    if (isShowing_)
        DisableAll();
    OnExitingOptin();
}

// Covers the types that EnablePopup opens by direct member access. A type added to that group
// needs a case here, or a missing variant would be dereferenced there.
bool IDFAOptinUI::HasAnimatedVariant(std::int64_t popupType) const {
    switch (popupType) {
        case 1:
            return Type1.Get() != nullptr;
        case 2:
            return Type2.Get() != nullptr;
        case 6:
            return Type4.Get() != nullptr;
        case 10:
            return Type6.Get() != nullptr;
        default:
            return true;  // other types open nothing or go through PopupFor, which skips a missing one
    }
}

// The checks run from the broadest to the narrowest, and nothing is counted or reported until all
// of them pass. Some refusals call OnExitingOptin and so end the flow for this canvas, while
// others just return and leave it alive for a later trigger.
void IDFAOptinUI::EnablePopup(const std::string& testId, OptinPlace where) {
    if (BannerMode || exited_)
        return;
    warmupImpressionStartSeconds_ = 0.0f;
    optinImpressionStartSeconds_ = 0.0f;

    const std::shared_ptr<const IDFAOptin::Optin>& data = IDFAOptin::Instance().Data();
    if (!data || data->configs().empty()) {
        RefuseAndExit("Invalid data");
        return;
    }
    const OptinConfig* found = nullptr;
    for (const OptinConfig& config : data->configs()) {
        if (config.identifier() == testId) {
            found = &config;
            break;
        }
    }
    if (found == nullptr) {
        RefuseAndExit("Could not find test id " + testId);
        return;
    }
    // Comes before the isShowing_ check, so a stored answer ends the flow even while a popup is
    // up.
    if (HasOptinResponse()) {
        RefuseAndExit("This user already answered the optin");
        return;
    }
    if (isShowing_) {
        Log::Warn("IDFA Optin is already showing", kTag);
        return;
    }
    warmupChoice_ = -1;

    const OptinPlace place = CurrentTestPlace();
    // The two debug origins skip the place comparison; other callers must name the place that is
    // configured at this moment.
    if (where != OptinPlace::DebugPanel && where != OptinPlace::DebugConsole && where != place) {
        Log::Warn("Cant show popup because " + OptinPlaceName(place) + " != " + OptinPlaceName(where), kTag);
        OnExitingOptin();
        return;
    }

    const int shown = GetShownAmount();
    const std::optional<Occurence> occurence = GetOccurence();
    if (!occurence) {
        // Nothing is counted, shown or sent; a corrected configuration may show it in a later run.
        Log::Warn("Unknown occurence of test " + testId, kTag);
        return;
    }
    Log::Info("Trying to show warmup/optin: " + testId + ", " + OptinPlaceName(where) + ", " +
                  OccurenceName(*occurence),
              kTag);
    switch (*occurence) {
        case Occurence::EveryTime:
            // Even an every-time test stops once the custom choice has been clicked. This return
            // does not end the flow.
            if (testId == kCustomChoiceTestId && engine::Prefs::HasKey(Key(kCustomChoiceClicked)))
                return;
            break;
        case Occurence::Once:
            if (IsShownBefore()) {
                Log::Debug("Already showed " + testId + " once. Skipping", kTag);
                OnExitingOptin();
                return;
            }
            break;
        case Occurence::EveryLevel5:
        case Occurence::EveryLevel3:
            // The limit is on the number of shows, not on levels. With EveryLevel3, stored counts
            // 0, 1 and 2 pass and 3 is refused.
            if (shown >= (*occurence == Occurence::EveryLevel5 ? 5 : 3)) {
                Log::Debug("Reached the maximum amount of shows for this test " + testId, kTag);
                return;
            }
            break;
        case Occurence::EvenNo:
            break;
    }

    const OptinConfig* config = GetConfig();
    const std::int64_t popupType = config != nullptr ? config->popup_type() : found->popup_type();
    if (!HasAnimatedVariant(popupType)) {
        // Checked before the show is counted: a canvas without the variant shows nothing, so nothing
        // may be counted or reported as seen.
        Log::Error("The canvas has no variant for popup type " + engine::NumberText::ToString(popupType),
                   kTag);
        OnExitingOptin();
        return;
    }
    // Counted before the impression is sent, because the event reads the stored amount: the first
    // show reports shown_times as 1.
    SetShownAmount(shown + 1);
    SetShown();
    // Type 20 has no warm-up step. It sends the opt-in impression in the switch below instead,
    // with -1 as the warm-up choice.
    if (popupType != 20) {
        warmupImpressionStartSeconds_ = static_cast<float>(engine::Time::ScaledTime());
        SendWarmupImpression();
    }
    // Also clears isShowing_, which is why the flag is set only at the end of this method.
    DisableAll();
    switch (popupType) {
        case 1:
            AnimateAndOpen(Type1->GetGameObject(), Type1->CanvasGroup);
            break;
        case 2:
            AnimateAndOpen(Type2->GetGameObject(), Type2->CanvasGroup);
            break;
        case 6:
            AnimateAndOpen(Type4->GetGameObject(), Type4->CanvasGroup);
            break;
        case 10:
            AnimateAndOpen(Type6->GetGameObject(), Type6->CanvasGroup);
            break;
        case 9:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 18:
        case 19:
            if (IDFAOptinPopupBase* popup = PopupFor(popupType))
                popup->Show();
            break;
        case 8: {
            const OptinText* text = config != nullptr ? GetText(config->data().text_id()) : nullptr;
            ShowFakeOptinNativePopup(-1, TranslateText(text != nullptr ? text->title() : std::string()),
                                     TranslateText(text != nullptr ? text->native_desc() : std::string()),
                                     YesButtonText().value_or(""), NoButtonText().value_or(""));
            break;
        }
        case 17:
            type17_->ClearFlags();
            type17_->TransitionBase();
            break;
        case 20:
            SendOptinImpression(-1);
            break;
        default:
            break;
    }
    IDFAOptin::Instance().InvokePopupShown();
    RefreshViews();
    // From here on EnablePopup refuses further shows until DisableAll or AnswerRealPopup clears
    // the flag.
    isShowing_ = true;
}

// --- Warm-up answers ---

void IDFAOptinUI::OnClickedYes(bool isDelayedClose) {
    warmupChoice_ = 1;
    // Must precede the reset of the warm-up start, from which the event's duration is computed.
    // The opt-in start set below begins the timing for the real prompt's answer.
    SendWarmupClick(1);
    warmupImpressionStartSeconds_ = 0.0f;
    optinImpressionStartSeconds_ = static_cast<float>(engine::Time::ScaledTime());
    // With a delayed close the popup stays visible behind the real prompt, and AnswerRealPopup
    // hides it once the answer arrives.
    delayedPopupClose_ = isDelayedClose;
    if (!isDelayedClose)
        CloseCurrentPopup();
}

// Hides the popup but leaves isShowing_ set, so the flow still counts as running until the real
// prompt is answered.
void IDFAOptinUI::OnClickedNo() {
    CloseCurrentPopup();
    IDFAOptin::Instance().InvokePopupClosed();
    SendWarmupClick(0);
    warmupImpressionStartSeconds_ = 0.0f;
    optinImpressionStartSeconds_ = static_cast<float>(engine::Time::ScaledTime());
    warmupChoice_ = 0;
}

void IDFAOptinUI::OnClickedX() {
    CloseCurrentPopup();
    IDFAOptin::Instance().InvokePopupClosed();
}

// --- Real-prompt answers ---

void IDFAOptinUI::OnChoiceToAtt(TrackingAuthorizationStatus status) {
    // Every status other than AUTHORIZED counts as a no, including the 0 that an unreadable
    // message produces.
    if (status == TrackingAuthorizationStatus::AUTHORIZED)
        OnClickedYesToRealPopup();
    else
        OnClickedNoToRealPopup();
}

void IDFAOptinUI::OnClickedYesToRealPopup() {
    AnswerRealPopup(true);
}

void IDFAOptinUI::OnClickedNoToRealPopup() {
    AnswerRealPopup(false);
}

// The order matters: the click event reads warmupChoice_ and the opt-in start time before the
// times are reset, and OnExitingOptin comes last because it destroys the object this method runs
// on.
void IDFAOptinUI::AnswerRealPopup(bool choice) {
    if (exited_)
        return;
    // A true result means the custom choice has taken over the answer, so nothing is stored or
    // sent and the flow stays open.
    if (OnCustomChoiceToRealPopup(choice))
        return;
    if (delayedPopupClose_) {
        CloseCurrentPopup();
        delayedPopupClose_ = false;
    }
    isShowing_ = false;
    IDFAOptin::Instance().InvokePopupClosed();
    if (choice)
        Log::Debug("Clicked yes to real popup", "OnClickedYesToRealPopup");
    else
        Log::Debug("Clicked no to real popup", "OnClickedNoToRealPopup");
    SetOptinResponse(choice);
    SendOptinClick(choice ? 1 : 0);
    warmupImpressionStartSeconds_ = 0.0f;
    optinImpressionStartSeconds_ = 0.0f;
    OnExitingOptin();
}

// Only type 17 can take over an answer. With no configuration the popups are hidden and false is
// returned, so the answer is still stored and the flow still ends.
bool IDFAOptinUI::OnCustomChoiceToRealPopup(bool choice) {
    const OptinConfig* config = GetConfig();
    if (config == nullptr) {
        Log::Warn("Could not find test id " + CurrentTestIdentifier, "OnCustomChoiceToRealPopup");
        if (isShowing_)
            DisableAll();
        return false;
    }
    if (config->popup_type() == 17)
        return type17_->OnChoice(choice);
    return false;
}

void IDFAOptinUI::ShowFakeOptinNativePopup(int warmupChoice, const std::string& title,
                                           const std::string& desc, const std::string& yesButtonText,
                                           const std::string& noButtonText) {
    // Recorded before the prompt is launched, so the mark is already saved when an answer comes
    // back.
    SetOptinShowed();
    DeviceUtils::LaunchFakeTrackingNativePopup(TranslateText(title), desc, yesButtonText, noButtonText);
    SendOptinImpression(warmupChoice);
}

// --- Views ---

std::vector<IDFAOptinPopupBase*> IDFAOptinUI::Popups() const {
    // Entries can be null, since a canvas need not carry each variant; callers check before use.
    return {Type1.Get(), Type2.Get(),  Type4.Get(),  Type5.Get(),  Type6.Get(),  Type7.Get(), Type8.Get(),
            Type9.Get(), Type10.Get(), Type11.Get(), Type12.Get(), Type13.Get(), Type14.Get()};
}

// The popup type numbers and the class numbers differ, for example type 12 maps to Type8 and type
// 18 to Type13. Types 8, 17 and 20 have no canvas popup and give null.
IDFAOptinPopupBase* IDFAOptinUI::PopupFor(std::int64_t popupType) const {
    switch (popupType) {
        case 1:
            return Type1.Get();
        case 2:
            return Type2.Get();
        case 6:
            return Type4.Get();
        case 9:
            return Type5.Get();
        case 10:
            return Type6.Get();
        case 11:
            return Type7.Get();
        case 12:
            return Type8.Get();
        case 13:
            return Type9.Get();
        case 14:
            return Type10.Get();
        case 15:
            return Type11.Get();
        case 16:
            return Type12.Get();
        case 18:
            return Type13.Get();
        case 19:
            return Type14.Get();
        default:
            return nullptr;
    }
}

void IDFAOptinUI::DisableAll() {
    for (IDFAOptinPopupBase* popup : Popups()) {
        if (popup != nullptr)
            popup->Hide();
    }
    if (IDFAOptinBanner* banner = Banner.Get())
        banner->GetGameObject().SetActive(false);
    isShowing_ = false;
}

// Finds the popup through the current configuration instead of remembering what was opened.
// Without a configuration the type is 0 and nothing is hidden. Unlike DisableAll it leaves
// isShowing_ alone.
void IDFAOptinUI::CloseCurrentPopup() {
    const OptinConfig* config = GetConfig();
    const std::int64_t popupType = config != nullptr ? config->popup_type() : 0;
    engine::Logger::Log("Closing popup " + std::to_string(popupType));
    if (IDFAOptinPopupBase* popup = PopupFor(popupType))
        popup->Hide();
}

// Refreshes hidden popups as well as the open one. A refresh also rewinds state:
// IDFAOptinPopupType8 goes back to its first title.
void IDFAOptinUI::RefreshViews() {
    // Type9's refresh is its SetTexts; Type17 has nothing on the canvas.
    for (IDFAOptinPopupBase* popup : Popups()) {
        if (popup != nullptr)
            popup->Refresh();
    }
}

void IDFAOptinUI::AnimateAndOpen(engine::GameObject& obj, engine::CanvasGroup* canvas) {
    obj.SetActive(true);
    // Starts 15 percent too large and settles to normal size in 0.25 seconds. The fade is joined
    // to the scaling, so both run together; without a canvas group only the scaling runs.
    obj.GetTransform().SetLocalScale({1.15f, 1.15f, 1.15f});
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Scale(obj.GetTransform(), 1.0f, 0.25f));
    if (canvas != nullptr) {
        canvas->SetAlpha(0.0f);
        sequence.Join(engine::UiTweens::Fade(*canvas, 1.0f, 0.25f));
    }
    sequence.SetTarget(obj);
}

void IDFAOptinUI::SlideOpen(engine::GameObject& obj, engine::RectTransform& transform) {
    obj.SetActive(true);
    transform.SetAnchoredPosition3D({0.0f, -1000.0f, 0.0f});
    // The tween outlives this call, so the ease function captures its own copy of the curve
    // instead of reading the member through this.
    const engine::AnimationCurve curve = Type3AnimCurve;
    engine::UiTweens::AnchorPos(transform, {0.0f, 0.0f}, 0.4f).SetEase([curve](float t) {
        return curve.Evaluate(t);
    });
}

// Scales the reference size by the ratio of the screen's aspect to the reference aspect. Equal
// aspects give 812 by 850, and an aspect half as large gives 406 by 425. A screen height of 0
// falls back to the reference aspect.
engine::Vector2 IDFAOptinUI::GetPopupSize() {
    const engine::DeviceFacts& facts = engine::Device::Facts();
    const float aspect = facts.screenHeight > 0
                             ? static_cast<float>(facts.screenWidth) / static_cast<float>(facts.screenHeight)
                             : ReferenceResolution.x / ReferenceResolution.y;
    const float k = aspect / (ReferenceResolution.x / ReferenceResolution.y);
    return {812.0f * k, 850.0f * k};
}

// The new mode reaches the popups through a full refresh, which also returns stepped content to
// its start.
void IDFAOptinUI::SetColorMode(bool isDarkMode) {
    darkMode_ = isDarkMode;
    RefreshViews();
}

void IDFAOptinUI::ShowBanner() {
    DisableAll();
    if (IDFAOptinBanner* banner = Banner.Get())
        banner->GetGameObject().SetActive(true);
    isShowing_ = true;
}

// --- Queries and preferences ---

OptinPlace IDFAOptinUI::GetPlace() {
    const IDFAOptinUI* ui = Instance();
    return ui != nullptr ? ui->CurrentTestPlace() : OptinPlace::Off;
}

// The configured integer is cast without a range check, so a value that matches no enumerator can
// come out; the switches in the triggers send it to their default.
OptinPlace IDFAOptinUI::CurrentTestPlace() const {
    return static_cast<OptinPlace>(VekoGameConfig::Instance().GetIntValueWithOverride(
        GlobalConfigKeys::OptinConfigWhere(), RemoteConfigGlobalConfigKeys::OptinConfigWhere()));
}

// Tests that the key exists, not what it holds.
bool IDFAOptinUI::IsShownBefore() const {
    return engine::Prefs::HasKey(Key(kShown));
}

bool IDFAOptinUI::IsOptinShowed() const {
    return engine::Prefs::HasKey(Key(kOptinShown));
}

// The key carries no test identifier, so an answer given under one test also blocks the others. A
// refusal is stored as 0 and still counts as an answer, because only the key's presence is tested.
bool IDFAOptinUI::HasOptinResponse() {
    return engine::Prefs::HasKey(kOptinResponseKey);
}

int IDFAOptinUI::GetShownAmount() const {
    return engine::Prefs::GetInt(Key(kShownAmount), 0);
}

std::string IDFAOptinUI::GetCurrentTestIdentifier() {
    const IDFAOptinUI* ui = Instance();
    return ui != nullptr ? ui->CurrentTestIdentifier : std::string();
}

void IDFAOptinUI::SetShownAmount(int shown) {
    SetIntAndSave(Key(kShownAmount), shown);
}

void IDFAOptinUI::SetShown() {
    SetIntAndSave(Key(kShown), 1);
}

void IDFAOptinUI::SetOptinShowed() {
    SetIntAndSave(Key(kOptinShown), 1);
}

void IDFAOptinUI::SetOptinResponse(bool allow) {
    SetIntAndSave(kOptinResponseKey, allow ? 1 : 0);
}

// Runs its body once per canvas. The completion is announced before the object is destroyed, and
// the shared reference is dropped at once so that Instance() stops returning this canvas.
void IDFAOptinUI::OnExitingOptin() {
    if (exited_)
        return;
    exited_ = true;
    if (Veko* veko = LiveFacade())
        veko->InvokeATTFlowCompleted();
    engine::Object::Destroy(&GetGameObject());
    if (LiveInstance().Get() == this)
        LiveInstance().Reset();
}

void IDFAOptinUI::ShowAtt(int /*warmupChoice*/) {}
void IDFAOptinUI::OnClickedMoreInfo() {}
void IDFAOptinUI::OnClickedMoreInfoBack() {}

// --- Lookups ---

const IDFAOptinUI::OptinConfig* IDFAOptinUI::GetConfig() const {
    const std::shared_ptr<const IDFAOptin::Optin>& data = IDFAOptin::Instance().Data();
    if (!data)
        return nullptr;
    for (const OptinConfig& config : data->configs()) {
        if (config.identifier() == CurrentTestIdentifier)
            return &config;
    }
    return nullptr;
}

const IDFAOptinUI::OptinText* IDFAOptinUI::GetText(std::int64_t id) const {
    const std::shared_ptr<const IDFAOptin::Optin>& data = IDFAOptin::Instance().Data();
    if (!data)
        return nullptr;
    for (const OptinText& text : data->texts()) {
        if (text.id() == id)
            return &text;
    }
    return nullptr;
}

std::vector<Extras> IDFAOptinUI::GetExtras() const {
    std::vector<Extras> extras;
    const OptinConfig* config = GetConfig();
    // A configuration whose text set is missing reports no extras at all, although GetExtraData
    // would still find them.
    if (config == nullptr || GetText(config->data().text_id()) == nullptr)
        return extras;
    // The result keeps the order of the configuration and repeats duplicates; types without a
    // known key are left out.
    for (const DataExtra& extra : config->data().extras()) {
        for (const auto& [value, key] : ExtrasMap) {
            if (key == extra.type())
                extras.push_back(value);
        }
    }
    return extras;
}

bool IDFAOptinUI::HasExtra(Extras extra) const {
    const std::vector<Extras> extras = GetExtras();
    return std::find(extras.begin(), extras.end(), extra) != extras.end();
}

const IDFAOptinUI::DataExtra* IDFAOptinUI::GetExtraData(Extras extra) const {
    const OptinConfig* config = GetConfig();
    if (config == nullptr)
        return nullptr;
    const auto key = ExtrasMap.find(extra);
    if (key == ExtrasMap.end())
        return nullptr;
    for (const DataExtra& entry : config->data().extras()) {
        if (entry.type() == key->second)
            return &entry;
    }
    return nullptr;
}

std::optional<Occurence> IDFAOptinUI::GetOccurence() const {
    const OptinConfig* config = GetConfig();
    if (config == nullptr)
        return std::nullopt;
    const auto found = OccurenceMap.find(config->occurence());
    if (found == OccurenceMap.end())
        return std::nullopt;
    return found->second;
}

// The product name is inserted in double quotes, so a game named Puzzle appears as "Puzzle"
// wherever the placeholder stood.
std::string IDFAOptinUI::TranslateText(const std::string& text) {
    return ReplaceAll(text, OptinTexts::GameNamePlaceholder,
                      "\"" + engine::Device::Facts().productName + "\"");
}

// Option 1 marks the yes button and option 0 the no button, and the first match is used. An empty
// optional means none is configured, which the native popup shows as an empty label.
std::optional<std::string> IDFAOptinUI::YesButtonText() const {
    if (const OptinConfig* config = GetConfig()) {
        for (const DataButton& button : config->data().buttons()) {
            if (button.option() == 1)
                return button.text();
        }
    }
    return std::nullopt;
}

std::optional<std::string> IDFAOptinUI::NoButtonText() const {
    if (const OptinConfig* config = GetConfig()) {
        for (const DataButton& button : config->data().buttons()) {
            if (button.option() == 0)
                return button.text();
        }
    }
    return std::nullopt;
}

// --- Events ---

ExtraParameters IDFAOptinUI::CommonHead() const {
    const VekoGameConfig& config = VekoGameConfig::Instance();
    return {
        {"test_id", CurrentTestIdentifier},
        {"existing_test_id",
         config.GetStringValueWithOverride(GlobalConfigKeys::OptinConfigIDExisting(),
                                           RemoteConfigGlobalConfigKeys::OptinConfigIDExisting())},
        {"original_test_id",
         config.GetStringValueWithOverride(GlobalConfigKeys::OptinConfigID(),
                                           RemoteConfigGlobalConfigKeys::OptinConfigID())},
        {"shown_at", OptinPlaceName(CurrentTestPlace())},
    };
}

int IDFAOptinUI::IsLat() const {
    const VekoAnalytics* analytics = LiveAnalytics();
    if (analytics == nullptr || !analytics->UserData())
        return 0;
    const auto& id = analytics->UserData()->AdvertisingIdentifier();
    // Gives 1 only when an identifier is present and equals the constant; a missing identifier
    // counts as 0.
    return id && *id == VekoAnalytics::kAllZeroAdvertisingId ? 1 : 0;
}

int IDFAOptinUI::Progress() const {
    const VekoAnalytics* analytics = LiveAnalytics();
    return analytics != nullptr && analytics->UserData() ? analytics->UserData()->SuccessfulLevels() : 0;
}

// Callers must send their event before the start is set back to 0. A start of 12.5 and a click at
// 15.0 give 2.5 seconds, while a start already reset would give the full running time.
float IDFAOptinUI::SecondsSince(float start) const {
    return static_cast<float>(engine::Time::ScaledTime()) - start;
}

namespace {

void Send(const std::string& name, const ExtraParameters& parameters) {
    if (VekoAnalytics* analytics = LiveAnalytics())
        analytics->LogGenericEventWithParams(name, parameters);
}

}  // namespace

void IDFAOptinUI::SendWarmupImpression() {
    ExtraParameters p = CommonHead();
    p.emplace_back("is_lat", IsLat());
    p.emplace_back("shown_times", GetShownAmount());
    p.emplace_back("progress", Progress());
    Send("warmup_impression", p);
}

void IDFAOptinUI::SendWarmupClick(int option) {
    ExtraParameters p = CommonHead();
    p.emplace_back("option", option);
    p.emplace_back("is_lat", IsLat());
    p.emplace_back("shown_times", GetShownAmount());
    p.emplace_back("progress", Progress());
    p.emplace_back("duration", SecondsSince(warmupImpressionStartSeconds_));
    Send("warmup_click", p);
}

void IDFAOptinUI::SendOptinImpression(int warmupChoice) {
    ExtraParameters p = CommonHead();
    p.emplace_back("is_lat", IsLat());
    p.emplace_back("shown_times", GetShownAmount());
    // Uses the argument rather than warmupChoice_, so a prompt shown without a warm-up can report
    // -1. SendOptinClick reads the member instead.
    p.emplace_back("warmup_choice", warmupChoice);
    p.emplace_back("progress", Progress());
    Send("optin_impression", p);
}

void IDFAOptinUI::SendOptinClick(int option) {
    ExtraParameters p = CommonHead();
    p.emplace_back("option", option);
    p.emplace_back("is_lat", IsLat());
    p.emplace_back("shown_times", GetShownAmount());
    p.emplace_back("warmup_choice", warmupChoice_);
    p.emplace_back("progress", Progress());
    p.emplace_back("duration", SecondsSince(optinImpressionStartSeconds_));
    Send("optin_click", p);
}

void IDFAOptinUI::DeleteOptinPreferences() {
    // The shared answer is removed even when no instance is alive. The per-test keys need the
    // current identifier, so without one they stay.
    engine::Prefs::DeleteKey(IDFAOptinUI::kOptinResponseKey);
    const std::string test = IDFAOptinUI::GetCurrentTestIdentifier();
    if (test.empty()) {
        engine::Prefs::Save();
        return;
    }
    for (const char* suffix : {kShownAmount, kShown, kOptinShown, kCustomChoiceClicked})
        engine::Prefs::DeleteKey(test + suffix);
    engine::Prefs::Save();
}

}  // namespace veko
