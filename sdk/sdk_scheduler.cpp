#include "sdk/sdk_scheduler.h"

#include <algorithm>
#include <cmath>

namespace legion {

namespace {
// Summing 1/60 s steps drifts below the exact total; a task due at 1 s must still run on the
// sixtieth frame.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void SdkScheduler::After(double seconds, std::function<void()> task) {
    if (!(seconds > 0))
        seconds = 0;
    tasks_.push_back({now_ + seconds, nextOrder_++, std::move(task)});
}

void SdkScheduler::Advance(double realDelta) {
    if (running_)
        return;
    if (realDelta > 0 && std::isfinite(realDelta))
        now_ += realDelta;

    const double limit = now_ + kTimeSlack;
    due_.clear();
    for (Task& task : tasks_)
        if (task.due <= limit)
            due_.push_back(std::move(task));
    if (due_.empty())
        return;
    std::erase_if(tasks_, [limit](const Task& task) { return task.due <= limit; });
    std::sort(due_.begin(), due_.end(), [](const Task& a, const Task& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });

    running_ = true;
    std::size_t next = 0;
    try {
        for (; next < due_.size(); ++next)
            due_[next].run();
    } catch (...) {
        // The tasks after the one that threw stay queued for the next frame instead of being lost.
        for (std::size_t i = next + 1; i < due_.size(); ++i)
            tasks_.push_back(std::move(due_[i]));
        due_.clear();
        running_ = false;
        throw;
    }
    due_.clear();
    running_ = false;
}

}  // namespace legion
