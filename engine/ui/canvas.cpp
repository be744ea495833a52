/*
 * Finds a canvas's place among nested canvases by climbing the transform parents on each call,
 * with nothing cached, so reparenting takes effect at once.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/event_system.h"

namespace legion {

namespace {
const Canvas* ParentCanvas(const Canvas& c) {
    for (const Transform* p = c.transform().parent(); p; p = p->parent())
        if (auto* pc = p->gameObject().GetComponent<Canvas>())
            return pc;
    return nullptr;
}
}  // namespace

int Canvas::EffectiveSortingOrder() const {
    // An override ends the climb. Without one, a canvas of order 5 inside a root of order 10
    // yields 10.
    if (overrideSorting)
        return sortingOrder;
    if (const Canvas* p = ParentCanvas(*this))
        return p->EffectiveSortingOrder();
    return sortingOrder;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = ParentCanvas(*c))
        c = p;
    return *c;
}

void Canvas::OnEnable() {
    if (EventSystem* es = EventSystem::Current())
        es->registry().Add(this);
}

void Canvas::OnDisable() {
    if (EventSystem* es = EventSystem::Current())
        es->registry().Remove(this);
}

}  // namespace legion
