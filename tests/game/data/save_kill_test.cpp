#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/prefs_store.h"
#include "tests/game/data/save_record_series.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace legion::test {
namespace {

using Clock = std::chrono::steady_clock;

pid_t StartWriter(const std::string& folder) {
    pid_t pid = 0;
    std::string dir = folder;
    char* argv[] = {const_cast<char*>(LEGION_SAVE_WRITER), dir.data(), nullptr};
    EXPECT_EQ(posix_spawn(&pid, LEGION_SAVE_WRITER, nullptr, nullptr, argv, environ), 0);
    return pid;
}

// How long the writer takes from its start to its first save on this machine (a sanitizer
// build starts much slower), so that the kills land while it is saving, not before. The probe
// watches the journal grow and never opens the store itself: an open of its own would contend
// for the writer's locks and measure the contention instead of the start-up.
Clock::duration TimeToFirstSave() {
    TempDir probe;
    const std::filesystem::path journal = probe.path() / "prefs.sqlite3-wal";
    Clock::time_point start = Clock::now();
    pid_t pid = StartWriter(probe.path().string());
    Clock::duration took = std::chrono::seconds(10);
    while (Clock::now() - start < std::chrono::seconds(10)) {
        std::error_code ec;
        if (std::filesystem::file_size(journal, ec) > 0 && !ec) {
            took = Clock::now() - start;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return took;
}

// At least kMinKills kills, as many more as fit in the budget, at most kMaxKills: the test ends
// in bounded time however busy the machine is, and still fails when too few kills were done.
constexpr int kMinKills = 100;
constexpr int kMaxKills = 200;
constexpr auto kBudget = std::chrono::seconds(120);

TEST(SaveReliability, AKilledWriterAlwaysLeavesAWholeRecordItWrote) {
    TempDir dir;
    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> micros(0, 25000);
    const Clock::time_point start = Clock::now();
    const Clock::duration startUp = TimeToFirstSave();
    int lastStep = 0;
    int kills = 0;

    for (; kills < kMaxKills && (kills < kMinKills || Clock::now() - start < kBudget / 2) &&
           Clock::now() - start < kBudget;
         ++kills) {
        pid_t pid = StartWriter(dir.path().string());
        std::this_thread::sleep_for(startUp / 2 + std::chrono::microseconds(micros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        PrefsStore prefs;
        ASSERT_EQ(prefs.Open(dir.path() / "prefs.sqlite3"), "") << "after kill " << kills;
        if (!prefs.HasKey("GameSave"))
            continue;  // killed before its first save
        auto stored = FromJson(prefs.GetString("GameSave"), 20816, 499584);
        ASSERT_TRUE(stored) << "after kill " << kills << ": " << stored.error;
        int step = prefs.GetInt("Step");
        EXPECT_EQ(*stored, SeriesRecord(step)) << "after kill " << kills;
        EXPECT_GE(step, lastStep) << "a saved step was lost after kill " << kills;
        lastStep = step;
    }
    EXPECT_GE(kills, kMinKills) << "the budget of " << kBudget.count() << " s ran out";
    EXPECT_GT(lastStep, 0);
}

}  // namespace
}  // namespace legion::test
