/*
 * Condenses the bot's recorded runs into one row per level, judges the rows against the target
 * ranges and writes the result as Markdown. Summarize finds the skills played, fills the rows and
 * then has AddChecks judge them; Markdown only formats the finished report. Win rates are kept for
 * every skill, while the medians and the gold counts come from the casual skill alone. The skill
 * list, the seed counts and each row's `bySkill` share one index, so their order must stay the
 * same.
 */
#include "tools/balance/balance_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace legion::balance {

// Standard error of a proportion: 16 wins in 20 attempts give √(0.8 × 0.2 / 20) ≈ 0.09. It is 0
// without attempts, and also when all attempts ended alike, however few they were.
double SkillStats::Error() const {
    const double p = WinRate();
    return attempts ? std::sqrt(p * (1 - p) / attempts) : 0;
}

namespace {

// Takes a copy because it sorts. An even count averages the middle two, so {1, 3, 4, 10} gives
// 3.5; an empty list gives 0, which a row cannot tell from a measured zero.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

std::string Fixed(double v, int digits = 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// Takes a share from 0 to 1 and rounds to whole percent for display; the checks compare the
// unrounded values.
std::string Percent(double share) {
    return Fixed(100 * share) + " %";
}

// "78 % ± 4": a rate with its standard error, in percentage points.
std::string RateText(const SkillStats& s) {
    return Percent(s.WinRate()) + " ± " + Fixed(100 * s.Error());
}

// A large number in a short form: 1234 → 1.2K, 5600000 → 5.6M.
std::string Short(double v) {
    const char* suffix[] = {"", "K", "M", "B", "T"};
    int k = 0;
    // Stops at the last suffix, so a larger value keeps its extra digits before the "T" and the
    // index stays in range.
    while (std::fabs(v) >= 1000 && k < 4) {
        v /= 1000;
        ++k;
    }
    // One decimal only for a shortened value below 100: 250000 becomes "250K", and a number under
    // 1000 is shown whole.
    return Fixed(v, k == 0 || v >= 100 ? 0 : 1) + suffix[k];
}

// Skills are fractions held as doubles, where 0.1 + 0.2 is not exactly 0.3, so they are matched
// with a tolerance.
bool Near(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}

// Returns the list's size when the skill was not played; callers compare the result with the size
// before they index with it.
std::size_t SkillIndex(const std::vector<double>& skills, double skill) {
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (Near(skills[i], skill))
            return i;
    return skills.size();
}

// Needs the finished rows in level order. One pass over them gathers the levels that miss each
// target along with the pooled counts, and the checks are then written from those.
void AddChecks(Report& report) {
    const Targets& t = report.targets;
    const std::size_t casual = SkillIndex(report.skills, t.casual);
    const std::size_t expert = SkillIndex(report.skills, t.expert);
    // A skill nobody played counts as a rate of 0, so its levels show up as below any positive
    // target.
    auto rate = [&](const LevelRow& row, std::size_t skill) {
        return skill < row.bySkill.size() ? row.bySkill[skill].WinRate() : 0.0;
    };
    auto levels = [](const std::vector<int>& list) {
        std::string text;
        for (int l : list)
            text += (text.empty() ? "" : ", ") + std::to_string(l);
        return text.empty() ? std::string("none") : "levels " + text;
    };
    const std::string at = " at skill " + Fixed(t.casual, 1);

    // Levels that miss each per-level target; the check is met when its list stays empty.
    std::vector<int> easy, band, streak, length, run, battle;
    // `wins` and `attempts` count the expert skill, `afford` and `won` the casual one.
    int wins = 0, attempts = 0, afford = 0, won = 0;
    SkillStats early, late;  // the casual skill over the first levels and over the rest
    // The casual skill's lowest and highest level rate among the first levels and the rest.
    const LevelRow *earlyLow = nullptr, *lateLow = nullptr, *lateHigh = nullptr;
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const LevelRow& row = report.rows[i];
        const double r = rate(row, casual);
        if (casual < row.bySkill.size()) {
            // Pools attempts rather than averaging rates, so a level tried more often weighs more:
            // 10 of 10 and 10 of 30 make 20 of 40, 50 %, not the mean of 100 % and 33 %.
            SkillStats& part = row.level <= t.firstLevels ? early : late;
            part.wins += row.bySkill[casual].wins;
            part.attempts += row.bySkill[casual].attempts;
        }
        // The strict comparison keeps the earlier level on a tie. These pointers refer into
        // `report.rows`, which must not grow while they are in use.
        if (row.level <= t.firstLevels && (!earlyLow || r < rate(*earlyLow, casual)))
            earlyLow = &row;
        if (row.level > t.firstLevels && (!lateLow || r < rate(*lateLow, casual)))
            lateLow = &row;
        if (row.level > t.firstLevels && (!lateHigh || r > rate(*lateHigh, casual)))
            lateHigh = &row;
        if (row.level <= t.firstLevels && r < t.easyWinRate)
            easy.push_back(row.level);
        // Both ends of the band count as inside it.
        if (row.level > t.firstLevels && (r < t.lowWinRate || r > t.highWinRate))
            band.push_back(row.level);
        // Records the later level of each pair, so three hard levels 4, 5 and 6 in a row list 5
        // and 6. Pairs may span the border between the first levels and the rest.
        if (i > 0 && r < t.hardWinRate && rate(report.rows[i - 1], casual) < t.hardWinRate)
            streak.push_back(row.level);
        // Uses the median of whole attempts, not the sum of the run, arena and battle medians.
        if (row.total < t.minLevel || row.total > t.maxLevel)
            length.push_back(row.level);
        if (row.run < t.minRun || row.run > t.maxRun)
            run.push_back(row.level);
        if (row.battle < t.minBattle || row.battle > t.maxBattle)
            battle.push_back(row.level);
        if (expert < row.bySkill.size()) {
            wins += row.bySkill[expert].wins;
            attempts += row.bySkill[expert].attempts;
        }
        afford += row.wonWithGold;
        won += row.won;
    }
    // The cast avoids integer division, which would turn every share below 1 into 0.
    const double expertRate = attempts ? static_cast<double>(wins) / attempts : 0;
    const double affordShare = won ? static_cast<double>(afford) / won : 0;
    // The row count serves as the last level's number because the rows run from 1 without gaps: 5
    // first levels and 20 rows give "6–20".
    const std::string lateLevels =
        std::to_string(t.firstLevels + 1) + "–" + std::to_string(report.rows.size());
    auto together = [](const SkillStats& s) {
        return std::to_string(s.wins) + " of " + std::to_string(s.attempts) + " (" +
               Percent(s.WinRate()) + ")";
    };
    // Empty when no level lies in that range or the casual skill was not played, so the detail
    // text then ends after its list of levels.
    auto extreme = [&](const char* what, const LevelRow* row) {
        if (!row || casual >= row->bySkill.size())
            return std::string();
        return std::string("; ") + what + " level " + std::to_string(row->level) + ", " +
               RateText(row->bySkill[casual]);
    };
    // Each entry is the target's wording, whether it was met and the figures behind it, in the
    // order the Markdown table shows them. The pooled rates come before the per-level ones because
    // a single level's rate varies more by chance.
    report.checks = {
        {"win rate ≥ " + Percent(t.easyWinRate) + " on levels 1–" + std::to_string(t.firstLevels) +
             " taken together" + at,
         early.WinRate() >= t.easyWinRate, together(early)},
        {"win rate " + Percent(t.lowWinRate) + "–" + Percent(t.highWinRate) + " on levels " +
             lateLevels + " taken together" + at,
         late.WinRate() >= t.lowWinRate && late.WinRate() <= t.highWinRate, together(late)},
        {"win rate ≥ " + Percent(t.easyWinRate) + " on each of levels 1–" +
             std::to_string(t.firstLevels) + at,
         easy.empty(), "below: " + levels(easy) + extreme("lowest", earlyLow)},
        {"win rate " + Percent(t.lowWinRate) + "–" + Percent(t.highWinRate) +
             " on each of levels " + lateLevels + at,
         band.empty(),
         "outside: " + levels(band) + extreme("lowest", lateLow) + extreme("highest", lateHigh)},
        {"never below " + Percent(t.hardWinRate) + " on two levels in a row" + at, streak.empty(),
         "second of such a pair: " + levels(streak)},
        {"a level takes " + Fixed(t.minLevel) + "–" + Fixed(t.maxLevel) + " s (median)" + at,
         length.empty(), "outside: " + levels(length)},
        {"its run " + Fixed(t.minRun) + "–" + Fixed(t.maxRun) + " s (median)" + at, run.empty(),
         "outside: " + levels(run)},
        {"its battle " + Fixed(t.minBattle) + "–" + Fixed(t.maxBattle) + " s (median)" + at,
         battle.empty(), "outside: " + levels(battle)},
        {"after ≥ " + Percent(t.affordShare) + " of the won levels the gold buys a soldier" + at,
         affordShare >= t.affordShare,
         std::to_string(afford) + " of " + std::to_string(won) + " (" + Percent(affordShare) + ")"},
        {"the expert (skill " + Fixed(t.expert, 1) + ") wins ≥ " + Percent(t.expertWinRate) +
             " of its attempts",
         expertRate >= t.expertWinRate,
         std::to_string(wins) + " of " + std::to_string(attempts) + " (" + Percent(expertRate) +
             ")"},
    };
}

}  // namespace

