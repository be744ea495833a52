// balance [--legion PATH] [--out DIR] [--work DIR] [--jobs N] [--seeds N] [--casual-seeds N]
//         [--levels N] [--skills A,B,...]
// balance --tune FIRST-LAST [--legion PATH] [--generator PATH] [--assets DIR]
//         [--difficulty FILE] [--work DIR] [--jobs N] [--casual-seeds N]
//
// The play-balance report: the bot plays levels 1..N (default 30) at each skill (default 0.3,
// 0.6 and 1.0), on seeds 1..64 at the casual skill 0.6 (the one the curve is judged at, so that
// a level's rate has a small error) and 1..8 at the others, every run from a fresh data folder
// under the work folder, N runs at once (default 6). Writes table.md and balance.svg into the
// output folder (default docs/balance), prints the table and exits 1 when a target is missed or
// a run failed, 2 on a usage error. scripts/balance builds what it needs and runs it.
//
// With --tune it instead tunes the difficulty steps of levels FIRST..LAST at the casual skill
// (balance_tune.h) and rewrites the generator's difficulty file and the level files.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/balance/balance_report.h"
#include "tools/balance/balance_tune.h"

namespace {

using namespace legion::balance;
namespace fs = std::filesystem;

bool ParseInt(const std::string& text, int& out, int lo, int hi) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

bool ParseSkills(const std::string& text, std::vector<double>& out) {
    out.clear();
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        double v = -1;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
        if (ec != std::errc() || end != item.data() + item.size() || !(v >= 0 && v <= 1))
            return false;
        out.push_back(v);
    }
    return !out.empty();
}

bool Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    RunPlan plan;
    plan.legion = "build/release/app/legion";
    plan.work = fs::temp_directory_path() / "legion-balance";
    fs::path outDir = "docs/balance";
    plan.jobs = 6;
    std::vector<double> skills = {0.3, 0.6, 1.0};
    int seeds = 8, casualSeeds = 64;
    TunePlan tune;
    tune.generator = "build/release/tools/level_generator/level_generator";
    tune.assets = "assets";
    tune.difficulty = "tools/level_generator/difficulty.json";
    bool tuning = false;
    const std::string usage =
        "usage: balance [--legion PATH] [--out DIR] [--work DIR] [--jobs N] [--seeds N] "
        "[--casual-seeds N] [--levels N] [--skills A,B,...]\n"
        "       balance --tune FIRST-LAST [--legion PATH] [--generator PATH] [--assets DIR] "
        "[--difficulty FILE] [--work DIR] [--jobs N] [--casual-seeds N]\n";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << usage;
            return 0;
        }
        if (i + 1 >= argc) {
            std::cerr << "balance: " << arg << " needs a value\n" << usage;
            return 2;
        }
        const std::string v = argv[++i];
        bool ok = true;
        if (arg == "--legion")
            plan.legion = v;
        else if (arg == "--out")
            outDir = v;
        else if (arg == "--work")
            plan.work = v;
        else if (arg == "--jobs")
            ok = ParseInt(v, plan.jobs, 1, 64);
        else if (arg == "--seeds")
            ok = ParseInt(v, seeds, 1, 1000);
        else if (arg == "--casual-seeds")
            ok = ParseInt(v, casualSeeds, 1, 1000);
        else if (arg == "--generator")
            tune.generator = v;
        else if (arg == "--assets")
            tune.assets = v;
        else if (arg == "--difficulty")
            tune.difficulty = v;
        else if (arg == "--tune") {
            const std::size_t dash = v.find('-');
            tuning = true;
            ok = dash != std::string::npos && ParseInt(v.substr(0, dash), tune.first, 1, 1000) &&
                 ParseInt(v.substr(dash + 1), tune.last, tune.first, 1000);
        } else if (arg == "--levels")
            ok = ParseInt(v, plan.lastLevel, 1, 1000);
        else if (arg == "--skills")
            ok = ParseSkills(v, skills);
        else {
            std::cerr << "balance: unknown option " << arg << "\n" << usage;
            return 2;
        }
        if (!ok) {
            std::cerr << "balance: " << arg << " does not take '" << v << "'\n" << usage;
            return 2;
        }
    }
    std::error_code ec;
    if (!fs::is_regular_file(plan.legion, ec)) {
        std::cerr << "balance: no program at " << plan.legion.string()
                  << " (build it first, or name it with --legion)\n";
        return 2;
    }
    if (tuning) {
        tune.legion = plan.legion;
        tune.work = plan.work / "tune";
        tune.jobs = plan.jobs;
        tune.seeds = casualSeeds;
        tune.skill = Targets{}.casual;
        if (!fs::is_regular_file(tune.generator, ec) || !fs::is_directory(tune.assets, ec)) {
            std::cerr << "balance: --tune needs the generator (" << tune.generator.string()
                      << ") and the assets folder (" << tune.assets.string() << ")\n";
            return 2;
        }
        return Tune(tune);
    }
    // A level lost again and again must not hold a run up for ever: a few tries per level.
    plan.maxAttempts = std::max(plan.maxAttempts, 3 * plan.lastLevel);

    std::vector<RunKey> keys;
    for (double s : skills)
        for (int seed = 1; seed <= (s == Targets{}.casual ? casualSeeds : seeds); ++seed)
            keys.push_back({s, seed});
    // The slow runs first (the casual ones lose and replay more), so the last batch is short.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const RunKey& a, const RunKey& b) { return a.skill < b.skill; });
    const std::vector<RunResult> runs = PlayAll(plan, keys);

    Targets targets;
    if (std::find(skills.begin(), skills.end(), targets.casual) == skills.end())
        targets.casual = skills.front();
    const Report report = Summarize(runs, targets, plan.lastLevel);
    const std::string table = Markdown(report);
    fs::create_directories(outDir, ec);
    if (!Write(outDir / "table.md", table) || !Write(outDir / "balance.svg", Svg(report))) {
        std::cerr << "balance: cannot write into " << outDir.string() << "\n";
        return 1;
    }
    std::cout << table << "\nwritten: " << (outDir / "table.md").string() << ", "
              << (outDir / "balance.svg").string() << "\n";
    const bool allMet = std::all_of(report.checks.begin(), report.checks.end(),
                                    [](const Check& c) { return c.met; });
    return allMet && report.runErrors.empty() ? 0 : 1;
}
