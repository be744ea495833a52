// Helpers for the Weak<GameObject> references a screen keeps to its parts: each does nothing,
// or reads false, once the object is gone (a part an authored layout left out, or one destroyed
// with its scene), so the screen code reads as what it shows.
//
//     SetActive(obj_btnDailyChallenge, save->allLevelWin > 1);
//     if (IsActiveSelf(obj_MergeTutorial)) ...
#pragma once

#include "engine/core/game_object.h"

namespace legion {

inline void SetActive(const Weak<GameObject>& object, bool active) {
    if (GameObject* go = object.Get())
        go->SetActive(active);
}

// The object's own flag, whatever its parents are.
inline bool IsActiveSelf(const Weak<GameObject>& object) {
    GameObject* go = object.Get();
    return go && go->activeSelf();
}

// Active and under active parents: what the player can see.
inline bool IsActiveInHierarchy(const Weak<GameObject>& object) {
    GameObject* go = object.Get();
    return go && go->activeInHierarchy();
}

}  // namespace legion
