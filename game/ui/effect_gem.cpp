/*
 * Flies a burst of pooled gems from one point to another. ShowEffect turns the amount into a gem
 * count and starts Burst, which places every gem while hidden and then launches them one by one;
 * each Fly walks its gem along a random curve and hides it at the end. An inactive gem in
 * poolArrayGem counts as free, so hiding it is also what returns it to the pool.
 */
#include "game/ui/effect_gem.h"

#include <random>

#include "game/core/util.h"

namespace legion {

int EffectGem::GemCount(int amount) {
    static constexpr struct {
        int upTo, gems;
    } kTable[] = {{50, 2}, {100, 3}, {200, 4}, {300, 5}, {400, 6}, {500, 7}, {1000, 8}};
    // Rows must stay in ascending order because the first match wins: 120 passes over 50 and 100,
    // stops at 200 and gives 4. The limits are inclusive, so 50 still gives 2.
    for (const auto& row : kTable)
        if (amount <= row.upTo)
            return row.gems;
    return 9;
}

std::vector<Vector2> EffectGem::CurvePoints(Vector2 p0, Vector2 p2, float r1, float r2, float o1,
                                            float o2) {
    // Both coordinates of the control point come from the x sum, as the effect was authored.
    const Vector2 p1{(p0.x + p2.x) / r1 + o1, (p0.x + p2.x) / r2 + o2};
    std::vector<Vector2> points;
    points.reserve(kCurvePoints);
    // This is a quadratic Bézier curve. With x from 0 to 6, r1 = 2 and o1 = 1, the control x is 4,
    // and at k = 20 (t = 0.5) the gem is at 0 + 2 + 1.5 = 3.5. The end point is added separately,
    // so the path ends exactly on p2.
    for (int k = 0; k < kCurvePoints - 1; ++k) {
        const float t = 0.025f * static_cast<float>(k);
        const float u = 1 - t;
        points.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    points.push_back(p2);
    return points;
}

void EffectGem::ShowEffect(int amount, Vector2 orgin, Vector2 target, std::function<void()> close) {
    if (amount == 0) {
        if (close)
            close();
        return;
    }
    StartCoroutine(Burst(GemCount(amount), orgin, target, std::move(close)));
}

// The caller keeps `next` for a whole burst. Gems already picked are still inactive, so without
// this cursor the same one would be handed out again.
GameObject* EffectGem::TakeGem(std::size_t& next) {
    while (next < poolArrayGem.size())
        if (GameObject* gem = poolArrayGem[next++].Get(); gem && !gem->activeSelf())
            return gem;
    GameObject* gem = Instantiate(gemBase, &transform());
    if (gem)
        poolArrayGem.emplace_back(gem);
    // The pool is used up, so later calls in this burst go straight to making a gem.
    next = poolArrayGem.size();
    return gem;
}

Routine EffectGem::Burst(int count, Vector2 orgin, Vector2 target, std::function<void()> close) {
    amountObj = count;
    co_await WaitForSecondsRealtime(kStartDelay);
    std::vector<Weak<RectTransform>> gems;
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        GameObject* gem = TakeGem(next);
        auto* rect = gem ? gem->GetComponent<RectTransform>() : nullptr;
        if (!rect)
            continue;
        gem->SetActive(false);
        gem->transform().SetLocalRotation(Quaternion::Identity());
        rect->SetPosition(orgin);
        gems.emplace_back(rect);
    }
    co_await WaitForSecondsRealtime(kLaunchDelay);
    // All flights have the same number of points and waits, so the gem launched first also leads
    // the arrivals and is the one that carries `close`.
    for (std::size_t i = 0; i < gems.size(); ++i) {
        if (RectTransform* gem = gems[i].Get()) {
            gem->gameObject().SetActive(true);
            StartCoroutine(Fly(gem, target, i == 0 ? close : std::function<void()>{}));
        }
        co_await WaitForSecondsRealtime(kLaunchGap);
    }
}

Routine EffectGem::Fly(RectTransform* gem, Vector2 target, std::function<void()> close) {
    // The gem can be destroyed during a wait, so after the first one it is reached only through
    // this weak reference.
    Weak<RectTransform> watched = gem;
    std::uniform_real_distribution<float> ratio(1.5f, 3.5f), offset(-1.5f, 1.5f);
    std::mt19937& rng = Util::rng();
    const float r1 = ratio(rng), r2 = ratio(rng), o1 = offset(rng), o2 = offset(rng);
    for (Vector2 point : CurvePoints(gem->position(), target, r1, r2, o1, o2)) {
        RectTransform* rect = watched.Get();
        if (!rect)
            co_return;
        rect->SetPosition(point);
        co_await WaitForSecondsRealtime(kPointSeconds);
    }
    if (RectTransform* rect = watched.Get())
        rect->gameObject().SetActive(false);
    if (close)
        close();
}

}  // namespace legion
