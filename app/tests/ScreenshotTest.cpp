// The executable itself, run as a user runs it: the game's first level drawn in a window under a virtual X
// display (xvfb-run) and headless through EGL, each captured to PNG and checked, and a level won by a drag in
// the window; no display; no game data; a stop by signal.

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

#include "app/AssetDirectory.h"
#include "engine/gfx/Picture.h"
#include "game/level/LevelDataLoader.h"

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

    // The windowed game on a virtual display. Under AddressSanitizer its leak check is off: the X11 GL
    // driver is unloaded before the check runs, so what it keeps can be neither attributed nor suppressed.
    static constexpr const char* kOnXvfb =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x1024x24'";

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

// The picture at a point given as a fraction of its width and height (from the top left).
Rgba8 MedianAt(const Picture& picture, float x, float y, int radius) {
    return MedianAround(picture, static_cast<int>(x * static_cast<float>(picture.Width())),
                        static_cast<int>(y * static_cast<float>(picture.Height())), radius);
}

bool Dark(Rgba8 p) {
    return Channel(p.r) + Channel(p.g) + Channel(p.b) < 1.2f;
}

// The first level's sponge colour, from the level content the game plays.
engine::Color FirstSpongeColor() {
    const auto content = Gameplay::LevelDataLoader::LoadDefault();
    if (content == nullptr || content->levels.empty()) {
        ADD_FAILURE() << "no level content";
        return {};
    }
    return content->levels.front().spongeTopColor;
}

std::optional<Picture> ReadPicture(const fs::path& file, int width, int height) {
    std::string whyNot;
    std::optional<Picture> picture = engine::gfx::ReadPng(file, &whyNot);
    EXPECT_TRUE(picture.has_value()) << whyNot;
    if (picture) {
        EXPECT_EQ(picture->Width(), width);
        EXPECT_EQ(picture->Height(), height);
    }
    return picture;
}

// What a picture of the first level in play must show.
void CheckLevelPicture(const fs::path& file, int width, int height) {
    const std::optional<Picture> picture = ReadPicture(file, width, height);
    ASSERT_TRUE(picture.has_value());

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

    // The sponge at the centre: its lit top face in the level's colour.
    const Rgba8 centre = MedianAt(*picture, 0.5f, 0.5f, 6);
    EXPECT_TRUE(Close(centre, FirstSpongeColor(), 0.12f))
        << "centre " << int(centre.r) << ", " << int(centre.g) << ", " << int(centre.b);

    // The HUD: the target-shape card near white at the top right, and the level's caption in dark glyphs
    // at the top centre, over the wooden table.
    const Rgba8 card = MedianAt(*picture, 0.925f, 0.16f, 2);
    EXPECT_GT(std::min({card.r, card.g, card.b}), 235)
        << int(card.r) << ", " << int(card.g) << ", " << int(card.b);
    int glyph = 0;
    int total = 0;
    for (int y = height * 55 / 960; y < height * 95 / 960; ++y) {
        for (int x = width * 200 / 540; x < width * 340 / 540; ++x) {
            ++total;
            glyph += Dark(picture->Pixel(x, y)) ? 1 : 0;
        }
    }
    ASSERT_GT(total, 0);
    EXPECT_GT(glyph, total / 50) << "caption pixels " << glyph << " of " << total;
    EXPECT_LT(glyph, total / 3) << "caption pixels " << glyph << " of " << total;
}

