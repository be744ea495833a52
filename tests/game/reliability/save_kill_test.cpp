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

TEST(SaveReliability, AKilledWriterAlwaysLeavesAWholeRecordItWrote) {
    TempDir dir;
    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> micros(500, 25000);
    int lastStep = 0;

    for (int kill = 0; kill < 200; ++kill) {
        pid_t pid = 0;
        std::string folder = dir.path().string();
        char* argv[] = {const_cast<char*>(LEGION_SAVE_WRITER), folder.data(), nullptr};
        ASSERT_EQ(posix_spawn(&pid, LEGION_SAVE_WRITER, nullptr, nullptr, argv, environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(micros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        PrefsStore prefs;
        ASSERT_EQ(prefs.Open(dir.path() / "prefs.sqlite3"), "") << "after kill " << kill;
        if (!prefs.HasKey("GameSave"))
            continue;  // killed before its first save
        auto stored = FromJson(prefs.GetString("GameSave"), 20816, 499584);
        ASSERT_TRUE(stored) << "after kill " << kill << ": " << stored.error;
        int step = prefs.GetInt("Step");
        EXPECT_EQ(*stored, SeriesRecord(step)) << "after kill " << kill;
        EXPECT_GE(step, lastStep) << "a saved step was lost after kill " << kill;
        lastStep = step;
    }
    EXPECT_GT(lastStep, 0);
}

}  // namespace
}  // namespace legion::testing
