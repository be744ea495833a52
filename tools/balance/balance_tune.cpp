#include "tools/balance/balance_tune.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/platform/json.h"
#include "tools/balance/balance_runs.h"

namespace legion::balance {

namespace {

namespace fs = std::filesystem;

// How often the running games are looked at, real milliseconds.
constexpr int kPollMilliseconds = 20;

// Files of a data folder the game writes and never reads back (the lock only while it runs):
// left out of the checkpoints so that copying them stays cheap.
constexpr const char* kWriteOnly[] = {"analytics.jsonl", "attribution.jsonl", "legion.log",
                                      "legion.lock", "events.jsonl"};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The result of the last normal level in an event file: "win", "lose", "lose_run", or empty.
std::string LastResult(const fs::path& events) {
    std::ifstream in(events, std::ios::binary);
    std::string result;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"type\":\"level\"") == std::string::npos)
            continue;
        JsonResult e = ParseJson(line);
        if (e && e->is_object() && e->value("mode", "") == "normal")
            result = e->value("result", "");
    }
    return result;
}

std::string DifficultyText(const std::vector<double>& steps) {
    std::string text = "{\n  \"steps\": [";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "%.3f", steps[i]);
        text += std::string(i == 0 ? "\n    " : i % 10 == 0 ? ",\n    " : ", ") + value;
    }
    return text + "\n  ]\n}\n";
}

std::optional<std::vector<double>> ReadSteps(const fs::path& file, std::string& error) {
    JsonResult parsed = ReadJsonFile(file);
    if (!parsed) {
        error = parsed.error;
        return std::nullopt;
    }
    std::vector<double> steps;
    if (parsed->is_object() && parsed->contains("steps") && (*parsed)["steps"].is_array())
        for (const Json& v : (*parsed)["steps"])
            steps.push_back(v.is_number() ? v.get<double>() : 1.0);
    return steps;
}

// One candidate step of one level and how the bot fared with it.
struct Candidate {
    double step = 1;
    std::string levelFile;  // the generator's bytes
    fs::path folder;        // its assets and its games
    int wins = 0, attempts = 0;
    std::vector<fs::path> after;  // per kept seed: the data folder after the win
    std::vector<int> seeds;       // which seeds those are
    double Rate() const { return attempts ? static_cast<double>(wins) / attempts : 0; }
    double Error() const { return attempts ? std::sqrt(Rate() * (1 - Rate()) / attempts) : 0; }
};

class Tuner {
  public:
    explicit Tuner(const TunePlan& plan) : plan_(plan) {}

    int Run() {
        std::string error;
        std::optional<std::vector<double>> steps = ReadSteps(plan_.difficulty, error);
        if (!steps) {
            std::cerr << "balance: " << error << "\n";
            return 2;
        }
        steps_ = *steps;
        steps_.resize(std::max<std::size_t>(steps_.size(), static_cast<std::size_t>(plan_.last)),
                      1.0);
        std::error_code ec;
        fs::remove_all(plan_.work, ec);
        fs::create_directories(plan_.work / "start", ec);
        for (int s = 1; s <= plan_.seeds; ++s) {
            fs::create_directories(plan_.work / "start" / std::to_string(s), ec);
            checkpoints_.push_back(plan_.work / "start" / std::to_string(s));
            seeds_.push_back(s);
        }
        bool allWithin = true;
        for (int level = 1; level <= plan_.last; ++level) {
            std::optional<bool> within = TuneLevel(level, level >= plan_.first);
            if (!within)
                return 2;
            allWithin = allWithin && *within;
        }
        return allWithin ? 0 : 1;
    }

  private:
    bool Early(int level) const { return level <= plan_.firstLevels; }
    bool Within(int level, double rate) const {
        return Early(level) ? rate >= plan_.easyRate
                            : std::fabs(rate - plan_.aimRate) <= plan_.tolerance;
    }
    // How far a rate is from what the level wants; 0 when it is within.
    double Miss(int level, double rate) const {
        return Early(level) ? std::max(0.0, plan_.easyRate - rate)
                            : std::max(0.0, std::fabs(rate - plan_.aimRate) - plan_.tolerance);
    }

    // Plays `level` with candidate steps until one is within its band; keeps the best.
    std::optional<bool> TuneLevel(int level, bool tune) {
        std::vector<Candidate> tried;
        double step = steps_[static_cast<std::size_t>(level) - 1];
        const int candidates = tune ? plan_.maxCandidates : 1;
        // Steps that reproduce a formation already played cost no games, only a proposal.
        for (int proposals = 0; static_cast<int>(tried.size()) < candidates && proposals < 12;
             ++proposals) {
            std::optional<Candidate> made = Make(level, step, static_cast<int>(tried.size()));
            if (!made)
                return std::nullopt;
            const bool repeat = std::any_of(tried.begin(), tried.end(), [&](const Candidate& t) {
                return t.levelFile == made->levelFile;
            });
            if (repeat) {
                if (!NextStep(level, tried, step, true))
                    break;
                continue;
            }
            if (!Play(level, *made))
                return std::nullopt;
            Report(level, *made, tune ? "tried" : "played");
            tried.push_back(std::move(*made));
            if (!tune || Within(level, tried.back().Rate()) || !NextStep(level, tried, step, false))
                break;
        }
        // The best: the smallest miss; among the early levels' equals, the hardest.
        auto best = std::min_element(tried.begin(), tried.end(), [&](const auto& a, const auto& b) {
            const double ma = Miss(level, a.Rate()), mb = Miss(level, b.Rate());
            return ma != mb ? ma < mb : Early(level) ? a.step > b.step : false;
        });
        if (!Accept(level, *best))
            return std::nullopt;
        if (tune)
            Report(level, *best, "accepted");
        return !tune || Within(level, best->Rate());
    }

