// FifoQueue: the first-in-first-out queue behind the object pools.
//
//     FifoQueue<Weak<GameObject>> idle;
//     idle.push_back(obj);                // the end of the line
//     GameObject* next = idle.front().Get();
//     idle.pop_front();
//
// A ring buffer that doubles when full and never shrinks, so a pool that has reached its
// largest size takes and gives back objects without touching the heap (a std::deque frees and
// allocates blocks as its front and back move). Main thread only, like every pool.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/assert.h"

namespace legion {

template <class T>
class FifoQueue {
  public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    std::size_t capacity() const { return items_.size(); }

    // The oldest item; the queue must not be empty.
    T& front() {
        LEGION_ASSERT(count_ > 0, "FifoQueue::front on an empty queue: check empty() first");
        return items_[head_];
    }
    const T& front() const {
        LEGION_ASSERT(count_ > 0, "FifoQueue::front on an empty queue: check empty() first");
        return items_[head_];
    }
    // The item `i` places behind the front (0 is the front), for inspection.
    const T& at(std::size_t i) const {
        LEGION_ASSERT(i < count_, "FifoQueue::at past the end: keep i below size()");
        return items_[(head_ + i) % items_.size()];
    }

    // Front-to-back iteration, for inspection (range-for).
    class const_iterator {
      public:
        const_iterator(const FifoQueue* q, std::size_t i) : q_(q), i_(i) {}
        const T& operator*() const { return q_->at(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

      private:
        const FifoQueue* q_;
        std::size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

    void push_back(T item) {
        if (count_ == items_.size())
            Grow();
        items_[(head_ + count_) % items_.size()] = std::move(item);
        ++count_;
    }
    void pop_front() {
        LEGION_ASSERT(count_ > 0, "FifoQueue::pop_front on an empty queue: check empty() first");
        items_[head_] = T{};  // drop what the slot refers to now, not when it is overwritten
        head_ = (head_ + 1) % items_.size();
        --count_;
    }
    // Makes room for `n` items at once (pool warm-up), keeping the order.
    void reserve(std::size_t n) {
        if (n > items_.size())
            Resize(n);
    }

  private:
    void Grow() { Resize(items_.empty() ? 4 : items_.size() * 2); }
    void Resize(std::size_t n) {
        std::vector<T> next(n);
        for (std::size_t i = 0; i < count_; ++i)
            next[i] = std::move(items_[(head_ + i) % items_.size()]);
        items_ = std::move(next);
        head_ = 0;
    }

    std::vector<T> items_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace legion
