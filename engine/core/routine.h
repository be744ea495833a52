// Routines: C++20 coroutines resumed by the engine once per frame, hosted on a component.
//
//     Routine GameManager::StartUp() {
//         Log("Start_GameManager_0");
//         co_await WaitForSeconds(0.1f);                    // game time
//         co_await WaitUntil([this] { return isReady; });   // checked once per frame
//         co_await WaitForSecondsRealtime(0.5f);            // runs while timeScale is 0
//         co_await FadeIn();                                // another Routine: waits for its end
//     }
//     Coroutine handle = StartCoroutine(StartUp());         // runs at once up to the first wait
//
// Waits resume in the routine phase of the frame (after Update), except EndOfFrame, which
// resumes after rendering. A routine dies with its host: when the host is destroyed or its object
// deactivated, the coroutine frame is destroyed at its next resume point (locals are released).
// Coroutine frames come from a free list, so starting routines during play does not allocate
// once warm. No thread is ever involved.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace legion {

class Component;

enum class WaitKind : std::uint8_t {
    None,         // runnable now
    NextFrame,    // the routine phase of a later frame
    EndOfFrame,   // after rendering of this frame
    GameSeconds,  // Time::time reaches `until`
    RealSeconds,  // Time::realtimeSinceStartup reaches `until`
    Condition,    // `condition` returns true (checked once per frame)
    Child,        // the nested routine has finished
};

class Routine {
  public:
    struct promise_type {
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);

        WaitKind wait = WaitKind::None;
        double until = 0;                                  // seconds, for the timed waits
        std::uint64_t frame = 0;                           // frame of suspension, for NextFrame
        const std::function<bool()>* condition = nullptr;  // lives in the awaiting frame
        bool conditionValue = true;                        // WaitUntil wants true, WaitWhile false
        std::coroutine_handle<promise_type> parent;        // set on a nested routine
        std::uint64_t childId = 0;                         // the nested routine awaited, if any
        std::uint64_t id = 0;                              // scheduler id once started
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the scheduler); the Routine becomes empty.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // `co_await otherRoutine` inside a routine runs it as a child and waits for its end.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    Handle handle_;
};

// A started routine. Stopping through a handle whose routine has ended does nothing.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct SimpleWait {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::SimpleWait NextFrame() {
    return {WaitKind::NextFrame};
}
inline detail::SimpleWait WaitForEndOfFrame() {
    return {WaitKind::EndOfFrame};
}
// Seconds of game time (scaled by Time::timeScale).
struct WaitForSeconds : detail::SimpleWait {
    explicit WaitForSeconds(float s) : SimpleWait{WaitKind::GameSeconds, s} {}
};
// Seconds of real time; runs while the game is paused.
struct WaitForSecondsRealtime : detail::SimpleWait {
    explicit WaitForSecondsRealtime(float s) : SimpleWait{WaitKind::RealSeconds, s} {}
};

// Waits until the predicate is true (WaitUntil) or false (WaitWhile); checked first at the
// routine phase of the next frame if it does not already hold.
struct WaitUntil {
    std::function<bool()> predicate;
    bool want = true;
    explicit WaitUntil(std::function<bool()> p, bool w = true) : predicate(std::move(p)), want(w) {}
    bool await_ready() const { return predicate() == want; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> p) : WaitUntil(std::move(p), false) {}
};

}  // namespace legion
