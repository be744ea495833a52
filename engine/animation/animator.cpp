/*
 * Runs the state machine described by a shared, finalized controller and turns elapsed time into
 * clip positions, events and state changes. Advance scales the step, moves the fading state, then
 * loops: it takes a transition that is open right now, or else walks the current state along its
 * timeline, firing events and meeting exit times. Two counters tie the methods together:
 * generation_ tells a running Fire that a handler has redirected the animator, and revision_ lets
 * Advance skip the transition search while parameters and state are unchanged.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"

namespace legion {

namespace {

// Transitions one update may take before its time runs out: more than any sane chain, few enough
// that two states pointing at each other cannot spin a frame forever.
constexpr int kMaxHopsPerUpdate = 8;

// Turns a requested start point into the time stored for a new state: 2.25 becomes 0.25 in a
// looping clip and 1 in one that holds. In a loop exactly 1 wraps to 0, the opening of a pass. The
// finite test comes first because std::floor and std::clamp would let a NaN through.
double EntryTime(double t, bool loop) {
    if (!std::isfinite(t))
        return 0;
    if (loop)
        return t - std::floor(t);
    return std::clamp(t, 0.0, 1.0);
}

// Expects a finite time and serves only what pose() shows; the stored time goes on counting
// passes. A loop at 3.75 shows 0.75. Narrowing to float can round a value just below 1 up to 1.
float PassTime(double t, bool loop) {
    if (loop)
        return static_cast<float>(t - std::floor(t));
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// ---- controller -----------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A refused controller is treated as null from here on, so the animator ends up with no
    // controller at all instead of keeping the one it had.
    if (controller && !controller->finalized()) {
        LogError("Animator on '" + gameObject().name() + "': the controller '" +
                 controller->name() +
                 "' is not finalized; call Finalize() and fix what it reports before using it");
        controller.reset();
    }
    controller_ = std::move(controller);
    if (!controller_) {
        values_.clear();
        ++revision_;
        current_ = {};
        previous_ = {};
        // Stops a Fire that is under way when a handler removes the controller: there is no state
        // left to advance.
        ++generation_;
        return;
    }
    // One slot per parameter in the controller's order, because the indices resolved by Finalize
    // are used on values_ directly. Restart writes every slot without growing the vector, so this
    // must come first.
    values_.assign(controller_->parameters().size(), ParameterValue{});
    // One window of AdvanceCurrent collects at most one point per event and per exit-time
    // transition, so this capacity holds the fullest window.
    scratch_.reserve(controller_->maxPassPoints());
    Restart();
}

// Writes values_ directly instead of through SetValue; the Enter at the end raises revision_ once
// for all of them. Triggers start cleared whatever their defaultBool holds.
void Animator::Restart() {
    ++generation_;
    if (!controller_)
        return;
    const auto& params = controller_->parameters();
    for (size_t i = 0; i < params.size(); ++i)
        values_[i] = {params[i].defaultFloat, params[i].defaultInt,
                      params[i].type != AnimatorParameterType::Trigger && params[i].defaultBool};
    previous_ = {};
    current_ = {};
    Enter(controller_->defaultState(), 0, 0);
}

const AnimatorState& Animator::State(int index) const {
    return controller_->states()[static_cast<size_t>(index)];
}

const AnimationClip& Animator::ClipOf(int stateIndex) const {
    return controller_->clips()[static_cast<size_t>(State(stateIndex).clipIndex)];
}

// Passes per animator second: a 0.5 s clip at state speed 1.5 with a speed parameter of 2 gives
// 1.5 × 2 / 0.5 = 6. With 0 as its first argument std::max turns a negative or NaN parameter into
// 0, and an unusable quotient also ends as 0, which AdvanceCurrent reads as standing still. speed_
// is left out because Advance has already applied it to the seconds.
double Animator::RateOf(int stateIndex) const {
    const AnimatorState& s = State(stateIndex);
    double speed = s.speed;
    if (s.speedParameterIndex >= 0)
        speed *= std::max(0.0f, values_[static_cast<size_t>(s.speedParameterIndex)].f);
    const double rate = speed / ClipOf(stateIndex).length();
    return rate > 0 && std::isfinite(rate) ? rate : 0.0;
}

// ---- parameters -----------------------------------------------------------------------------

int Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                            const char* op) const {
    if (!controller_)
        return -1;
    const auto& params = controller_->parameters();
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].name != name)
            continue;
        if (params[i].type == type)
            return static_cast<int>(i);
        // Names are unique in a finalized controller, so a match of the wrong type ends the
        // search: no later parameter can fit.
        LogWarning("Animator on '" + gameObject().name() + "': " + op + " on the " +
                   AnimatorParameterTypeName(params[i].type) + " parameter '" + std::string(name) +
                   "'; it needs a " + AnimatorParameterTypeName(type));
        return -1;
    }
    LogWarning("Animator on '" + gameObject().name() + "': " + op + ": the controller '" +
               controller_->name() + "' has no parameter '" + std::string(name) + "'");
    return -1;
}

// A flag, not a count: setting it twice before a transition consumes it has the effect of setting
// it once.
void Animator::SetTrigger(std::string_view name) {
    if (int i = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        SetValue(i).b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
        SetValue(i).b = false;
}

void Animator::ResetAllTriggers() {
    if (!controller_)
        return;
    const auto& params = controller_->parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].type == AnimatorParameterType::Trigger)
            SetValue(static_cast<int>(i)).b = false;
}

bool Animator::GetTrigger(std::string_view name) const {
    int i = FindParameter(name, AnimatorParameterType::Trigger, "GetTrigger");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

// SetValue raises revision_ even when the value stays the same, so a parameter written every frame
// makes Advance search the transitions again every frame.
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindParameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        SetValue(i).f = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = FindParameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindParameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
        SetValue(i).b = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        SetValue(i).i = value;
}

int Animator::GetInteger(std::string_view name) const {
    int i = FindParameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

void Animator::SetSpeed(float multiplier) {
    speed_ = multiplier >= 0 && std::isfinite(multiplier) ? multiplier : 0.0f;
}

// ---- states ---------------------------------------------------------------------------------

bool Animator::Play(std::string_view state, float normalizedTime) {
    // A fade of 0 makes Enter drop previous_, which is how Play ends a crossfade under way.
    return CrossFade(state, 0, normalizedTime);
}

bool Animator::CrossFade(std::string_view state, float durationSeconds, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        LogError("Animator on '" + gameObject().name() + "': no state '" + std::string(state) +
                 "' to play" +
                 (controller_ ? " in the controller '" + controller_->name() + "'"
                              : std::string(" (no controller set)")));
        return false;
    }
    // Raised only once the state is known to exist, so a failed call from inside an event does not
    // cut the frame's advance short.
    ++generation_;
    Enter(index, normalizedTime,
          durationSeconds > 0 && std::isfinite(durationSeconds) ? durationSeconds : 0.0f);
    return true;
}

// Leaves generation_ alone, since the machine's own transitions come through here too; calls from
// outside raise it themselves. Only two states are ever blended: a crossfade begun during another
// makes the old destination previous_ and drops the state that was fading out. After a reset
// current_ has no index, so that entry is a cut.
void Animator::Enter(int stateIndex, double normalizedTime, float fadeSeconds) {
    if (fadeSeconds > 0 && current_.index >= 0) {
        previous_ = current_;
        fadeDuration_ = fadeSeconds;
        fadeElapsed_ = 0;
    } else {
        previous_ = {};
    }
    // Marked fresh, so the next advance also counts points lying exactly at the start time.
    current_ = {stateIndex, EntryTime(normalizedTime, ClipOf(stateIndex).loop()), true};
    ++revision_;
}

std::string_view Animator::currentStateName() const {
    if (!controller_ || current_.index < 0)
        return {};
    return State(current_.index).name;
}

std::uint32_t Animator::currentStateHash() const {
    if (!controller_ || current_.index < 0)
        return 0;
    return State(current_.index).nameHash;
}

float Animator::normalizedTime() const {
    return static_cast<float>(current_.time);
}

AnimationPose Animator::pose() const {
    AnimationPose out;
    if (!controller_ || current_.index < 0)
        return out;
    auto layer = [&](const StateRuntime& r) {
        const AnimatorState& s = State(r.index);
        const bool loop = ClipOf(r.index).loop();
        return AnimationPoseLayer{s.name, s.pose.empty() ? std::string_view(s.name) : s.pose,
                                  PassTime(r.time, loop), loop};
    };
    out.current = layer(current_);
    if (previous_.index >= 0) {
        out.previous = layer(previous_);
        out.inTransition = true;
        // Enter stores previous_ only for a positive fade, so fadeDuration_ is not 0 here. A 0.4 s
        // fade that has run 0.1 s gives `current` 0.25 and leaves 0.75 to `previous`.
        out.weight = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    }
    return out;
}

// ---- transitions ----------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, so an empty list passes; a transition with nothing but an exit
    // time depends on that. Triggers are only read here, so one that is tested but leads nowhere
    // stays set.
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = values_[static_cast<size_t>(c.parameterIndex)];
        // SetInteger writes only `i` and SetFloat only `f`, so the number has to come from the
        // field of the parameter's own type.
        const bool isInt = controller_->parameters()[static_cast<size_t>(c.parameterIndex)].type ==
                           AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::TriggerSet:
            case AnimatorConditionMode::IsTrue:
                holds = v.b;
                break;
            case AnimatorConditionMode::IsFalse:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Clears only the triggers this transition tests; others stay set. When two transitions wait for
// the same trigger, the first one taken uses it up.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.mode == AnimatorConditionMode::TriggerSet)
            SetValue(c.parameterIndex).b = false;
}

// Order decides: any-state transitions come before the state's own, each list in authored order,
// and the first whose conditions hold wins.
const AnimatorTransition* Animator::ImmediateTransition() const {
    for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
        // Without this test a bool that stays true would enter its target state anew on every hop.
        if (t.toIndex == current_.index && !t.canTransitionToSelf)
            continue;
        if (ConditionsHold(t))
            return &t;
    }
    const bool loop = ClipOf(current_.index).loop();
    for (const AnimatorTransition& t : State(current_.index).transitions) {
        // A looping state meets its exit times only while crossing them (AdvanceCurrent); one
        // that holds its last frame stays past them.
        if (t.hasExitTime && (loop || current_.time < t.exitTime))
            continue;
        if (ConditionsHold(t))
            return &t;
    }
    return nullptr;
}

void Animator::Take(const AnimatorTransition& t) {
    ConsumeTriggers(t);
    Enter(t.toIndex, t.offset, t.duration);
}

// ---- advancing ------------------------------------------------------------------------------

void Animator::Update() {
    Advance(Time::deltaTime());
}

void Animator::Advance(float gameSeconds) {
    if (!controller_ || current_.index < 0 || !isActiveAndEnabled())
        return;
    const double seconds = static_cast<double>(gameSeconds) * speed_;
    // The negated comparison also turns away NaN, which a plain `seconds <= 0` would let through.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return;

    // An event handler may swap the controller; the one being run stays alive until we return.
    const std::shared_ptr<const AnimatorController> running = controller_;
    // The fade gets the whole step before any transition is taken, so a crossfade that starts
    // during this update first moves in the next one.
    AdvanceFade(seconds);
    double remaining = seconds;
    // Each round takes one transition or uses up the step. An immediate transition costs no time:
    // in a chain from A through B to C, B is left before it advances and its entry events do not
    // fire. If the limit is reached, the rest of the step is dropped.
    for (int hop = 0; hop < kMaxHopsPerUpdate; ++hop) {
        // A parameter written by a handler raises revision_ past quietAt_ and so reopens the
        // search. A clip that does not loop is not recorded as quiet, because passing time alone
        // can open its exit times.
        const AnimatorTransition* t = quietAt_ == revision_ ? nullptr : ImmediateTransition();
        if (t) {
            Take(*t);
            continue;
        }
        // In a looping state what could leave it at once depends on the parameters and the
        // state only: until one of them changes, there is nothing to look for again.
        if (ClipOf(current_.index).loop())
            quietAt_ = revision_;
        // After an exit-time transition the new state gets the rest of the step, even none at
        // all: its entry events still belong to this frame.
        bool transitioned = false;
        remaining = AdvanceCurrent(remaining, transitioned);
        if (!transitioned)
            return;
    }
}

// The fading clip moves at its own rate, but the fade is measured in animator seconds, so a state
// standing still fades out on time too.
void Animator::AdvanceFade(double seconds) {
    if (previous_.index < 0)
        return;
    previous_.time += seconds * RateOf(previous_.index);
    fadeElapsed_ += static_cast<float>(seconds);
    if (fadeElapsed_ >= fadeDuration_)
        previous_ = {};
}

double Animator::AdvanceCurrent(double seconds, bool& transitioned) {
    const int stateIndex = current_.index;
    const AnimatorState& state = State(stateIndex);
    const AnimationClip& clip = ClipOf(stateIndex);
    // Read once per call: a handler that changes the speed parameter does not alter the step being
    // walked.
    const double rate = RateOf(stateIndex);
    // Leaves before `fresh` is cleared, so events due at the entry wait until the state moves.
    if (rate <= 0)
        return 0;

    const double p0 = current_.time;
    const double p1 = p0 + seconds * rate;
    const bool inclusive = current_.fresh;
    // Cleared before anything fires. If a handler enters another state, that state's own flag is
    // then not overwritten.
    current_.fresh = false;
    // The range excludes p0 and includes p1, so a point between two steps counts once: with steps
    // 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 belongs to the first. Only a fresh state includes
    // p0.
    auto inRange = [&](double x) { return (x > p0 || (inclusive && x == p0)) && x <= p1; };
    const auto& events = clip.events();
    const auto& transitions = state.transitions;

    // Points are gathered and ordered one window of the timeline at a time: window k holds the
    // positions in (k, k + 1] — the events of pass k after its start, and the start of pass
    // k + 1. At one position the order is: events of the pass that is ending, then exit-time
    // transitions, then the events that open the next pass (so leaving at the end of a pass
    // does not first fire the start of a pass that never plays). A clip that does not loop has
    // a single pass, and its points all go into one window.
    const bool loop = clip.loop();
    // Example: a loop that is not fresh goes from 0.9 to 1.1, so kFirst is 0, kLast is 2 - 1 = 1
    // and there are two windows. Window 0 collects, all at position 1, an event authored at 1, an
    // exit time of 1 and an event authored at 0, handled in that order. A state entered at 0
    // begins with window -1, which contributes only position 0.
    double kFirst = std::floor(p0);
    if (inclusive && p0 == kFirst)
        kFirst -= 1;  // points exactly at p0 sit at a window's end
    // The max covers a step too small to change the time: at p0 = p1 = 2, not fresh, ceil gives 1
    // while kFirst is 2. The count below is limited as a double before the cast, since a huge step
    // could exceed an int.
    const double kLast = std::max(kFirst, std::ceil(p1) - 1);
    const int windows =
        loop ? static_cast<int>(std::min(kLast - kFirst + 1, double(kMaxPassesPerUpdate))) : 1;

    for (int w = 0; w < windows; ++w) {
        const double k = kFirst + w;
        scratch_.clear();
        for (size_t i = 0; i < events.size(); ++i) {
            const double t = events[i].time;
            if (loop && t > 0 && k < 0)
                continue;  // there is no pass before the first
            // In window 2 an event authored at 0.25 sits at 2.25, and one authored at 0 sits at 3,
            // where pass 3 begins.
            const bool opensNextPass = loop && t == 0;
            const double x = loop ? (opensNextPass ? k + 1 : k + t) : t;
            if (inRange(x))
                scratch_.push_back({x, opensNextPass ? 2 : 0, static_cast<int>(i)});
        }
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            if (!t.hasExitTime)
                continue;
            // In a loop an exit time below 1 comes round in each pass: 0.75 is met at 0.75, 1.75
            // and so on. One of 1 or more counts passes since entry, so 2.5 is met once, halfway
            // through the third pass. Without a loop the value is used as it is: 1.5 lies half a
            // clip length after the end.
            double x = t.exitTime;
            if (loop) {
                if (t.exitTime < 1.0f) {
                    if (t.exitTime > 0 && k < 0)
                        continue;
                    x = t.exitTime > 0 ? k + t.exitTime : k + 1;
                } else if (!(x > k && x <= k + 1))
                    continue;  // a single exit time belongs to one window only
            }
            if (inRange(x))
                scratch_.push_back({x, 1, static_cast<int>(i)});
        }
        // Few points (a clip's events and a state's exit times): insertion order is cheap and,
        // unlike std::sort, keeps equal points in authored order without allocating.
        for (size_t i = 1; i < scratch_.size(); ++i)
            for (size_t j = i; j > 0; --j) {
                const PassPoint& a = scratch_[j - 1];
                const PassPoint& b = scratch_[j];
                const bool after =
                    a.position > b.position || (a.position == b.position && a.kind > b.kind);
                if (!after)
                    break;
                std::swap(scratch_[j - 1], scratch_[j]);
            }
        for (const PassPoint& point : scratch_) {
            // Set before the handler runs, so normalizedTime() gives it the event's own time, and
            // a state that is kept after a stop resumes from this point.
            current_.time = point.position;
            if (point.kind != 1) {
                // The handler may have entered another state or removed the controller, so
                // current_ must not be written after this.
                if (!Fire(events[static_cast<size_t>(point.index)]))
                    return 0;
                continue;
            }
            const AnimatorTransition& t = transitions[static_cast<size_t>(point.index)];
            if (ConditionsHold(t)) {
                Take(t);
                transitioned = true;
                // At rate 2 a step of 0.5 s from 0.5 reaches p1 = 1.5; leaving at 1 returns (1.5 -
                // 1) / 2 = 0.25 s, which Advance gives to the next state.
                return std::max(0.0, (p1 - point.position) / rate);
            }
        }
    }
    // Takes the full distance even when the pass limit cut the walk short, and carries a held clip
    // past 1, where later exit times can lie.
    current_.time = p1;
    return 0;
}

// ---- events ---------------------------------------------------------------------------------

bool Animator::Fire(const AnimationEvent& event) {
    const std::uint32_t generation = generation_;
    // Checked after every handler. The generation catches a new state or controller, the second
    // test a disabled animator; either one keeps the remaining receivers and listeners from
    // hearing this event.
    auto stop = [&] { return generation_ != generation || !isActiveAndEnabled(); };
    bool stopped = false;
    // A count and not a flag: a handler that calls Advance can start a Fire inside this one, and
    // only the outermost may tidy the listener lists.
    ++firing_;
    // Receivers first, by index: a handler may add components to the object.
    const auto& components = gameObject().components();
    for (size_t i = 0; i < components.size() && !stopped; ++i) {
        Component* c = components[i].get();
        if (c == this || !c->isActiveAndEnabled())
            continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) {
            receiver->OnAnimationEvent(event.name);
            stopped = stop();
        }
    }
    for (size_t i = 0; i < listeners_.size() && !stopped; ++i) {
        if (listeners_[i].id == 0)
            continue;  // removed while firing
        listeners_[i].fn(event.name);
        stopped = stop();
    }
    if (--firing_ == 0)
        FlushListeners();
    return !stopped;
}

int Animator::AddEventListener(EventListener listener) {
    // Ids start at 1, which keeps 0 free as the mark of a removed listener. During an event the
    // new entry waits in addedWhileFiring_, because growing listeners_ could move the function
    // object that is running.
    const int id = nextListenerId_++;
    (firing_ > 0 ? addedWhileFiring_ : listeners_).push_back({id, std::move(listener)});
    return id;
}

// Searches both lists, since a listener added during an event may be removed before it is merged.
// An unknown id changes nothing.
void Animator::RemoveEventListener(int id) {
    for (auto* list : {&listeners_, &addedWhileFiring_})
        for (Listener& l : *list)
            if (l.id == id) {
                // A listener may remove itself while it runs: only the flag changes until the
                // firing is over, so the running function object is not destroyed under it.
                l.id = 0;
                listenersRemoved_ = true;
            }
    if (firing_ == 0)
        FlushListeners();
}

// Call only when no event is firing. Removed entries leave both lists before the waiting ones are
// appended, so a listener added and removed within one event never joins, and the order of adding
// is kept.
void Animator::FlushListeners() {
    if (listenersRemoved_) {
        for (auto* list : {&listeners_, &addedWhileFiring_})
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [](const Listener& l) { return l.id == 0; }),
                        list->end());
        listenersRemoved_ = false;
    }
    for (Listener& l : addedWhileFiring_)
        listeners_.push_back(std::move(l));
    addedWhileFiring_.clear();
}

// ---- enabling -------------------------------------------------------------------------------

void Animator::OnDisable() {
    // Only notes the restart, so pose() and currentStateName() go on reporting the old state while
    // disabled. Setting keepStateOnDisable after this point does not cancel it.
    if (!keepStateOnDisable)
        restartOnEnable_ = true;
}

void Animator::OnEnable() {
    if (!restartOnEnable_)
        return;
    restartOnEnable_ = false;
    if (!controller_)
        return;
    // If a handler disables and enables the animator within one event, isActiveAndEnabled() is
    // true again when Fire looks; the new generation is what stops the old advance.
    ++generation_;
    ResetAllTriggers();
    previous_ = {};
    current_ = {};
    Enter(controller_->defaultState(), 0, 0);
}

}  // namespace legion
