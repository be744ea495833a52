// challenge_validator [-v] [FILE.json ...]
//
// Checks merge-challenge puzzle files (default assets/data/challenge_levels.json below the
// current folder): the format, and that every puzzle asks for thought — among the chains the
// player can draw, at least one wins the fight and at least one loses it, each played through
// the game's own merge and battle. Prints one line per problem and exits 1 when there is any, 2
// on a usage error, 0 when every puzzle is sound. With -v it prints every chain's result.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "tools/challenge_validator/challenge_check.h"

int main(int argc, char** argv) {
    using namespace legion;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << "usage: challenge_validator [-v] [FILE.json ...]\n"
                     "Checks merge-challenge puzzles (default: "
                     "assets/data/challenge_levels.json).\n";
        return 0;
    }
    const bool verbose = !args.empty() && args[0] == "-v";
    if (verbose)
        args.erase(args.begin());
    if (args.empty())
        args.push_back("assets/data/challenge_levels.json");
    // The game's log lines (every merge writes one) go to a file of their own, not the console.
    const std::filesystem::path logDir =
        std::filesystem::temp_directory_path() / "legion-challenge-validator";
    std::error_code ec;
    std::filesystem::create_directories(logDir, ec);
    Logging::Init(logDir, false);

    int problems = 0;
    for (const std::string& arg : args) {
        const std::filesystem::path file(arg);
        auto table = LoadLevelChallengeData(file);
        if (!table) {
            std::cout << table.error << "\n";
            ++problems;
            continue;
        }
        // The catalogue and animations of the assets folder the file sits in.
        ChallengeCheck check(std::filesystem::absolute(file).parent_path().parent_path());
        if (!check.error().empty()) {
            std::cout << check.error() << "\n";
            ++problems;
            continue;
        }
        for (const auto& [number, puzzle] : table->data) {
            int wins = 0, losses = 0;
            const std::string where =
                file.filename().string() + ": level " + std::to_string(number);
            for (const ChallengeCheck::ChainResult& r : check.Play(puzzle)) {
                const char* outcome = r.outcome == ChallengeCheck::Outcome::Win    ? "win"
                                      : r.outcome == ChallengeCheck::Outcome::Lose ? "lose"
                                                                                   : "undecided";
                wins += r.outcome == ChallengeCheck::Outcome::Win;
                losses += r.outcome == ChallengeCheck::Outcome::Lose;
                if (r.outcome == ChallengeCheck::Outcome::Undecided) {
                    std::cout << where << ": chain " << ChainText(r.chain)
                              << " is still fighting after " << ChallengeCheck::kMaxFightSeconds
                              << " s\n";
                    ++problems;
                }
                if (verbose)
                    std::cout << where << ": " << ChainText(r.chain) << " " << outcome << " in "
                              << r.seconds << " s\n";
            }
            if (wins == 0) {
                std::cout << where << ": no chain wins the fight\n";
                ++problems;
            }
            if (losses == 0) {
                std::cout << where << ": every chain wins: the puzzle asks for no thought\n";
                ++problems;
            }
        }
    }
    Logging::Shutdown();
    return problems == 0 ? 0 : 1;
}
