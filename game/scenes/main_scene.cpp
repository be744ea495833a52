#include "game/core/scene_controller.h"
#include "game/run/level_manager.h"
#include "game/scenes/scenes.h"
#include "game/scenes/widgets.h"
#include "game/ui/form_main.h"

namespace legion {

void BuildMainScene(SceneGraph&) {
    using namespace widgets;
    SceneController* controller = BuildSceneController("SceneController");
    Transform* form = &controller->canvasForm->transform();

    GameObject* map = GameObject::Create("Map");
    auto* levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levelManager->map = map;
    controller->levelManager = levelManager;

    GameObject* main = Panel("FormMain", form, Place::Fill());
    main->AddComponent<FormMain>();
    controller->txt_UIMoney = Label("txt_UIMoney", &main->transform(),
                                    Place::At({0.25f, 1}, {0, -80}, {360, 90}), "0", 56);
    controller->txt_UIBrick = Label("txt_UIBrick", &main->transform(),
                                    Place::At({0.75f, 1}, {0, -80}, {360, 90}), "0", 56);
    ButtonWithLabel("Btn_Start", &main->transform(), Place::At({0.5f, 0.18f}, {0, 0}, {560, 170}),
                    Color::Hex(0x3cb44b), "PLAY", 80);
}

}  // namespace legion
