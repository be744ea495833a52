// `legion --lang NAME` as a player's shell runs it: the device language picks the game's
// language when the game offers it, English otherwise; confirming the first start's question
// stores it in the record.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/run_legion.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

struct LangCase {
    const char* lang;
    const char* stored;
};

class LangOption : public ::testing::TestWithParam<LangCase> {};

TEST_P(LangOption, StartsInTheOfferedLanguageOrEnglish) {
    const LangCase& c = GetParam();
    TempDir dir;
    const std::string script = (dir / "answer.jsonl").string();
    std::ofstream(script) << "{\"until\": {\"popup\": \"PopupLanguage\"}, \"timeout\": 30}\n"
                             "{\"wait\": 1}\n"
                             "{\"tap\": \"ConfirmBtn\"}\n"
                             "{\"wait\": 0.5}\n"
                             "{\"quit\": true}\n";

    LegionRun run = RunLegion({"--headless", "--data-dir", (dir / "data").string(), "--lang",
                               c.lang, "--script", script, "--events", "-"},
                              (dir / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Json save;
    for (const Json& e : run.Events())
        if (e["type"] == "save")
            save = e;
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["record"]["language"], c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, LangOption,
                         ::testing::Values(LangCase{"Thai", "English"},
                                           LangCase{"vi_VN.UTF-8", "Vietnamese"},
                                           LangCase{"Russian", "Russian"}),
                         [](const auto& info) {
                             return std::string(info.param.stored) + "_" +
                                    std::to_string(info.index);
                         });

}  // namespace
}  // namespace legion::test
