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

}  // namespace legion
