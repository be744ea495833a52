// Writing a level template as level-file text (format: see the top of level_data.h), for tools
// that make levels.
//
//     std::ofstream(folder / "level_12.json") << LevelToJson(level);
#pragma once

#include <string>

#include "game/data/level_data.h"

namespace legion {

// The template as level-file text: two-space indentation, a value that fits in 100 columns on
// one line. Stable: the same template always gives the same bytes, and ParseLevel reads it back
// to an equal template.
std::string LevelToJson(const LevelTemplate& level);

}  // namespace legion
