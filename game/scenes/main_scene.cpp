#include "game/arena/arena.h"
#include "game/arena/arena_input.h"
#include "game/core/main_camera.h"
#include "game/run/camera_follow.h"
#include "game/run/controller.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/run_layers.h"
#include "game/run/world_text.h"
#include "game/scenes/currency_widgets.h"
#include "game/scenes/level_look.h"
#include "game/scenes/loading_screens.h"
#include "game/scenes/scenes.h"
#include "game/ui/brick.h"
#include "game/ui/form_main.h"
#include "game/ui/form_main_layout.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

// The cover shown on every opening of the main scene but the first, over everything the
// scene builds while it settles.
void BuildFakeLoading(SceneController& controller) {
    using namespace widgets;
    GameObject* layer = CanvasLayer("CanvasFakeLoading", 30, &controller.transform());
    Image* cover = LoadingBackdrop("fakeLoadScene", &layer->transform());
    controller.sliderFakeLoading = LoadingBar("sliderFakeLoading", &cover->transform());
    controller.fakeLoadScene = cover->gameObject().AddComponent<CanvasGroup>();
}

// The run: the crowd with its count label, the steering, and the camera following the crowd.
void BuildRun(SceneGraph& scene, LevelManager& levelManager) {
    ConfigureRunPhysics();
    GameObject* root = GameObject::Create("Player");
    auto* player = root->AddComponent<Player>();
    player->containerArmy = GameObject::Create("ContainerArmy", &root->transform());
    player->levelManager = &levelManager;
    levelManager.player = player;
    GameObject* label = GameObject::Create("CountLabel");
    // The count is a yellow number on a dark plate, drawn over the gates' white numbers and
    // below the crowd (see CameraFollow), so the two never read as one.
    auto* count = label->AddComponent<WorldText>();
    count->worldHeight = 0.7f;
    count->color = Color::Hex(0xffd54f);
    count->badge = Color::Hex(0x1b2a49).WithAlpha(0.9f);
    count->sortingOrder = -1;
    player->canvas = label;
    player->txt_Count = count;

    auto* controller = GameObject::Create("Controller")->AddComponent<Controller>();
    controller->player = player;
    // A swipe across the whole screen shifts the crowd 5 units, the road's steering range, at
    // 60 frames a second.
    controller->swipeIntense = 300;

    for (const auto& object : scene.objects())
        if (auto* camera = object->GetComponent<MainCamera>()) {
            auto* follow = object->AddComponent<CameraFollow>();
            follow->posOffset = {0, 7, -7};
            controller->camera = camera;
            break;
        }
}

}  // namespace

void BuildMainScene(SceneGraph& scene) {
    using namespace widgets;
    SceneController* controller = BuildSceneController("SceneController");
    Transform* form = &controller->canvasForm->transform();

    GameObject* map = GameObject::Create("Map");
    map->AddComponent<LevelLook>();   // every level built on the map is dressed
    map->AddComponent<ArenaMaker>();  // and ends in an arena
    auto* levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levelManager->map = map;
    controller->levelManager = levelManager;
    BuildRun(scene, *levelManager);
    // The arena grid's drag and merge input (the arena part of the controller).
    GameObject::Create("ArenaInput")->AddComponent<ArenaInput>();

    FormMain* main = BuildFormMain(form);
    controller->formMain = main;
    BuildCurrencyCounters(*controller, &main->transform());
    if (Brick* brick = controller->brick.Get())
        main->obj_BrickCounter = &brick->gameObject();
    BuildFakeLoading(*controller);
}

}  // namespace legion
