// Animator: the component that runs an AnimatorController on one object — parameters, the
// current state and its clip time, transitions, crossfades and the clips' timed events.
//
//     auto* anim = unit->AddComponent<Animator>();
//     anim->SetController(unitController);        // shared, finalized (animator_controller.h)
//     anim->AddEventListener([&](const std::string& e) { if (e == "Hit") Strike(); });
//     anim->SetTrigger("Attack");                  // taken at the animator's next update
//     AnimationPose pose = anim->pose();           // what the renderer draws
//
// Time. Each Update advances the machine by Time::deltaTime × speed seconds: game time, so a
// paused game (time scale 0) freezes every animator, as does speed 0. A frozen animator does
// nothing at all: no time passes, no event fires and no transition is taken (a trigger set
// meanwhile waits for time to move again). Play and CrossFade act at once, frozen or not.
//
// Events. Every event of the current state's clip fires exactly once per pass of the clip, in
// clip order, however large the step: a frame that spans several passes of a looping clip fires
// each pass's events in turn (at most kMaxPassesPerUpdate passes a frame; later ones are skipped
// while the time still advances). An event at normalized time 0 fires when the state is entered
// (and, on a loop, as each later pass begins); an event at 1 fires at the end of each pass.
// Where a pass ends, its end events fire first, then a due exit-time transition is taken, and
// only when none is do the next pass's start events fire. A clip that does not loop fires its
// events once and then holds its last frame. The state being faded out fires nothing.
// Events go, in this order, to every enabled AnimationEventReceiver component on the animator's
// own object and then to the listeners added here. A handler may change the animator (Play,
// triggers, speed, disable it, destroy the object): a Play, CrossFade, Restart or SetController
// from inside an event, or disabling the animator or its object, ends the frame's advance there,
// and the events still due in this frame are not fired. A trigger a handler sets is taken at
// the next transition check (at the latest in the next update).
//
// Enabling. A disabled animator, or one on an inactive object, does not advance. When it is
// enabled again it starts over in the default state with its triggers cleared (so a pooled unit
// comes back standing, not lying where it died); float, int and bool parameters keep their
// values. Set keepStateOnDisable to resume where it stopped instead.
//
// A frame allocates nothing: parameters and states are found by name without building strings,
// and the per-pass scratch is sized from the controller once, in SetController.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_pose.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace legion {

// A component on the animator's object that wants its events. Derive a Component from it too:
//     class HitRelay : public Component, public AnimationEventReceiver { ... };
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

class Animator : public Component {
  public:
    using EventListener = std::function<void(const std::string& name)>;

    // Passes of one looping clip that one update may fire events for (see the header comment).
    static constexpr int kMaxPassesPerUpdate = 256;

    Animator();
    ~Animator() override;

    // ----- controller -----
    // Takes a share of a finalized controller and starts over in its default state with every
    // parameter at its default. Null removes the controller; an unfinalized one is refused with
    // an error in the log. Without a controller the animator ignores every call and reports no
    // state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // Back to the default state, parameters at their defaults, no crossfade.
    void Restart();

    // ----- parameters -----
    // An unknown name, or a parameter of another type, logs a warning and changes nothing;
    // getters then return false / 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void ResetAllTriggers();
    bool GetTrigger(std::string_view name) const;  // set and not yet consumed
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Multiplier of game time for this animator (>= 0; a negative or non-finite value reads 0).
    float speed() const { return speed_; }
    void SetSpeed(float multiplier);
    // Keep the state across a disable (see the header comment). Off by default.
    bool keepStateOnDisable = false;

    // ----- states -----
    // Makes `state` current at `normalizedTime` (its fractional part for a looping clip, else
    // clamped to [0, 1]) at once, ending any crossfade; events at that very time fire at the
    // next advance. An unknown name logs an error and returns false.
    bool Play(std::string_view state, float normalizedTime = 0);
    // As Play, but fades the current state out over `durationSeconds` of animator time.
    bool CrossFade(std::string_view state, float durationSeconds, float normalizedTime = 0);

    // The current state; empty / 0 without a controller. During a crossfade the current state
    // is the destination.
    std::string_view currentStateName() const;
    std::uint32_t currentStateHash() const;  // AnimatorStringToHash of the name
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Normalized time of the current state since it was entered: the integer part counts the
    // passes played, and for a clip that does not loop it keeps growing past 1 while the state
    // holds its last frame.
    float normalizedTime() const;
    bool IsInTransition() const { return previous_.index >= 0; }
    AnimationPose pose() const;

    // ----- events -----
    // Returns an id for RemoveEventListener. Safe to call from inside an event: a listener
    // added then hears the next event on, one removed then hears no more.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    // Advances by `gameSeconds` (× speed) as Update does with Time::deltaTime. Does nothing
    // without a controller, or when not active and enabled, or when the step is not positive.
    void Advance(float gameSeconds);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct StateRuntime {
        int index = -1;
        double time = 0;     // normalized time since the state was entered
        bool fresh = false;  // entered and not yet advanced: events at `time` itself are due
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;  // bool value, or "trigger set"
    };
    struct PassPoint {
        double position;  // normalized time since the state was entered
        int kind;         // order at one position: 0 event, 1 exit-time transition, 2 event opening
                          // the next pass of a loop
        int index;        // into the clip's events or the state's transitions
    };
    struct Listener {
        int id;  // 0 once removed (dropped when no event is being fired)
        EventListener fn;
    };

    const AnimatorState& State(int index) const;
    const AnimationClip& ClipOf(int stateIndex) const;
    double RateOf(int stateIndex) const;  // normalized time per animator second
    int FindParameter(std::string_view name, AnimatorParameterType type, const char* op) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    // Enters `stateIndex`; `fadeSeconds` > 0 keeps the old state as the fading one.
    void Enter(int stateIndex, double normalizedTime, float fadeSeconds);
    // The first transition allowed right now without crossing a point in time, or null.
    const AnimatorTransition* ImmediateTransition() const;
    void Take(const AnimatorTransition& t);
    // Advances the current state by `seconds` (0 fires only the events due at its entry),
    // firing events and taking a due exit-time transition on the way. When it takes one it sets
    // `transitioned` and returns the seconds left over; otherwise (the step is used up, or an
    // event handler changed the animator and the advance must stop) it returns 0.
    double AdvanceCurrent(double seconds, bool& transitioned);
    void AdvanceFade(double seconds);
    // False when the handler changed the animator so that the advance must stop.
    bool Fire(const AnimationEvent& event);
    void FlushListeners();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<PassPoint> scratch_;
    StateRuntime current_;
    StateRuntime previous_;  // the state fading out, index -1 when none
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    float speed_ = 1.0f;
    std::uint32_t generation_ = 0;  // bumped by Play, CrossFade, SetController, Restart
    // Bumped by every change of a parameter or of the current state; quietAt_ is the revision
    // at which a looping state was found to have no transition to take at once.
    std::uint32_t revision_ = 1;
    std::uint32_t quietAt_ = 0;
    ParameterValue& SetValue(int index) {
        ++revision_;
        return values_[static_cast<size_t>(index)];
    }
    bool restartOnEnable_ = false;
    std::vector<Listener> listeners_;
    std::vector<Listener> addedWhileFiring_;
    int firing_ = 0;
    int nextListenerId_ = 1;
    bool listenersRemoved_ = false;
};

}  // namespace legion
