// The game's scenes: one builder per scene creates its objects from the authored data and
// wires their references, the code form of a scene file.
#pragma once

#include "engine/core/world.h"

namespace legion {

// Adds the engine modules the game runs on, in frame order: input and the UI's routing first,
// then physics, tweens and drawing.
void AddEngineModules(World& world);

// Registers every scene of the game by its name ("Loading", "Main", ...).
void RegisterScenes(World& world);

void BuildLoadingScene(SceneGraph& scene);
void BuildMainScene(SceneGraph& scene);
void BuildCollectionScene(SceneGraph& scene);
void BuildLevelChallengeScene(SceneGraph& scene);
void BuildBossModeScene(SceneGraph& scene);

// The pieces every scene shares: the controller with its canvases and black cover.
class SceneController;
SceneController* BuildSceneController(const char* name);

}  // namespace legion
