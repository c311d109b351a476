#pragma once
// The full-screen panel that plays the cached cross-promotion video and sends the player to the promoted
// game's store page. Nothing in the SDK shows it; a template that carries it supplies the references.
//
//   Player, HeadlineText, ButtonText, Image, CrossPromoGO   the video player, the two texts, the image the
//                video shows on and the panel's root object (shown and hidden as a whole); set them before
//                the component is added (a template builder does); the panel's own object lies outside
//                CrossPromoGO, so that hiding the panel leaves its routines' host enabled
//   Awake        registration, kept across scene loads, the player's started and error notifications
//   Show()       only with a cached record ("Veko.CrossPromo"): the texts, then the panel shows, the player
//                prepares the cached video and plays it on the image; any failure hides the panel
//   Hide()       panel hidden, routines stopped, player stopped
//   OnPlayClick()   a click to analytics, then the store page "market://details?id=" + the package id
//   video started: an impression to analytics; video error: Hide
//
// Main thread.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace engine {
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace platform::video {
class VideoPlayer;
}

namespace veko {

class CrossPromotionPanel : public AutoSingletonComponent<CrossPromotionPanel> {
public:
    engine::Ref<platform::video::VideoPlayer> Player;
    engine::Ref<engine::Text> HeadlineText;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::RawImage> Image;
    engine::Ref<engine::GameObject> CrossPromoGO;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void OnPlayClick();

private:
    engine::Routine PlayRoutine();
    void PlayerOnStarted();
    void PlayerOnErrorReceived(const std::string& message);

    engine::EventToken started_;
    engine::EventToken error_;
};

}  // namespace veko
