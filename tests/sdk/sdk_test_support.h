// Small helpers shared by the SDK stand-in tests: reading the JSON lines a stand-in wrote, and
// stepping a stand-in frame by frame as the headless app does. (A scratch data folder is a
// TempDir.)
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "tests/support/temp_dir.h"

namespace legion::test {

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line of a JSON-lines file, parsed; a line that does not parse fails the calling test
// through an empty object with an "unparsed" field holding the text.
inline std::vector<Json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        JsonResult parsed = ParseJson(line);
        lines.push_back(parsed ? parsed.value : Json{{"unparsed", line}});
    }
    return lines;
}

// Runs `sdk.Update` at the headless frame rate for `seconds` of real time.
template <class Sdk>
void UpdateFor(Sdk& sdk, double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i)
        sdk.Update(1.0 / 60);
}

}  // namespace legion::test
