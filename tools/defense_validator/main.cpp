// defense_validator [-v] [--no-play] [--endurance] [ASSETS_FOLDER]
//
// Checks the defense challenge's tables (ASSETS_FOLDER/data/defense.json, default ./assets):
// the format and every field (the loader's errors name file, entry and field), that the tables
// agree with the soldier catalogue (a damage and an attack interval for every soldier level),
// that every level index a match reaches has its stage reward, that each wave leaves room for
// its minibosses and its gift carrier, and — unless --no-play — that the reference army (ten
// soldiers of levels 1 to 3) clears the first stage of every level index from 1 to 10 in a
// headless match. Prints one line per problem; exits 1 when there is any, 2 on a usage error.
// With -v it prints how each played stage went. With --endurance it also plays the strongest
// army a player can have (every spot filled with a top-level ranged soldier, a long record of
// wins behind the wall) from the highest level index a match starts at, until the wall falls:
// the enemies must outgrow it within kEnduranceMinutes of game time, or the match never ends.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/data/defense_data.h"
#include "game/data/soldier_catalogue.h"
#include "game/defense/mode_game_manager.h"
#include "game/scenes/defense_trial.h"

namespace {

using namespace legion;

constexpr int kPlayedIndices = 10;
constexpr double kEnduranceMinutes = 20;  // of game time
constexpr int kEnduranceWins = 300;       // levels won: a wall of 148,500

// N(x): to the nearest integer, ties to the even one (the spawn rules' rounding).
int RoundEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// The wave's room for its minibosses (pairwise at least two spawns apart) and, when it carries
// a gift, one more index: the draws of the spawn rules come from [N(0.1 m), N(0.3 m)).
void CheckRoom(const DefenseData& d, std::vector<std::string>& out) {
    for (std::size_t l = 0; l < d.levels.size(); ++l) {
        const LevelData_challenge& level = d.levels[l];
        for (std::size_t w = 0; w < level.waves.size(); ++w) {
            const WaveData& wave = level.waves[w];
            const int k = static_cast<int>(wave.minibosses.size());
            bool gift = false;
            for (const GiftConfig& g : level.GiftConfig)
                gift = gift || g.waveIndex == static_cast<int>(w) + 1;
            if (k == 0 && !gift)
                continue;
            const int m = wave.OrdinaryCount() + k;
            const int room = RoundEven(0.3 * m) - RoundEven(0.1 * m);
            const int need = (k > 0 ? 2 * k - 1 : 0) + (gift ? 1 : 0);
            if (room < need)
                out.push_back("defense.json: levels[" + std::to_string(l) + "].waves[" +
                              std::to_string(w) + "]: " + std::to_string(m) +
                              " spawns leave room for " + std::to_string(room) +
                              " miniboss and gift places, it needs " + std::to_string(need));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool verbose = false, play = true, endurance = false;
    std::filesystem::path assets = "assets";
    for (const std::string& a : args) {
        if (a == "-h" || a == "--help") {
            std::cout
                << "usage: defense_validator [-v] [--no-play] [--endurance] [ASSETS_FOLDER]\n";
            return 0;
        }
        if (a == "-v")
            verbose = true;
        else if (a == "--no-play")
            play = false;
        else if (a == "--endurance")
            endurance = true;
        else if (!a.empty() && a[0] == '-') {
            std::cerr << "defense_validator: unknown option " << a << "\n";
            return 2;
        } else
            assets = a;
    }
    std::vector<std::string> problems;
    auto data = LoadDefenseData(assets / "data/defense.json");
    if (!data) {
        std::cout << data.error << "\n";
        return 1;
    }
    auto soldiers = LoadSoldierCatalogue(assets / "data/soldiers.json");
    if (!soldiers) {
        std::cout << soldiers.error << "\n";
        return 1;
    }
    const std::size_t top = std::max(soldiers->melee.size(), soldiers->range.size());
    if (data->meleeDamage.size() < soldiers->melee.size() ||
        data->rangeDamage.size() < soldiers->range.size())
        problems.push_back("defense.json: defenders: the soldier catalogue has " +
                           std::to_string(top) + " levels; every one needs a defender damage");
    if (data->atkSpeedSoldiers.size() < top)
        problems.push_back(
            "defense.json: atkSpeedSoldiers: " + std::to_string(data->atkSpeedSoldiers.size()) +
            " intervals for " + std::to_string(top) + " defender kinds");
    // A match starts at index 1..30 and gains one per stage; the level table's last level
    // serves every index past it, and so should the rewards.
    if (data->rewardPassStages.size() < data->levels.size())
        problems.push_back(
            "defense.json: rewardPassStages: " + std::to_string(data->rewardPassStages.size()) +
            " rewards for " + std::to_string(data->levels.size()) + " levels");
    CheckRoom(*data, problems);

    if (play && problems.empty()) {
        std::error_code ec;
        std::filesystem::path root = std::filesystem::temp_directory_path(ec) /
                                     ("defense_validator." + std::to_string(::getpid()));
        for (int index = 1; index <= kPlayedIndices; ++index) {
            std::filesystem::path dir = root / std::to_string(index);
            std::filesystem::create_directories(dir, ec);
            Logging::Init(dir, false);
            DefenseTrial trial;
            trial.assetsDir = assets;
            trial.dataDir = dir;
            trial.levelIndex = index;
            trial.army = ReferenceDefenseArmy();
            DefenseTrialResult r = RunDefenseTrial(trial);
            Logging::Shutdown();
            if (verbose)
                std::cout << "level index " << index << ": "
                          << (r.firstStageCleared ? "cleared"
                              : r.lost            ? "lost"
                                                  : "unfinished")
                          << " in " << r.seconds << " s, wall " << r.wallHealth << "/" << r.wallMax
                          << "\n";
            if (!r.started)
                problems.push_back("defense.json: levels[" + std::to_string(index) +
                                   "]: the match did not start" +
                                   (r.error.empty() ? "" : ": " + r.error));
            else if (!r.firstStageCleared)
                problems.push_back("defense.json: levels[" + std::to_string(index) +
                                   "]: the reference army does not clear the first stage (" +
                                   (r.lost ? "the wall fell" : "time ran out") + " with " +
                                   std::to_string(r.kills) + " kills)");
        }
        if (endurance && problems.empty()) {
            std::filesystem::path dir = root / "endurance";
            std::filesystem::create_directories(dir, ec);
            Logging::Init(dir, false);
            DefenseTrial trial;
            trial.assetsDir = assets;
            trial.dataDir = dir;
            trial.levelIndex = ModeGameManager::kTopLevelIndex;
            trial.allLevelWin = kEnduranceWins;
            trial.army = StrongestDefenseArmy(static_cast<int>(top));
            trial.maxSeconds = kEnduranceMinutes * 60;
            trial.untilLoss = true;
            DefenseTrialResult r = RunDefenseTrial(trial);
            Logging::Shutdown();
            std::cout << "strongest army from level index " << trial.levelIndex << ": "
                      << (r.lost ? "lost" : "still standing") << " after " << r.stagesCleared
                      << " stages in " << std::round(r.seconds / 6) / 10 << " min, wall "
                      << r.wallHealth << "/" << r.wallMax << "\n";
            if (!r.lost)
                problems.push_back("defense.json: levels: the strongest army still stands after " +
                                   std::to_string(r.stagesCleared) + " stages and " +
                                   std::to_string(static_cast<int>(kEnduranceMinutes)) +
                                   " minutes: the waves must outgrow it");
        }
        if (!verbose)
            std::filesystem::remove_all(root, ec);
    }
    for (const std::string& p : problems)
        std::cout << p << "\n";
    return problems.empty() ? 0 : 1;
}
