/*
 * Converts scenes to names and back, with the switch as the single table: the reverse lookup
 * compares against its results, so both directions agree.
 */
#include "game/core/scene_kind.h"

namespace legion {

const char* SceneName(Scene scene) {
    switch (scene) {
        case Scene::Loading:
            return "Loading";
        case Scene::Home:
            return "Home";
        case Scene::Main:
            return "Main";
        case Scene::LevelChallenge:
            return "LevelChallenge";
        case Scene::Collection:
            return "Collection";
        case Scene::NewChallenge:
            return "NewChallenge";
        case Scene::BossMode:
            return "BossMode";
    }
    return "Loading";
}

bool SceneFromName(std::string_view name, Scene& out) {
    // BossMode ends the search, so a scene numbered above it would not be found; "Main" matches at
    // i = 2.
    for (int i = 0; i <= static_cast<int>(Scene::BossMode); ++i)
        if (name == SceneName(static_cast<Scene>(i))) {
            out = static_cast<Scene>(i);
            return true;
        }
    return false;
}

}  // namespace legion