TEST_F(ExecutableTest, TheWindowUnderXvfbShowsTheFirstLevel) {
    if (const auto missing = XvfbMissing())
        GTEST_SKIP() << *missing;
    const fs::path shot = dir_ / "window.png";
    const Outcome run =
        Execute(kOnXvfb,
                "--screenshot " + Quote(shot.string()) + " --screenshot-frame 240", "env -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("frame 240 written to"), std::string::npos) << run.log;
    CheckLevelPicture(shot, 540, 960);
}

// The first level is one straight band across the sponge's middle: a drag from one side to the other wins it,
// the band squeezes the sponge in two and the results card says the level is passed. Game time moves in fixed
// steps, so frame 480 is 3 s after the release on any machine: between the results (2 s) and the next level
// (3.5 s).
TEST_F(ExecutableTest, ADragAcrossTheSpongeInTheWindowWinsTheFirstLevel) {
    if (const auto missing = XvfbMissing())
        GTEST_SKIP() << *missing;
    const fs::path script = dir_ / "drag.txt";
    // The first level's two bands, as its tutorial guides them: across, then down the middle.
    std::ofstream(script) << "frame 280 drag 113 461 427 461 20\nframe 310 drag 270 644 270 402 20\n";
    const fs::path shot = dir_ / "won.png";
    const Outcome run = Execute(kOnXvfb,
                                "--fixed-step --input-script " + Quote(script.string()) + " --screenshot " +
                                    Quote(shot.string()) + " --screenshot-frame 480",
                                "env -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::optional<Picture> picture = ReadPicture(shot, 540, 960);
    ASSERT_TRUE(picture.has_value());
    // The results card, light, across the upper middle, with its dark caption.
    const Rgba8 card = MedianAt(*picture, 0.2f, 0.28f, 3);
    EXPECT_GT(std::min({card.r, card.g, card.b}), 230)
        << int(card.r) << ", " << int(card.g) << ", " << int(card.b);
    int glyph = 0;
    for (int y = 250; y < 295; ++y)
        for (int x = 160; x < 380; ++x)
            glyph += Dark(picture->Pixel(x, y)) ? 1 : 0;
    EXPECT_GT(glyph, 200) << "the results caption";
    // The sponge in its level colour on both sides of the dark cross the two bands stamped into it.
    const engine::Color sponge = FirstSpongeColor();
    EXPECT_TRUE(Close(MedianAt(*picture, 0.38f, 0.42f, 3), sponge, 0.15f));
    EXPECT_TRUE(Close(MedianAt(*picture, 0.6f, 0.42f, 3), sponge, 0.15f));
    EXPECT_TRUE(Dark(MedianAt(*picture, 0.42f, 0.49f, 1))) << "the band across";
    EXPECT_TRUE(Dark(MedianAt(*picture, 0.5f, 0.44f, 1))) << "the band down the middle";
}

TEST_F(ExecutableTest, TheDebugConsoleKeyOpensItsPanelOverTheWindow) {
    if (const auto missing = XvfbMissing())
        GTEST_SKIP() << *missing;
    const fs::path script = dir_ / "console.txt";
    std::ofstream(script) << "frame 200 key F1\n";  // the game scene's root enables the console
    const fs::path shot = dir_ / "console.png";
    const Outcome run = Execute(kOnXvfb,
                                "--input-script " + Quote(script.string()) + " --screenshot " +
                                    Quote(shot.string()) + " --screenshot-frame 210",
                                "env -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::optional<Picture> picture = engine::gfx::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    // The panel's dark body where the table shows otherwise.
    const Rgba8 onPanel = MedianAround(*picture, 270, 100, 4);
    EXPECT_LT(Channel(onPanel.r) + Channel(onPanel.g) + Channel(onPanel.b), 1.2f)
        << int(onPanel.r) << ", " << int(onPanel.g) << ", " << int(onPanel.b);
    // The scene still shows below it.
    const Rgba8 centre = MedianAround(*picture, 270, 480, 6);
    EXPECT_TRUE(Close(centre, FirstSpongeColor(), 0.12f));
}

TEST_F(ExecutableTest, HeadlessScreenshotsDrawTheSamePictureAtTheAskedSize) {
    const fs::path shot = dir_ / "headless.png";
    const Outcome run = Execute(
        "", "--headless --window 360x640 --screenshot " + Quote(shot.string()) + " --screenshot-frame 240");
    if (run.exitCode == 1 && run.log.find("EGL") != std::string::npos)
        GTEST_SKIP() << "no OpenGL through EGL here: " << run.log;
    ASSERT_EQ(run.exitCode, 0) << run.log;
    CheckLevelPicture(shot, 360, 640);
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

// Started from another folder, the game finds its data above the executable, and relative paths on its
// command line still mean where it was started.
TEST_F(ExecutableTest, StartedElsewhereItFindsItsDataAndKeepsRelativePaths) {
    const fs::path log = dir_ / "stderr.txt";
    const std::string command = "cd " + Quote(dir_.string()) + " && " + Quote(BANDSPONGE_EXECUTABLE) +
                                " --headless --frames 3 --data-dir here 2> " + Quote(log.string()) +
                                " > /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string text = ReadText(log);
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("game data from"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Error]"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(dir_ / "here" / "prefs.sqlite"));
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
