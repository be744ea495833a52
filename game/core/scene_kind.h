// Scene: the scenes of the game. The scene loaded for a value is the one named after it.
#pragma once

#include <string_view>

namespace legion {

enum class Scene {
    Loading = 0,
    Home = 1,
    Main = 2,
    LevelChallenge = 3,
    Collection = 4,
    NewChallenge = 5,
    BossMode = 6
};

// "Loading", "Home", "Main", ...
const char* SceneName(Scene scene);
// The scene of that name; false (and `out` untouched) for any other text.
bool SceneFromName(std::string_view name, Scene& out);

}  // namespace legion
