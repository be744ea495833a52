#include "engine/ui/canvas.h"

namespace legion {

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    for (const Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject().GetComponent<Canvas>()) return c->EffectiveSortingOrder();
    return sortingOrder;
}

}  // namespace legion
