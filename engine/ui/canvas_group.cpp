/*
 * Answers opacity and input questions by climbing from a transform through its enabled groups;
 * nothing is cached, so a changed group counts at the next query.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

namespace legion {

void CanvasGroup::SetAlpha(float a) {
    // NaN needs its own test: it fails both comparisons and would otherwise be stored.
    alpha = std::isnan(a) ? 0.0f : (a < 0 ? 0.0f : (a > 1 ? 1.0f : a));
}

namespace {
// Visits the enabled groups from `t` upwards, stopping after one that ignores its parents.
template <class F>
void ForGroups(const Transform& t, F&& f) {
    for (const Transform* p = &t; p; p = p->parent())
        if (auto* g = p->gameObject().GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!f(*g))
                return;
            // Tested after the visit, so the ignoring group itself still counts.
            if (g->ignoreParentGroups)
                return;
        }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform& t) {
    float a = 1.0f;
    ForGroups(t, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::BlocksRaycasts(const Transform& t) {
    bool ok = true;
    // The assignment is also the result, so the first refusing group ends the climb.
    ForGroups(t, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

bool CanvasGroup::AllowsInteraction(const Transform& t) {
    bool ok = true;
    ForGroups(t, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

}  // namespace legion
