/*
 * Kills a separate writer process with SIGKILL, 200 times over, and checks after each kill that
 * the store still opens and holds a whole record. The kills share one folder, so each writer runs
 * over what the earlier ones left, and the saved step must never go back. A first run in a folder
 * of its own measures how long the writer needs to reach a save, and the random kill times are set
 * around that.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/prefs_store.h"
#include "tests/game/reliability/save_record_series.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace legion::testing {
namespace {

using Clock = std::chrono::steady_clock;

pid_t StartWriter(const std::string& folder) {
    pid_t pid = 0;
    std::string dir = folder;
    // The argument list needs writable strings and a null at its end, hence the local copy of the
    // folder. The caller has to kill and wait for the returned process.
    char* argv[] = {const_cast<char*>(LEGION_SAVE_WRITER), dir.data(), nullptr};
    EXPECT_EQ(posix_spawn(&pid, LEGION_SAVE_WRITER, nullptr, nullptr, argv, environ), 0);
    return pid;
}

// How long the writer takes from its start to its first save on this machine (a sanitizer
// build starts much slower), so that the kills land while it is saving, not before.
Clock::duration TimeToFirstSave() {
    TempDir probe;
    Clock::time_point start = Clock::now();
    pid_t pid = StartWriter(probe.path().string());
    // Stands as the result if no save shows up within the ten seconds.
    Clock::duration took = std::chrono::seconds(10);
    while (Clock::now() - start < std::chrono::seconds(10)) {
        PrefsStore prefs;
        if (prefs.Open(probe.path() / "prefs.sqlite3").empty() && prefs.HasKey("GameSave")) {
            took = Clock::now() - start;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return took;
}

TEST(SaveReliability, AKilledWriterAlwaysLeavesAWholeRecordItWrote) {
    TempDir dir;
    // The fixed seed repeats the same series of delays on each run.
    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> micros(0, 25000);
    const Clock::duration startUp = TimeToFirstSave();
    int lastStep = 0;

    for (int kill = 0; kill < 200; ++kill) {
        pid_t pid = StartWriter(dir.path().string());
        // With a start-up of 20 ms, the kill comes 10 to 35 ms after the start.
        std::this_thread::sleep_for(startUp / 2 + std::chrono::microseconds(micros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        // The writer must be gone before the store is opened, or it might still be writing.
        waitpid(pid, &status, 0);

        PrefsStore prefs;
        ASSERT_EQ(prefs.Open(dir.path() / "prefs.sqlite3"), "") << "after kill " << kill;
        if (!prefs.HasKey("GameSave"))
            continue;  // killed before its first save
        auto stored = FromJson(prefs.GetString("GameSave"), 20816, 499584);
        ASSERT_TRUE(stored) << "after kill " << kill << ": " << stored.error;
        int step = prefs.GetInt("Step");
        // The step and the record are stored under two keys; a kill that let only one of them
        // through would show here as a mismatch.
        EXPECT_EQ(*stored, SeriesRecord(step)) << "after kill " << kill;
        EXPECT_GE(step, lastStep) << "a saved step was lost after kill " << kill;
        lastStep = step;
    }
    // Fails the test if no kill came after a save, when the loop would have checked nothing.
    EXPECT_GT(lastStep, 0);
}

}  // namespace
}  // namespace legion::testing
