#include "engine/core/routine_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace legion {

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : slots_)
        if (s.handle)
            s.handle.destroy();
}

Coroutine RoutineScheduler::Start(Routine routine, Component* host) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    std::size_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = slots_.size();
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.handle = h;
    s.host = host;
    s.hosted = host != nullptr;
    s.epoch = host ? host->routineEpoch_ : 0;
    s.id = nextId_++;
    h.promise().id = s.id;
    Coroutine handle{s.id};
    Resume(index);  // runs up to the first wait, as callers expect
    return handle;
}

bool RoutineScheduler::StartChild(Routine::Handle child, Routine::Handle parent) {
    // The child belongs to the same host as its parent, so it dies with it.
    Component* host = nullptr;
    for (const Slot& s : slots_)
        if (s.handle == parent)
            host = s.host.Get();
    child.promise().parent = parent;
    Coroutine c = Start(Routine{child}, host);
    bool running = false;
    for (const Slot& s : slots_)
        if (s.id == c.id && s.handle)
            running = true;
    if (!running)
        return false;  // finished at once: the parent goes on without suspending
    parent.promise().wait = WaitKind::Child;
    parent.promise().childId = c.id;
    return true;
}

void RoutineScheduler::Reserve(std::size_t count) {
    slots_.reserve(slots_.size() + count);
    free_.reserve(slots_.capacity());
}

void RoutineScheduler::Stop(Coroutine handle) {
    if (!handle)
        return;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].handle && slots_[i].id == handle.id) {
            Kill(i);
            return;
        }
}

void RoutineScheduler::StopAll(const Component* host) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].handle && slots_[i].hosted && slots_[i].host.Get() == host)
            Kill(i);
}

int RoutineScheduler::runningCount() const {
    int n = 0;
    for (const auto& s : slots_)
        n += s.handle ? 1 : 0;
    return n;
}

bool RoutineScheduler::HostGone(const Slot& s) const {
    if (!s.hosted)
        return false;
    Component* host = s.host.Get();
    return host == nullptr || host->routineEpoch_ != s.epoch;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p, const TimeState& t,
                             bool endOfFrame) const {
    if (p.wait == WaitKind::EndOfFrame)
        return endOfFrame;
    // Every other wait resumes in the routine phase of a later frame than the one it began in.
    if (endOfFrame)
        return false;
    switch (p.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            return t.frameCount > p.frame;
        case WaitKind::GameSeconds:
            return t.frameCount > p.frame && t.time >= p.until;
        case WaitKind::RealSeconds:
            return t.frameCount > p.frame && t.realtimeSinceStartup >= p.until;
        case WaitKind::Condition:
            return t.frameCount > p.frame && p.condition && (*p.condition)() == p.conditionValue;
        case WaitKind::Child:
            return false;  // woken by the child's end
        case WaitKind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineScheduler::Resume(std::size_t index) {
    Routine::Handle h = slots_[index].handle;
    h.promise().wait = WaitKind::None;
    h.resume();
    // `slots_` may have grown while the routine ran; re-read by index.
    if (!h.done())
        return;
    Routine::Handle parent = h.promise().parent;
    h.destroy();
    slots_[index] = Slot{};
    free_.push_back(index);
    if (parent) {
        parent.promise().wait = WaitKind::None;  // resumes at the next routine phase
        parent.promise().childId = 0;
    }
}

void RoutineScheduler::Kill(std::size_t index) {
    Routine::Handle h = slots_[index].handle;
    if (!h)
        return;
    // A nested routine dies with the routine that awaits it; detach it first so that its end
    // does not try to wake a parent that is already gone.
    if (std::uint64_t child = h.promise().childId) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].handle && slots_[i].id == child) {
                slots_[i].handle.promise().parent = {};
                Kill(i);
                break;
            }
    }
    Routine::Handle parent = h.promise().parent;
    h.destroy();
    slots_[index] = Slot{};
    free_.push_back(index);
    // A stopped child lets its parent go on, as if it had ended.
    if (parent) {
        parent.promise().wait = WaitKind::None;
        parent.promise().childId = 0;
    }
}

void RoutineScheduler::ResumeFrame(const TimeState& time) {
    ResumeDue(time, false);
}

void RoutineScheduler::ResumeEndOfFrame(const TimeState& time) {
    ResumeDue(time, true);
}

void RoutineScheduler::ResumeDue(const TimeState& time, bool endOfFrame) {
    // Routines started during this pass wait for a later one.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!slots_[i].handle)
            continue;
        if (HostGone(slots_[i])) {
            Kill(i);
            continue;
        }
        if (Ready(slots_[i].handle.promise(), time, endOfFrame))
            Resume(i);
    }
}

}  // namespace legion