    // Chooses the next step from what was tried: away from the band while every try lies on
    // one side of it, between the two sides once it is bracketed. `repeat`: the last step gave a
    // formation already played, so that formation holds up to that step and the search moves on
    // past it. False when nothing new is left to try.
    bool NextStep(int level, const std::vector<Candidate>& tried, double& step, bool repeat) {
        const double aim = Early(level) ? plan_.easyRate + 0.02 : plan_.aimRate;
        const Candidate* easy = nullptr;  // the hardest try at or above the aim
        const Candidate* hard = nullptr;  // the easiest try below it
        for (const Candidate& t : tried) {
            if (t.Rate() >= aim && (!easy || t.step > easy->step))
                easy = &t;
            if (t.Rate() < aim && (!hard || t.step < hard->step))
                hard = &t;
        }
        if (Early(level) && !hard)
            return false;  // the first levels are never made harder than they are
        if (!repeat) {
            easyEdge_ = easy ? easy->step : 0;
            hardEdge_ = hard ? hard->step : 0;
        } else if (easy && step > easyEdge_ && (!hard || step < hardEdge_)) {
            easyEdge_ = step;  // the easy formation reaches this far
        } else if (hard && step < hardEdge_) {
            hardEdge_ = step;
        }
        constexpr double kStride = 1.2;
        double next = 0;
        if (easy && hard) {
            if (hardEdge_ / easyEdge_ < 1.01)
                return false;  // no formation lies between
            // A first guess between the rates; past a repeat, the middle of what is left.
            const double t =
                repeat
                    ? 0.5
                    : std::clamp((easy->Rate() - aim) / std::max(1e-6, easy->Rate() - hard->Rate()),
                                 0.15, 0.85);
            next = std::exp(std::log(easyEdge_) + t * (std::log(hardEdge_) - std::log(easyEdge_)));
        } else {
            next = easy ? std::max(easyEdge_, step) * kStride : std::min(hardEdge_, step) / kStride;
        }
        next = std::clamp(next, 0.05, 20.0);
        if (std::fabs(next - step) < 1e-4)
            return false;
        step = next;
        return true;
    }

    // Writes the candidate's assets: the game's, with level `level` made at `step`.
    std::optional<Candidate> Make(int level, double step, int index) {
        Candidate c;
        c.step = step;
        c.folder = plan_.work / ("level_" + std::to_string(level) + "_" + std::to_string(index));
        std::error_code ec;
        fs::remove_all(c.folder, ec);
        fs::create_directories(c.folder, ec);
        fs::copy(plan_.assets, c.folder / "assets", fs::copy_options::recursive, ec);
        if (ec) {
            std::cerr << "balance: cannot copy " << plan_.assets.string() << ": " << ec.message()
                      << "\n";
            return std::nullopt;
        }
        std::vector<double> steps = steps_;
        steps[static_cast<std::size_t>(level) - 1] = step;
        const fs::path difficulty = c.folder / "difficulty.json";
        WriteFile(difficulty, DifficultyText(steps));
        const fs::path levels = c.folder / "assets" / "data" / "levels";
        pid_t pid = -1;
        std::string error = Spawn(plan_.generator,
                                  {levels.string(), std::to_string(level), std::to_string(level),
                                   "--difficulty", difficulty.string()},
                                  c.folder / "generator.out", {}, pid);
        int status = 0;
        if (error.empty() &&
            (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0))
            error = "the generator refused level " + std::to_string(level) + " at step " +
                    std::to_string(step) + " (see " + (c.folder / "generator.out").string() + ")";
        if (!error.empty()) {
            std::cerr << "balance: " << error << "\n";
            return std::nullopt;
        }
        c.levelFile = ReadFile(levels / ("level_" + std::to_string(level) + ".json"));
        return c;
    }

    // One seed's games at the level: copies of its checkpoint, one game per attempt.
    struct Game {
        std::size_t seed = 0;  // into checkpoints_
        fs::path data;
        int tries = 0;
        pid_t pid = -1;
    };

    std::string StartGame(int level, const Candidate& c, Game& g) {
        const fs::path events = g.data / "events.jsonl";
        std::error_code ec;
        fs::remove(events, ec);
        // Every attempt has its own stream of chance, the same on every run of the tuning.
        const int seed = seeds_[g.seed] * 1000 + level * 10 + g.tries;
        ++g.tries;
        // The game goes on past the level through the modes a full run plays before the next
        // one, so the folder it leaves is what that level really starts from.
        std::vector<std::string> arguments =
            BotArguments(1, plan_.skill, seed, plan_.now, g.data, events);
        arguments.push_back("--bot-until-next-level");
        return Spawn(plan_.legion, arguments,
                     g.data.parent_path() / (g.data.filename().string() + ".out"),
                     {"LEGION_ASSETS=" + (c.folder / "assets").string()}, g.pid);
    }

