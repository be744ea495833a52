// SmallFunction: a move-only callable that keeps small captures inside itself.
//
// Tween callbacks and getter/setter closures live in pooled tween slots that are reused for the
// whole run; std::function would allocate for most captures each time a tween is created. A
// capture of up to `Capacity` bytes (five pointers by default) is stored inline, so creating a
// tween with such callbacks never allocates; a larger capture still works, on the heap.
//
//     SmallFunction<void(float)> set = [widget](float a) { widget->SetAlpha(a); };
//     if (set) set(0.5f);
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace legion {

template <class Signature, std::size_t Capacity = 40>
class SmallFunction;

template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
  public:
    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, SmallFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) SmallFunction(F&& f) {
        Emplace(std::forward<F>(f));
    }

    SmallFunction(SmallFunction&& other) noexcept { MoveFrom(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Calling an empty function is a programming error; check it first.
    R operator()(Args... args) const {
        return ops_->call(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
    }

    void Reset() noexcept {
        if (ops_) {
            ops_->destroy(buffer_);
            ops_ = nullptr;
        }
    }

  private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void*) noexcept;
    };

    template <class F>
    static constexpr bool kInline =
        sizeof(F) <= Capacity &&
        alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;

    template <class F>
    struct InlineOps {
        static R Call(void* p, Args&&... a) {
            return std::invoke(*static_cast<F*>(p), std::forward<Args>(a)...);
        }
        static void Move(void* to, void* from) noexcept {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        }
        static void Destroy(void* p) noexcept { static_cast<F*>(p)->~F(); }
        static constexpr Ops kOps{&Call, &Move, &Destroy};
    };

    template <class F>
    struct HeapOps {
        static R Call(void* p, Args&&... a) {
            return std::invoke(**static_cast<F**>(p), std::forward<Args>(a)...);
        }
        static void Move(void* to, void* from) noexcept {
            *static_cast<F**>(to) = *static_cast<F**>(from);
        }
        static void Destroy(void* p) noexcept { delete *static_cast<F**>(p); }
        static constexpr Ops kOps{&Call, &Move, &Destroy};
    };

    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    template <class F>
    void Emplace(F&& f) {
        using D = std::decay_t<F>;
        // An empty std::function or a null function pointer makes an empty SmallFunction, so
        // `if (callback)` keeps meaning "something to call".
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      IsStdFunction<D>::value)
            if (!f)
                return;
        if constexpr (kInline<D>) {
            ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
            ops_ = &InlineOps<D>::kOps;
        } else {
            *reinterpret_cast<D**>(buffer_) = new D(std::forward<F>(f));
            ops_ = &HeapOps<D>::kOps;
        }
    }

    void MoveFrom(SmallFunction& other) noexcept {
        if (!other.ops_)
            return;
        other.ops_->move(buffer_, other.buffer_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(void*) unsigned char buffer_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace legion
