// The balance report: the bot's level events summed up per level and skill, the targets of a
// fair difficulty curve checked against them, and the table (Markdown) and plot (SVG) of it.
//
//     Report report = Summarize(runs, {.casual = 0.6, .expert = 1.0});
//     std::cout << Markdown(report);
#pragma once

#include <string>
#include <vector>

#include "tools/balance/balance_runs.h"

namespace legion::balance {

struct Targets {
    double casual = 0.6;  // the skill the curve is tuned for
    double expert = 1.0;
    int firstLevels = 10;                          // levels 1..firstLevels are the easy start
    double easyWinRate = 0.90;                     // at least, on the first levels
    double lowWinRate = 0.70, highWinRate = 0.85;  // between, on the later levels
    double hardWinRate = 0.50;                     // never below on two levels in a row
    double expertWinRate = 0.95;                   // at least, over all levels at the expert skill
    double minLevel = 25, maxLevel = 70;           // seconds of game time of a normal level
    double minRun = 15, maxRun = 45;
    double minBattle = 5, maxBattle = 25;
    double affordShare = 0.80;  // of the levels after which the gold buys a soldier
};

// One level at one skill: every attempt of every seed.
struct SkillStats {
    int attempts = 0, wins = 0;
    double WinRate() const { return attempts ? static_cast<double>(wins) / attempts : 0; }
    // The standard error of the rate, each attempt taken as a draw of its own.
    double Error() const;
};

struct LevelRow {
    int level = 0;
    std::vector<SkillStats> bySkill;  // in the order of Report::skills
    // At the casual skill, medians over the attempts (battle: over those that fought), in
    // seconds of game time; gold and the cheaper soldier's price after its wins.
    double run = 0, arena = 0, battle = 0, total = 0;
    int soldiersAtArena = 0;
    double enemyPower = 0, armyPower = 0;  // medians at the fight's start
    double gold = 0, price = 0;
    int wonWithGold = 0, won = 0;  // wins after which the gold buys a soldier, of all wins
};

struct Check {
    std::string what;
    bool met = false;
    std::string detail;
};

struct Report {
    Targets targets;
    std::vector<double> skills;     // ascending
    std::vector<int> seedsBySkill;  // how many seeds each skill was played on
    std::vector<LevelRow> rows;     // by level, from 1
    std::vector<Check> checks;
    std::vector<std::string> runErrors;
};

Report Summarize(const std::vector<RunResult>& runs, const Targets& targets, int lastLevel);
std::string Markdown(const Report& report);
std::string Svg(const Report& report);

}  // namespace legion::balance
