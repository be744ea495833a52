/*
 * Checks how a JsonReader turns a parsed document into typed values plus a list of error messages.
 * A test parses a literal, wraps it in a root reader together with a file name, and walks down
 * through child readers made by Object, Array or iteration. Children report into the list of the
 * root they came from, so the checks look at the root alone. A failed read still returns a usable
 * value, which lets loading code read on and gather several mistakes in one run.
 */
#include "engine/platform/json_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace legion::test {
namespace {

using ::testing::ElementsAre;

// Only a label for the front of error messages: the tests pass it along with a document that is
// already parsed from a literal.
constexpr const char* kLevelFile = "assets/data/maps/map_3.json";

// A parse failure is recorded by EXPECT_TRUE without ending the test, so the caller goes on with
// whatever value the failed result holds.
Json Parse(const char* text) {
    JsonResult parsed = ParseJson(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed.value;
}

TEST(JsonReader, ReadsFieldsOfEveryKind) {
    const Json json = Parse(R"({"name": "Gate", "level": 3, "whole": 4.0, "speed": 2.5,
                                "big": 5000000000, "locked": true, "counts": [1, 2, 3],
                                "tags": ["a", "b"], "nothing": null})");
    JsonReader file(kLevelFile, json);

    EXPECT_EQ(file.Required<std::string>("name"), "Gate");
    EXPECT_EQ(file.Required<int>("level"), 3);
    // 4.0 is written as a fraction but has a whole value, so an int read accepts it; 2.5 is
    // refused in a later test.
    EXPECT_EQ(file.Required<int>("whole"), 4);
    EXPECT_FLOAT_EQ(file.Required<float>("speed"), 2.5f);
    EXPECT_DOUBLE_EQ(file.Required<double>("level"), 3.0);
    // 5000000000 is above 2147483647, the largest 32-bit int, so it needs the 64-bit read.
    EXPECT_EQ(file.Required<std::int64_t>("big"), 5000000000);
    EXPECT_TRUE(file.Required<bool>("locked"));
    EXPECT_THAT(file.Required<std::vector<int>>("counts"), ElementsAre(1, 2, 3));
    EXPECT_THAT(file.Required<std::vector<std::string>>("tags"), ElementsAre("a", "b"));
    EXPECT_EQ(file.Optional<int>("absent", 9), 9);
    // Optional treats null like an absent field, whereas Required reports null as a value of the
    // wrong kind.
    EXPECT_EQ(file.Optional<int>("nothing", 9), 9);
    EXPECT_EQ(file.Optional<int>("level", 9), 3);
    EXPECT_TRUE(file.Ok()) << file.ErrorText();
}

TEST(JsonReader, ErrorsNameTheFileThePathAndWhatWasExpected) {
    const Json json = Parse(R"({"roads": [{"waypoints": [[0, 0, 1]]}, {"waypoints": [[0, 0, 2]]},
                                         {"waypoints": ["x"]}, {"speed": 1}]})");
    JsonReader file(kLevelFile, json);

    // Roads 0 and 1 read without errors. Road 2 fails at its waypoint, and road 3 has no
    // waypoints, so its inner loop runs zero times after the missing field is noted.
    for (JsonReader road : file.Array("roads")) {
        for (JsonReader point : road.Array("waypoints"))
            point.As<std::vector<float>>();
    }

    // Errors stand in the order of the reads. A wrong value is named by its own path, a missing
    // field by the path of the object that lacks it.
    EXPECT_THAT(file.Errors(),
                ElementsAre("assets/data/maps/map_3.json: roads[2].waypoints[0]: expected an "
                            "array, found a string",
                            "assets/data/maps/map_3.json: roads[3]: missing field \"waypoints\""));
}

// A name or value from the file that holds a line break stays on the message's one line, so it
// cannot pass for a log line of its own.
TEST(JsonReader, ControlCharactersOfTheFileAreWrittenOutInTheMessage) {
    const Json json = Parse("{\"clips\": [{\"l\\ngth\": 1, \"t\\u0001b\": 2}]}");
    JsonReader file("soldier.json", json);

    for (JsonReader clip : file.Array("clips"))
        for (const auto& item : clip.Value()->items())
            clip.FailField(item.key(), "unknown field\nsoldier.json: forged");

    // Both the key and the message given to FailField are escaped: a line break becomes \n, and
    // the 0x01 byte becomes \x01.
    EXPECT_THAT(
        file.Errors(),
        ElementsAre("soldier.json: clips[0].l\\ngth: unknown field\\nsoldier.json: forged",
                    "soldier.json: clips[0].t\\x01b: unknown field\\nsoldier.json: forged"));
}

