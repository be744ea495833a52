// The bot's runs of the balance report: one `legion --headless --bot` per skill and seed, each
// on a fresh data folder, several at once, each stopped once it has won the last level asked
// for (or after a cap of attempts, so that a level it cannot win does not hold the report up).
//
//     RunPlan plan{.legion = "build/release/app/legion", .work = "/tmp/balance"};
//     std::vector<RunResult> runs = PlayAll(plan, {{0.6, 1}, {0.6, 2}});
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/json.h"

namespace legion::balance {

struct RunPlan {
    std::filesystem::path legion;             // the program
    std::filesystem::path work;               // one data folder and event file per run below it
    int lastLevel = 30;                       // a run ends once it has won this level
    int maxAttempts = 80;                     // ... or after this many normal-level attempts
    int jobs = 8;                             // runs at once
    std::string now = "2026-12-29T10:00:00";  // the clock every run sees, for repeatable runs
};

struct RunKey {
    double skill = 1;
    int seed = 1;
};

struct RunResult {
    RunKey key;
    std::vector<Json> levels;  // the run's "level" events, in order
    std::string error;         // why the run gave no usable result; empty when it did
};

// "0.60": a skill as the program's --bot-skill takes it and as the work folders are named.
std::string SkillText(double skill);

// The bot's command line: `levels` normal-level attempts at `skill` on `seed`, headless, with the
// clock at `now`, the given data folder and event file.
std::vector<std::string> BotArguments(int levels, double skill, int seed, const std::string& now,
                                      const std::filesystem::path& data,
                                      const std::filesystem::path& events);

// Starts `program` with `arguments` (no shell: they reach it as they are), its standard output
// and error into `log`, `environment` ("NAME=value") set over the caller's. Sets `pid`; returns
// an error text, empty on success.
std::string Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& log, const std::vector<std::string>& environment,
                  pid_t& pid);

// Plays every key and returns one result per key, in the order given. Progress goes to standard
// error, one line per finished run.
std::vector<RunResult> PlayAll(const RunPlan& plan, const std::vector<RunKey>& keys);

}  // namespace legion::balance
