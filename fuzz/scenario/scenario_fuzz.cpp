// Feeds arbitrary bytes as a scenario file. A refused scenario names the file and the line; an
// accepted one plays to its end against hooks that always succeed, its clock moving on by large
// strides, with pointer positions that are numbers and a clock text the game's date parser reads.
#include <cmath>
#include <string>

#include "app/scenario.h"
#include "engine/platform/date_time.h"
#include "fuzz/support/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    const std::string file = "play.jsonl";
    ScenarioLoad load = ParseScenario(std::string(fuzz::Text(data, size)), file);
    if (!load.error.empty()) {
        Require(load.error.starts_with(file + ":"));
        return 0;
    }
    const std::size_t steps = load.steps.size();
    ScenarioHooks hooks;
    hooks.tap = [](const std::string&) { return std::string(); };
    hooks.pointer = [](int phase, Vector2 at) {
        Require(phase >= 0 && phase <= 2 && std::isfinite(at.x) && std::isfinite(at.y));
    };
    hooks.setNow = [](const std::string& iso) { return DateTime::Parse(iso).error; };
    hooks.pause = [](bool) {};
    ScenarioRunner runner(std::move(load.steps), std::move(hooks));
    // Two updates a step at least (a drag takes a down, moves and an up), each a day later.
    double now = 0;
    for (std::size_t i = 0; i < 4 * steps + 4; ++i, now += 86400)
        if (runner.Update(now) != ScenarioRunner::Status::Running)
            break;
    return 0;
}