// A run that reports an error is listed in `runErrors`, yet the levels it did record still count.
// Levels above `lastLevel` are ignored.
Report Summarize(const std::vector<RunResult>& runs, const Targets& targets, int lastLevel) {
    Report report;
    report.targets = targets;
    // The set puts the skills in ascending order, which becomes the index order throughout the
    // report. Seeds are kept as sets too, so a seed that occurs twice for one skill counts once.
    std::set<double> skills;
    std::map<double, std::set<int>> seeds;
    for (const RunResult& r : runs) {
        skills.insert(r.key.skill);
        seeds[r.key.skill].insert(r.key.seed);
        if (!r.error.empty())
            report.runErrors.push_back("skill " + Fixed(r.key.skill, 2) + " seed " +
                                       std::to_string(r.key.seed) + ": " + r.error);
    }
    report.skills.assign(skills.begin(), skills.end());
    for (double s : report.skills)
        report.seedsBySkill.push_back(static_cast<int>(seeds[s].size()));
    // If no run had the casual skill, this equals the list's size and matches no run below, so
    // every median stays 0.
    const std::size_t casual = SkillIndex(report.skills, targets.casual);

    for (int level = 1; level <= lastLevel; ++level) {
        // Every level up to `lastLevel` gets a row, even one no run reached; without that the row
        // count could not stand for the last level.
        LevelRow row;
        row.level = level;
        row.bySkill.resize(report.skills.size());
        std::vector<double> run, arena, battle, total, crowd, enemy, army, gold, price;
        for (const RunResult& r : runs) {
            const std::size_t s = SkillIndex(report.skills, r.key.skill);
            for (const Json& e : r.levels) {
                // A record lacking its mode or level takes the default "" or 0, matches nothing
                // and is skipped.
                if (e.value("mode", "") != "normal" || e.value("level", 0) != level)
                    continue;
                const bool win = e.value("result", "") == "win";
                ++row.bySkill[s].attempts;
                row.bySkill[s].wins += win;
                if (s != casual)
                    continue;
                // Run time and total time include lost attempts, whereas the arena and battle
                // figures below leave out those that ended as "lose_run". The medians of one row
                // can therefore rest on different numbers of attempts.
                run.push_back(e.value("runSeconds", 0.0));
                total.push_back(e.value("seconds", 0.0));
                if (e.value("result", "") != "lose_run") {
                    arena.push_back(e.value("arenaSeconds", 0.0));
                    battle.push_back(e.value("battleSeconds", 0.0));
                    crowd.push_back(e.value("soldiersAtArena", 0));
                    enemy.push_back(e.value("enemyPower", 0.0));
                    army.push_back(e.value("armyPower", 0.0));
                }
                if (win) {
                    const int g = e.value("goldAfter", 0), p = e.value("soldierPrice", 0);
                    gold.push_back(g);
                    price.push_back(p);
                    ++row.won;
                    // Gold equal to the price is enough to buy.
                    row.wonWithGold += g >= p;
                }
            }
        }
        // Each median is taken on its own, so run, arena and battle need not add up to the total.
        row.run = Median(run);
        row.arena = Median(arena);
        row.battle = Median(battle);
        row.total = Median(total);
        // An even count can give a half, which lround takes away from zero: crowds of 10 and 13
        // have the median 11.5 and show as 12.
        row.soldiersAtArena = static_cast<int>(std::lround(Median(crowd)));
        row.enemyPower = Median(enemy);
        row.armyPower = Median(army);
        row.gold = Median(gold);
        row.price = Median(price);
        report.rows.push_back(row);
    }
    // Only now, as the checks look at neighbouring rows and at totals over all of them.
    AddChecks(report);
    return report;
}

