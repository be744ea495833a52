#include "game/core/scene_controller.h"
#include "game/run/level_manager.h"
#include "game/scenes/currency_widgets.h"
#include "game/scenes/scenes.h"
#include "game/scenes/widgets.h"
#include "game/ui/form_main.h"

namespace legion {

namespace {

// The cover shown on every opening of the main scene but the first, over everything the
// scene builds while it settles.
void BuildFakeLoading(SceneController& controller) {
    using namespace widgets;
    GameObject* layer = CanvasLayer("CanvasFakeLoading", 30, &controller.transform());
    Image* cover = Box("fakeLoadScene", &layer->transform(), Place::Fill(), Color::Hex(0x2d6cdf));
    Label("Title", &cover->transform(), Place::At({0.5f, 0.62f}, {0, 0}, {900, 220}), "LEGION", 150,
          Color::White(), true);
    controller.sliderFakeLoading =
        Bar("sliderFakeLoading", &cover->transform(), Place::At({0.5f, 0.2f}, {0, 0}, {760, 44}),
            Color::Hex(0x1b3f86), Color::Hex(0xffc83d));
    controller.fakeLoadScene = cover->gameObject().AddComponent<CanvasGroup>();
}

}  // namespace

void BuildMainScene(SceneGraph&) {
    using namespace widgets;
    SceneController* controller = BuildSceneController("SceneController");
    Transform* form = &controller->canvasForm->transform();

    GameObject* map = GameObject::Create("Map");
    auto* levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levelManager->map = map;
    controller->levelManager = levelManager;

    GameObject* main = Panel("FormMain", form, Place::Fill());
    controller->formMain = main->AddComponent<FormMain>();
    BuildCurrencyCounters(*controller, &main->transform());
    BuildFakeLoading(*controller);
    ButtonWithLabel("Btn_Start", &main->transform(), Place::At({0.5f, 0.18f}, {0, 0}, {560, 170}),
                    Color::Hex(0x3cb44b), "PLAY", 80);
}

}  // namespace legion
