// SpinData: the lucky wheel as authored in assets/data/spin.json — its sectors in wheel order
// with what each pays, the gold sectors' share of the best reward, the turn, and the lucky box's
// shares of its best prize.
//
//     auto spin = LoadSpinData(root / "assets/data/spin.json");
//     if (!spin) LogError(spin.error);    // "spin.json: sectors[3].type: expected one of ..."
//
// File format: {"sectors": ["Gold", "Brick", "Gold", "MeleeCard", ...], "rewardPercents":
// [0.1, ...], "rewardPercent": [0.1, ...], "roundCount": 5, "duration": 4.5, "ease": "OutQuart",
// "rotateMode": "Beyond360", "time_RewardCardFadeOut": 1.5}. Every field is required and no
// other field is allowed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_save.h"

namespace legion {

enum class spinRewardType { Gold = 0, MeleeCard = 1, RangeCard = 2, Brick = 3 };

const char* SpinRewardTypeName(spinRewardType type);

struct SpinData {
    static constexpr int kBoxes = 9;

    // Exactly 2 brick and 2 card sectors (the wheel labels its brick sectors with 5 and 10
    // bricks, its card sectors with 2 and 5 soldiers) and at least one gold sector; at most 16
    // sectors, so that each label still fits its slice.
    // The defaults are the shipped wheel, for a run whose file is broken.
    std::vector<spinRewardType> sectors{spinRewardType::Gold, spinRewardType::Brick,
                                        spinRewardType::Gold, spinRewardType::MeleeCard,
                                        spinRewardType::Gold, spinRewardType::Brick,
                                        spinRewardType::Gold, spinRewardType::RangeCard};
    // One factor of the best reward per gold sector, (0, 10].
    std::vector<float> rewardPercents{0.25f, 0.5f, 1.0f, 0.75f};
    // The lucky box: one factor of its best prize per box, 9 of them, (0, 10].
    std::vector<float> rewardPercent{0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.7f, 1.0f};
    int roundCount = 5;             // full turns before the wheel stops, 1..50
    float duration = 4.5f;          // seconds of game time, (0, 30]
    std::string ease = "OutQuart";  // the turn's easing, by name (see kSpinEases)
    std::string rotateMode = "Beyond360";
    float time_RewardCardFadeOut = 1.5f;  // seconds the won card stays, [0, 30]

    int CountOf(spinRewardType type) const;
};

// The easings a turn may use: those that slow down to a stop.
inline constexpr std::string_view kSpinEases[] = {"Linear",   "OutSine", "OutQuad",   "OutCubic",
                                                  "OutQuart", "OutExpo", "InOutQuad", "InOutCubic"};

LoadResult<SpinData> ParseSpinData(std::string_view text, std::string_view fileName);
LoadResult<SpinData> LoadSpinData(const std::filesystem::path& file);

}  // namespace legion