std::string Markdown(const Report& report) {
    const Targets& t = report.targets;
    std::string out = "# Play balance\n\n";
    // Joins the skills as a sentence would: with three, a comma after the first and "and" before
    // the last.
    std::string seeds;
    for (std::size_t i = 0; i < report.skills.size(); ++i)
        seeds += (i == 0                          ? ""
                  : i + 1 == report.skills.size() ? " and "
                                                  : ", ") +
                 std::to_string(report.seedsBySkill[i]) + " at skill " + Fixed(report.skills[i], 1);
    out += "The bot played levels 1–" + std::to_string(report.rows.size()) +
           " from a fresh data folder per seed (`scripts/balance`), on " + seeds +
           "; a lost level is played again, and every attempt counts. Times are medians in "
           "seconds of game time at skill " +
           Fixed(t.casual, 1) +
           " (a casual player); power is health × damage summed over a side at the fight's "
           "start; gold and price are medians after the level's wins: the gold kept and the "
           "cheaper soldier's price. A rate is wins over attempts, with its standard error in "
           "percentage points (√(p(1 − p)/attempts)): even a level whose true rate is the "
           "band's middle falls outside the band now and then, so the levels are also judged "
           "taken together.\n\n";
    out += "## Targets\n\n| target | met | |\n|---|---|---|\n";
    for (const Check& c : report.checks)
        out += "| " + c.what + " | " + (c.met ? "yes" : "**no**") + " | " + c.detail + " |\n";
    // The section appears only when some run failed.
    if (!report.runErrors.empty()) {
        out += "\nRuns that failed:\n\n";
        for (const std::string& e : report.runErrors)
            out += "- " + e + "\n";
    }
    // The heading, the separator and each row must have the same number of cells: the level, one
    // per skill, then nine more. The second "level" column is the whole level's median time.
    out += "\n## Levels\n\n| level |";
    for (double s : report.skills)
        out += " win " + Fixed(s, 1) + " (" +
               std::to_string(report.seedsBySkill[SkillIndex(report.skills, s)]) + " seeds) |";
    out += " run | arena | battle | level | crowd | army | enemy | gold | price |\n|---|";
    for (std::size_t i = 0; i < report.skills.size(); ++i)
        out += "---|";
    out += "---|---|---|---|---|---|---|---|---|\n";
    for (const LevelRow& row : report.rows) {
        out += "| " + std::to_string(row.level) + " |";
        // A level not tried at a skill shows "– (0/0)" instead of a rate; 16 wins in 20 show as
        // "80 % ± 9 (16/20)".
        for (const SkillStats& s : row.bySkill)
            out += " " + (s.attempts ? RateText(s) : std::string("–")) + " (" +
                   std::to_string(s.wins) + "/" + std::to_string(s.attempts) + ") |";
        // Same order as the heading, with the army's power before the enemy's.
        out += " " + Fixed(row.run, 1) + " | " + Fixed(row.arena, 1) + " | " +
               Fixed(row.battle, 1) + " | " + Fixed(row.total, 1) + " | " +
               std::to_string(row.soldiersAtArena) + " | " + Short(row.armyPower) + " | " +
               Short(row.enemyPower) + " | " + Short(row.gold) + " | " + Short(row.price) + " |\n";
    }
    // A relative link, so the picture shows only when the plot is saved as balance.svg beside this
    // text.
    out += "\n![Win rate and level length by level](balance.svg)\n";
    return out;
}

}  // namespace legion::balance
