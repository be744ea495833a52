// Reading one level file (format: see the comment at the top of level_data.h); writing a
// template back to text is in level_writer.h.
//
//     auto level = LoadLevelFile(root / "assets/data/levels/level_3.json");
//     if (!level) LogError(level.error);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/level_data.h"

namespace legion {

// Parses one level file's text. `fileName` names the file in messages and, when it has the form
// level_<N>.json, N must equal the "level" field. Errors name the file, entry and field, e.g.
// "level_3.json: obstacles[4].traps[0]: no tnt or collapsing/elevated road with id \"tnt_2\"".
LoadResult<LevelTemplate> ParseLevel(std::string_view text, std::string_view fileName);
LoadResult<LevelTemplate> LoadLevelFile(const std::filesystem::path& file);

// The level number in a file name of the form level_<N>.json, or nothing.
std::optional<int> LevelNumberFromFileName(std::string_view fileName);

}  // namespace legion