TEST(JsonReader, ReportsEachWrongValueOnceAndGoesOn) {
    struct Case {
        const char* json;
        const char* error;  // after "file: "
    };
    // The permitted range appears only when the value is a number that does not fit, such as 2.5
    // or 3000000000. Values of another kind get the shorter text. An error at the root has no path
    // before it.
    const Case cases[] = {
        {R"({"n": "3"})", "n: expected a whole number, found a string"},
        {R"({"n": 2.5})", "n: expected a whole number from -2147483648 to 2147483647, found 2.5"},
        {R"({"n": 3000000000})",
         "n: expected a whole number from -2147483648 to 2147483647, found 3000000000"},
        {R"({"n": null})", "n: expected a whole number, found null"},
        {R"({"n": [1, true]})", "n[1]: expected a whole number, found true"},
        {R"({})", "missing field \"n\""},
        {R"([1])", "expected an object, found an array"},
    };
    for (const Case& c : cases) {
        const Json json = Parse(c.json);
        JsonReader file("f.json", json);

        // The contains check has to come before json["n"], because indexing a const object with an
        // absent key is not allowed. Rows without an array under n, including the root array, take
        // the int read.
        auto read = [&] {
            if (json.is_object() && json.contains("n") && json["n"].is_array())
                file.Required<std::vector<int>>("n");
            else
                file.Required<int>("n");
        };

        read();
        read();  // the same mistake again is not reported twice

        EXPECT_THAT(file.Errors(), ElementsAre(std::string("f.json: ") + c.error)) << c.json;
    }
}

TEST(JsonReader, OptionalFieldsGiveTheFallbackButWrongKindsAreStillErrors) {
    const Json json = Parse(R"({"speed": "fast", "extras": null})");
    JsonReader file("f.json", json);

    // A value of the wrong kind yields the fallback and is recorded as well, while the null and
    // the absent field below are not errors.
    EXPECT_EQ(file.Optional<float>("speed", 1.5f), 1.5f);
    EXPECT_FALSE(file.OptionalArray("extras").IsPresent());
    EXPECT_FALSE(file.OptionalObject("absent").IsPresent());

    EXPECT_THAT(file.Errors(), ElementsAre("f.json: speed: expected a number, found a string"));
}

TEST(JsonReader, ReadsUnderAMissingNodeAddNoFurtherErrors) {
    const Json json = Parse(R"({"enemy": 5})");
    JsonReader file("f.json", json);

    // Arena is missing and enemy is a number, so each gives one error here. Reads through the two
    // resulting readers then return 0 or an empty array and stay silent, or one mistake would
    // flood the list.
    JsonReader arena = file.Object("arena");
    JsonReader enemy = file.Object("enemy");
    const int count = arena.Required<int>("count") + enemy.Required<int>("count");
    const size_t rows = arena.Array("rows").Size();

    EXPECT_EQ(count, 0);
    EXPECT_EQ(rows, 0u);
    EXPECT_THAT(file.Errors(),
                ElementsAre("f.json: missing field \"arena\"",
                            "f.json: enemy: expected an object, found the number 5"));
}

TEST(JsonReader, LoaderRulesAreReportedAtTheNode) {
    const Json json = Parse(R"({"gates": [{"value": -2}]})");
    JsonReader file("f.json", json);

    // The value -2 is a valid int, so the read succeeds; the lower bound is a rule of the caller,
    // which FailField reports with the reader's path in front.
    JsonReader gate = file.Array("gates")[0];
    if (gate.Required<int>("value") < 0)
        gate.FailField("value", "must be 0 or more");
    // The returned reader is not needed: indexing past the single element is what records the
    // error.
    file.Array("gates")[1];

    // ErrorText joins the messages with line breaks and puts none after the last.
    EXPECT_EQ(file.ErrorText(),
              "f.json: gates[0].value: must be 0 or more\n"
              "f.json: gates[1]: index out of range (the array has 1 elements)");
}

}  // namespace
}  // namespace legion::test
