// SdkScheduler: the real-time clock of one SDK stand-in and its queue of delayed callbacks.
//
//     scheduler.After(config.interstitial.loadLatencySeconds, [this] { ...deliver "loaded"... });
//     scheduler.Advance(realDelta);   // from the SDK's Update: runs whatever has come due
//
// A vendor SDK answers on its own threads and the game hands the answers to the main thread; our
// stand-ins never use a thread: every answer is a task here, run from the SDK's Update on the
// main thread. A task is never run inside the call that posted it, not even with a zero delay,
// so the game sees the same "answer comes later" order a real SDK gives.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace legion {

class SdkScheduler {
  public:
    // Runs `task` from the first Advance at which `seconds` (>= 0, real time; negative counts as
    // 0) have passed. Tasks come due in time order; tasks due together run in posting order.
    void After(double seconds, std::function<void()> task);

    // Moves the clock on by `realDelta` seconds (negative or not-a-number counts as 0) and runs
    // every task that has come due. Tasks posted while these run wait for the next Advance, so
    // a callback that loads again cannot loop within one frame. A nested call made from inside a
    // task does nothing.
    void Advance(double realDelta);

    // Seconds of real time advanced since construction.
    double now() const { return now_; }
    std::size_t pendingCount() const { return tasks_.size(); }

  private:
    struct Task {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };

    std::vector<Task> tasks_;
    std::vector<Task> due_;  // reused between frames
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
};

}  // namespace legion
