// The language tables: lookups, filling them from CSV, and the shipped table itself.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "game/localization/csv_reader.h"
#include "game/localization/language_data_config.h"
#include "game/localization/text_format.h"

namespace legion {
namespace {

// Checks the language table from three sides: lookups on a small config built by hand, ApplyCsv
// filling such a config and reporting errors, and the shipped asset files. The small config offers
// English and German with a body font each, no title font and no texts. Asking for a container or
// text that is not there adds it, which is how the tests both set up and read the table. The
// shipped tests load the real files, and one goes over the raw rows again to find repeated ids and
// mismatched slots.
LanguageDataConfig TwoLanguages() {
    LanguageDataConfig config;
    config.listLanguage = {SystemLanguage::English, SystemLanguage::German};
    config.GetLanguageContainer("English").font = {"DejaVuSans", false};
    config.GetLanguageContainer("German").font = {"DejaVuSans", false};
    return config;
}

TEST(LanguageData, ADeviceLanguageThatIsNotOfferedSelectsEnglish) {
    LanguageDataConfig config = TwoLanguages();

    EXPECT_EQ(config.GetLanguage(SystemLanguage::German), SystemLanguage::German);
    EXPECT_EQ(config.GetLanguage(SystemLanguage::Thai), SystemLanguage::English);
    EXPECT_EQ(config.GetLanguage(SystemLanguage::Unknown), SystemLanguage::English);
}

TEST(LanguageData, AMissingIdShowsEmptyAndAddsAnEmptyEntry) {
    LanguageDataConfig config = TwoLanguages();

    // A lookup is not a plain read: it inserts the missing entry and returns a reference into the
    // table.
    const std::string& text = config.GetTextData("German", 4242).textValue;

    EXPECT_EQ(text, "");
    EXPECT_EQ(config.GetLanguageContainer("German").textData.size(), 1u);
    EXPECT_EQ(config.GetLanguageContainer("German").textData.front().textId, 4242);
}

TEST(LanguageData, ALanguageWithoutATitleFontUsesItsBodyFontForTitles) {
    LanguageDataConfig config = TwoLanguages();
    // Only English gets a title font, so the German title lookup has to fall back.
    config.GetLanguageContainer("English").titleFont = LanguageFont{"DejaVuSans-Bold", true};

    EXPECT_EQ(config.GetTextFont("English", true).name, "DejaVuSans-Bold");
    EXPECT_EQ(config.GetTextFont("English", false).name, "DejaVuSans");
    EXPECT_EQ(config.GetTextFont("German", true).name, "DejaVuSans");
}

TEST(LanguageData, ACsvFillsTheOfferedLanguagesAndKeepsTextsItLeavesEmpty) {
    LanguageDataConfig config = TwoLanguages();
    // Seeds a text for the German cell that row 2 leaves empty, to tell keeping it from
    // overwriting it with nothing.
    config.GetTextData("German", 2).textValue = "alt";

    std::string error = config.ApplyCsv(
        "id,Klingon,English,German,notes\n1,Qapla',Hello,Hallo,greeting\n2,,Two,\n-1,x,Never,"
        "Nie\n");

    EXPECT_EQ(error, "");
    EXPECT_EQ(config.GetTextData("English", 1).textValue, "Hello");
    EXPECT_EQ(config.GetTextData("German", 1).textValue, "Hallo");
    EXPECT_EQ(config.GetTextData("German", 2).textValue, "alt");
    // The row with id -1 is passed over without an error, so its "Never" is not stored.
    EXPECT_EQ(config.GetTextData("English", -1).textValue, "");
    EXPECT_EQ(config.GetLanguageContainer("Klingon").textData.size(), 0u);
}

TEST(LanguageData, ABrokenCsvSaysWhatIsWrong) {
    struct Case {
        const char* csv;
        const char* error;
        const char* englishOfOne;  // what the table holds afterwards
    };
    // Header errors stop before any row is stored. A bad id stops at its own row: row 1 stays in
    // the table as "Hello", while row 3, which comes after it, is not stored.
    const Case cases[] = {
        {"English,German\n1,Hello\n", "sheet: no \"id\" column", ""},
        {"id,English\n1,Hello\n", "sheet: no \"German\" column", ""},
        {"id,English,German\n1,Hello,Hallo\nx2,Bad,Schlecht\n3,Late,Spät\n",
         "sheet: row \"x2\": id: not a whole number", "Hello"},
        {"", "sheet: empty, no header line", ""},
    };
    for (const Case& c : cases) {
        LanguageDataConfig config = TwoLanguages();

        // The second argument is the name the error line starts with.
        std::string error = config.ApplyCsv(c.csv, "sheet");

        EXPECT_EQ(error, c.error) << c.csv;
        EXPECT_EQ(config.GetTextData("English", 1).textValue, c.englishOfOne) << c.csv;
        EXPECT_EQ(config.GetTextData("English", 3).textValue, "") << c.csv;
    }
}

TEST(LanguageData, FormatTextFillsTheNumberedSlots) {
    EXPECT_EQ(FormatText("Level {0}", {"7"}), "Level 7");
    EXPECT_EQ(FormatText("{1} of {0}", {"a", "b"}), "b of a");
    // Slot 2 has no argument, x is no number and the last brace never closes, so all three stay as
    // written.
    EXPECT_EQ(FormatText("{0} and {2} {x} {", {"a"}), "a and {2} {x} {");
}

// ---- the shipped table -------------------------------------------------------------------------

const std::filesystem::path kAssets = std::filesystem::path(LEGION_SOURCE_DIR) / "assets";

TEST(ShippedLanguages, LoadWithoutErrorAndOfferEightLanguages) {
    LanguageDataConfig config;

    std::string error =
        LoadLanguageData(kAssets / "lang/languages.json", kAssets / "lang/language.csv", config);

    EXPECT_EQ(error, "");
    EXPECT_GE(config.listLanguage.size(), 8u);
    EXPECT_EQ(config.listLanguage.front(), SystemLanguage::English);
    EXPECT_EQ(config.GetTextData("Vietnamese", 55).textValue, "Tiếng Việt");
    EXPECT_EQ(config.GetTextFont("Russian", true).name, "DejaVuSans-Bold");
}

TEST(ShippedLanguages, EveryTextIsTranslatedOnceWithTheSameSlots) {
    LanguageDataConfig config;
    ASSERT_EQ(
        LoadLanguageData(kAssets / "lang/languages.json", kAssets / "lang/language.csv", config),
        "");
    std::ifstream in(kAssets / "lang/language.csv", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex slot(R"(\{\d+\})");
    // A multiset ignores order but counts repeats: "{1} of {0}" matches "{0}: {1}", while "{0}
    // {0}" does not match "{0}".
    auto slots = [&](const std::string& s) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), slot); it != std::sregex_iterator();
             ++it)
            found.insert(it->str());
        return found;
    };

    std::set<std::string> ids;
    for (const CsvRow& row : CSVReader::ReadStringData(text)) {
        const std::string& id = row.at("id");
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " appears twice";
        // The two arms differ in type, so this makes a new string whose life the reference
        // extends; it does not point into the row.
        const std::string& english = row.count("English") ? row.at("English") : "";
        for (SystemLanguage lang : config.listLanguage) {
            const std::string name = SystemLanguageName(lang);
            auto cell = row.find(name);
            // Has to be an ASSERT: the next check dereferences cell, which would otherwise be the
            // end iterator for a missing column.
            ASSERT_TRUE(cell != row.end() && !cell->second.empty())
                << "id " << id << " lacks " << name;
            EXPECT_EQ(slots(cell->second), slots(english)) << "id " << id << " in " << name;
        }
    }
    // Without this an empty table would pass, as the loop would have nothing to check.
    EXPECT_GT(ids.size(), 50u);
}

}  // namespace
}  // namespace legion
