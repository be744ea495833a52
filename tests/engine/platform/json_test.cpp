/*
 * Checks parsing of JSON text and files and writing a value back as text. ParseJson and
 * ReadJsonFile report failure through a JsonResult, which tests as false and carries a message, so
 * the cases look at that message and its position. The refusals cover malformed text, NUL bytes
 * and nesting beyond a bound.
 */
#include "engine/platform/json.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

// Nested(2) gives "[[]]", so the argument equals the nesting depth.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(ParseJson, KeepsFieldsInTheOrderWritten) {
    const JsonResult parsed = ParseJson(R"( {"language":"", "isNew":true, "gold":200} )");

    ASSERT_TRUE(parsed) << parsed.error;
    // Sorted keys would put gold first, so this text only matches if the written order is kept.
    EXPECT_EQ(ToJsonText(*parsed), R"({"language":"","isNew":true,"gold":200})");
}

TEST(ParseJson, ReportsMalformedTextInsteadOfThrowing) {
    struct Case {
        const char* text;
        const char* start;  // how the message begins
    };
    // Lines and columns count from 1. Text that ends too early is reported one past its last
    // character: "tru" has three, hence column 4. The number 1e999 is well formed but too large
    // for a double, and its message carries no position.
    const Case cases[] = {
        {"", "line 1, column 1: "},
        {"{", "line 1, column 2: "},
        {"[1,]", "line 1, column 4: "},
        {"tru", "line 1, column 4: "},
        {"{\"a\":1}\n x", "line 2, column 2: "},
        {"\"\xff\"", "line 1, column 2: "},
        {"{\"a\" 1}", "line 1, column 6: "},
        {"1e999", "number overflow"},
    };
    for (const Case& c : cases) {
        JsonResult parsed;

        EXPECT_NO_THROW(parsed = ParseJson(c.text)) << c.text;

        EXPECT_FALSE(parsed) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(parsed.error.rfind(c.start, 0), 0u) << parsed.error;
        EXPECT_TRUE(parsed.value.is_null());
    }
}

TEST(ParseJson, RefusesANulByteWhereverItStands) {
    using namespace std::string_literals;
    struct Case {
        // A std::string made with the s suffix keeps the bytes after an embedded NUL; as a plain C
        // string the first row would end after "{}". Offsets count from 0, unlike columns.
        std::string text;
        std::size_t offset;
    };
    const Case cases[] = {
        {"{}\0garbage"s, 2},
        {"\0"s, 0},
        {"[1,\0 2]"s, 3},
        {"{\"a\":\"x\0y\"}"s, 7},  // raw inside a string too: it must be written \u0000
    };
    for (const Case& c : cases) {
        JsonResult parsed = ParseJson(c.text);

        EXPECT_FALSE(parsed);
        EXPECT_EQ(parsed.error,
                  "a NUL byte at offset " + std::to_string(c.offset) + " (not JSON text)");
    }
    JsonResult escaped = ParseJson(R"({"a":"x\u0000y"})");
    ASSERT_TRUE(escaped) << escaped.error;
    EXPECT_EQ(escaped.value["a"].get<std::string>(), std::string("x\0y", 3));
}

TEST(ParseJson, RefusesNestingBeyondTheBound) {
    EXPECT_TRUE(ParseJson(Nested(64)));
    // Object, array, object, array: four levels, so a bound of 4 accepts this text and the bound
    // of 3 below refuses it.
    EXPECT_TRUE(ParseJson(R"({"a":[{"b":[1]}]})", 4));

    const JsonResult deep = ParseJson(Nested(65));
    EXPECT_FALSE(deep);
    // The 65th opening bracket is the first one too deep, and its column is reported.
    EXPECT_EQ(deep.error, "line 1, column 65: nesting deeper than 64 levels");
    EXPECT_FALSE(ParseJson(R"({"a":[{"b":[1]}]})", 3));
    EXPECT_FALSE(ParseJson("\n  [[1]]", 1));
    // After the line break and two spaces the outer bracket is at column 3 and the inner one,
    // which breaks the bound, at column 4.
    EXPECT_EQ(ParseJson("\n  [[1]]", 1).error, "line 2, column 4: nesting deeper than 1 levels");
}

TEST(ParseJson, BracketsInsideStringsDoNotCountTowardsTheDepth) {
    EXPECT_TRUE(ParseJson(R"(["[[[[{{{{"])", 1));
    // The escaped quote does not end the first string, and the escaped backslash does not escape
    // the quote after it. Misreading either would make the brackets count.
    EXPECT_TRUE(ParseJson(R"(["\"[[[[", "\\", "]]]"])", 1));
}

TEST(ParseJson, SurvivesAMillionOpenBrackets) {
    // A parser that recursed once per bracket could run out of stack here, so returning at all is
    // part of the test.
    const JsonResult parsed = ParseJson(std::string(1'000'000, '['));

    EXPECT_FALSE(parsed);
}

TEST(ReadJsonFile, ErrorsNameTheFile) {
    legion::test::TempDir dir;
    const auto bad = dir / "spin.json";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before it is read.
    std::ofstream(bad) << "{\n  \"items\": [1, 2,]\n}";

    const JsonResult missing = ReadJsonFile(dir / "absent.json");
    const JsonResult broken = ReadJsonFile(bad);

    EXPECT_EQ(missing.error.rfind((dir / "absent.json").string() + ": ", 0), 0u) << missing.error;
    EXPECT_EQ(broken.error.rfind(bad.string() + ": line 2, column", 0), 0u) << broken.error;
}

TEST(ToJsonText, WritesInvalidUtf8WithoutThrowing) {
    // The byte 0xff cannot occur in UTF-8. The output has to be parseable again, but the test
    // leaves open what replaces the byte.
    Json value = {{"name", std::string("bad \xff byte")}};

    std::string text;
    EXPECT_NO_THROW(text = ToJsonText(value));

    EXPECT_TRUE(ParseJson(text)) << text;
}

}  // namespace
}  // namespace legion::test
