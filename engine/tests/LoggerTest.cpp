/*
 * Checks how log lines reach the current sink, which is shared by the whole process.
 * ScopedLogCapture installs itself as the sink and puts the previous one back at the end of its
 * scope, so captures nest like a stack and tests do not disturb each other.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Logger.h"

using engine::Logger;
using engine::LogType;
using engine::ScopedLogCapture;

namespace {

TEST(Logger, CaptureKeepsEveryLineWithItsKindInOrder) {
    ScopedLogCapture capture;
    Logger::Log("plain");
    Logger::Warning("careful");
    Logger::Error("broken");
    Logger::Exception(std::runtime_error("thrown"));
    Logger::Exception("described");

    const std::vector<engine::LogLine> lines = capture.Lines();
    // An assertion that stops the test, because the loop below uses this size to index two arrays
    // of five.
    ASSERT_EQ(lines.size(), 5u);
    const LogType kinds[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception,
                             LogType::Exception};
    const char* messages[] = {"plain", "careful", "broken", "thrown", "described"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].type, kinds[i]);
        EXPECT_EQ(lines[i].message, messages[i]);
    }
    EXPECT_EQ(capture.Messages(LogType::Exception), (std::vector<std::string>{"thrown", "described"}));
    // "roke" lies inside "broken", so a part of the message is enough, but the kind must match as
    // well.
    EXPECT_TRUE(capture.Contains(LogType::Error, "roke"));
    EXPECT_FALSE(capture.Contains(LogType::Warning, "broken"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(Logger, ScopesNestAndRestoreThePreviousSink) {
    std::vector<std::string> outer;
    // SetSink returns the sink it replaces. The lambda refers to a local vector, so the old sink
    // has to be put back before this test returns.
    engine::LogSink previous =
        Logger::SetSink([&outer](LogType, std::string_view message) { outer.emplace_back(message); });
    {
        ScopedLogCapture first;
        {
            ScopedLogCapture second;
            // Only the innermost capture receives a line; it is not passed on to the outer ones.
            Logger::Log("to second");
            EXPECT_EQ(second.Lines().size(), 1u);
        }
        Logger::Log("to first");
        EXPECT_EQ(first.Messages(LogType::Log), std::vector<std::string>{"to first"});
    }
    Logger::Log("to outer");
    Logger::SetSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{"to outer"});
}

TEST(Logger, LinesFromManyThreadsAreAllKept) {
    ScopedLogCapture capture;
    constexpr int kThreads = 8;
    constexpr int kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                Logger::Warning("thread " + std::to_string(t));
            }
        });
    }
    // Joining first means that the count, 8 * 500 = 4000, is read after the last write.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(capture.Messages(LogType::Warning).size(), static_cast<std::size_t>(kThreads * kLines));
}

TEST(Logger, DefaultSinkPrefixesTheKind) {
    // Needs the default sink to be in place, since that is what writes to stderr.
    testing::internal::CaptureStderr();
    Logger::Log("hello");
    Logger::Error("bad thing");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Log] hello\n[Error] bad thing\n");
}

}  // namespace
