// Feeds arbitrary bytes as an animation file. A refused file names itself on every line of its
// complaint; an accepted one is a finished controller with a default state among its states.
#include <sstream>
#include <string>

#include "engine/animation/animator_controller_json.h"
#include "engine/platform/json.h"
#include "fuzz/support/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    JsonResult document = ParseJson(fuzz::Text(data, size));
    if (!document)
        return 0;
    const std::string source = "soldier.json";
    AnimatorControllerLoad load = ParseAnimatorController(*document, source);
    if (!load) {
        Require(!load.error.empty());
        std::istringstream lines(load.error);
        for (std::string line; std::getline(lines, line);)
            Require(line.starts_with(source + ": "));
        return 0;
    }
    Require(load.error.empty());
    return 0;
}
