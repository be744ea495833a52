/*
 * Turns a JSON document into a finalized AnimatorController, or into a text listing what is wrong
 * with it. Parameters are read first, then clips, then states and any-state transitions, because
 * reading a condition looks up its parameter's type in the controller built so far. The helpers
 * report through readers derived from one root reader and usually carry on after a fault, so a
 * single load can show many. Finalize runs only when the root reader holds no error, and the
 * controller is handed out only if Finalize finds nothing either.
 */
#include "engine/animation/animator_controller_json.h"

#include <initializer_list>
#include <string_view>

#include "engine/platform/json_reader.h"

namespace legion {

namespace {

// Records every field of the object `r` that is not in `allowed`.
void CheckFields(const JsonReader& r, std::initializer_list<std::string_view> allowed) {
    const Json* node = r.Value();
    // A value that is missing or not an object is passed over silently here; reporting that is
    // left to the caller, usually through ExpectObject.
    if (!node || !node->is_object())
        return;
    for (auto it = node->begin(); it != node->end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed)
            known = known || it.key() == a;
        if (known)
            continue;
        // The list of accepted names is built only for a field that failed, for example "name,
        // type, default" for a parameter.
        std::string list;
        for (std::string_view a : allowed) {
            if (!list.empty())
                list += ", ";
            list += a;
        }
        r.FailField(it.key(), "unknown field; expected one of " + list);
    }
}

// Records an error unless `r` is an object (arrays of objects, where an element is a number).
bool ExpectObject(const JsonReader& r) {
    // An absent value returns false without a message. This test must also come first, since the
    // next one dereferences Value().
    if (!r.IsPresent())
        return false;
    if (r.Value()->is_object())
        return true;
    r.Fail("expected an object");
    return false;
}

// Leaves `out` untouched when it returns false, and the caller then drops the parameter.
bool ParseType(const JsonReader& p, AnimatorParameterType& out) {
    const std::string type = p.Required<std::string>("type");
    if (type == "float")
        out = AnimatorParameterType::Float;
    else if (type == "int")
        out = AnimatorParameterType::Int;
    else if (type == "bool")
        out = AnimatorParameterType::Bool;
    else if (type == "trigger")
        out = AnimatorParameterType::Trigger;
    else {
        // Only text that is not one of the four words gets this message; a missing or non-string
        // "type" is left to Required above, so it is not reported twice. Has must be tested before
        // at() looks the key up.
        if (p.Has("type") && p.Value()->at("type").is_string())
            p.FailField("type", "expected \"float\", \"int\", \"bool\" or \"trigger\", found \"" +
                                    type + "\"");
        return false;
    }
    return true;
}

// Must run before any transition is parsed: ParseTransition uses the types stored here to decide
// whether "mode" may be left out and how "value" is read.
void ParseParameters(const JsonReader& root, AnimatorController& c) {
    for (JsonReader p : root.OptionalArray("parameters")) {
        if (!ExpectObject(p))
            continue;
        CheckFields(p, {"name", "type", "default"});
        AnimatorParameter param{p.Required<std::string>("name")};
        if (!ParseType(p, param.type))
            continue;
        switch (param.type) {
            case AnimatorParameterType::Float:
                param.defaultFloat = p.Optional<float>("default", 0.0f);
                break;
            case AnimatorParameterType::Int:
                param.defaultInt = p.Optional<int>("default", 0);
                break;
            case AnimatorParameterType::Bool:
                param.defaultBool = p.Optional<bool>("default", false);
                break;
            case AnimatorParameterType::Trigger:
                // The fault is recorded but the trigger is still added, so conditions that name it
                // can still be checked against its real type.
                if (p.Has("default"))
                    p.FailField("default", "a trigger has no default: it always starts unset");
                break;
        }
        c.AddParameter(std::move(param));
    }
}

void ParseClips(const JsonReader& root, AnimatorController& c) {
    for (JsonReader clip : root.Array("clips")) {
        if (!ExpectObject(clip))
            continue;
        CheckFields(clip, {"name", "length", "loop", "events"});
        // Read before the events because it is the upper bound for those given in "seconds".
        const float length = clip.Required<float>("length");
        AnimationClip made(clip.Required<std::string>("name"), length,
                           clip.Optional<bool>("loop", false));
        for (JsonReader e : clip.OptionalArray("events")) {
            if (!ExpectObject(e))
                continue;
            CheckFields(e, {"name", "at", "seconds"});
            std::string name = e.Required<std::string>("name");
            const bool at = e.Has("at"), seconds = e.Has("seconds");
            // Equal flags mean both fields are present or neither is, and `at` alone then tells
            // which message fits.
            if (at == seconds) {
                e.Fail(at ? "give either \"at\" (normalized) or \"seconds\", not both"
                          : "missing field \"at\" (normalized time 0 to 1) or \"seconds\"");
                continue;
            }
            if (at) {
                const float t = e.Required<float>("at");
                // Written as a negated range test so that NaN, for which every comparison is
                // false, is rejected as well.
                if (!(t >= 0.0f && t <= 1.0f)) {
                    e.FailField(
                        "at", "expected a normalized time from 0 to 1, found " + std::to_string(t));
                    continue;
                }
                made.AddEvent(t, std::move(name));
            } else {
                const float s = e.Required<float>("seconds");
                // Both ends are allowed: in a clip of length 0.6, an event at 0 or at 0.6 passes
                // and one at 0.7 is reported and skipped.
                if (!(s >= 0.0f && s <= length)) {
                    e.FailField("seconds", "expected seconds from 0 to the clip's length (" +
                                               std::to_string(length) + "), found " +
                                               std::to_string(s));
                    continue;
                }
                made.AddEventAtSeconds(s, std::move(name));
            }
        }
        c.AddClip(std::move(made));
    }
}

// The match is exact and case-sensitive, so "Greater" is refused. `out` is written only on a
// match.
bool ParseMode(const JsonReader& cond, const std::string& text, AnimatorConditionMode& out) {
    static constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
        {"set", AnimatorConditionMode::TriggerSet},   {"true", AnimatorConditionMode::IsTrue},
        {"false", AnimatorConditionMode::IsFalse},    {"greater", AnimatorConditionMode::Greater},
        {"less", AnimatorConditionMode::Less},        {"equals", AnimatorConditionMode::Equals},
        {"notEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, mode] : kModes)
        if (text == name) {
            out = mode;
            return true;
        }
    cond.FailField("mode",
                   "expected \"set\", \"true\", \"false\", \"greater\", \"less\", "
                   "\"equals\" or \"notEqual\", found \"" +
                       text + "\"");
    return false;
}

// Returns false only when `t` is no object. Faults inside it go to the reader while the rest of
// the transition is still read, so a true result does not mean it was free of errors; the Ok()
// check in ParseAnimatorController settles that.
bool ParseTransition(const JsonReader& t, const AnimatorController& c, bool anyState,
                     AnimatorTransition& out) {
    if (!ExpectObject(t))
        return false;
    if (anyState)
        CheckFields(t, {"to", "conditions", "duration", "offset", "canTransitionToSelf"});
    else
        CheckFields(t, {"to", "conditions", "exitTime", "duration", "offset"});
    out.to = t.Required<std::string>("to");
    // Presence decides, not the value: "exitTime": 0 still makes a timed transition.
    out.hasExitTime = t.Has("exitTime");
    if (out.hasExitTime)
        out.exitTime = t.Required<float>("exitTime");
    out.duration = t.Optional<float>("duration", 0.0f);
    out.offset = t.Optional<float>("offset", 0.0f);
    out.canTransitionToSelf = t.Optional<bool>("canTransitionToSelf", false);
    for (JsonReader cond : t.OptionalArray("conditions")) {
        if (!ExpectObject(cond))
            continue;
        CheckFields(cond, {"parameter", "mode", "value"});
        AnimatorCondition made{cond.Required<std::string>("parameter")};
        // The index is -1 for a name not among the parsed parameters, including one dropped for a
        // bad type, so each use below tests it before indexing.
        const int index = c.FindParameter(made.parameter);
        const bool isTrigger = index >= 0 && c.parameters()[static_cast<size_t>(index)].type ==
                                                 AnimatorParameterType::Trigger;
        if (cond.Has("mode")) {
            const std::string mode = cond.Required<std::string>("mode");
            if (!cond.Value()->at("mode").is_string() || !ParseMode(cond, mode, made.mode))
                continue;
        } else if (index >= 0 && !isTrigger) {
            cond.Fail("missing field \"mode\" (only a trigger condition may leave it out)");
            continue;
        }
        // Otherwise a trigger condition (TriggerSet); an unknown parameter is Finalize's to name.
        const bool needsValue = made.mode == AnimatorConditionMode::Greater ||
                                made.mode == AnimatorConditionMode::Less ||
                                made.mode == AnimatorConditionMode::Equals ||
                                made.mode == AnimatorConditionMode::NotEqual;
        // A condition without "mode" still has TriggerSet here, so giving it a "value" is reported
        // in the branch below.
        if (needsValue) {
            const bool isInt = index >= 0 && c.parameters()[static_cast<size_t>(index)].type ==
                                                 AnimatorParameterType::Int;
            // An int parameter's value is read as an int and then stored as float, which is exact
            // up to 16777216; 16777217 would become 16777216. An unknown parameter's value is read
            // as a float.
            made.threshold = isInt ? static_cast<float>(cond.Required<int>("value"))
                                   : cond.Required<float>("value");
        } else if (cond.Has("value")) {
            cond.FailField("value", "the mode \"" +
                                        std::string(AnimatorConditionModeName(made.mode)) +
                                        "\" takes no value");
        }
        out.conditions.push_back(std::move(made));
    }
    return true;
}

}  // namespace

AnimatorControllerLoad ParseAnimatorController(const Json& document, const std::string& source) {
    AnimatorControllerLoad result;
    JsonReader root(source, document);
    // Nothing below could be read from a non-object, so this is the one fault that ends parsing at
    // once.
    if (!document.is_object()) {
        root.Fail("expected an object with \"clips\" and \"states\"");
        result.error = root.ErrorText();
        return result;
    }
    CheckFields(root,
                {"name", "parameters", "clips", "states", "anyStateTransitions", "defaultState"});
    auto controller = std::make_shared<AnimatorController>(root.Optional<std::string>("name", ""));
    ParseParameters(root, *controller);
    ParseClips(root, *controller);

    // Every element is kept in document order (a dropped one has already been reported), so
    // Finalize's paths point at the same elements of the file.
    for (JsonReader s : root.Array("states")) {
        if (!ExpectObject(s))
            continue;
        CheckFields(s, {"name", "clip", "speed", "speedParameter", "pose", "transitions"});
        AnimatorState state;
        state.name = s.Required<std::string>("name");
        state.clip = s.Required<std::string>("clip");
        state.speed = s.Optional<float>("speed", 1.0f);
        state.speedParameter = s.Optional<std::string>("speedParameter", "");
        state.pose = s.Optional<std::string>("pose", "");
        for (JsonReader t : s.OptionalArray("transitions")) {
            AnimatorTransition transition;
            if (ParseTransition(t, *controller, false, transition))
                state.transitions.push_back(std::move(transition));
        }
        controller->AddState(std::move(state));
    }
    for (JsonReader t : root.OptionalArray("anyStateTransitions")) {
        AnimatorTransition transition;
        if (ParseTransition(t, *controller, true, transition))
            controller->AddAnyStateTransition(std::move(transition));
    }
    if (root.Has("defaultState"))
        controller->SetDefaultState(root.Required<std::string>("defaultState"));

    // Must come before Finalize. Skipped elements shift the ones after them: if states[0] was
    // dropped, the file's states[1] sits at index 0 and Finalize's paths would name the wrong
    // element. Faults that Finalize finds therefore show up only once the document reads without
    // errors.
    if (!root.Ok()) {
        result.error = root.ErrorText();
        return result;
    }
    if (std::string problems = controller->Finalize(); !problems.empty()) {
        // Finalize's lines are paths into the document; give each the source, as the reader does.
        std::string text;
        size_t start = 0;
        // For source "u.json" and problems "a\nb", the first pass takes "a" and moves start to 2;
        // the second finds no newline, takes "b" and sets start to 4, past the size of 3, which
        // ends the loop. The result is "u.json: a\nu.json: b".
        while (start <= problems.size()) {
            size_t end = problems.find('\n', start);
            if (end == std::string::npos)
                end = problems.size();
            if (!text.empty())
                text += '\n';
            text += source + ": " + problems.substr(start, end - start);
            start = end + 1;
        }
        result.error = std::move(text);
        return result;
    }
    // The conversion to a pointer to const happens here, after Finalize, so callers can share the
    // controller but not add to it.
    result.controller = std::move(controller);
    return result;
}

// A failure to read the file comes back as the reader's own error with a null controller;
// otherwise the path, as text, becomes the source named in each message.
AnimatorControllerLoad LoadAnimatorController(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file);
    if (!parsed)
        return {nullptr, parsed.error};
    return ParseAnimatorController(*parsed, file.string());
}

}  // namespace legion
