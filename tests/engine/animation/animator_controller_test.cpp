// Authoring: controllers built in code and read from JSON, and the errors a
// broken file gives (each naming the file, the element and the field).
#include "engine/animation/animator_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/animation/animator_controller_json.h"
#include "tests/engine/animation/animation_fixture.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Checks how controllers are authored, from clips and states added in code to documents and files
// read as JSON. The faulty inputs are judged by the text of their errors, which must give the path
// of the element, such as states[1].clip. The JSON tests start from one small valid document and
// edit a copy, so the edit accounts for the fault reported. Paths are positions in that document's
// arrays, so its order and the expected messages have to change together.
TEST(AnimationClipTest, KeepsEventsInTimeOrderAndAuthoredOrderForEqualTimes) {
    AnimationClip clip("attack", 0.5f, false);
    clip.AddEvent(1.0f, "end");
    // 0.2 s of a 0.5 s clip is normalized 0.4, the same time as "sound" below. The tie has to be
    // kept in the order of adding, so "hit" stays first.
    clip.AddEventAtSeconds(0.2f, "hit");
    clip.AddEvent(0.4f, "sound");
    clip.AddEvent(0.0f, "start");

    std::vector<std::string> names;
    for (const AnimationEvent& e : clip.events())
        names.push_back(e.name);

    EXPECT_THAT(names, ::testing::ElementsAre("start", "hit", "sound", "end"));
    EXPECT_FLOAT_EQ(clip.events()[1].time, 0.4f);
}

// Finalize must gather the faults of the whole controller in one call and not stop at the first,
// so six separate mistakes are planted here and looked for in one string.
TEST(AnimatorControllerTest, FinalizeReportsEveryFaultOfACodeBuiltController) {
    AnimatorController c("broken");
    c.AddParameter(AnimatorParameter::Float("Speed"));
    c.AddClip(AnimationClip("idle", 0.0f, true));
    c.AddState({.name = "idle", .clip = "idle"});
    // Two faults in one state: neither the clip name nor the speed parameter matches anything
    // added above.
    c.AddState({.name = "run", .clip = "runn", .speedParameter = "Sped"});
    // An unknown source state is refused at once by the return value. Nothing is stored for it, so
    // it adds no line to the error that Finalize gives.
    EXPECT_FALSE(c.AddTransition("nowhere", {.to = "idle"}));
    // With neither a condition nor an exit time this transition would fire at once.
    c.AddTransition("idle", {.to = "run"});
    // The target is valid; the fault is the bool test on a float parameter, which is known only
    // once the condition is matched with the parameter's type.
    c.AddTransition("idle", {.to = "run", .conditions = {AnimatorCondition::Bool("Speed", true)}});
    // The exit time stands in for a condition here, so the one fault is that a transition from any
    // state may not have one.
    c.AddAnyStateTransition({.to = "idle", .hasExitTime = true});

    const std::string error = c.Finalize();

    EXPECT_FALSE(c.finalized());
    EXPECT_THAT(error, HasSubstr("clips[0].length: expected seconds of at least"));
    EXPECT_THAT(error, HasSubstr("states[1].clip: no clip named 'runn'"));
    EXPECT_THAT(error, HasSubstr("states[1].speedParameter: no float parameter named 'Sped'"));
    EXPECT_THAT(error, HasSubstr("states[0].transitions[0]: a transition needs a condition"));
    EXPECT_THAT(error, HasSubstr("states[0].transitions[1].conditions[0].mode: 'true' does not "
                                 "apply to the float parameter 'Speed'"));
    EXPECT_THAT(error, HasSubstr("anyStateTransitions[0].exitTime: a transition from any state"));
    // Six messages joined by line breaks give five breaks, with none at the end. The count also
    // catches a surplus message that the substring checks above would let through.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 5) << error;
}

// ---- JSON errors ----------------------------------------------------------------------------

