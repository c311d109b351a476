/*
 * Prepare and Play only set flags; Update acts on them at the next frame and raises the events. A
 * frame that handles a prepare does nothing else, so Started comes from a later one.
 */
#include "platform/video/VideoPlayer.h"

#include <filesystem>

#include "engine/render/Texture2D.h"

namespace platform::video {

namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

void VideoPlayer::Prepare() {
    ++prepares_;
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (!prepared_)
        return;
    playing_ = true;
    startPending_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    startPending_ = false;
    prepared_ = false;
    preparing_ = false;
}

void VideoPlayer::Update() {
    if (preparing_) {
        preparing_ = false;
        const std::string path = url_.rfind(kFileScheme, 0) == 0 ? url_.substr(kFileScheme.size()) : url_;
        std::error_code error;
        if (failure_) {
            // The scripted failure is cleared before the event is raised, so it fails one prepare
            // only.
            const std::string message = *std::exchange(failure_, std::nullopt);
            ErrorReceived.Raise(message);
        } else if (!std::filesystem::exists(path, error)) {
            ErrorReceived.Raise("Cannot read file: " + path);
        } else {
            prepared_ = true;
            if (!texture_)
                texture_ = std::make_shared<engine::Texture2D>(16, 9);
        }
        return;
    }
    if (startPending_) {
        startPending_ = false;
        Started.Raise();
    }
}

}  // namespace platform::video
