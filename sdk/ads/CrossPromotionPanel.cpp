/*
 * Plays the held promotion's video in a panel and reports impressions and clicks. Show checks the
 * stored key, takes the promotion and the video path from VekoCrossPromo, fills in the texts and
 * starts PlayRoutine, which polls the player once a frame until it is prepared. The player's
 * started event then logs the impression, and its error event hides the panel. Show,
 * PlayerOnStarted and OnPlayClick log their exceptions and do not pass them on.
 */
#include "sdk/ads/CrossPromotionPanel.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/browser/UrlOpener.h"
#include "platform/video/VideoPlayer.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/ads/VekoCrossPromo.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"

namespace veko {

namespace {

// The held promotion; throws when there is none, so that the caller's failure path runs.
const GetCrossPromotionResponse& HeldGame() {
    VekoCrossPromo* promo = VekoCrossPromo::Instance();
    if (promo == nullptr || !promo->Game())
        throw std::runtime_error("no cross promotion is held");
    return *promo->Game();
}

}  // namespace

void CrossPromotionPanel::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());
    if (platform::video::VideoPlayer* player = Player.Get()) {
        started_ = player->Started.Subscribe([this] { PlayerOnStarted(); });
        error_ = player->ErrorReceived.Subscribe([this](const std::string& m) { PlayerOnErrorReceived(m); });
    }
}

void CrossPromotionPanel::OnDestroy() {
    // The player may be gone before the panel; then there is nothing left to unsubscribe from.
    if (platform::video::VideoPlayer* player = Player.Get()) {
        player->Started.Unsubscribe(started_);
        player->ErrorReceived.Unsubscribe(error_);
    }
}

void CrossPromotionPanel::Show() {
    // The key is only a first gate: the texts come from the promotion VekoCrossPromo holds, and if
    // it holds none, HeldGame throws and the panel is hidden.
    if (!PrefsStorage::Instance().HasKey(Constants::CrossPromotionData))
        return;
    try {
        Log::Info("Showing Cross Promotion panel...", "Show");
        // Ends a PlayRoutine left waiting by an earlier Show, so that two loops do not drive the
        // same player.
        StopAllRoutines();
        const GetCrossPromotionResponse& game = HeldGame();
        // Instance() needs no null test here, since HeldGame has just thrown if there was none.
        const std::optional<std::filesystem::path> video = VekoCrossPromo::Instance()->VideoPath();
        if (!video)
            throw std::runtime_error("the cached promotion names no video file");
        Player->SetUrl("file://" + video->string());
        HeadlineText->SetText(game.Text);
        ButtonText->SetText(game.ButtonText);
        StartRoutine(PlayRoutine());
    } catch (...) {
        Log::Exception(std::current_exception(), "Show");
        Hide();
    }
}

engine::Routine CrossPromotionPanel::PlayRoutine() {
    CrossPromoGO->SetActive(true);  // the first step runs inside Show, whose failure path catches this
    Player->Prepare();
    for (;;) {
        // Looked up again on every pass, because the objects can be destroyed between two frames.
        // A player that is already prepared starts on the first pass without waiting.
        platform::video::VideoPlayer* player = Player.Get();
        if (player == nullptr || Image.Get() == nullptr) {
            Hide();  // the template's player or image went away while preparing
            co_return;
        }
        if (player->IsPrepared()) {
            Image->SetTexture(player->Texture());
            player->Play();
            co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}

void CrossPromotionPanel::Hide() {
    // The root and the player are tested separately, because Hide also runs when PlayRoutine finds
    // a reference gone.
    if (engine::GameObject* root = CrossPromoGO.Get())
        root->SetActive(false);
    StopAllRoutines();
    if (platform::video::VideoPlayer* player = Player.Get())
        player->Stop();
}

// The impression is tied to playback starting, not to Show, so a video that fails while preparing
// logs none.
void CrossPromotionPanel::PlayerOnStarted() {
    Log::Debug("VideoPlayer: started", "PlayerOnStarted");
    try {
        const GetCrossPromotionResponse& game = HeldGame();
        if (const auto& log = AdsLinks::Get().logCrossPromoImpression)
            log(game.GameId, game.GameName, game.Creative);
    } catch (...) {
        Log::Exception(std::current_exception(), "PlayerOnStarted");
    }
}

void CrossPromotionPanel::PlayerOnErrorReceived(const std::string& message) {
    Log::Debug("VideoPlayer: error: " + message, "PlayerOnErrorReceived");
    Hide();
}

void CrossPromotionPanel::OnPlayClick() {
    try {
        // Without a held promotion this throws first, so the click is neither logged nor sent to
        // the store. An unset log hook is skipped and the store still opens.
        const GetCrossPromotionResponse& game = HeldGame();
        if (const auto& log = AdsLinks::Get().logCrossPromoClick)
            log(game.GameId, game.GameName, game.Creative);
        platform::browser::UrlOpener::Current().OpenUrl("market://details?id=" + game.AndroidBundleId);
    } catch (...) {
        Log::Exception(std::current_exception(), "OnPlayClick");
    }
}

}  // namespace veko
