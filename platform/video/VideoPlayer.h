#pragma once
// Stand-in for the platform's video player: a component that plays a local video file into a texture.
//
//   SetUrl(url)       "file://" followed by a path
//   Prepare()         at the next frame: prepared when the file exists, else ErrorReceived("Cannot read
//                     file: <path>"); FailNextPrepare(message) scripts an error instead
//   IsPrepared(), Texture()   a 16 x 9 texture once prepared
//   Play()            when prepared: playing, and Started at the next frame; Stop() stops (prepared no more)
//   Started, ErrorReceived(message)
// Records: IsPlaying(), PrepareCount(). Nothing is decoded. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Texture2D;
}

namespace platform::video {

class VideoPlayer : public engine::Component {
public:
    void SetUrl(std::string url) { url_ = std::move(url); }
    const std::string& Url() const { return url_; }
    void Prepare();
    bool IsPrepared() const { return prepared_; }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::shared_ptr<engine::Texture2D>& Texture() const { return texture_; }

    engine::Event<> Started;
    engine::Event<const std::string&> ErrorReceived;

    void FailNextPrepare(std::string message) { failure_ = std::move(message); }
    int PrepareCount() const { return prepares_; }

    void Update() override;

private:
    std::string url_;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool startPending_ = false;
    int prepares_ = 0;
    std::optional<std::string> failure_;
    std::shared_ptr<engine::Texture2D> texture_;
};

}  // namespace platform::video