// A small valid document that each case breaks in one place.
Json ValidDocument() {
    // The cases below reach into this document by index, for instance clips[1].events[0] for "hit"
    // and parameters[3] for "Kind", so moving an entry changes what they break. The text is parsed
    // anew on each call, which keeps one case's edit out of the next.
    return Json::parse(R"({
      "name": "unit",
      "parameters": [ { "name": "Go", "type": "trigger" },
                      { "name": "Speed", "type": "float", "default": 1 },
                      { "name": "Armed", "type": "bool" },
                      { "name": "Kind", "type": "int", "default": 2 } ],
      "clips": [ { "name": "idle", "length": 1, "loop": true },
                 { "name": "attack", "length": 0.5,
                   "events": [ { "name": "hit", "at": 0.4 }, { "name": "end", "seconds": 0.5 } ] } ],
      "states": [ { "name": "idle", "clip": "idle" },
                  { "name": "attack", "clip": "attack",
                    "transitions": [ { "to": "idle", "exitTime": 1, "duration": 0.1 } ] } ],
      "anyStateTransitions": [
          { "to": "attack", "conditions": [ { "parameter": "Go" },
                                            { "parameter": "Speed", "mode": "greater", "value": 0 } ] } ],
      "defaultState": "idle"
    })");
}

// Shows that the base document is sound. Without this, a fault in the document itself could pass
// for the one that a broken case plants.
TEST(AnimatorControllerJsonTest, ValidDocumentLoads) {
    AnimatorControllerLoad load = ParseAnimatorController(ValidDocument(), "unit.json");

    // Stops the test here on failure, since the next line dereferences the controller.
    ASSERT_TRUE(load) << load.error;
    const AnimatorController& c = *load.controller;
    EXPECT_EQ(c.name(), "unit");
    EXPECT_EQ(c.parameters()[3].defaultInt, 2);
    EXPECT_FLOAT_EQ(c.clips()[1].events()[1].time, 1.0f) << "0.5 s of a 0.5 s clip";
    // The document gives only "exitTime": 1; the presence of that field is what turns hasExitTime
    // on, as there is no separate flag in the JSON.
    const AnimatorTransition& exit = c.states()[1].transitions[0];
    EXPECT_TRUE(exit.hasExitTime);
    EXPECT_FLOAT_EQ(exit.duration, 0.1f);
    // The counterpart: no exit time in the document leaves the flag off, and the conditions keep
    // their written order, the trigger first and the comparison second.
    const AnimatorTransition& any = c.anyStateTransitions()[0];
    EXPECT_FALSE(any.hasExitTime);
    EXPECT_EQ(any.conditions[0].mode, AnimatorConditionMode::TriggerSet) << "implied for triggers";
    EXPECT_EQ(any.conditions[1].mode, AnimatorConditionMode::Greater);
}

