// A steady UI allocates nothing per frame once warm: routing a moving pointer, laying out the
// groups and collecting the draw items reuse their buffers. The program counts its heap
// allocations (tests/support/allocation_counter.h), which is why it is a program of its own.
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_draw_collector.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

using SteadyUiTest = UiFixture;

TEST_F(SteadyUiTest, FramesAllocateNothingOnceWarm) {
    const long long atStart = test::AllocationCount();
    GameObject* form = MakeCanvas("CanvasForm", 0);
    int clicks = 0;
    for (int i = 0; i < 8; ++i) {
        Button* b =
            MakeButton("Btn" + std::to_string(i), form, {i * 130.0f, 100, 120, 120}, &clicks);
        Text* label = MakePanel("Text", &b->gameObject(), {0, 0, 120, 120})->AddComponent<Text>();
        label->text = "Nút " + std::to_string(i);
    }
    Image* view = MakeBox("ScrollView", form, {100, 400, 800, 1000});
    view->gameObject().AddComponent<RectMask>();
    GameObject* content = MakePanel("Content", &view->gameObject(), {0, 0, 800, 2000});
    content->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    view->gameObject().AddComponent<ScrollRect>()->content = content->GetComponent<RectTransform>();
    for (int i = 0; i < 12; ++i)
        MakeButton("Row" + std::to_string(i), content, {0, 0, 800, 150});
    MakeBox("PopupPanel", MakeCanvas("CanvasPopup", 10), {200, 1500, 600, 300});
    UiDrawCollector collector;
    DrawList list;
    auto frame = [&](int i) {
        Input::InjectPointer(PointerPhase::Move, {300.0f + i % 50, 900});
        if (i % 20 == 0) {
            Input::InjectPointer(PointerPhase::Down, {65, 160});
            Input::InjectPointer(PointerPhase::Up, {65, 160});
        }
        Step();
        list.Clear();
        collector.Collect(world, list);
    };
    for (int i = 0; i < 60; ++i)
        frame(i);

    ASSERT_GT(test::AllocationCount(), atStart) << "the counters see the set-up's allocations";
    const long long before = test::AllocationCount();
    for (int i = 60; i < 180; ++i)
        frame(i);
    const long long during = test::AllocationCount() - before;

    EXPECT_EQ(during, 0);
    EXPECT_GT(clicks, 0) << "the taps were routed";
    EXPECT_GT(list.Rects().size(), 20u);
}

}  // namespace
}  // namespace legion::test
