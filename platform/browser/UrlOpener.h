#pragma once
// Stand-in for opening a URL with the system (a browser or the store app): nothing is opened, every URL is
// recorded. OpenUrl(url); OpenedUrls() in order. Main thread.

#include <string>
#include <vector>

#include "platform/standin/Installed.h"

namespace platform::browser {

class UrlOpener : public Installed<UrlOpener> {
public:
    void OpenUrl(const std::string& url) { opened_.push_back(url); }
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform::browser
