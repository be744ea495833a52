// The rules of the CSV readers, as a table: one text in, the rows a reader gives.
#include "game/localization/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace legion {
namespace {

// Pins down what the CSV readers make of awkward input. Each case in the table pairs one text with
// the rows expected from it, and a single parameterised body runs ReadStringData and compares the
// whole result. The plain tests after it cover what the other readers do differently: pointers and
// paths as input, the bar, key-value maps, and records with offsets into the text.
struct CsvCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::string text;
    std::vector<CsvRow> rows;  // what ReadStringData gives
};

class CsvRules : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvRules, ReadStringDataGivesTheRows) {
    const CsvCase& c = GetParam();

    std::vector<CsvRow> rows = CSVReader::ReadStringData(c.text);

    // Whole rows are compared, so a column that a short row never reaches must be absent: "1,Hi"
    // under three headings has no German key, while "1,,Hallo" has English with an empty text.
    EXPECT_EQ(rows, c.rows);
}

// In the byte order mark case the escape \xBF ends only because the i of "id" is no hex digit; a
// heading starting with a to f would be swallowed into it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRules,
    ::testing::Values(
        CsvCase{"QuotesAreStripped",
                "id,English\n\"1\",\"Hello\"",
                {{{"id", "1"}, {"English", "Hello"}}}},
        CsvCase{"DoubledQuotesInsideQuotes",
                "id,English\n1,\"Say \"\"hi\"\"\"",
                {{{"id", "1"}, {"English", "Say \"hi\""}}}},
        CsvCase{
            "CommaInsideQuotes", "id,English\n1,\"a, b\"", {{{"id", "1"}, {"English", "a, b"}}}},
        CsvCase{"LineBreakInsideQuotes",
                "id,English,German\n1,\"one\ntwo\",zwei\n2,x,y",
                {{{"id", "1"}, {"English", "one\ntwo"}, {"German", "zwei"}},
                 {{"id", "2"}, {"English", "x"}, {"German", "y"}}}},
        CsvCase{"EmptyFieldIsAnEmptyText",
                "id,English,German\n1,,Hallo",
                {{{"id", "1"}, {"English", ""}, {"German", "Hallo"}}}},
        CsvCase{"ByteOrderMarkIsDropped",
                "\xEF\xBB\xBFid,English\n1,Hi",
                {{{"id", "1"}, {"English", "Hi"}}}},
        CsvCase{"CarriageReturnLineFeed",
                "id,English\r\n1,Hi\r\n\r\n2,Yo\r\n",
                {{{"id", "1"}, {"English", "Hi"}}, {{"id", "2"}, {"English", "Yo"}}}},
        CsvCase{"ShortRowLacksTheLaterColumns",
                "id,English,German\n1,Hi",
                {{{"id", "1"}, {"English", "Hi"}}}},
        CsvCase{"FieldsPastTheHeaderAreDropped",
                "id,English\n1,Hi,extra,more",
                {{{"id", "1"}, {"English", "Hi"}}}},
        CsvCase{"BarIsASpace", "id,English\n1,a|b|", {{{"id", "1"}, {"English", "a b "}}}},
        CsvCase{"RowsWithAnEmptyFirstFieldAreSkipped",
                "id,English\n,-- main screen --\n\n1,Hi\n,\n",
                {{{"id", "1"}, {"English", "Hi"}}}},
        CsvCase{"OnlyAHeaderGivesNoRows", "id,English\n", {}},
        CsvCase{"EmptyTextGivesNoRows", "", {}},
        CsvCase{"UnclosedQuoteRunsToTheEnd",
                "id,English\n1,\"open, still\nopen",
                {{{"id", "1"}, {"English", "open, still\nopen"}}}},
        CsvCase{"StrayQuotesAtTheEdgesOfAPlainField",
                "id,English\n1,Hi\"\"",
                {{{"id", "1"}, {"English", "Hi"}}}},
        CsvCase{"TextAfterAClosingQuoteIsKept",
                "id,English\n1,\"Hi\" there",
                {{{"id", "1"}, {"English", "Hi there"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReaders, TheAssetReadersKeepTheBarAndTakeNoTextAsNoRows) {
    const std::string text = "id,English\n1,a|b";

    // The cast picks the string-pointer overload; the last check of this test takes the path
    // overload.
    EXPECT_TRUE(CSVReader::Read(static_cast<const std::string*>(nullptr)).empty());
    EXPECT_EQ(CSVReader::Read(&text), (std::vector<CsvRow>{{{"id", "1"}, {"English", "a|b"}}}));
    EXPECT_EQ(CSVReader::ReadStringDataType(text),
              (std::vector<CsvRow>{{{"id", "1"}, {"English", "a b"}}}));
    EXPECT_TRUE(CSVReader::Read(std::filesystem::path("/nonexistent/language.csv")).empty());
}

TEST(CsvReaders, KeyValueReadersMapTheFirstColumnToTheSecond) {
    // The later gold row wins, so 1|000 never shows in the map; silent has no second field and
    // maps to an empty text.
    const std::string text = "key,value\ngold,1|000\nsilent\ngold,2\n";

    auto map = CSVReader::ReadKeyValue(&text);
    // Here a semicolon ends a row just as a line break does, and the first row is still dropped as
    // the header.
    auto typed = CSVReader::ReadKeyValueType("key,value;a,1;b,2\nc,3");

    EXPECT_EQ(map,
              (std::map<std::string, std::string, std::less<>>{{"gold", "2"}, {"silent", ""}}));
    EXPECT_TRUE(CSVReader::ReadKeyValue(nullptr).empty());
    EXPECT_EQ(typed, (std::map<std::string, std::string, std::less<>>{
                         {"a", "1"}, {"b", "2"}, {"c", "3"}}));
}

TEST(CsvReaders, RecordsKnowWhereTheyStandInTheText) {
    const std::string text = "id,English\n1,\"a\nb\"\r\n2,c";

    std::vector<CsvRecord> records = CSVReader::Records(text);

    ASSERT_EQ(records.size(), 3u);
    // Offsets count bytes and end is one past the last: the header, record 0, fills 0 to 9, so
    // record 1 runs from 11 to 18 with its quotes and inner line break, and the \r\n after it
    // belongs to no record.
    EXPECT_EQ(text.substr(records[1].begin, records[1].end - records[1].begin), "1,\"a\nb\"");
    EXPECT_EQ(text.substr(records[2].begin, records[2].end - records[2].begin), "2,c");
}

}  // namespace
}  // namespace legion
