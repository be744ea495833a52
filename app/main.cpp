/*
 * Turns the arguments into options, answers help and version requests itself, and otherwise
 * returns the game run's exit code; a command line that does not parse exits with 2.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/game_runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    legion::ParsedCommandLine parsed = legion::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "legion: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(legion::HelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts("legion " LEGION_VERSION);
        return 0;
    }
    return legion::RunGame(parsed.options);
}
