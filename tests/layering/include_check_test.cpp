/*
 * Checks the project's include layering, first on the real source tree and then on small made-up
 * rules. The tree tests parse the rules file and pass each source file's path and text to
 * IncludeRules::Check, which returns the includes that break the layers. The remaining tests feed
 * Check invented paths and texts, so they need no files on disk and pin down line numbers,
 * exceptions and wording. Both kinds use paths relative to the source root with forward slashes,
 * the form in which the rules name folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/layering/include_rules.h"

namespace legion::test {
namespace {

namespace fs = std::filesystem;

// The build supplies the root as a macro, so the test does not depend on the directory it is
// started from.
const fs::path kRoot = LEGION_SOURCE_DIR;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error, so callers have to notice missing content themselves.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

IncludeRules TreeRules() {
    return IncludeRules::Parse(ReadFile(LEGION_INCLUDE_RULES));
}

bool IsSource(const fs::path& p) {
    return p.extension() == ".h" || p.extension() == ".cpp";
}

TEST(IncludeCheck, EveryIncludeOfTheTreeGoesDownItsLayers) {
    const IncludeRules rules = TreeRules();
    // A missing or empty rules file parses to no folders. Stopping here gives one clear message
    // instead of a violation for nearly every project include.
    ASSERT_FALSE(rules.folders().empty()) << "no rules in " << LEGION_INCLUDE_RULES;
    int files = 0;
    // The tests folder is left out: the layers bind the code of the game, while tests may include
    // from anywhere.
    for (const char* top : {"engine", "sdk", "game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            if (!entry.is_regular_file() || !IsSource(entry.path()))
                continue;
            ++files;
            // With generic_string the separators are forward slashes on Windows too, as the rules
            // expect.
            const std::string file = fs::relative(entry.path(), kRoot).generic_string();
            auto exists = [](const std::string& path) { return fs::exists(kRoot / path); };
            // Failures are added without stopping, so one run lists the violations of the whole
            // tree.
            for (const IncludeViolation& v : rules.Check(file, ReadFile(entry.path()), exists))
                ADD_FAILURE() << v.Message();
        }
    // Guards against a scan that passes because it found next to nothing, for example after a
    // wrong root.
    EXPECT_GT(files, 100);
}

TEST(IncludeCheck, EveryGameFolderWithSourcesIsALibraryOfItsOwn) {
    const IncludeRules rules = TreeRules();
    for (const auto& entry : fs::directory_iterator(kRoot / "game")) {
        if (!entry.is_directory())
            continue;
        bool hasSources = false;
        // Looks at .cpp files directly in the folder, so a folder that holds only headers or
        // subfolders needs no library.
        for (const auto& file : fs::directory_iterator(entry.path()))
            hasSources = hasSources || file.path().extension() == ".cpp";
        const std::string folder = fs::relative(entry.path(), kRoot).generic_string();
        if (!hasSources)
            continue;
        // OwnerOf returns the longest matching rule folder. A folder without a rule of its own
        // yields an empty string or a parent, and either differs from the folder's name.
        EXPECT_EQ(rules.OwnerOf(folder), folder)
            << folder << " has sources but no library: add a CMakeLists.txt that calls "
            << "legion_game_module (game/CMakeLists.txt)";
    }
}

// The checker itself, on a small made-up tree.
struct CheckCase {
    const char* name;
    // Only its folder matters, to find the owner; the file need not exist.
    const char* file;
    const char* text;
    std::vector<std::string> expected;  // "line: included" of each violation

    // Lets GoogleTest print the case by name in failure messages instead of dumping its bytes.
    friend void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }
};

class Checker : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Checker, ReportsWhatBreaksTheLayers) {
    // Modes and defense may use the same lower folders but do not list each other, and
    // game/collection has no line at all; cases below rely on both.
    const IncludeRules rules = IncludeRules::Parse(
        "# comment\n"
        "game/data: legion_game_data: engine/math\n"
        "game/core: legion_game_core: game/data engine/math\n"
        "game/ui: legion_game_ui: game/core game/data engine/math\n"
        "game/modes: legion_game_modes: game/core game/data engine/math\n"
        "game/defense: legion_game_defense: game/core game/data engine/math\n"
        "engine/math: legion_engine_math: \n");
    // The one file that exists beside an including file, so "beside.h" counts as a file of
    // game/core while "stb_image.h" does not.
    auto exists = [](const std::string& path) { return path == "game/core/beside.h"; };

    std::vector<std::string> got;
    for (const IncludeViolation& v : rules.Check(GetParam().file, GetParam().text, exists))
        got.push_back(std::to_string(v.line) + ": " + v.included);

    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Checker,
    ::testing::Values(
        CheckCase{"DownwardAndOwnFolder",
                  "game/core/a.cpp",
                  "#include \"game/core/a.h\"\n#include \"game/data/b.h\"\n"
                  "#include \"engine/math/v.h\"\n#include <vector>\n#include \"beside.h\"\n",
                  {}},
        CheckCase{"UpwardWithItsLine",
                  "game/core/a.cpp",
                  "#include \"game/core/a.h\"\n\n#include \"game/ui/form.h\"\n",
                  {"3: game/ui/form.h"}},
        CheckCase{"SpacedDirective",
                  "game/core/a.cpp",
                  "  #  include \"game/ui/form.h\"\n",
                  {"1: game/ui/form.h"}},
        CheckCase{"SiblingModes",
                  "game/modes/m.cpp",
                  "#include \"game/defense/d.h\"\n",
                  {"1: game/defense/d.h"}},
        CheckCase{"TestsFromCode",
                  "game/ui/u.cpp",
                  "#include \"tests/support/x.h\"\n",
                  {"1: tests/support/x.h"}},
        CheckCase{"ThirdPartyQuoted", "game/core/a.cpp", "#include \"stb_image.h\"\n", {}},
        CheckCase{"FolderWithoutLibrary",
                  "game/collection/c.cpp",
                  "#include \"game/core/a.h\"\n",
                  {"1: game/core/a.h"}},
        CheckCase{"EngineIntoGame",
                  "engine/math/v.cpp",
                  "#include \"game/data/b.h\"\n",
                  {"1: game/data/b.h"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixes the wording in full, including how allowed folders are grouped: they come sorted, so
// engine/core precedes game/{core, data} although the rule lists the game folders first.
TEST(IncludeCheck, AViolationNamesFileLineAndRule) {
    const IncludeRules rules = IncludeRules::Parse(
        "game/run: legion_game_run: game/core game/data engine/core\n"
        "game/ui: legion_game_ui: game/run game/core\n");

    // The callback's answer does not matter here, as an include that starts with a project folder
    // is never looked up beside the file.
    auto found = rules.Check("game/run/player.cpp", "#include \"game/ui/form_main.h\"\n",
                             [](const std::string&) { return false; });

    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Message(),
              "game/run/player.cpp:1: #include \"game/ui/form_main.h\": game/run "
              "(legion_game_run) may include only its own folder and engine/core, "
              "game/{core, data}, not game/ui. "
              "Where a lower layer must reach a higher one, the lower one offers a small signal "
              "or interface that the higher one subscribes to (DESIGN.md, section 1)");
}

}  // namespace
}  // namespace legion::test
