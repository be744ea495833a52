#include "engine/ui/canvas_group.h"

namespace legion {

float CanvasGroup::EffectiveAlpha(const Transform& t) {
    float a = 1.0f;
    for (const Transform* p = &t; p; p = p->parent())
        if (auto* g = p->gameObject().GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::AllowsInput(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent())
        if (auto* g = p->gameObject().GetComponent<CanvasGroup>(); g && g->enabled())
            if (!g->interactable || !g->blocksRaycasts) return false;
    return true;
}

}  // namespace legion
