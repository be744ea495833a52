/*
 * Assembles the gold and brick counters and the spawners of the icons that fly to them. Both
 * currencies go through the same helpers: CounterWidget makes the visible parts, Counter attaches
 * the currency's component to them, and IconTemplate with Spawner supplies the flying copies.
 * BuildCurrencyCounters runs this for each currency and hands the results to the scene controller.
 */
#include "game/scenes/currency_widgets.h"

#include "game/ui/brick.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/gold.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

// Counters draw here when lifted above the popups (CanvasPopup is 10, CanvasBlock 20); the
// flying icons one above them, so they are seen landing.
constexpr int kCounterOrder = 15;
constexpr int kFlyOrder = 16;
constexpr Vector2 kCounterSize{380, 100};
constexpr float kIconSize = 84;

// Plain pointers into the widget just built; the scene objects themselves belong to the tree under
// parent.
struct CounterParts {
    GameObject* root;
    Canvas* canvas;
    Text* text;
    RectTransform* icon;
};

CounterParts CounterWidget(const char* name, Transform* parent, float anchorX, Icon currency) {
    Image* back = Box(name, parent, Place::At({anchorX, 1}, {0, -90}, kCounterSize),
                      Color::Black().WithAlpha(0.55f), kCounterSize.y * 0.5f);
    auto* canvas = back->gameObject().AddComponent<Canvas>();
    canvas->sortingOrder = kCounterOrder;
    Image* icon = IconImage("Icon", &back->transform(),
                            Place::At({0, 0.5f}, {kIconSize * 0.5f + 8, 0}, {kIconSize, kIconSize}),
                            currency);
    // The label takes what the icon leaves of the 380 wide counter. The icon spans 8 to 92; the
    // label is 272 wide with its centre 42 right of the middle, so it spans 96 to 368.
    Text* text =
        Label("Amount", &back->transform(),
              Place::At({0.5f, 0.5f}, {kIconSize * 0.5f, 0}, {kCounterSize.x - kIconSize - 24, 90}),
              "0", 58, Color::White(), true);
    text->outlineWidth = 3;
    return {&back->gameObject(), canvas, text, icon->gameObject().GetComponent<RectTransform>()};
}

// Works for any component with the fields goldAmountTMP, canvas and myTransform. Brick shares
// these names with Gold, so its amount also goes through goldAmountTMP.
template <class C>
C* Counter(const CounterParts& parts) {
    auto* counter = parts.root->AddComponent<C>();
    counter->goldAmountTMP = parts.text;
    counter->canvas = parts.canvas;
    counter->myTransform = parts.root;
    return counter;
}

// One flying icon: a small copy of the counter's icon.
Prefab IconTemplate(const char* name, Icon currency) {
    // The name is captured as a bare pointer, so it must outlive the prefab. String literals do;
    // the c_str() of a temporary string would not.
    return Prefab{name, [name, currency](Transform* parent) {
                      Image* icon = IconImage(name, parent,
                                              Place::At({0.5f, 0.5f}, {0, 0}, {72, 72}), currency);
                      icon->gameObject().AddComponent<FlyReward>();
                      return &icon->gameObject();
                  }};
}

// The panel has no size: it is only a point at the centre of the layer that carries the spawner.
FlyRewardSpawner* Spawner(const char* name, Transform* layer, Prefab icon) {
    auto* spawner = Panel(name, layer, Place::At({0.5f, 0.5f}, {0, 0}, {0, 0}))
                        ->AddComponent<FlyRewardSpawner>();
    spawner->flyRewardPrefab = std::move(icon);
    return spawner;
}

}  // namespace

void BuildCurrencyCounters(SceneController& controller, Transform* parent) {
    CounterParts goldParts = CounterWidget("Gold", parent, 0.27f, Icon::Gold);
    controller.gold = Counter<Gold>(goldParts);
    controller.goldTransform = goldParts.icon;
    controller.txt_UIMoney = goldParts.text;

    CounterParts brickParts = CounterWidget("Brick", parent, 0.73f, Icon::Brick);
    controller.brick = Counter<Brick>(brickParts);
    controller.bricksTransform = brickParts.icon;
    controller.txt_UIBrick = brickParts.text;

    // Hung under the controller, not under parent, with a canvas of its own: the flying icons keep
    // their order of 16 whatever happens to the form.
    GameObject* layer = CanvasLayer("CanvasFlyReward", kFlyOrder, &controller.transform());
    controller.rewardSpawner =
        Spawner("RewardSpawner", &layer->transform(), IconTemplate("FlyCoin", Icon::Gold));
    controller.brickSpawner =
        Spawner("BrickSpawner", &layer->transform(), IconTemplate("FlyBrick", Icon::Brick));
}

}  // namespace legion
