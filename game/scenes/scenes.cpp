#include "game/scenes/scenes.h"

#include "game/core/scene_controller.h"
#include "game/core/scene_kind.h"
#include "game/scenes/widgets.h"

namespace legion {

void RegisterScenes(World& world) {
    world.RegisterScene(SceneName(Scene::Loading), BuildLoadingScene);
    world.RegisterScene(SceneName(Scene::Main), BuildMainScene);
    // Scenes whose content comes later still exist, so that changing to them works.
    for (Scene s : {Scene::Home, Scene::LevelChallenge, Scene::Collection, Scene::NewChallenge,
                    Scene::BossMode})
        world.RegisterScene(SceneName(s), [](SceneGraph&) { BuildSceneController("SceneController"); });
}

SceneController* BuildSceneController(const char* name) {
    using namespace widgets;
    GameObject* root = GameObject::Create(name);
    auto* controller = root->AddComponent<SceneController>();
    GameObject* form = CanvasLayer("CanvasForm", 0, &root->transform());
    GameObject* popup = CanvasLayer("CanvasPopup", 10, &root->transform());
    GameObject* block = CanvasLayer("CanvasBlock", 20, &root->transform());
    controller->canvasForm = form;
    controller->canvasPopup = popup;
    controller->canvasBlock = block;
    controller->cgForm = form->AddComponent<CanvasGroup>();
    controller->cgPopup = popup->AddComponent<CanvasGroup>();
    controller->cgBlock = block->AddComponent<CanvasGroup>();
    controller->allCanvas = root->AddComponent<CanvasGroup>();

    Image* blocker = Box("BlockInput", &block->transform(), Place::Fill(), Color::Clear());
    blocker->gameObject().SetActive(false);
    controller->obj_BlockInput = &blocker->gameObject();

    GameObject* fade = CanvasLayer("CanvasFade", 100, &root->transform());
    Image* black = Box("img_Black", &fade->transform(), Place::Fill(), Color::Black());
    controller->img_Black = black->gameObject().AddComponent<CanvasGroup>();
    return controller;
}

}  // namespace legion
