/*
 * Builds an animator controller from parameters, clips, states and transitions that refer to each
 * other by name, then checks it and resolves those names to indices. The Add methods append and
 * clear finalized_; Finalize fills in every index, gathers all problems in one list and sets
 * finalized_ only when that list is empty. Animator refuses a controller that is not finalized,
 * which is why it can use the resolved indices without checking them. After any change Finalize
 * has to run again.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_set>

namespace legion {

// Supplies the type word for log and error messages. The "?" is reached only by a value outside
// the enumerators listed.
const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

const char* AnimatorConditionModeName(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::TriggerSet:
            return "set";
        case AnimatorConditionMode::IsTrue:
            return "true";
        case AnimatorConditionMode::IsFalse:
            return "false";
        case AnimatorConditionMode::Greater:
            return "greater";
        case AnimatorConditionMode::Less:
            return "less";
        case AnimatorConditionMode::Equals:
            return "equals";
        case AnimatorConditionMode::NotEqual:
            return "notEqual";
    }
    return "?";
}

// Each factory sets only the default that fits its type, although Animator::Restart copies all
// three default fields for every parameter.
AnimatorParameter AnimatorParameter::Float(std::string name, float value) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
    p.defaultFloat = value;
    return p;
}
AnimatorParameter AnimatorParameter::Int(std::string name, int value) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
    p.defaultInt = value;
    return p;
}
AnimatorParameter AnimatorParameter::Bool(std::string name, bool value) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
    p.defaultBool = value;
    return p;
}
// Takes no default because Restart clears triggers in any case.
AnimatorParameter AnimatorParameter::Trigger(std::string name) {
    return AnimatorParameter{std::move(name), AnimatorParameterType::Trigger};
}

AnimatorCondition AnimatorCondition::Trigger(std::string parameter) {
    return {std::move(parameter), AnimatorConditionMode::TriggerSet};
}
// The wanted value is carried by the mode, so the threshold plays no part in a bool test.
AnimatorCondition AnimatorCondition::Bool(std::string parameter, bool value) {
    return {std::move(parameter),
            value ? AnimatorConditionMode::IsTrue : AnimatorConditionMode::IsFalse};
}
AnimatorCondition AnimatorCondition::Greater(std::string parameter, float threshold) {
    return {std::move(parameter), AnimatorConditionMode::Greater, threshold};
}
AnimatorCondition AnimatorCondition::Less(std::string parameter, float threshold) {
    return {std::move(parameter), AnimatorConditionMode::Less, threshold};
}
// Takes an int because ModeFits allows equality tests on Int parameters only. A value of 2 is
// stored as the threshold 2.0f, and Animator::ConditionsHold converts the parameter to float
// before comparing.
AnimatorCondition AnimatorCondition::Equals(std::string parameter, int value) {
    return {std::move(parameter), AnimatorConditionMode::Equals, static_cast<float>(value)};
}
AnimatorCondition AnimatorCondition::NotEqual(std::string parameter, int value) {
    return {std::move(parameter), AnimatorConditionMode::NotEqual, static_cast<float>(value)};
}

// 32-bit FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^32. Reading
// the characters as unsigned char keeps bytes above 127 from being sign-extended, so the result
// does not depend on whether char is signed. An empty name returns the starting value, not 0.
std::uint32_t AnimatorStringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// The caller may go on filling in the element through the returned reference, but such edits do
// not clear finalized_, so make them before calling Finalize. The same holds for AddClip and
// AddState.
AnimatorParameter& AnimatorController::AddParameter(AnimatorParameter parameter) {
    finalized_ = false;
    return parameters_.emplace_back(std::move(parameter));
}

AnimationClip& AnimatorController::AddClip(AnimationClip clip) {
    finalized_ = false;
    return clips_.emplace_back(std::move(clip));
}

AnimatorState& AnimatorController::AddState(AnimatorState state) {
    finalized_ = false;
    return states_.emplace_back(std::move(state));
}

// The source state must already have been added, as it is looked up at once; the target is only a
// name until Finalize and may be added later. When no state matches, the transition is discarded
// and finalized_ keeps its value.
bool AnimatorController::AddTransition(std::string_view fromState, AnimatorTransition transition) {
    for (AnimatorState& s : states_)
        if (s.name == fromState) {
            finalized_ = false;
            s.transitions.push_back(std::move(transition));
            return true;
        }
    return false;
}

// The order of adding counts: Animator tries these in sequence, before the current state's own
// transitions.
void AnimatorController::AddAnyStateTransition(AnimatorTransition transition) {
    finalized_ = false;
    anyState_.push_back(std::move(transition));
}

// Returns the first match or -1, as do FindState and FindClip. Before Finalize has passed, names
// may still repeat, and the later ones cannot be reached this way.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name() == name)
            return static_cast<int>(i);
    return -1;
}

namespace {

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Pairs each mode with the types whose stored value it can read. A Float parameter can be compared
// with Greater and Less but not tested for equality.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::TriggerSet:
            return type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IsTrue:
        case AnimatorConditionMode::IsFalse:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// Reports the second and later uses of each name in `names`.
template <class Range, class NameOf>
void CheckUnique(const char* list, const Range& items, NameOf nameOf,
                 std::vector<std::string>& errors) {
    // Holds the names met so far. Empty names are reported on their own and not inserted, so two
    // of them give two "a name is needed" messages and no duplicate. A name used three times gives
    // two errors, at the second and third index.
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& n = nameOf(items[i]);
        if (n.empty())
            errors.push_back(std::string(list) + "[" + std::to_string(i) +
                             "].name: a name is needed");
        else if (!seen.insert(n).second)
            errors.push_back(std::string(list) + "[" + std::to_string(i) + "].name: " + Quoted(n) +
                             " is used twice; names must be unique");
    }
}

}  // namespace

// Resolves the target and the condition parameters in place and appends a message for each problem
// without stopping at the first. `where` is the path put in front, as in
// "states[2].transitions[0].to: no state named 'Run'".
void AnimatorController::CheckTransition(const std::string& where, AnimatorTransition& t,
                                         bool anyState, std::vector<std::string>& errors) {
    t.toIndex = FindState(t.to);
    if (t.toIndex < 0)
        errors.push_back(where + ".to: no state named " + Quoted(t.to));
    if (anyState && t.hasExitTime)
        errors.push_back(where +
                         ".exitTime: a transition from any state cannot wait for an exit "
                         "time; give it a condition instead");
    // This and the range checks below are written as a negated "is valid", so NaN, which fails
    // every comparison, is reported as well.
    if (t.hasExitTime && !(t.exitTime >= 0.0f && std::isfinite(t.exitTime)))
        errors.push_back(where + ".exitTime: expected a normalized time of 0 or more, found " +
                         std::to_string(t.exitTime));
    if (!(t.duration >= 0.0f && std::isfinite(t.duration)))
        errors.push_back(where + ".duration: expected seconds of 0 or more, found " +
                         std::to_string(t.duration));
    if (!(t.offset >= 0.0f && t.offset <= 1.0f))
        errors.push_back(where + ".offset: expected a normalized time from 0 to 1, found " +
                         std::to_string(t.offset));
    // An exit time alone is enough; ConditionsHold accepts an empty list once that time is met.
    if (!t.hasExitTime && t.conditions.empty())
        errors.push_back(where +
                         ": a transition needs a condition or an exit time (without "
                         "either it would be taken every frame)");
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        AnimatorCondition& c = t.conditions[i];
        const std::string at = where + ".conditions[" + std::to_string(i) + "]";
        c.parameterIndex = FindParameter(c.parameter);
        if (c.parameterIndex < 0) {
            errors.push_back(at + ".parameter: no parameter named " + Quoted(c.parameter));
            // The index is -1 here, so the type lookup below would read outside parameters_.
            continue;
        }
        const AnimatorParameterType type = parameters_[static_cast<size_t>(c.parameterIndex)].type;
        if (!ModeFits(c.mode, type))
            errors.push_back(at + ".mode: " + Quoted(AnimatorConditionModeName(c.mode)) +
                             " does not apply to the " + AnimatorParameterTypeName(type) +
                             " parameter " + Quoted(c.parameter));
        if (!std::isfinite(c.threshold))
            errors.push_back(at + ".value: expected a finite number");
    }
}

// Returns the errors one per line, or an empty string on success. It may be called repeatedly:
// indices, hashes, the default state and maxPassPoints_ are worked out anew each time.
std::string AnimatorController::Finalize() {
    std::vector<std::string> errors;

    // The return type is spelled out because a lambda would otherwise return the string by value
    // and copy each name.
    CheckUnique(
        "parameters", parameters_,
        [](const AnimatorParameter& p) -> const std::string& { return p.name; }, errors);
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].type == AnimatorParameterType::Float &&
            !std::isfinite(parameters_[i].defaultFloat))
            errors.push_back("parameters[" + std::to_string(i) +
                             "].default: expected a finite number");

    CheckUnique(
        "clips", clips_, [](const AnimationClip& c) -> const std::string& { return c.name(); },
        errors);
    for (size_t i = 0; i < clips_.size(); ++i)
        clips_[i].Check("clips[" + std::to_string(i) + "]", errors);

    if (states_.empty())
        errors.push_back("states: a controller needs at least one state");
    CheckUnique(
        "states", states_, [](const AnimatorState& s) -> const std::string& { return s.name; },
        errors);
    // Becomes the largest number of points one state can put into a window, which
    // Animator::SetController reserves so that the walk need not allocate.
    maxPassPoints_ = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimatorState& s = states_[i];
        const std::string where = "states[" + std::to_string(i) + "]";
        // Stored so that currentStateHash() does not have to hash the name on each call.
        s.nameHash = AnimatorStringToHash(s.name);
        s.clipIndex = FindClip(s.clip);
        if (s.clipIndex < 0)
            errors.push_back(where + ".clip: no clip named " + Quoted(s.clip));
        if (!(s.speed >= 0.0f && std::isfinite(s.speed)))
            errors.push_back(where + ".speed: expected a multiplier of 0 or more, found " +
                             std::to_string(s.speed));
        // Reset first, so a state whose speed parameter was removed since the last call does not
        // keep the old index. Animator::RateOf takes -1 to mean that no parameter scales the
        // speed.
        s.speedParameterIndex = -1;
        if (!s.speedParameter.empty()) {
            s.speedParameterIndex = FindParameter(s.speedParameter);
            if (s.speedParameterIndex < 0 ||
                parameters_[static_cast<size_t>(s.speedParameterIndex)].type !=
                    AnimatorParameterType::Float)
                errors.push_back(where + ".speedParameter: no float parameter named " +
                                 Quoted(s.speedParameter));
        }
        // Counts the state's exit-time transitions and its clip's events: 2 exit times and 3
        // events make 5. Transitions without an exit time never become points.
        size_t points = 0;
        for (size_t t = 0; t < s.transitions.size(); ++t) {
            CheckTransition(where + ".transitions[" + std::to_string(t) + "]", s.transitions[t],
                            false, errors);
            if (s.transitions[t].hasExitTime)
                ++points;
        }
        if (s.clipIndex >= 0)
            points += clips_[static_cast<size_t>(s.clipIndex)].events().size();
        maxPassPoints_ = std::max(maxPassPoints_, points);
    }
    for (size_t t = 0; t < anyState_.size(); ++t)
        CheckTransition("anyStateTransitions[" + std::to_string(t) + "]", anyState_[t], true,
                        errors);

    defaultState_ = -1;
    // With no name given the first state added is the default, so the order of AddState matters.
    // With no states it stays -1, but that has already been reported as an error.
    if (defaultStateName_.empty()) {
        if (!states_.empty())
            defaultState_ = 0;
    } else {
        defaultState_ = FindState(defaultStateName_);
        if (defaultState_ < 0)
            errors.push_back("defaultState: no state named " + Quoted(defaultStateName_));
    }

    // Also withdraws the mark from a controller that passed earlier and now has errors.
    finalized_ = errors.empty();
    std::ostringstream text;
    // The line break goes before each message but the first, so the text has none at its end.
    for (size_t i = 0; i < errors.size(); ++i)
        text << (i ? "\n" : "") << errors[i];
    return text.str();
}

}  // namespace legion
