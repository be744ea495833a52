// Writing the language table back after a fetch keeps the file's layout and changes only the
// cells whose texts changed.
#include "game/localization/language_table_writer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace legion {
namespace {

// Checks WriteLanguageTable, which takes the old CSV text and a filled config and gives the new
// text. Each test loads a table into a config, may change some texts in it, writes, and compares
// the result as a whole string. Where cells needed quoting or the layout was rebuilt, the written
// text is loaded again to show that the values survive the round trip.
LanguageDataConfig Loaded(const std::string& csv) {
    LanguageDataConfig config;
    config.listLanguage = {SystemLanguage::English, SystemLanguage::German};
    EXPECT_EQ(config.ApplyCsv(csv), "");
    return config;
}

TEST(LanguageTableWriter, TheShippedTableComesBackByteForByte) {
    const auto assets = std::filesystem::path(LEGION_SOURCE_DIR) / "assets";
    LanguageDataConfig config;
    ASSERT_EQ(
        LoadLanguageData(assets / "lang/languages.json", assets / "lang/language.csv", config), "");
    // Binary mode keeps the line endings as they are on disk, which a byte-for-byte comparison
    // depends on.
    std::ifstream in(assets / "lang/language.csv", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    EXPECT_EQ(WriteLanguageTable(text, config), text);
}

TEST(LanguageTableWriter, OnlyChangedCellsAreRewrittenAndNewIdsGoToAGroupAtTheEnd) {
    const std::string text =
        "id,English,notes,German\r\n"
        ",-- main screen --\r\n"
        "1,\"Play\",verb,Spielen\r\n"
        "2,Quit,,Ende\r\n"
        "\r\n"
        ",-- popups --\r\n"
        "3,\"a, b\",,\"c, d\"\r\n";
    LanguageDataConfig config = Loaded(text);
    // Holds a comma and quotes, so the cell must be quoted and its quotes doubled; unchanged cells
    // keep even needless quotes, as "Play" does.
    config.GetTextData("German", 2).textValue = "Beenden, \"sofort\"";
    // The spaces at the edges are written as bars, |Nine|, which the reader turns back into
    // spaces.
    config.GetTextData("English", 9).textValue = " Nine ";
    config.GetTextData("German", 9).textValue = "Neun";

    const std::string written = WriteLanguageTable(text, config);

    EXPECT_EQ(written,
              "id,English,notes,German\r\n"
              ",-- main screen --\r\n"
              "1,\"Play\",verb,Spielen\r\n"
              "2,Quit,,\"Beenden, \"\"sofort\"\"\"\r\n"
              "\r\n"
              ",-- popups --\r\n"
              "3,\"a, b\",,\"c, d\"\r\n"
              ",-- new from the sheet --\n"
              "9,|Nine|,,Neun\n"
              "\n");
    LanguageDataConfig reread = Loaded(written);
    EXPECT_EQ(reread.GetTextData("German", 2).textValue, "Beenden, \"sofort\"");
    EXPECT_EQ(reread.GetTextData("English", 9).textValue, " Nine ");
}

TEST(LanguageTableWriter, AnOfferedLanguageTheHeaderLacksGetsItsColumn) {
    LanguageDataConfig config;
    config.listLanguage = {SystemLanguage::English};
    // Loaded while only English is offered, because ApplyCsv rejects a header that lacks an
    // offered language; German joins afterwards.
    ASSERT_EQ(config.ApplyCsv("id,English\n1,One\n"), "");
    config.listLanguage.push_back(SystemLanguage::German);
    config.GetTextData("German", 1).textValue = "Eins";

    EXPECT_EQ(WriteLanguageTable("id,English\n1,One\n", config), "id,English,German\n1,One,Eins\n");
}

TEST(LanguageTableWriter, ATableWhoseLayoutCannotBeKeptComesBackFresh) {
    // A second "id" column: a short row reads its id from the first, a long one from the second.
    const std::string text = "id,English,id,German\n7,Seven\n8,Eight,9,Neun\n";
    LanguageDataConfig config = Loaded(text);

    const std::string written = WriteLanguageTable(text, config);

    // The row starting with 8 is stored under 9, its second id, so 8 is gone; row 7 has no German
    // text and gets an empty last cell.
    EXPECT_EQ(written, "id,English,German\n7,Seven,\n9,Eight,Neun\n");
    LanguageDataConfig reread = Loaded(written);
    EXPECT_EQ(reread.GetTextData("English", 9).textValue, "Eight");
    EXPECT_EQ(reread.GetTextData("English", 7).textValue, "Seven");
}

}  // namespace
}  // namespace legion
