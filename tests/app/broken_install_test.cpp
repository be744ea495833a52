// Authored content that does not load is a broken install: the game says what is wrong (file,
// entry, field) and refuses to start, with exit code 4, instead of running unplayable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/platform/json.h"
#include "tests/app/run_legion.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

namespace fs = std::filesystem;

// One case: `edit` rewrites the whole text of `file` in place, and `mentions` must then turn up in
// what the game prints.
struct BrokenFile {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    const char* file;                        // under assets/
    std::function<void(std::string&)> edit;  // of the file's text
    const char* mentions;                    // part of the message
};

class BrokenInstall : public ::testing::TestWithParam<BrokenFile> {};

// Returns the bytes unchanged. A file that cannot be opened gives an empty string, not a failure.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Works on a full copy of the assets, so the edited file is the only thing that differs from the
// source tree, which stays untouched.
TEST_P(BrokenInstall, NamesTheProblemAndRefusesToStart) {
    const BrokenFile& c = GetParam();
    TempDir dir;
    const fs::path assets = dir / "assets";
    fs::copy(fs::path(LEGION_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    std::string text = Read(assets / c.file);
    c.edit(text);
    // The unnamed stream is closed at the end of this statement, so the edited text is written out
    // before the game starts.
    std::ofstream(assets / c.file, std::ios::binary | std::ios::trunc) << text;
    setenv("LEGION_ASSETS", assets.c_str(), 1);

    LegionRun run = RunLegion(
        {"--headless", "--data-dir", (dir / "data").string(), "--seconds", "30", "--events", "-"},
        (dir / "err.txt").string());

    // Cleared before the checks, so that later tests in this process do not inherit a folder that
    // is deleted with `dir`.
    unsetenv("LEGION_ASSETS");
    EXPECT_EQ(run.exitCode, 4) << run.errors;
    EXPECT_NE(run.errors.find(c.mentions), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("the game's files are broken"), std::string::npos) << run.errors;
}

// The cases break files in different ways: text that is not JSON, one wrong value in a level, and
// tables that parse but are empty.
INSTANTIATE_TEST_SUITE_P(
    EachTableTheGameNeeds, BrokenInstall,
    ::testing::Values(BrokenFile{"LevelNotJson", "data/levels/level_3.json",
                                 [](std::string& t) { t = "{ not json"; }, "level_3.json"},
                      BrokenFile{"EnemyLevelNotInTheCatalogue", "data/levels/level_2.json",
                                 [](std::string& t) {
                                     // Edited as parsed JSON, not as text, so the file still
                                     // parses and only the value is wrong. The index 0 set here is
                                     // the one the expected message names in
                                     // `arena.enemies[0].level`.
                                     Json doc = ParseJson(t).value;
                                     doc["arena"]["enemies"][0]["level"] = 99;
                                     t = ToJsonText(doc);
                                 },
                                 "level_2.json: arena.enemies[0].level: 99 is not a"},
                      BrokenFile{"SoldierTable", "data/soldiers.json",
                                 [](std::string& t) { t = "[]"; }, "soldiers.json"},
                      BrokenFile{"MissionTable", "data/missions.json",
                                 [](std::string& t) { t = "{}"; }, "missions.json"},
                      BrokenFile{"LevelRiseTable", "data/level_rise.json",
                                 [](std::string& t) { t = R"({"milestones": []})"; },
                                 "level_rise.json"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
