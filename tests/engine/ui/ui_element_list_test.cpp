/*
 * Checks when the UI's element list walks the canvas trees again and when it only refreshes
 * values. The tests bring the list up to date, note the walk count, make a change and compare both
 * the count and the drawing order. Moving, scaling, fading or disabling a graphic must show in the
 * list without a new walk, while a change of shape in a canvas tree must cause one. Objects
 * outside canvases must leave the count as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace legion::test {
namespace {

class UiElementListTest : public UiFixture {
  protected:
    // The element list as routing and drawing see it now: the graphics' object names in
    // drawing order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const UiElement& e : ui.UpdatedElements().elements())
            names.push_back(e.graphic->gameObject().name());
        return names;
    }
    // Goes through UpdatedElements as Names does, so the first call in a test also takes in the
    // set-up and gives a usable starting count.
    std::uint64_t Walks() { return ui.UpdatedElements().walks(); }
};

TEST_F(UiElementListTest, KeepsItsWalkWhileOnlyValuesChange) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* box = MakeBox("Box", canvas, {100, 100, 200, 200});
    // Added before the count is taken, so that only its alpha changes afterwards.
    auto* group = canvas->AddComponent<CanvasGroup>();
    MakeBox("Other", canvas, {0, 0, 50, 50});
    ASSERT_EQ(Names(), (std::vector<std::string>{"Box", "Other"}));
    const std::uint64_t walks = Walks();

    box->gameObject().GetComponent<RectTransform>()->anchoredPosition = {300, 400};
    group->alpha = 0.5f;
    box->gameObject().transform().SetLocalScale({2, 2, 1});
    const UiElement& e = ui.UpdatedElements().elements()[0];

    EXPECT_EQ(Walks(), walks);
    EXPECT_EQ(e.toScreen.Apply(e.rect), (Rect{300, 400, 400, 400}));
    EXPECT_FLOAT_EQ(e.alpha, 0.5f);
    // The box now covers (300, 400) to (700, 800). The point lies inside only if both the move and
    // the doubled scale reached hit testing.
    EXPECT_EQ(ui.RaycastTop({600, 700}), &box->gameObject());

    box->SetEnabled(false);  // a switch read at each build, not a change of shape
    EXPECT_EQ(Names(), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(Walks(), walks);
}

// One change to a canvas holding A and B. The table exists apart from any fixture, so a change can
// use only the objects it is given and the free builder functions.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject& canvas, GameObject& a, GameObject& b)> change;
    std::vector<std::string> expected;  // drawing order after the change
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class UiElementListShapeTest : public UiElementListTest,
                               public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(UiElementListShapeTest, WalksAgainWhenACanvasTreeChangesShape) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject& a = MakeBox("A", canvas, {0, 0, 100, 100})->gameObject();
    GameObject& b = MakeBox("B", canvas, {0, 0, 100, 100})->gameObject();
    ASSERT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    // Names has already brought the list up to date, so a higher count later can come only from
    // the change.
    const std::uint64_t walks = Walks();

    GetParam().change(*canvas, a, b);
    Step();  // removals take effect at the end of the frame

    EXPECT_EQ(Names(), GetParam().expected);
    EXPECT_GT(Walks(), walks);
}

// The order alone does not prove every case: reparenting B under A leaves A, B as before, and only
// the walk count shows that the change was noticed.
const ShapeCase kShapeChanges[] = {
    {"ChildAdded",
     [](GameObject& canvas, GameObject&, GameObject&) {
         MakeBox("C", &canvas, {0, 0, 10, 10});
     },
     {"A", "B", "C"}},
    {"ChildDeactivated",
     [](GameObject&, GameObject& a, GameObject&) { a.SetActive(false); },
     {"B"}},
    {"ChildDestroyed",
     [](GameObject&, GameObject&, GameObject& b) { GameObject::Destroy(&b); },
     {"A"}},
    {"SiblingsReordered",
     [](GameObject&, GameObject& a, GameObject&) { a.transform().SetAsLastSibling(); },
     {"B", "A"}},
    {"ChildReparentedUnderItsSibling",
     [](GameObject&, GameObject& a, GameObject& b) { b.transform().SetParent(&a.transform()); },
     {"A", "B"}},
    {"ChildMovedOutOfTheCanvas",
     [](GameObject&, GameObject& a, GameObject&) { a.transform().SetParent(nullptr); },
     {"B"}},
    {"GraphicAddedToAChild",
     [](GameObject& canvas, GameObject&, GameObject&) {
         MakePanel("Bare", &canvas, {0, 0, 10, 10})->AddComponent<Image>();
     },
     {"A", "B", "Bare"}},
    {"NestedCanvasSortsItsSubtreeAbove",
     [](GameObject&, GameObject& a, GameObject&) {
         // A sorts at 3 and the root canvas at 0, so A moves behind B in the list and is drawn on
         // top of it.
         auto* c = a.AddComponent<Canvas>();
         c->overrideSorting = true;
         c->sortingOrder = 3;
     },
     {"B", "A"}},
    {"AnotherRootCanvasBelow",
     [](GameObject&, GameObject&, GameObject&) {
         MakeBox("Low", MakeCanvas("Below", -1), {0, 0, 10, 10});
     },
     {"Low", "A", "B"}},
    {"RootCanvasDisabled",
     [](GameObject& canvas, GameObject&, GameObject&) {
         // Switches off only the component; the object stays active, yet A and B must both leave
         // the list.
         canvas.GetComponent<Canvas>()->SetEnabled(false);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Changes, UiElementListShapeTest, ::testing::ValuesIn(kShapeChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiElementListTest, ObjectsOutsideCanvasesLeaveTheWalkAlone) {
    MakeBox("Box", MakeCanvas("Canvas", 0), {0, 0, 100, 100});
    GameObject* crowd = GameObject::Create("Crowd");
    // The crowd's parent already exists here, so both counters cover only what the loop does.
    const std::uint64_t walks = Walks();
    const std::uint64_t version = world.canvasTreeVersion();

    for (int i = 0; i < 20; ++i) {
        GameObject* soldier = GameObject::Create("Soldier", &crowd->transform());
        soldier->AddComponent<CanvasGroup>();
        soldier->SetActive(false);
        GameObject::Destroy(soldier);
    }
    // Lets the deferred destroys take effect before the counters are compared, so removals are
    // covered too.
    Step();

    EXPECT_EQ(world.canvasTreeVersion(), version);
    EXPECT_EQ(Walks(), walks);
}

}  // namespace
}  // namespace legion::test