// Each row makes one edit to the valid document and names the text that has to follow the file
// name in the error. A new rule of the loader is covered by adding a row; the loop below needs no
// change.
TEST(AnimatorControllerJsonTest, BrokenDocumentsNameTheFieldAtFault) {
    struct Case {
        const char* name;
        // Edits the document in place; it may also replace the whole root, as the first row does.
        std::function<void(Json&)> breakIt;
        const char* expected;  // part of the message, after "unit.json: "
    };
    // The path shows which level reports a fault. A missing field is reported on the element that
    // lacks it, as in "clips[0]: missing field", while a wrong value is reported on the field
    // itself, as in "clips[0].length: expected a number". Some faults depend on other entries: 0.6
    // s is too late for an event only because its clip lasts 0.5 s, and 'equals' is refused only
    // because "Speed" is a float.
    const Case cases[] = {
        {"root not an object", [](Json& j) { j = Json::array(); }, "expected an object"},
        {"states missing", [](Json& j) { j.erase("states"); }, "missing field \"states\""},
        {"states not an array", [](Json& j) { j["states"] = 3; },
         "states: expected an array, found the number 3"},
        {"misspelt field", [](Json& j) { j["clips"][0]["lenght"] = 1; },
         "clips[0].lenght: unknown field"},
        {"clip length missing", [](Json& j) { j["clips"][0].erase("length"); },
         "clips[0]: missing field \"length\""},
        {"clip length text", [](Json& j) { j["clips"][0]["length"] = "long"; },
         "clips[0].length: expected a number"},
        {"clip length zero", [](Json& j) { j["clips"][0]["length"] = 0; },
         "clips[0].length: expected seconds of at least"},
        {"event past the pass", [](Json& j) { j["clips"][1]["events"][0]["at"] = 1.5; },
         "clips[1].events[0].at: expected a normalized time from 0 to 1"},
        {"event seconds past the length",
         [](Json& j) { j["clips"][1]["events"][1]["seconds"] = 0.6; },
         "clips[1].events[1].seconds: expected seconds from 0 to the clip's length"},
        {"event with both times", [](Json& j) { j["clips"][1]["events"][0]["seconds"] = 0.1; },
         "clips[1].events[0]: give either \"at\" (normalized) or \"seconds\""},
        {"event with no time", [](Json& j) { j["clips"][1]["events"][0].erase("at"); },
         "clips[1].events[0]: missing field \"at\""},
        {"event without a name", [](Json& j) { j["clips"][1]["events"][0].erase("name"); },
         "clips[1].events[0]: missing field \"name\""},
        {"parameter of unknown type", [](Json& j) { j["parameters"][1]["type"] = "double"; },
         "parameters[1].type: expected \"float\", \"int\", \"bool\" or \"trigger\""},
        {"trigger with a default", [](Json& j) { j["parameters"][0]["default"] = true; },
         "parameters[0].default: a trigger has no default"},
        {"int default not whole", [](Json& j) { j["parameters"][3]["default"] = 2.5; },
         "parameters[3].default: expected a whole number"},
        {"duplicate parameter", [](Json& j) { j["parameters"][2]["name"] = "Go"; },
         "parameters[2].name: 'Go' is used twice"},
        {"duplicate state", [](Json& j) { j["states"][1]["name"] = "idle"; },
         "states[1].name: 'idle' is used twice"},
        {"state's clip unknown", [](Json& j) { j["states"][1]["clip"] = "atack"; },
         "states[1].clip: no clip named 'atack'"},
        {"negative state speed", [](Json& j) { j["states"][0]["speed"] = -1; },
         "states[0].speed: expected a multiplier of 0 or more"},
        {"speed parameter not a float", [](Json& j) { j["states"][0]["speedParameter"] = "Armed"; },
         "states[0].speedParameter: no float parameter named 'Armed'"},
        {"transition to nowhere", [](Json& j) { j["states"][1]["transitions"][0]["to"] = "idel"; },
         "states[1].transitions[0].to: no state named 'idel'"},
        {"negative crossfade", [](Json& j) { j["states"][1]["transitions"][0]["duration"] = -0.1; },
         "states[1].transitions[0].duration: expected seconds of 0 or more"},
        {"offset past the pass", [](Json& j) { j["states"][1]["transitions"][0]["offset"] = 2; },
         "states[1].transitions[0].offset: expected a normalized time from 0 to 1"},
        {"transition that would always fire",
         [](Json& j) { j["states"][1]["transitions"][0].erase("exitTime"); },
         "states[1].transitions[0]: a transition needs a condition or an exit time"},
        {"exit time on any state", [](Json& j) { j["anyStateTransitions"][0]["exitTime"] = 1; },
         "anyStateTransitions[0].exitTime: unknown field"},
        {"self flag on a state's transition",
         [](Json& j) { j["states"][1]["transitions"][0]["canTransitionToSelf"] = true; },
         "states[1].transitions[0].canTransitionToSelf: unknown field"},
        {"condition on an unknown parameter",
         [](Json& j) { j["anyStateTransitions"][0]["conditions"][0]["parameter"] = "Goo"; },
         "anyStateTransitions[0].conditions[0].parameter: no parameter named 'Goo'"},
        {"condition without a mode on a float",
         [](Json& j) { j["anyStateTransitions"][0]["conditions"][1].erase("mode"); },
         "anyStateTransitions[0].conditions[1]: missing field \"mode\""},
        {"unknown mode",
         [](Json& j) { j["anyStateTransitions"][0]["conditions"][1]["mode"] = "bigger"; },
         "anyStateTransitions[0].conditions[1].mode: expected \"set\""},
        {"mode not fitting the type",
         [](Json& j) { j["anyStateTransitions"][0]["conditions"][1]["mode"] = "equals"; },
         "anyStateTransitions[0].conditions[1].mode: 'equals' does not apply to the float "
         "parameter 'Speed'"},
        {"comparison without a value",
         [](Json& j) { j["anyStateTransitions"][0]["conditions"][1].erase("value"); },
         "anyStateTransitions[0].conditions[1]: missing field \"value\""},
        {"value on a trigger",
         [](Json& j) { j["anyStateTransitions"][0]["conditions"][0]["value"] = 1; },
         "anyStateTransitions[0].conditions[0].value: the mode \"set\" takes no value"},
        {"condition not an object",
         [](Json& j) { j["anyStateTransitions"][0]["conditions"][0] = "Go"; },
         "anyStateTransitions[0].conditions[0]: expected an object"},
        {"unknown default state", [](Json& j) { j["defaultState"] = "sleep"; },
         "defaultState: no state named 'sleep'"},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since the checks in the loop are shared by the
        // rows.
        SCOPED_TRACE(c.name);
        Json document = ValidDocument();
        c.breakIt(document);

        AnimatorControllerLoad load = ParseAnimatorController(document, "unit.json");

        EXPECT_FALSE(load);
        EXPECT_THAT(load.error, StartsWith("unit.json: "));
        // Joining the file name to the expected text pins the path to the start of a message.
        // "states: expected" could otherwise match in the middle of a longer path. The end is left
        // open, because messages may go on after the part given.
        EXPECT_THAT(load.error, HasSubstr(std::string("unit.json: ") + c.expected));
    }
}

