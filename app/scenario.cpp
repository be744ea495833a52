/*
 * Reads a scenario, one JSON step per line, and plays it back over repeated updates. Reading stops
 * at the first bad line and drops the steps before it, so a caller gets a whole script or an
 * error. Update works through the steps in order and acts on the game through the hooks, while
 * Observe collects what the game did. A mark into that collection decides which observations an
 * until step may match.
 */
#include "app/scenario.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace legion {

namespace {

// Reference-screen units; far beyond the screen is still a point, but it must fit a float.
constexpr double kMaxCoordinate = 1e6;

bool ReadPoint(const Json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return false;
    const double x = v[0].get<double>(), y = v[1].get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, would be refused
    // too.
    if (!(std::abs(x) <= kMaxCoordinate && std::abs(y) <= kMaxCoordinate))
        return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// One step from its JSON object, or an error without the location.
std::string ReadStep(const Json& j, ScenarioStep& s) {
    using K = ScenarioStep::Kind;
    if (!j.is_object() || j.empty())
        return "a step is one JSON object such as {\"wait\": 1}";
    const std::string key = j.begin().key();
    const Json& v = j.begin().value();
    if (key == "wait") {
        if (!v.is_number() || v.get<double>() < 0)
            return "wait: expected seconds >= 0";
        s.kind = K::Wait;
        s.seconds = v.get<double>();
    } else if (key == "tap") {
        if (!v.is_string() || v.get<std::string>().empty())
            return "tap: expected a button name";
        s.kind = K::Tap;
        s.name = v.get<std::string>();
    } else if (key == "drag") {
        s.kind = K::Drag;
        if (!v.is_object() || !v.contains("from") || !v.contains("to") ||
            !ReadPoint(v["from"], s.from) || !ReadPoint(v["to"], s.to))
            return "drag: expected {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}";
        // A drag without "seconds" takes 0.3 s. An explicit 0 is accepted: it presses in one
        // update, then moves and releases in the next.
        s.seconds = 0.3;
        if (auto seconds = v.find("seconds"); seconds != v.end()) {
            if (!seconds->is_number() || seconds->get<double>() < 0)
                return "drag: seconds must be a number >= 0";
            s.seconds = seconds->get<double>();
        }
    } else if (key == "until") {
        s.kind = K::Until;
        if (!v.is_object() || v.size() != 1)
            return "until: expected one of popup, scene, log, state";
        s.untilType = v.begin().key();
        if (s.untilType != "popup" && s.untilType != "scene" && s.untilType != "log" &&
            s.untilType != "state")
            return "until: expected one of popup, scene, log, state, got \"" + s.untilType + "\"";
        if (!v.begin().value().is_string())
            return "until." + s.untilType + ": expected a text";
        s.name = v.begin().value().get<std::string>();
        if (j.contains("timeout")) {
            if (!j["timeout"].is_number() || j["timeout"].get<double>() <= 0)
                return "timeout: expected seconds > 0";
            s.timeout = j["timeout"].get<double>();
        }
    } else if (key == "set_now") {
        if (!v.is_string())
            return "set_now: expected a date such as \"2026-12-30T09:00:00\"";
        s.kind = K::SetNow;
        s.name = v.get<std::string>();
    } else if (key == "pause") {
        if (!v.is_boolean())
            return "pause: expected true or false";
        s.kind = K::Pause;
        s.pause = v.get<bool>();
    } else if (key == "offline") {
        if (!v.is_boolean())
            return "offline: expected true or false";
        s.kind = K::Offline;
        s.offline = v.get<bool>();
    } else if (key == "quit") {
        s.kind = K::Quit;
    } else {
        return "unknown step \"" + key +
               "\" (wait, tap, drag, until, set_now, pause, offline, quit)";
    }
    // Only until may carry a second key, and that key must be timeout; {"wait": 1, "tap": "x"} is
    // refused.
    std::size_t allowed = key == "until" ? 2 : 1;
    if (j.size() > allowed || (key == "until" && j.size() == 2 && !j.contains("timeout")))
        return "unexpected field beside \"" + key + "\"";
    return {};
}

}  // namespace

ScenarioLoad ParseScenario(const std::string& text, const std::string& fileName) {
    ScenarioLoad out;
    std::istringstream in(text);
    std::string line;
    // Blank and # lines are counted as well, so the number in a message is the line's place in the
    // file, from 1.
    for (int number = 1; std::getline(in, line); ++number) {
        // With \r in the set, an empty line of a file with CRLF endings still counts as blank.
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        ScenarioStep step;
        step.line = number;
        step.text = line.substr(first);
        JsonResult j = ParseJson(line);
        std::string error = j ? ReadStep(j.value, step) : j.error;
        if (!error.empty()) {
            out.error = fileName + ":" + std::to_string(number) + ": " + Excerpt(error, 400);
            out.steps.clear();
            return out;
        }
        out.steps.push_back(std::move(step));
    }
    return out;
}

ScenarioLoad LoadScenario(const std::string& path) {
    std::error_code ec;
    // Both file queries take an error code, so a path that cannot be examined ends in a message,
    // not an exception.
    if (!std::filesystem::is_regular_file(path, ec))
        return {{},
                path + (std::filesystem::exists(path, ec)
                            ? ": not a scenario file (a folder or a device)"
                            : ": no such scenario file")};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {{}, path + ": cannot read the scenario file"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str(), path);
}

ScenarioRunner::ScenarioRunner(std::vector<ScenarioStep> steps, ScenarioHooks hooks)
    : steps_(std::move(steps)), hooks_(std::move(hooks)) {}

void ScenarioRunner::Observe(const std::string& type, const std::string& name) {
    // Entries are kept after they match, because observedMark_ is an index into this list;
    // removing old ones would mean moving the mark as well.
    observed_.emplace_back(type, name);
}

bool ScenarioRunner::Seen(const std::string& type, const std::string& name) const {
    for (std::size_t i = observedMark_; i < observed_.size(); ++i) {
        const auto& [t, n] = observed_[i];
        if (t != type)
            continue;
        // A log line matches on any part of its text, the other types only on the whole name:
        // "coin" finds the log line "got coin 5" but not the popup "coins".
        if (type == "log" ? n.find(name) != std::string::npos : n == name)
            return true;
    }
    return false;
}

void ScenarioRunner::Fail(const ScenarioStep& step, const std::string& why) {
    status_ = Status::Failed;
    // The step and the reason quote the scenario's own text: short excerpts, however long it is.
    failure_ = "scenario line " + std::to_string(step.line) + " (" + Excerpt(step.text) +
               "): " + Excerpt(why, 400);
}

// Expects a time that is never negative, since a negative stepStart_ means the step has not begun.
// Set_now, pause, offline and a satisfied until run straight on into the next step; a finished
// wait, tap or drag ends the call, so the game can react before the next step looks.
ScenarioRunner::Status ScenarioRunner::Update(double now) {
    using K = ScenarioStep::Kind;
    while (status_ == Status::Running && next_ < steps_.size()) {
        const ScenarioStep& s = steps_[next_];
        if (stepStart_ < 0) {
            stepStart_ = now;
            // Steps other than until move the mark to the present before they act. If 5 entries
            // exist when a tap starts, the mark is 5, and whatever the tap causes, from index 5
            // on, counts for an until right after it. A wait between the two moves the mark again,
            // and what came before that wait no longer counts.
            observedMark_ = s.kind == K::Until ? observedMark_ : observed_.size();
        }
        double elapsed = now - stepStart_;
        bool done = true;
        switch (s.kind) {
            case K::Wait:
                // The small margin absorbs rounding in the clock: a 1 s wait at 0.9999999999 s is
                // done now, not an update later.
                done = elapsed + 1e-9 >= s.seconds;
                break;
            case K::Tap:
                // The hook answers with the reason the tap failed; empty text means it worked.
                if (std::string why = hooks_.tap ? hooks_.tap(s.name) : "no pointer"; !why.empty())
                    Fail(s, why);
                break;
            case K::Drag: {
                float t =
                    s.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / s.seconds)) : 1.0f;
                Vector2 p = Vector2::Lerp(s.from, s.to, t);
                // Press and release fall in different updates, however short the drag. With 0.3 s
                // and updates at 0, 0.15 and 0.3 s, the pointer presses at the start, moves to the
                // midpoint, then moves to the end and releases.
                if (!dragDown_) {
                    hooks_.pointer(0, s.from);
                    dragDown_ = true;
                    done = false;
                } else if (t < 1.0f) {
                    hooks_.pointer(1, p);
                    done = false;
                } else {
                    hooks_.pointer(1, s.to);
                    hooks_.pointer(2, s.to);
                    dragDown_ = false;
                }
                break;
            }
            case K::Until:
                // The match is tried before the timeout, so an event that arrives just as time
                // runs out still counts.
                done = Seen(s.untilType, s.name);
                if (!done && elapsed >= s.timeout)
                    Fail(s, "no " + s.untilType + " \"" + s.name + "\" within " +
                                std::to_string(static_cast<int>(s.timeout)) + " s");
                break;
            case K::SetNow:
                if (std::string why = hooks_.setNow(s.name); !why.empty())
                    Fail(s, why);
                break;
            case K::Pause:
                hooks_.pause(s.pause);
                break;
            case K::Offline:
                hooks_.offline(s.offline);
                break;
            case K::Quit:
                status_ = Status::Quit;
                break;
        }
        // A failure or a quit leaves next_ where it is; later calls skip the loop and return the
        // same status.
        if (status_ != Status::Running)
            break;
        if (!done)
            return status_;
        // The next until step only counts what happens from here on.
        if (s.kind == K::Until)
            observedMark_ = observed_.size();
        ++next_;
        stepStart_ = -1;
        if (s.kind == K::Wait || s.kind == K::Drag || s.kind == K::Tap)
            return status_;
    }
    // An empty script finishes on the first call. When the last step is a wait, tap or drag, the
    // call that completes it still returns Running, and Finished comes with the next one.
    if (status_ == Status::Running && next_ >= steps_.size())
        status_ = Status::Finished;
    return status_;
}

}  // namespace legion
