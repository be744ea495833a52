/*
 * Checks the scenario reader and the runner that plays its steps, without starting the game. Text
 * goes through ParseScenario, which gives either steps or an error naming the file and line. The
 * steps then go to a ScenarioRunner, which the tests drive by hand with chosen times through
 * Update. A Recorder stands in for the game: it supplies the hooks the runner calls and keeps what
 * was called, in order.
 */
#include "app/scenario.h"

#include <gtest/gtest.h>

namespace legion::test {
namespace {

struct BrokenStep {
    // The faulty step as written in the scenario, and below it a fragment that the error must
    // contain.
    const char* line;
    const char* message;
};

class ScenarioParsing : public ::testing::TestWithParam<BrokenStep> {};

TEST_P(ScenarioParsing, NamesTheLineAndTheProblem) {
    std::string text = std::string("{\"wait\": 1}\n\n") + GetParam().line + "\n";

    ScenarioLoad load = ParseScenario(text, "play.jsonl");

    // One broken line voids the whole scenario: the valid wait before it is not kept either.
    EXPECT_TRUE(load.steps.empty());
    // rfind with position 0 matches only at the start, so the error must begin with this prefix.
    EXPECT_EQ(load.error.rfind("play.jsonl:3: ", 0), 0u) << load.error;
    EXPECT_NE(load.error.find(GetParam().message), std::string::npos) << load.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioParsing,
    ::testing::Values(
        BrokenStep{"{\"wait\": -1}", "wait: expected seconds >= 0"},
        BrokenStep{"{\"tap\": 3}", "tap: expected a button name"},
        BrokenStep{"{\"drag\": {\"from\": [1]}}", "drag: expected"},
        BrokenStep{"{\"drag\": {\"from\": [5, 5], \"to\": [3, 5], \"seconds\": \"\"}}",
                   "drag: seconds must be a number"},
        BrokenStep{"{\"drag\": {\"from\": [1e300, 5], \"to\": [3, 5]}}", "drag: expected"},
        BrokenStep{"{\"until\": {\"dialog\": \"x\"}}", "until: expected one of"},
        BrokenStep{"{\"until\": {\"popup\": \"x\"}, \"timeout\": 0}", "timeout"},
        BrokenStep{"{\"offline\": 1}", "offline: expected true or false"},
        BrokenStep{"{\"jump\": true}", "unknown step \"jump\""},
        BrokenStep{"{\"wait\": 1, \"tap\": \"x\"}", "unexpected field"},
        BrokenStep{"not json", "line 1"}));

struct Recorder {
    std::vector<std::string> calls;
    // The hooks capture this, so the recorder must outlive the runner and stay where it is. A
    // returned empty string means success; the tap hook refuses the name "Hidden" with a reason.
    ScenarioHooks Hooks() {
        return {[this](const std::string& n) {
                    calls.push_back("tap " + n);
                    return n == "Hidden" ? std::string("not visible") : std::string();
                },
                [this](int phase, Vector2 p) {
                    calls.push_back("pointer " + std::to_string(phase) + " " +
                                    std::to_string(static_cast<int>(p.x)));
                },
                [this](const std::string& iso) {
                    calls.push_back("now " + iso);
                    return std::string();
                },
                [this](bool paused) { calls.push_back(paused ? "pause" : "resume"); },
                [this](bool offline) { calls.push_back(offline ? "offline" : "online"); }};
    }
};

TEST(ScenarioRunning, StepsRunInOrderAtTheirTimes) {
    Recorder rec;
    ScenarioLoad load = ParseScenario(
        "{\"wait\": 0.5}\n{\"tap\": \"Btn_Start\"}\n{\"until\": {\"popup\": \"PopupLose\"}}\n"
        "{\"drag\": {\"from\": [100, 0], \"to\": [300, 0], \"seconds\": 0.2}}\n{\"pause\": true}\n"
        "{\"offline\": true}\n{\"quit\": true}\n",
        "s");
    ScenarioRunner runner(load.steps, rec.Hooks());

    double t = 0;
    // Time moves on before each update, so the first frame is at 1/60 s.
    auto frame = [&] { return runner.Update(t += 1.0 / 60.0); };
    // 29 frames reach about 0.48 s, short of the 0.5 s wait; four more reach 0.55 s, past it. The
    // tap then runs once and the until step holds the rest back.
    for (int i = 0; i < 29; ++i)
        frame();
    EXPECT_TRUE(rec.calls.empty());
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"tap Btn_Start"}));
    // Reports the popup the until step waits for. The 30 frames allowed after it, half a second,
    // leave room for the 0.2 s drag.
    runner.Observe("popup", "PopupLose");
    ScenarioRunner::Status status = ScenarioRunner::Status::Running;
    for (int i = 0; i < 30 && status == ScenarioRunner::Status::Running; ++i)
        status = frame();

    EXPECT_EQ(status, ScenarioRunner::Status::Quit);
    // The number of moves in the drag depends on the frames, so the later calls are counted from
    // the end. Quit calls no hook and shows only in the status.
    EXPECT_EQ(rec.calls[1], "pointer 0 100");
    EXPECT_EQ(rec.calls[rec.calls.size() - 4], "pointer 1 300");
    EXPECT_EQ(rec.calls[rec.calls.size() - 3], "pointer 2 300");
    EXPECT_EQ(rec.calls[rec.calls.size() - 2], "pause");
    EXPECT_EQ(rec.calls.back(), "offline");
}

// A huge step is quoted in short: the message names the line and the step's start and length.
TEST(ScenarioRunning, AHugeStepIsQuotedShortInItsErrors) {
    Recorder rec;
    // Spaces before the closing brace keep the step valid, so this one fails only when run, while
    // the unquoted run of H fails in parsing. Both kinds of message must stay short.
    const std::string padding(10 * 1024 * 1024, ' ');
    ScenarioRunner hidden(ParseScenario("{\"tap\": \"Hidden\"" + padding + "}", "s").steps,
                          rec.Hooks());
    ScenarioLoad broken = ParseScenario("{\"tap\": " + std::string(1 << 20, 'H') + "}", "s");

    EXPECT_EQ(hidden.Update(0.1), ScenarioRunner::Status::Failed);
    EXPECT_LT(hidden.failure().size(), 1200u);
    EXPECT_NE(hidden.failure().find("bytes)): not visible"), std::string::npos) << hidden.failure();
    EXPECT_NE(broken.error, "");
    EXPECT_LT(broken.error.size(), 1200u);
}

TEST(ScenarioRunning, AStepThatCannotBeDoneFailsNamingIt) {
    Recorder rec;
    // The parsed load is a temporary that is gone after this statement, so the runner has to hold
    // its own steps.
    ScenarioRunner tap(ParseScenario("{\"tap\": \"Hidden\"}", "s").steps, rec.Hooks());
    ScenarioRunner wait(
        ParseScenario("{\"until\": {\"scene\": \"Main\"}, \"timeout\": 1}", "s").steps,
        rec.Hooks());

    EXPECT_EQ(tap.Update(0.1), ScenarioRunner::Status::Failed);
    EXPECT_EQ(tap.failure(), "scenario line 1 ({\"tap\": \"Hidden\"}): not visible");
    // The first update enters the until step at time 0; the next, at 1.5 s, is past its 1 s
    // timeout with no scene observed.
    wait.Update(0.0);
    EXPECT_EQ(wait.Update(1.5), ScenarioRunner::Status::Failed);
    EXPECT_NE(wait.failure().find("no scene \"Main\" within 1 s"), std::string::npos);
}

}  // namespace
}  // namespace legion::test
