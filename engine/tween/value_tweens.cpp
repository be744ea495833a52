// The generic tweens: values reached through closures.
#include "engine/tween/tween_drivers.h"

namespace legion {

using detail::TweenAccess;

// Both closures sit behind std::type_identity_t, so T is deduced from `end` alone and a plain
// lambda can convert to SmallFunction. An `end` of 5 makes an int tween, 5.0f a float one.
template <TweenValue T>
Tween TweenManager::To(const Object* owner, std::type_identity_t<SmallFunction<T()>> getter,
                       std::type_identity_t<SmallFunction<void(T)>> setter, T end, float duration) {
    return TweenAccess::Make<detail::ValueDriver<T>>(*this, duration, owner, std::move(getter),
                                                     std::move(setter), end);
}

// There is no getter because the start value is given. T is deduced from `from` and `to` together,
// so they must have the same type: 0 with 1.0f does not compile.
template <TweenValue T>
Tween TweenManager::FromTo(const Object* owner, T from, T to, float duration,
                           std::type_identity_t<SmallFunction<void(T)>> setter) {
    return TweenAccess::Make<detail::ValueDriver<T>>(*this, duration, owner, from,
                                                     std::move(setter), to);
}

// The template bodies exist only in this .cpp, so other files can link only against the types
// instantiated here. A new value type needs its own line below.
#define LEGION_TWEEN_VALUE(T)                                                                   \
    template Tween TweenManager::To<T>(const Object*, std::type_identity_t<SmallFunction<T()>>, \
                                       std::type_identity_t<SmallFunction<void(T)>>, T, float); \
    template Tween TweenManager::FromTo<T>(const Object*, T, T, float,                          \
                                           std::type_identity_t<SmallFunction<void(T)>>);
LEGION_TWEEN_VALUE(float)
LEGION_TWEEN_VALUE(int)
LEGION_TWEEN_VALUE(Vector2)
LEGION_TWEEN_VALUE(Vector3)
LEGION_TWEEN_VALUE(Color)
LEGION_TWEEN_VALUE(Quaternion)
#undef LEGION_TWEEN_VALUE

Tween TweenManager::JumpValue(const Object* owner, SmallFunction<Vector3()> getter,
                              SmallFunction<void(Vector3)> setter, Vector3 end, float power,
                              int jumps, float duration, bool snapping) {
    return TweenAccess::Make<detail::JumpDriver>(*this, duration, owner, std::move(getter),
                                                 std::move(setter), end, power, jumps, snapping);
}

Tween TweenManager::PunchValue(const Object* owner, SmallFunction<Vector3()> getter,
                               SmallFunction<void(Vector3)> setter, Vector3 punch, float duration,
                               float vibrato, float elasticity) {
    // The arguments stand in the same order as in ShakeValue: no snapping, no fade-out and seed 0,
    // with `elasticity` in the place of the randomness. The last flag is what tells the driver
    // this is a punch.
    return TweenAccess::Make<detail::ShakeDriver>(*this, duration, owner, std::move(getter),
                                                  std::move(setter), punch, vibrato, elasticity,
                                                  false, false, 0, true)
        .SetEase(Ease::Linear);
}

Tween TweenManager::ShakeValue(const Object* owner, SmallFunction<Vector3()> getter,
                               SmallFunction<void(Vector3)> setter, float duration,
                               Vector3 strength, const ShakeParams& params) {
    // Seed 0 means "pick one": NextSeed() is called only then, and any other seed reaches the
    // driver unchanged.
    std::uint64_t seed = params.seed != 0 ? params.seed : NextSeed();
    // SetEase replaces the slot's default ease, so the driver receives progress that grows evenly
    // with time.
    return TweenAccess::Make<detail::ShakeDriver>(
               *this, duration, owner, std::move(getter), std::move(setter), strength,
               params.vibrato, params.randomness, params.snapping, params.fadeOut, seed, false)
        .SetEase(Ease::Linear);
}

}  // namespace legion