    bool Play(int level, Candidate& c) {
        std::vector<Game> waiting, running;
        for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
            Game g;
            g.seed = i;
            g.data = c.folder / std::to_string(seeds_[i]);
            std::error_code ec;
            fs::copy(checkpoints_[i], g.data, fs::copy_options::recursive, ec);
            if (ec) {
                std::cerr << "balance: cannot copy " << checkpoints_[i].string() << "\n";
                return false;
            }
            waiting.push_back(g);
        }
        std::reverse(waiting.begin(), waiting.end());
        while (!waiting.empty() || !running.empty()) {
            while (!waiting.empty() && static_cast<int>(running.size()) < plan_.jobs) {
                Game g = waiting.back();
                waiting.pop_back();
                if (std::string error = StartGame(level, c, g); !error.empty()) {
                    std::cerr << "balance: " << error << "\n";
                    return false;
                }
                running.push_back(g);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
            for (std::size_t k = 0; k < running.size();) {
                Game& g = running[k];
                int status = 0;
                if (waitpid(g.pid, &status, WNOHANG) != g.pid) {
                    ++k;
                    continue;
                }
                const std::string result = LastResult(g.data / "events.jsonl");
                const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
                if (!clean || result.empty()) {
                    // A game that broke is left out of the rate and of the later checkpoints.
                    std::cerr << "balance: level " << level << " seed " << seeds_[g.seed]
                              << ": the game ended with status " << status << " (see "
                              << g.data.string() << ".out); seed left out\n";
                } else {
                    ++c.attempts;
                    if (result == "win") {
                        ++c.wins;
                        Tidy(g.data);
                        c.after.push_back(g.data);
                        c.seeds.push_back(seeds_[g.seed]);
                    } else if (g.tries < plan_.maxTries) {
                        if (std::string error = StartGame(level, c, g); !error.empty()) {
                            std::cerr << "balance: " << error << "\n";
                            return false;
                        }
                        ++k;
                        continue;
                    } else {
                        std::cerr << "balance: level " << level << " seed " << seeds_[g.seed]
                                  << ": not won in " << plan_.maxTries << " tries; seed left out\n";
                    }
                }
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        return true;
    }

    static void Tidy(const fs::path& data) {
        std::error_code ec;
        for (const char* name : kWriteOnly)
            fs::remove(data / name, ec);
    }

    // Keeps the candidate: its step in the difficulty file, its level file among the game's, its
    // games' folders as the next checkpoints; the other candidates' folders go.
    bool Accept(int level, Candidate& c) {
        steps_[static_cast<std::size_t>(level) - 1] = c.step;
        const fs::path file =
            plan_.assets / "data" / "levels" / ("level_" + std::to_string(level) + ".json");
        if (!WriteFile(plan_.difficulty, DifficultyText(steps_)) || !WriteFile(file, c.levelFile)) {
            std::cerr << "balance: cannot write " << plan_.difficulty.string() << " or "
                      << file.string() << "\n";
            return false;
        }
        if (c.after.empty()) {
            std::cerr << "balance: level " << level << " was not won from any checkpoint\n";
            return false;
        }
        const fs::path kept = plan_.work / ("after_" + std::to_string(level));
        std::error_code ec;
        fs::remove_all(kept, ec);
        fs::create_directories(kept, ec);
        std::vector<fs::path> next;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            next.push_back(kept / std::to_string(c.seeds[i]));
            fs::rename(c.after[i], next.back(), ec);
        }
        if (!checkpoints_.empty())
            fs::remove_all(checkpoints_.front().parent_path(), ec);
        checkpoints_ = std::move(next);
        seeds_ = c.seeds;
        for (int i = 0;
             fs::exists(plan_.work / ("level_" + std::to_string(level) + "_" + std::to_string(i)));
             ++i)
            fs::remove_all(
                plan_.work / ("level_" + std::to_string(level) + "_" + std::to_string(i)), ec);
        return true;
    }

    static void Report(int level, const Candidate& c, const char* what) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "balance: level %d step %.3f %s: %d of %d won (%.1f %% ± %.1f)\n", level,
                      c.step, what, c.wins, c.attempts, 100 * c.Rate(), 100 * c.Error());
        std::cerr << line;
    }

    const TunePlan& plan_;
    std::vector<double> steps_;
    std::vector<fs::path> checkpoints_;   // per kept seed: its data folder before this level
    std::vector<int> seeds_;              // the seeds of the checkpoints, in the same order
    double easyEdge_ = 0, hardEdge_ = 0;  // the search's bracket of steps (0: none yet)
};

}  // namespace

int Tune(const TunePlan& plan) {
    return Tuner(plan).Run();
}

}  // namespace legion::balance
