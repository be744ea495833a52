/*
 * Keeps a queue of idle effects that are children of this object. GetPool takes the oldest, or
 * builds one when none is left, and ReturnPool stops it and puts it at the end.
 */
#include "game/core/pool_collection.h"

#include "engine/platform/log.h"
#include "game/core/fx_play.h"

namespace legion {

void PoolCollection::Awake() {
    Register();
}

void PoolCollection::Start() {
    qFx.reserve(static_cast<std::size_t>(amountStart > 0 ? amountStart : 0));
    for (int i = 0; i < amountStart; ++i)
        if (FxPlay* fx = Make())
            qFx.push_back(fx);
}

// Returns the new effect inactive and not yet queued; the caller queues it. An object without an
// FxPlay is destroyed again, so a wrong template leaves nothing behind.
FxPlay* PoolCollection::Make() {
    GameObject* obj = Instantiate(prefab, &transform());
    if (!obj)
        return nullptr;
    auto* fx = obj->GetComponent<FxPlay>();
    if (!fx) {
        LogError("PoolCollection: the template '" + prefab.name + "' has no FxPlay; add one");
        GameObject::Destroy(obj);
        return nullptr;
    }
    obj->SetActive(false);
    return fx;
}

FxPlay* PoolCollection::GetPool(Vector3 position) {
    // The queue holds weak references, so effects destroyed while idle show up as empty entries
    // and are dropped here.
    while (!qFx.empty() && !qFx.front())
        qFx.pop_front();
    if (qFx.empty())
        if (FxPlay* fx = Make())
            qFx.push_back(fx);
    if (qFx.empty())
        return nullptr;
    FxPlay* fx = qFx.front().Get();
    qFx.pop_front();
    fx->transform().SetPosition(position);
    fx->gameObject().SetActive(true);
    fx->Pause();
    fx->Play();
    return fx;
}

void PoolCollection::ReturnPool(FxPlay* fx) {
    if (!fx)
        return;
    fx->Pause();
    fx->gameObject().SetActive(false);
    qFx.push_back(fx);
}

}  // namespace legion
