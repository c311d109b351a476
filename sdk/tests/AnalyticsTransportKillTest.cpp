// The transport as a process that dies: a child hands events to the real transport against a TLS tracker
// that fails at random (Unavailable, calls held past their deadline, outages) and is killed with SIGKILL at
// random moments, round after round over one queue file; a last run drains the queue and quits. At the
// tracker, by event id: nothing accepted is missing, an event comes twice only across a kill, and the counts
// the queue kept add up exactly. The seed is printed; ANALYTICS_KILL_SEED replays one.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sdk/tests/TrackerTestSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 25;
constexpr int kEventsPerRound = 60;
// Batches in flight at once, at most, times the events of a batch: what one kill may make repeat.
constexpr std::size_t kMostInFlight = 4 * 500;

struct Child {
    pid_t pid = -1;
    int output = -1;
};

Child Spawn(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(ANALYTICS_TRANSPORT_CHILD));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(ANALYTICS_TRANSPORT_CHILD, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

// Everything the child wrote, once it is gone.
std::vector<std::string> Lines(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Waits for the child, up to `limit`; kills it when it is not done by then. Its exit status, or -1.
int Await(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AnalyticsTransportKillTest : public sdk_test::TrackerTest {};

TEST_F(AnalyticsTransportKillTest, KilledAtRandomMomentsLosesNothingAndRepeatsOnlyWhatWasInFlight) {
    const char* replay = std::getenv("ANALYTICS_KILL_SEED");
    const unsigned seed = replay != nullptr ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10))
                                            : std::random_device{}();
    std::printf("analytics kill test seed=%u\n", seed);
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    tracker.Chaos(seed, 25, 10);

    const std::string queue = (directory.Path() / "child-queue.sqlite").string();
    const std::vector<std::string> common{queue, caFile.string(), server.Address(), "1000"};
    std::set<std::string> accepted;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        tracker.SetEpoch(round);
        const bool outage = random() % 5 == 0;
        if (outage)
            server.Stop();
        std::vector<std::string> args = common;
        args.push_back("r" + std::to_string(round));
        args.push_back(std::to_string(kEventsPerRound));
        const Child child = Spawn(args);
        ASSERT_GT(child.pid, 0);
        const auto life = std::chrono::milliseconds(100 + random() % 1400);
        if (outage) {
            std::this_thread::sleep_for(life / 2);
            server.Start();
            std::this_thread::sleep_for(life / 2);
        } else {
            std::this_thread::sleep_for(life);
        }
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
        for (const std::string& line : Lines(child.output)) {
            if (line.starts_with("A "))
                accepted.insert(line.substr(2));
        }
    }

    tracker.SetEpoch(kRounds);
    tracker.Answer();
    std::vector<std::string> args = common;
    args.insert(args.end(), {"final", "0", "drain"});
    const Child last = Spawn(args);
    ASSERT_EQ(Await(last.pid, 60s), 0);
    std::string counts;
    for (const std::string& line : Lines(last.output)) {
        if (line.starts_with("C "))
            counts = line.substr(2);
    }

    const std::vector<std::string> delivered = tracker.DeliveredIds();
    const std::vector<int> epochs = tracker.DeliveredEpochs();
    std::map<std::string, std::vector<int>> deliveries;
    for (std::size_t i = 0; i < delivered.size(); ++i)
        deliveries[delivered[i]].push_back(epochs[i]);

    std::vector<std::string> missing;
    for (const std::string& id : accepted) {
        if (!deliveries.contains(id))
            missing.push_back(id);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " accepted events never arrived, first " << missing.front();

    // A repeat needs a kill between its deliveries: the first answer was lost with the process.
    std::map<int, std::size_t> repeatsAfterKill;
    for (const auto& [id, at] : deliveries) {
        for (std::size_t i = 1; i < at.size(); ++i) {
            EXPECT_LT(at[i - 1], at[i]) << id << " repeated within one run";
            ++repeatsAfterKill[at[i - 1]];
        }
    }
    for (const auto& [round, repeats] : repeatsAfterKill)
        EXPECT_LE(repeats, kMostInFlight) << "round " << round;

    // Only an event whose id the kill kept from being printed may have been accepted unseen: one a round.
    ASSERT_GE(deliveries.size(), accepted.size());
    EXPECT_LE(deliveries.size() - accepted.size(), static_cast<std::size_t>(kRounds));
    const std::string n = std::to_string(deliveries.size());
    EXPECT_EQ(counts, "accepted=" + n + " acknowledged=" + n + " pending=0 dropped=0 aside=0");
    std::printf("analytics kill test: %zu accepted, %zu delivered (%zu calls), %zu repeats\n", accepted.size(),
                deliveries.size(), static_cast<std::size_t>(tracker.Calls()), delivered.size() - deliveries.size());
}

}  // namespace
