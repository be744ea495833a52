// RoutineScheduler: keeps the started routines and resumes them when their waits are over.
// Owned by the World; components start routines through Component::StartCoroutine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace legion {

struct TimeState;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait. `host` may be nullptr for an engine routine.
    Coroutine Start(Routine routine, Component* host);
    void Stop(Coroutine handle);
    void StopAll(const Component* host);

    // Resumes every routine whose wait is over (except end-of-frame waits).
    void ResumeFrame(const TimeState& time);
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame(const TimeState& time);

    int runningCount() const;
    // Makes room for `count` more routines at once than there are slots now, so that starting
    // and finishing them takes nothing from the heap (their frames come from the frames' own
    // pool, see routine.cpp). For scene set-up, before a burst such as a battle's effects.
    void Reserve(std::size_t count);

    // Internal: registers a child routine started by `co_await`, returns false if it finished.
    bool StartChild(Routine::Handle child, Routine::Handle parent);

  private:
    struct Slot {
        Routine::Handle handle;
        Weak<Component> host;
        bool hosted = false;
        std::uint32_t epoch = 0;
        std::uint64_t id = 0;
        bool isChild = false;  // resumed by its parent's wait, not on its own
    };

    bool HostGone(const Slot& s) const;
    bool Ready(const Routine::promise_type& p, const TimeState& time, bool endOfFrame) const;
    void ResumeDue(const TimeState& time, bool endOfFrame);
    // Resumes one slot; frees it when the routine has finished.
    void Resume(std::size_t index);
    void Kill(std::size_t index);

    std::vector<Slot> slots_;
    std::vector<std::size_t> free_;
    std::uint64_t nextId_ = 1;
};

}  // namespace legion
