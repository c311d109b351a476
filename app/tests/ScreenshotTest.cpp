// The executable itself, run as a user runs it: the demo scene drawn in a window under a virtual X display
// (xvfb-run) and headless through EGL, each captured to PNG and checked; no display; a stop by signal.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/DemoScene.h"
#include "engine/gfx/Picture.h"

namespace {

namespace fs = std::filesystem;
using engine::gfx::Picture;
using engine::gfx::Rgba8;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// Why the Xvfb tests cannot run, or nothing. CI installs xvfb (scripts/packages.txt): there its absence is a
// failure, not a reason to skip.
std::optional<std::string> XvfbMissing() {
    if (OnPath("xvfb-run"))
        return std::nullopt;
    if (std::getenv("CI") != nullptr)
        ADD_FAILURE() << "xvfb-run is missing on CI";
    return "xvfb-run is not installed (package xvfb)";
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int exitCode = -1;
    std::string log;  // standard error
};

class ExecutableTest : public ::testing::Test {
protected:
    ExecutableTest()
        : dir_(fs::temp_directory_path() /
               ("bandsponge-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~ExecutableTest() override { fs::remove_all(dir_); }

    // Runs the executable with `args` (after `prefix`, e.g. "xvfb-run -a"), standard error kept.
    Outcome Execute(const std::string& prefix, const std::string& args, const std::string& environment = "") {
        const fs::path log = dir_ / "stderr.txt";
        const std::string command = environment + " " + prefix + " " + Quote(BANDSPONGE_EXECUTABLE) +
                                    " --data-dir " + Quote((dir_ / "data").string()) + " " + args + " 2> " +
                                    Quote(log.string()) + " > /dev/null";
        const int status = std::system(command.c_str());
        Outcome run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.log = ReadText(log);
        return run;
    }

    fs::path dir_;
};

float Channel(std::uint8_t value) {
    return static_cast<float>(value) / 255.0f;
}

// The median of each channel over a square around (x, y): a bubble passing by does not decide it.
Rgba8 MedianAround(const Picture& picture, int x, int y, int radius) {
    std::vector<int> r, g, b;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const Rgba8 p = picture.Pixel(x + dx, y + dy);
            r.push_back(p.r);
            g.push_back(p.g);
            b.push_back(p.b);
        }
    }
    const auto median = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return static_cast<std::uint8_t>(v[v.size() / 2]);
    };
    return {median(r), median(g), median(b), 255};
}

// Within a few steps of the colour in each channel (lighting moves it: a band, not a value).
bool Close(Rgba8 pixel, engine::Color color, float tolerance) {
    return std::abs(Channel(pixel.r) - color.r) <= tolerance &&
           std::abs(Channel(pixel.g) - color.g) <= tolerance &&
           std::abs(Channel(pixel.b) - color.b) <= tolerance;
}

// What a picture of the demo scene must show.
void CheckDemoPicture(const fs::path& file, int width, int height) {
    std::string whyNot;
    const std::optional<Picture> picture = engine::gfx::ReadPng(file, &whyNot);
    ASSERT_TRUE(picture.has_value()) << whyNot;
    ASSERT_EQ(picture->Width(), width);
    ASSERT_EQ(picture->Height(), height);

    // Not blank: many colours, and no colour covering nearly everything.
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < height; y += 4) {
        for (int x = 0; x < width; x += 4) {
            const Rgba8 p = picture->Pixel(x, y);
            colours.push_back(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 |
                              p.b);
        }
    }
    std::sort(colours.begin(), colours.end());
    std::size_t longest = 0;
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < colours.size();) {
        std::size_t j = i;
        while (j < colours.size() && colours[j] == colours[i])
            ++j;
        longest = std::max(longest, j - i);
        ++distinct;
        i = j;
    }
    EXPECT_GT(distinct, 500u);
    EXPECT_LT(longest, colours.size() / 2);

    // The sponge at the centre: its lit top face, warm yellow.
    const Rgba8 centre = MedianAround(*picture, width / 2, height / 2, 6);
    EXPECT_TRUE(Close(centre, app::demo::kSpongeColor, 0.2f))
        << "centre " << int(centre.r) << ", " << int(centre.g) << ", " << int(centre.b);

    // The caption: a light panel, with dark glyphs on it, in its place at the top.
    const engine::Rect area = app::demo::CaptionViewportRect();
    const int x0 = static_cast<int>(area.x * static_cast<float>(width));
    const int x1 = static_cast<int>((area.x + area.width) * static_cast<float>(width));
    const int top = static_cast<int>((1.0f - area.y - area.height) * static_cast<float>(height));
    const int bottom = static_cast<int>((1.0f - area.y) * static_cast<float>(height));
    int panel = 0;
    int glyph = 0;
    int total = 0;
    for (int y = top + 4; y < bottom - 4; ++y) {
        for (int x = x0 + 4; x < x1 - 4; ++x) {
            const Rgba8 p = picture->Pixel(x, y);
            ++total;
            panel += Channel(p.r) > 0.85f && Channel(p.g) > 0.85f && Channel(p.b) > 0.85f ? 1 : 0;
            glyph += Close(p, app::demo::kCaptionTextColor, 0.12f) ? 1 : 0;
        }
    }
    ASSERT_GT(total, 0);
    EXPECT_GT(panel, total / 2) << "panel pixels " << panel << " of " << total;
    EXPECT_GT(glyph, total / 100) << "caption pixels " << glyph << " of " << total;
    EXPECT_LT(glyph, total / 3) << "caption pixels " << glyph << " of " << total;
}

