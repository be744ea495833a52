// AnimatorController: the authored state machine an Animator runs — parameters with defaults,
// clips, states (each playing one clip at a speed), transitions between states and from any
// state, and the state it starts in. It is built once (in code or from JSON, see
// animator_controller_json.h), finalized, and then shared read-only by every animator that
// uses it.
//
//     auto c = std::make_shared<AnimatorController>("unit");
//     c->AddParameter(AnimatorParameter::Trigger("Attack"));
//     c->AddClip(AnimationClip("idle", 2.0f, true));
//     AnimationClip& attack = c->AddClip(AnimationClip("attack", 0.6f, false));
//     attack.AddEvent(0.4f, "Hit");
//     c->AddState({.name = "idle", .clip = "idle"});
//     c->AddState({.name = "attack", .clip = "attack", .pose = "strike"});
//     c->AddAnyStateTransition({.to = "attack", .conditions =
//     {AnimatorCondition::Trigger("Attack")},
//                               .duration = 0.05f});
//     c->AddTransition("attack", {.to = "idle", .hasExitTime = true, .exitTime = 1.0f});
//     c->SetDefaultState("idle");
//     if (std::string error = c->Finalize(); !error.empty()) LogError(error);
//
// Transition rules (what Animator implements):
//   - Transitions are checked in priority order: the any-state list first, then the current
//     state's own list, each in the order added. The first whose conditions all hold is taken.
//   - A transition with an exit time waits for the current state's normalized time to reach
//     it: on a looping clip an exit time below 1 is met once per pass (as the pass crosses it),
//     an exit time of 1 or more once; on a clip that does not loop the state stays at its last
//     frame, so the transition stays eligible from that time on. Conditions are checked at
//     that moment too. Any-state transitions have no exit time.
//   - Taking a transition consumes the triggers its conditions named (they reset).
//   - `duration` > 0 crossfades: the new state becomes current at once (its events fire, its
//     transitions are checked) while the previous one fades out in the pose over `duration`
//     seconds of animator time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace legion {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// "float", "int", "bool" or "trigger".
const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    // The value an animator starts with (and returns to on Restart); only the field of `type`
    // counts. A trigger always starts unset.
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    static AnimatorParameter Float(std::string name, float value = 0);
    static AnimatorParameter Int(std::string name, int value = 0);
    static AnimatorParameter Bool(std::string name, bool value = false);
    static AnimatorParameter Trigger(std::string name);
};

enum class AnimatorConditionMode {
    TriggerSet,  // trigger parameters only
    IsTrue,      // bool
    IsFalse,     // bool
    Greater,     // float or int: value > threshold
    Less,        // float or int: value < threshold
    Equals,      // int: value == threshold
    NotEqual,    // int: value != threshold
};

// "set", "true", "false", "greater", "less", "equals", "notEqual" (the JSON spelling).
const char* AnimatorConditionModeName(AnimatorConditionMode mode);

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::TriggerSet;
    float threshold = 0;  // Greater, Less, Equals, NotEqual (an int parameter compares as float)

    static AnimatorCondition Trigger(std::string parameter);
    static AnimatorCondition Bool(std::string parameter, bool value);
    static AnimatorCondition Greater(std::string parameter, float threshold);
    static AnimatorCondition Less(std::string parameter, float threshold);
    static AnimatorCondition Equals(std::string parameter, int value);
    static AnimatorCondition NotEqual(std::string parameter, int value);

    int parameterIndex = -1;  // filled by Finalize
};

struct AnimatorTransition {
    std::string to{};                             // destination state name
    std::vector<AnimatorCondition> conditions{};  // all must hold; may be empty with an exit time
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state (>= 0), when hasExitTime
    float duration = 0.0f;  // crossfade, seconds of animator time (>= 0); 0 cuts at once
    float offset = 0.0f;    // normalized time the destination starts at, [0, 1]
    // Any-state transitions only: may the transition restart the state it leads to while that
    // state is current? Off, a trigger aimed at the current state waits (unconsumed).
    bool canTransitionToSelf = false;

    int toIndex = -1;  // filled by Finalize
};

struct AnimatorState {
    std::string name{};
    std::string clip{};  // name of a clip of the controller
    float speed = 1.0f;  // multiplier of the clip's rate (>= 0)
    // Optional float parameter that multiplies `speed` at run time (a negative value reads 0).
    std::string speedParameter{};
    // What the renderer draws for this state (a name the game's pose maths knows); empty
    // means the state's own name.
    std::string pose{};
    std::vector<AnimatorTransition> transitions{};

    int clipIndex = -1;            // filled by Finalize
    int speedParameterIndex = -1;  // filled by Finalize; -1 without a speed parameter
    std::uint32_t nameHash = 0;    // filled by Finalize
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {});

    const std::string& name() const { return name_; }

    // ----- building (before Finalize) -----
    // References between the parts are by name and may come in any order; Finalize resolves
    // them. The returned references are valid until the next Add of the same kind.
    AnimatorParameter& AddParameter(AnimatorParameter parameter);
    AnimationClip& AddClip(AnimationClip clip);
    AnimatorState& AddState(AnimatorState state);
    // False when no state of that name has been added yet.
    bool AddTransition(std::string_view fromState, AnimatorTransition transition);
    void AddAnyStateTransition(AnimatorTransition transition);
    // Without a call, the first state added is the default.
    void SetDefaultState(std::string name) { defaultStateName_ = std::move(name); }

    // Resolves every name and checks every rule; empty when the controller can be run, else
    // every fault found, one per line, each naming the part in the layout of the JSON file
    // ("states[2].transitions[0].to: no state named 'atack'"). Adding after a successful
    // Finalize requires another Finalize.
    std::string Finalize();
    bool finalized() const { return finalized_; }

    // ----- reading -----
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    // Index of the named part, or -1.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int FindClip(std::string_view name) const;
    // The largest number of events plus exit-time transitions of any one state: the animator
    // sizes its per-pass scratch with it once, so that no frame allocates.
    size_t maxPassPoints() const { return maxPassPoints_; }

  private:
    void CheckTransition(const std::string& where, AnimatorTransition& t, bool anyState,
                         std::vector<std::string>& errors);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    std::string defaultStateName_;
    int defaultState_ = -1;
    size_t maxPassPoints_ = 0;
    bool finalized_ = false;
};

// The hash the animator keeps for state names (32-bit FNV-1a): stable across runs and builds,
// so a caller may store it.
std::uint32_t AnimatorStringToHash(std::string_view name);

}  // namespace legion
