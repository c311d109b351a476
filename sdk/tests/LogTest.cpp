/*
 * Checks which operations of the static Log print at which level, how a line is built, where
 * exceptions go and that registered secrets are masked, also with several threads logging at once.
 * The tests call Log directly and then read back what the fixture's log captured, sorted by
 * LogType. That capture is cleared wherever an earlier step could satisfy or spoil a later check.
 * The level is set through a static call too, so a test that depends on one sets it first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/Log.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using engine::LogType;
using veko::Log;
using veko::LogLevel;

class LogTest : public sdk_test::SdkCoreTest {};

// One stored level and, for each operation, whether its line is expected.
struct LevelCase {
    int level;
    bool debug, info, warn, error, exception, editor;
};

// Error and Exception print from level 0, Warn from 1, Info from 2 and Debug from 3, while Editor
// ignores the level.
TEST_F(LogTest, EachOperationPrintsOnlyFromItsLevelOn) {
    // Stored levels outside 0..3 act by their number: below 0 only Editor, above 3 everything.
    const LevelCase cases[] = {
        {-1, false, false, false, false, false, true}, {0, false, false, false, true, true, true},
        {1, false, false, true, true, true, true},     {2, false, true, true, true, true, true},
        {3, true, true, true, true, true, true},       {7, true, true, true, true, true, true},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The messages are the same for every level, so lines kept from the previous row would
        // satisfy Contains.
        log.Clear();
        Log::SetLogLevel(static_cast<LogLevel>(c.level));
        Log::Debug("d");
        Log::Info("i");
        Log::Warn("w");
        Log::Error("e");
        Log::Exception("x");
        Log::Editor("ed");
        EXPECT_EQ(log.Contains(LogType::Log, "[DEBUG]Veko/Log: d"), c.debug);
        EXPECT_EQ(log.Contains(LogType::Log, "[INFO]Veko/Log: i"), c.info);
        EXPECT_EQ(log.Contains(LogType::Warning, "[WARN]Veko/Log: w"), c.warn);
        EXPECT_EQ(log.Contains(LogType::Error, "[ERROR]Veko/Log: e"), c.error);
        // Exception text shares the output and the word of Error, so only the message tells the
        // two apart.
        EXPECT_EQ(log.Contains(LogType::Error, "[ERROR]Veko/Log: x"), c.exception);
        EXPECT_EQ(log.Contains(LogType::Log, "[EDITOR]Veko/Log: ed"), c.editor);
        EXPECT_EQ(Log::GetLogLevel(), static_cast<LogLevel>(c.level));
    }
}

// The second argument becomes the tag after the product name. A bool prints as a capitalised word,
// 0.1f in its short form, and a null pointer as an empty message.
TEST_F(LogTest, LinesCarryLevelWordProductTagAndTheMessagesTextForm) {
    Log::SetLogLevel(LogLevel::Debug);
    Log::Info("Initializing Veko SDK v4.2.2", "Awake");
    Log::Debug(true, "Flag");
    Log::Debug(0.1f, "Float");
    Log::Debug(-18000, "Int");
    Log::Debug(std::string(), "Empty");
    Log::Debug(static_cast<const char*>(nullptr), "Null");

    const std::vector<std::string> plain = log.Messages(LogType::Log);
    const std::vector<std::string> expected = {
        "[INFO]Veko/Awake: Initializing Veko SDK v4.2.2",
        "[DEBUG]Veko/Flag: True",
        "[DEBUG]Veko/Float: 0.1",
        "[DEBUG]Veko/Int: -18000",
        "[DEBUG]Veko/Empty: ",
        "[DEBUG]Veko/Null: ",
    };
    EXPECT_EQ(plain, expected);
    EXPECT_EQ(Log::Format("GetValue", "WARN", "m"), "[WARN]Veko/GetValue: m");
}

TEST_F(LogTest, ExceptionObjectsGoToTheExceptionOutputAndTextToTheErrorOutput) {
    Log::Exception(std::runtime_error("disk on fire"), "Save");
    Log::Exception("Unable to parse ATT status", "ATTAuthorizationStatusChanged");
    Log::Exception(std::make_exception_ptr(std::logic_error("bad state")), "Caught");

    // Exception objects arrive as their bare what() text, without level word or tag, whether
    // passed directly or as an exception_ptr.
    EXPECT_EQ(log.Messages(LogType::Exception), (std::vector<std::string>{"disk on fire", "bad state"}));
    EXPECT_EQ(
        log.Messages(LogType::Error),
        std::vector<std::string>{"[ERROR]Veko/ATTAuthorizationStatusChanged: Unable to parse ATT status"});

    // A message carrying a huge outside value is cut.
    log.Clear();
    // The opening text has 12 characters, so the message is 12 + 409600 = 409612 bytes long. The
    // first 1000 are kept, which leaves room for 988 of the x's before the note with the full
    // size.
    Log::Exception(std::runtime_error("last read: '" + std::string(400 * 1024, 'x')), "Parse");
    ASSERT_EQ(log.Messages(LogType::Exception).size(), 1u);
    EXPECT_EQ(log.Messages(LogType::Exception)[0],
              "last read: '" + std::string(988, 'x') + "... (409612 bytes)");

    log.Clear();
    // Below level 0 even exception objects are silent.
    Log::SetLogLevel(static_cast<LogLevel>(-1));
    Log::Exception(std::runtime_error("quiet"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LogTest, SecretsNeverReachALine) {
    Log::AddSecret("logtest-key-0123");
    // Masking the shorter secret first would leave "***-long-form" in the line, so the longer
    // match has to win whatever the order of registration.
    Log::AddSecret("logtest-key-0123-long-form");  // contains the first: masked whole
    Log::AddSecret("");
    // At Debug every call below prints. At a lower level a missing line could pass for a masked
    // one.
    Log::SetLogLevel(LogLevel::Debug);

    Log::Error("key logtest-key-0123 and logtest-key-0123 again", "Init");
    Log::Debug("long logtest-key-0123-long-form here");
    Log::Exception(std::runtime_error("thrown with logtest-key-0123"));
    Log::Editor("logtest-key-0123");

    EXPECT_FALSE(AnyLineContains("logtest-key-0123"));
    EXPECT_FALSE(AnyLineContains("long-form"));
    EXPECT_TRUE(log.Contains(LogType::Error, "[ERROR]Veko/Init: key *** and *** again"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[DEBUG]Veko/Log: long *** here"));
    EXPECT_TRUE(log.Contains(LogType::Exception, "thrown with ***"));
}

TEST_F(LogTest, WorkerThreadsLogAndSetTheLevelWhileTheMainThreadDoes) {
    Log::AddSecret("logtest-thread-token");
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&go, t] {
            // The workers wait here so that their loops overlap with each other and with the main
            // thread's.
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < 500; ++i) {
                // Each worker cycles through levels 0 to 3 with its own offset, so the level keeps
                // changing under the other threads.
                Log::SetLogLevel(static_cast<LogLevel>((i + t) % 4));
                Log::Error("retry logtest-thread-token " + std::to_string(i), "Retry");
            }
        });
    }
    go = true;
    // These lines may be dropped whenever a worker has just set level 0, so their number is not
    // checked.
    for (int i = 0; i < 500; ++i)
        Log::Warn("main", "Main");
    for (std::thread& worker : workers)
        worker.join();

    // Error lines print at every level 0..3, so each one arrived whole and masked.
    const std::vector<std::string> errors = log.Messages(LogType::Error);
    // Four workers with 500 lines each, counted only after all have been joined.
    EXPECT_EQ(errors.size(), 2000u);
    // rfind with position 0 matches at the start of the line only, so a line broken into by
    // another thread would fail.
    for (const std::string& line : errors)
        ASSERT_EQ(line.rfind("[ERROR]Veko/Retry: retry *** ", 0), 0u) << line;
}

}  // namespace