TEST_F(ExecutableTest, TheWindowUnderXvfbShowsTheSpongeAndItsCaption) {
    if (const auto missing = XvfbMissing())
        GTEST_SKIP() << *missing;
    const fs::path shot = dir_ / "window.png";
    const Outcome run =
        Execute("xvfb-run -a -s '-screen 0 1280x1024x24'",
                "--screenshot " + Quote(shot.string()) + " --screenshot-frame 6", "env -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("frame 6 written to"), std::string::npos) << run.log;
    CheckDemoPicture(shot, 540, 960);
}

TEST_F(ExecutableTest, TheDebugConsoleKeyOpensItsPanelOverTheWindow) {
    if (const auto missing = XvfbMissing())
        GTEST_SKIP() << *missing;
    const fs::path script = dir_ / "console.txt";
    std::ofstream(script) << "frame 2 key F1\n";
    const fs::path shot = dir_ / "console.png";
    const Outcome run = Execute("xvfb-run -a -s '-screen 0 1280x1024x24'",
                                "--input-script " + Quote(script.string()) + " --screenshot " +
                                    Quote(shot.string()) + " --screenshot-frame 6",
                                "env -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::optional<Picture> picture = engine::gfx::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    // The panel's dark body where the light caption card is otherwise.
    const Rgba8 onPanel = MedianAround(*picture, 270, 80, 4);
    EXPECT_LT(Channel(onPanel.r) + Channel(onPanel.g) + Channel(onPanel.b), 1.2f)
        << int(onPanel.r) << ", " << int(onPanel.g) << ", " << int(onPanel.b);
    // The scene still shows below it.
    const Rgba8 centre = MedianAround(*picture, 270, 480, 6);
    EXPECT_TRUE(Close(centre, app::demo::kSpongeColor, 0.2f));
}

TEST_F(ExecutableTest, HeadlessScreenshotsDrawTheSamePictureAtTheAskedSize) {
    const fs::path shot = dir_ / "headless.png";
    const Outcome run = Execute(
        "", "--headless --window 360x640 --screenshot " + Quote(shot.string()) + " --screenshot-frame 6");
    if (run.exitCode == 1 && run.log.find("EGL") != std::string::npos)
        GTEST_SKIP() << "no OpenGL through EGL here: " << run.log;
    ASSERT_EQ(run.exitCode, 0) << run.log;
    CheckDemoPicture(shot, 360, 640);
}

TEST_F(ExecutableTest, WithoutADisplayItSaysSoAndPointsAtHeadless) {
    const Outcome run = Execute("", "--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.log.find("no display"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("--headless"), std::string::npos) << run.log;
}

TEST_F(ExecutableTest, HeadlessRunsEndWithExitCodeZeroAfterTheirFrames) {
    const Outcome run = Execute("", "--headless --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.sqlite"));
}

TEST_F(ExecutableTest, UnusableFilesStopTheRunWithExitCodeTwo) {
    const fs::path script = dir_ / "bad.txt";
    std::ofstream(script) << "frame 1 fly\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--input-script " + Quote(script.string()), "line 1"},
        {"--settings " + Quote((dir_ / "none.json").string()), "--settings"},
        {"--remote-config " + Quote((dir_ / "none.json").string()), "--remote-config"},
        {"--frames nine", "whole number"},
    };
    for (const auto& [args, mentions] : cases) {
        const Outcome run = Execute("", "--headless --frames 1 " + args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.log.find(mentions), std::string::npos) << run.log;
    }
}

TEST_F(ExecutableTest, SigtermEndsTheRunThroughTheQuitPath) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const std::string dataDir = (dir_ / "data").string();
        const std::string log = (dir_ / "stderr.txt").string();
        std::freopen(log.c_str(), "w", stderr);
        ::execl(BANDSPONGE_EXECUTABLE, BANDSPONGE_EXECUTABLE, "--headless", "--data-dir", dataDir.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Let it start its frames (its log says so), then ask it to stop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string log;
    while (std::chrono::steady_clock::now() < deadline && log.find("until closed") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        log = ReadText(dir_ / "stderr.txt");
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << log;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    log = ReadText(dir_ / "stderr.txt");
    EXPECT_NE(log.find("stopping on a signal"), std::string::npos) << log;
}

}  // namespace
