// The game executable.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

namespace {

void RequestStop(int) {
    app::GameApp::RequestStop();
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "bandsponge: %s\n%s", line.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    // Installed before SDL starts, so SDL leaves them in place: both end the run through the quit path.
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    return app::GameApp(std::move(line)).Run();
}