// Three faults in separate sections of the document must come back from one load, so an author can
// mend a file in one go.
TEST(AnimatorControllerJsonTest, OneLoadReportsEveryFaultOnItsOwnLine) {
    Json document = ValidDocument();
    document["clips"][0]["length"] = -1;
    document["states"][1]["clip"] = "nope";
    document["defaultState"] = "nope";

    AnimatorControllerLoad load = ParseAnimatorController(document, "unit.json");

    EXPECT_THAT(load.error, HasSubstr("unit.json: clips[0].length"));
    // The leading line break proves that this message starts a line of its own and repeats the
    // file name, so a single line makes sense when read alone.
    EXPECT_THAT(load.error, HasSubstr("\nunit.json: states[1].clip"));
    EXPECT_THAT(load.error, HasSubstr("\nunit.json: defaultState"));
}

TEST(AnimatorControllerJsonTest, FileErrorsNameTheFile) {
    legion::test::TempDir dir;
    const auto broken = dir.path() / "broken.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded. The value missing after "length" is on the second line of the text,
    // which is where the parser has to place the error.
    std::ofstream(broken) << "{ \"clips\": [ { \"name\": \"a\", \n  \"length\": } ] }";

    // This file is not created, so the load fails at opening, whereas the other file opens and
    // fails at parsing. Both must come back as a failed load with a message.
    AnimatorControllerLoad missing = LoadAnimatorController(dir.path() / "absent.json");
    AnimatorControllerLoad unreadable = LoadAnimatorController(broken);

    EXPECT_FALSE(missing);
    EXPECT_THAT(missing.error, HasSubstr("absent.json"));
    EXPECT_FALSE(unreadable);
    // The position follows the full path as it was passed in, so a syntax error can be found
    // without an element path, which does not exist before the text is parsed.
    EXPECT_THAT(unreadable.error, StartsWith(broken.string() + ": line 2"));
}

}  // namespace
}  // namespace legion::test
