/*
 * Supplies the parts of routines that need storage or the running world. The promise's operator
 * new and delete take frames from one shared pool and give them back, and a Routine destroys the
 * frame it still holds. Awaiting a wait records its kind and start frame in the promise, where the
 * scheduler later reads them; awaiting another routine hands that one to the scheduler.
 */
#include "engine/core/routine.h"

#include <array>
#include <exception>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace legion {

namespace {

// Coroutine frames are recycled by size class (64-byte steps) so that starting a routine during
// play does not reach the heap once the pool is warm. Main thread only, like every routine.
class FramePool {
  public:
    static constexpr std::size_t kStep = 64, kClasses = 32;

    void* Take(std::size_t size) {
        // Rounds up to a class: 100 bytes gives (100 + 63) / 64 = 2, a 128-byte block. From 1985
        // bytes on the class reaches 32 and the heap serves directly.
        std::size_t c = (size + kStep - 1) / kStep;
        if (c >= kClasses)
            return ::operator new(size);
        auto& list = free_[c];
        if (!list.empty()) {
            void* p = list.back();
            list.pop_back();
            return p;
        }
        return ::operator new(c* kStep);
    }
    void Give(void* p, std::size_t size) {
        // The size must match the one given to Take, or the block joins another class's list.
        std::size_t c = (size + kStep - 1) / kStep;
        if (c >= kClasses) {
            ::operator delete(p);
            return;
        }
        free_[c].push_back(p);
    }
    ~FramePool() {
        for (auto& list : free_)
            for (void* p : list)
                ::operator delete(p);
    }

  private:
    std::array<std::vector<void*>, kClasses> free_;
};

FramePool& Pool() {
    static FramePool pool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return Pool().Take(size);
}
void Routine::promise_type::operator delete(void* p, std::size_t size) {
    Pool().Give(p, size);
}

void Routine::promise_type::unhandled_exception() {
    // Returning normally takes the coroutine to its final suspend point, so the scheduler finds it
    // done and a waiting parent goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        LogError("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    World* w = World::TryCurrent();
    if (!w) {
        // Release() has already emptied the Routine, so the child is freed here; false resumes the
        // parent at once.
        child.destroy();
        child = {};
        return false;
    }
    return w->routines().StartChild(child, parent);
}

void detail::SimpleWait::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    const TimeState& t = World::Current().time();
    p.wait = kind;
    p.frame = t.frameCount;
    if (kind == WaitKind::GameSeconds)
        p.until = t.time + seconds;
    if (kind == WaitKind::RealSeconds)
        p.until = t.realtimeSinceStartup + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = WaitKind::Condition;
    p.frame = World::Current().time().frameCount;
    p.condition = &predicate;
    p.conditionValue = want;
}

}  // namespace legion
