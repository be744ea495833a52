// ChallengeCheck: plays every chain of a merge-challenge puzzle through the game's own merge and
// battle — the shipped soldier catalogue and animations, the challenge manager, the arena's
// fight, in a headless world of its own — and tells which chains win. A puzzle asks for thought
// when at least one chain wins and at least one loses.
//
//     ChallengeCheck check(assetsDir);
//     if (!check.error().empty()) ...                  // the catalogue could not be read
//     for (const auto& r : check.Play(*table.Find(3))) ...
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/challenge_levels.h"

namespace legion {

class ChallengeCheck {
  public:
    enum class Outcome { Win, Lose, Undecided };
    struct ChainResult {
        std::vector<ChallengeCell> chain;
        Outcome outcome = Outcome::Undecided;
        float seconds = 0;  // game time from the release to the result
    };
    // A battle still going after this long (game time) is undecided.
    static constexpr float kMaxFightSeconds = 240;

    explicit ChallengeCheck(const std::filesystem::path& assetsDir);
    ~ChallengeCheck();
    ChallengeCheck(const ChallengeCheck&) = delete;
    ChallengeCheck& operator=(const ChallengeCheck&) = delete;

    // Empty when the checker is ready.
    const std::string& error() const { return error_; }
    // Every chain of ChallengeChains(puzzle), each played from a fresh scene.
    std::vector<ChainResult> Play(const DataSoldierChallengeLevel& puzzle);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

// "(0,1) (1,1) (2,1)": a chain's cells.
std::string ChainText(const std::vector<ChallengeCell>& chain);

}  // namespace legion
