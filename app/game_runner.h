// RunGame: sets up the platform, the environment and the world for the options given, runs the
// game until it is told to stop, and returns the process exit code.
#pragma once

#include "app/command_line.h"

namespace legion {

int RunGame(const CommandLine& options);

}  // namespace legion
