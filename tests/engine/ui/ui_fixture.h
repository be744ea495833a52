// A world with the input module and the event system, a 1080 × 1920 window (pixels are
// reference units), and small builders that place widgets by their rectangle on the reference
// screen, so every expected position in a test is plain arithmetic.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace legion::test {

constexpr float kFrame = 1.0f / 60.0f;

// Places `go` at `r` of its parent's rectangle (anchors and pivot at the bottom-left).
inline RectTransform* Place(GameObject* go, Rect r) {
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt)
        rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return rt;
}

inline GameObject* MakeCanvas(const std::string& name, int order, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
}

inline GameObject* MakePanel(const std::string& name, GameObject* parent, Rect r) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    Place(go, r);
    return go;
}

inline Image* MakeBox(const std::string& name, GameObject* parent, Rect r,
                      Color color = Color::White()) {
    Image* img = MakePanel(name, parent, r)->AddComponent<Image>();
    img->color = color;
    return img;
}

// A button; with `clicks`, it counts its clicks there.
inline Button* MakeButton(const std::string& name, GameObject* parent, Rect r,
                          int* clicks = nullptr) {
    Image* face = MakeBox(name, parent, r);
    Button* b = face->gameObject().AddComponent<Button>();
    b->targetGraphic = face;
    if (clicks)
        b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() { input.SetScreenSize(1080, 1920); }

    World world;
    InputModule& input = InputModule::Get(world);
    EventSystem& ui = EventSystem::Get(world);

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    void Press(Vector2 p) { Input::InjectPointer(PointerPhase::Down, p); }
    void MoveTo(Vector2 p) { Input::InjectPointer(PointerPhase::Move, p); }
    void Release(Vector2 p) { Input::InjectPointer(PointerPhase::Up, p); }
    // A press and a release at `p`, routed in one frame.
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
        Step();
    }
};

}  // namespace legion::test
