// level_validator [-v] [FOLDER | FILE.json ...]
//
// Checks level files: the format, unique ids, switch and high-jump references, a continuous road,
// placements on the road, reachable decks and a run that can reach the arena. Without arguments
// it checks assets/data/levels below the current folder. Prints one line per problem and exits
// 1 when there is any, 2 on a usage error, 0 when every level is sound. With -v it also prints,
// per level file, the best run's crowd and power and the simulated run's (level_simulation.h)
// against the enemy formation's power. The enemies' levels are checked against the soldier
// catalogue beside the level folder (../soldiers.json), when there is one.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/data/level_file.h"
#include "game/data/level_simulation.h"
#include "game/data/level_validation.h"
#include "game/data/soldier_catalogue.h"

int main(int argc, char** argv) {
    using namespace legion;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << "usage: level_validator [-v] [FOLDER | FILE.json ...]\n"
                     "Checks level files (default folder: assets/data/levels).\n";
        return 0;
    }
    bool verbose = !args.empty() && args[0] == "-v";
    if (verbose)
        args.erase(args.begin());
    if (args.empty())
        args.push_back("assets/data/levels");

    std::vector<std::string> messages;
    int checked = 0;
    for (const std::string& arg : args) {
        std::filesystem::path path(arg);
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(path, ec);
        // The catalogue of the same assets: <levels>/../soldiers.json.
        const std::filesystem::path catalogueFile =
            (folder ? path : path.parent_path()).parent_path() / "soldiers.json";
        LevelCheckOptions options;
        LoadResult<SoldierCatalogue> catalogue = LoadResult<SoldierCatalogue>::Failure("");
        if (std::filesystem::exists(catalogueFile, ec)) {
            catalogue = LoadSoldierCatalogue(catalogueFile);
            if (!catalogue) {
                messages.push_back(catalogue.error);
                continue;
            }
            options.catalogue = &*catalogue;
        }
        if (folder) {
            auto found = ValidateLevelFolder(path, options);
            messages.insert(messages.end(), found.begin(), found.end());
            for (const auto& e : std::filesystem::directory_iterator(path, ec))
                checked += e.path().extension() == ".json";
        } else if (std::filesystem::is_regular_file(path, ec)) {
            ++checked;
            auto level = LoadLevelFile(path);
            if (!level) {
                messages.push_back(level.error);
                continue;
            }
            auto found = ValidateLevel(*level, path.filename().string(), options);
            messages.insert(messages.end(), found.begin(), found.end());
        } else {
            std::cerr << "level_validator: " << arg << ": no such file or folder\n";
            return 2;
        }
    }
    for (const auto& m : messages)
        std::cout << m << "\n";
    if (verbose) {
        for (const std::string& arg : args) {
            std::vector<std::filesystem::path> files;
            std::error_code ec;
            if (std::filesystem::is_directory(arg, ec)) {
                for (const auto& e : std::filesystem::directory_iterator(arg, ec))
                    if (e.path().extension() == ".json")
                        files.push_back(e.path());
                std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
                    return LevelNumberFromFileName(a.filename().string()).value_or(0) <
                           LevelNumberFromFileName(b.filename().string()).value_or(0);
                });
            } else {
                files.push_back(arg);
            }
            for (const auto& file : files) {
                auto level = LoadLevelFile(file);
                if (!level)
                    continue;
                LevelRunEstimate run = EstimateBestRun(*level);
                RunSimulation played = SimulateRun(*level);
                std::cout << file.filename().string() << ": best crowd " << run.bestCrowd
                          << " (power " << run.bestPower << "), simulated run " << played.survivors
                          << " (power " << played.power << ", " << played.killed
                          << " lost), enemy power " << run.enemyPower << ", " << level->roads.size()
                          << " road pieces, " << level->obstacles.size() << " obstacles\n";
            }
        }
    }
    std::cout << "level_validator: " << checked << " file(s), " << messages.size()
              << " problem(s)\n";
    return messages.empty() ? 0 : 1;
}
