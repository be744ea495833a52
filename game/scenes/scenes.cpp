#include "game/scenes/scenes.h"

#include "engine/navigation_scene/nav_mesh_cache_module.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/render_scene/scene_render_module.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "game/core/audio_output.h"
#include "game/core/main_camera.h"
#include "game/core/scene_kind.h"
#include "game/scenes/defense_scene.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
// Text ids (assets/lang/language.csv).
constexpr int kTxtLoading = 4;   // Loading...
constexpr int kTxtToggleUI = 9;  // UI (developer button)
}  // namespace

void AddEngineModules(World& world) {
    EventSystem::Get(world);
    world.AddModule<PhysicsModule>();
    TweenManager::Get(world);
    world.AddModule<SceneRenderModule>();
    AudioOutput::Of(world);
    NavMeshCacheModule::Get(world);
}

void RegisterScenes(World& world) {
    world.RegisterScene(SceneName(Scene::Loading), BuildLoadingScene);
    world.RegisterScene(SceneName(Scene::Main), BuildMainScene);
    world.RegisterScene(SceneName(Scene::NewChallenge), BuildDefenseScene);
    world.RegisterScene(SceneName(Scene::Collection), BuildCollectionScene);
    world.RegisterScene(SceneName(Scene::LevelChallenge), BuildLevelChallengeScene);
    world.RegisterScene(SceneName(Scene::BossMode), BuildBossModeScene);
    // Scenes whose content comes later still exist, so that changing to them works.
    for (Scene s : {Scene::Home})
        world.RegisterScene(SceneName(s),
                            [](SceneGraph&) { BuildSceneController("SceneController"); });
}

SceneController* BuildSceneController(const char* name) {
    using namespace widgets;
    GameObject* root = GameObject::Create(name);
    auto* controller = root->AddComponent<SceneController>();
    // Every scene has its camera; a scene with a world places it where the action is.
    GameObject* camera = GameObject::Create("Main Camera");
    // Pitched down 23°: in portrait the crowd stands in the lower third with the road ahead and
    // a band of sky above it. A camera follower keeps this tilt as its own.
    camera->transform().SetPosition({0, 7, -9.9f});
    camera->transform().SetEulerAngles({23, 0, 0});
    camera->AddComponent<MainCamera>();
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

    // The cover a full-screen ad comes up behind, under the black cover of scene changes.
    GameObject* ads = CanvasLayer("CanvasSmoothAds", 90, &root->transform());
    Image* smooth = Box("cg_SmoothAds", &ads->transform(), Place::Fill(), Color::Hex(0x101820));
    Label("Text", &smooth->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {800, 120}), kTxtLoading,
          60);
    smooth->gameObject().SetActive(false);
    controller->cg_SmoothAds = smooth->gameObject().AddComponent<CanvasGroup>();

    // Developer: hides the interface; the controller shows it only when isCheatOn is set.
    controller->btn_ToggleUI = ButtonWithLabel("btn_ToggleUI", &block->transform(),
                                               Place::At({1, 0}, {-100, 100}, {150, 96}),
                                               Color::Hex(0x34495e), kTxtToggleUI, 44);
    return controller;
}

}  // namespace legion
