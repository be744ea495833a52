/*
 * Plays each key as a child process of its own and gathers the level events that the child writes
 * to a file. PlayAll drives it: it keeps up to plan.jobs children going through Start, then on
 * each poll lets ReadNew follow their event files and reaps those that have ended. A Job carries
 * what must last between polls, above all the unfinished line and whether the child was told to
 * stop. Spawn and BotArguments also serve the tuner, which does its own waiting.
 */
#include "tools/balance/balance_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

extern char** environ;

namespace legion::balance {

namespace {

namespace fs = std::filesystem;

// How often the runs' event files are read, real milliseconds.
constexpr int kPollMilliseconds = 100;

// One run under way: its process, its event file and how far it has been read.
struct Job {
    // Runs end in any order; this index puts each result back at its key's place.
    std::size_t index = 0;  // into the keys
    pid_t pid = -1;
    fs::path events;
    std::ifstream in;
    std::string partial;  // the start of a line not yet ended
    // Set with the SIGTERM, so that it is sent once and the exit status that follows is not taken
    // for a failure.
    bool stopping = false;
};

// Starts `legion` for one key, with its output in the run's own log file.
std::string Start(const RunPlan& plan, const RunKey& key, Job& job) {
    const std::string name = "skill_" + SkillText(key.skill) + "_seed_" + std::to_string(key.seed);
    const fs::path data = plan.work / name;
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    if (ec)
        return "cannot make the data folder " + data.string() + ": " + ec.message();
    job.events = plan.work / (name + ".jsonl");
    // A file left from an earlier run would otherwise be opened by ReadNew before the new process
    // has made its own.
    fs::remove(job.events, ec);
    return Spawn(plan.legion,
                 BotArguments(plan.maxAttempts, key.skill, key.seed, plan.now, data, job.events),
                 plan.work / (name + ".out"), {}, job.pid);
}

// Reads the lines the run has written since the last look; true when it has won the last level.
bool ReadNew(const RunPlan& plan, Job& job, RunResult& result) {
    // The process may not have created its file yet; that is no error, the next poll tries again.
    if (!job.in.is_open()) {
        job.in.open(job.events, std::ios::binary);
        if (!job.in.is_open())
            return false;
    }
    bool done = false;
    char buffer[1 << 14];
    // Reads up to the present end: 20000 new bytes come as 16384, then 3616, then 0, which ends
    // the loop.
    for (;;) {
        job.in.read(buffer, sizeof buffer);
        const std::streamsize got = job.in.gcount();
        if (got <= 0)
            break;
        job.partial.append(buffer, static_cast<std::size_t>(got));
    }
    job.in.clear();  // at the end for now: the run writes on
    std::size_t start = 0;
    // Only lines with their newline are parsed. If the text ends in the middle of an event, start
    // stops at that event's first byte and the tail waits in partial for the next call.
    for (std::size_t end; (end = job.partial.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string_view line(job.partial.data() + start, end - start);
        // A cheap test that spares other events the parse; it matches only with no space around
        // the colon.
        if (line.find("\"type\":\"level\"") == std::string_view::npos)
            continue;
        JsonResult parsed = ParseJson(line);
        if (!parsed || !parsed->is_object())
            continue;
        const Json& e = *parsed;
        if (e.value("mode", "") == "normal" && e.value("result", "") == "win" &&
            e.value("level", 0) >= plan.lastLevel)
            done = true;
        result.levels.push_back(e);
    }
    // Must come after the loop, as each line is a view into this string.
    job.partial.erase(0, start);
    return done;
}

}  // namespace

std::string SkillText(double skill) {
    char text[16];
    // Start names the folders by this text, so keys played together must differ in it or in the
    // seed.
    std::snprintf(text, sizeof text, "%.2f", skill);
    return text;
}

std::vector<std::string> BotArguments(int levels, double skill, int seed, const std::string& now,
                                      const fs::path& data, const fs::path& events) {
    return {"--headless",  "--bot",
            "--levels",    std::to_string(levels),
            "--bot-skill", SkillText(skill),
            "--seed",      std::to_string(seed),
            "--now",       now,
            "--data-dir",  data.string(),
            "--events",    events.string()};
}

// The child is left running when this returns; the caller has to collect it with waitpid.
std::string Spawn(const fs::path& program, const std::vector<std::string>& arguments,
                  const fs::path& log, const std::vector<std::string>& environment, pid_t& pid) {
    std::vector<std::string> args = {program.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the spawn.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The caller's environment with the given entries in front (the first of a name wins).
    std::vector<std::string> extra = environment;
    std::vector<char*> envp;
    for (std::string& e : extra)
        envp.push_back(e.data());
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // After the open, so that standard error shares the log's file offset and neither stream
    // overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Returns the error number itself, hence strerror(rc) below; the program is taken as a path,
    // not searched for in PATH.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return "cannot start " + program.string() + ": " + std::strerror(rc);
    return {};
}

std::vector<RunResult> PlayAll(const RunPlan& plan, const std::vector<RunKey>& keys) {
    std::vector<RunResult> results(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        results[i].key = keys[i];
    std::error_code ec;
    fs::create_directories(plan.work, ec);

    std::vector<Job> running;
    std::size_t next = 0, finished = 0;
    while (finished < keys.size()) {
        // Needs jobs of at least 1, or nothing would ever start. With 10 keys and 8 jobs, the last
        // two wait for free places; a failed start takes no place and counts as finished at once.
        while (next < keys.size() && static_cast<int>(running.size()) < plan.jobs) {
            Job job;
            job.index = next;
            if (std::string error = Start(plan, keys[next], job); !error.empty()) {
                results[next].error = error;
                ++finished;
            } else {
                running.push_back(std::move(job));
            }
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        // k moves on only past a run that stays; erasing one brings the next to the same k.
        for (std::size_t k = 0; k < running.size();) {
            Job& job = running[k];
            RunResult& result = results[job.index];
            // Stopped as a player quits: the game saves and ends.
            if (ReadNew(plan, job, result) && !job.stopping) {
                kill(job.pid, SIGTERM);
                job.stopping = true;
            }
            int status = 0;
            if (waitpid(job.pid, &status, WNOHANG) != job.pid) {
                ++k;
                continue;
            }
            // The run may have written more between the last look and its end, so the rest is read
            // once it is reaped.
            ReadNew(plan, job, result);
            const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            // The number is the raw wait status, not the exit code: on Linux an exit code of 1
            // shows as 256.
            if (!clean && !job.stopping)
                result.error = "legion ended with status " + std::to_string(status) + " (see " +
                               (plan.work / (job.events.stem().string() + ".out")).string() + ")";
            std::cerr << "balance: skill " << SkillText(result.key.skill) << " seed "
                      << result.key.seed << ": " << result.levels.size() << " level events"
                      << (result.error.empty() ? "" : ", " + result.error) << "\n";
            ++finished;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    return results;
}

}  // namespace legion::balance
