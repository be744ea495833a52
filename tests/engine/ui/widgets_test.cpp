/*
 * Drives sliders, toggles, dropdowns and input fields with injected pointer, text and key events,
 * then checks their values, callbacks and visible parts. The tests build each widget from boxes
 * and texts and wire its parts by hand. Injected input takes effect when a Step routes it, so
 * results are read after one. Many listeners append to a vector, which lets a test check how often
 * and in what order a widget reported as well as its final value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace legion::test {
namespace {

using WidgetsTest = UiFixture;

// ---- slider -------------------------------------------------------------------------------

Slider* MakeSlider(GameObject* canvas, Rect r) {
    Image* back = MakeBox("Slider", canvas, r);
    Slider* s = back->gameObject().AddComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 100;
    Image* fill = MakeBox("Fill", &back->gameObject(), {0, 0, 0, 0});
    // Replaces the empty rectangle with one that spans the slider. The slider then shows its value
    // through the fill's right anchor: 40 out of 100 puts anchorMax.x at 0.4.
    fill->gameObject().GetComponent<RectTransform>()->Stretch();
    // The fill lies over the slider's own box, so it is left out of hit testing and presses land
    // on the box.
    fill->raycastTarget = false;
    s->fillRect = fill->gameObject().GetComponent<RectTransform>();
    return s;
}

TEST_F(WidgetsTest, SliderFollowsThePressAndTheDragAlongItsRectangle) {
    Slider* s = MakeSlider(MakeCanvas("Canvas", 0), {100, 500, 800, 60});
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    Press({300, 530});  // a quarter of the way
    Step();
    MoveTo({705, 530});  // no drag threshold for sliders
    Step();
    MoveTo({2000, 400});  // past the end, and off it vertically
    Release({2000, 400});
    Step();

    // The value is (x - 100) / 800 * 100: x 300 gives 25, x 705 gives 75.625, and x 2000 is held
    // at 100. The release at the same point must not report a fourth time.
    EXPECT_EQ(values, (std::vector<float>{25, 75.625f, 100}));
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 1.0f);
}

TEST_F(WidgetsTest, NonInteractableSliderOnlyShowsItsValue) {
    Slider* s = MakeSlider(MakeCanvas("Canvas", 0), {100, 500, 800, 60});
    s->SetValue(40);
    s->interactable = false;

    // On an interactable slider this press would give 87.5, so a value still at 40 shows that it
    // was ignored. The earlier SetValue came from code.
    Press({800, 530});
    MoveTo({850, 530});
    Release({850, 530});
    Step();

    EXPECT_FLOAT_EQ(s->value(), 40);
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 0.4f);
}

TEST_F(WidgetsTest, SliderValuesStayInRangeAndIgnoreNaN) {
    Slider* s = MakeSlider(MakeCanvas("Canvas", 0), {0, 0, 100, 10});
    s->wholeNumbers = true;

    s->SetValue(42.6f);
    float rounded = s->value();
    // NaN compares false with both limits, so an ordinary clamp would let it through; the previous
    // 43 must stay.
    s->SetValue(std::numeric_limits<float>::quiet_NaN());
    float afterNaN = s->value();
    s->SetValue(-5);

    EXPECT_FLOAT_EQ(rounded, 43);
    EXPECT_FLOAT_EQ(afterNaN, 43);
    EXPECT_FLOAT_EQ(s->value(), 0);
}

// ---- toggle -------------------------------------------------------------------------------

TEST_F(WidgetsTest, TogglesInAGroupKeepExactlyOneOn) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Image* box = MakeBox("Toggle" + std::to_string(i), canvas, {i * 200.0f, 0, 100, 100});
        Toggle* t = box->gameObject().AddComponent<Toggle>();
        Image* check = MakeBox("Check", &box->gameObject(), {25, 25, 50, 50});
        // The check mark covers the middle of the box, just where the taps land, so it is kept out
        // of hit testing.
        check->raycastTarget = false;
        t->graphic = check;
        t->SetGroup(group);
        toggles.push_back(t);
    }
    // Starts with the first toggle on, so the tap on the second has to switch another one off.
    toggles[0]->SetIsOn(true);
    Step();

    Tap({250, 50});  // the second
    // Copied before the second tap, which could otherwise hide a wrong state left by the first.
    std::vector<bool> afterSecond{toggles[0]->isOn(), toggles[1]->isOn(), toggles[2]->isOn()};
    Tap({250, 50});  // again: a group without switch-off keeps it on

    EXPECT_EQ(afterSecond, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->graphic->enabled()) << "the check mark shows the state";
    EXPECT_TRUE(toggles[1]->graphic->enabled());
}

TEST_F(WidgetsTest, ToggleOnItsOwnFlipsAndNotifies) {
    Toggle* t = MakeBox("Sound", MakeCanvas("Canvas", 0), {0, 0, 100, 100})
                    ->gameObject()
                    .AddComponent<Toggle>();
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    // Without a group nothing holds the toggle on, so the second tap switches it off and each tap
    // reports once.
    Tap({50, 50});
    Tap({50, 50});

    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// ---- dropdown -----------------------------------------------------------------------------

TEST_F(WidgetsTest, DropdownOpensChoosesAndCloses) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* face = MakeBox("Dropdown", canvas, {300, 1000, 400, 100});
    Dropdown* d = face->gameObject().AddComponent<Dropdown>();
    Text* caption =
        MakePanel("Caption", &face->gameObject(), {0, 0, 400, 100})->AddComponent<Text>();
    d->captionText = caption;
    d->AddOptions({"English", "Tiếng Việt", "Español"});
    std::vector<int> chosen;
    d->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });

    Tap({500, 1050});
    bool opened = d->IsExpanded();
    // Rows are named by index from 0, so this is the second option. TapObject returns an error
    // text, which must be empty here.
    std::string error = ui.TapObject("Item 1");  // rows of 100 below the face: 900..800
    // Gives the choice and the removal of the list time to take effect before the list is looked
    // up by name.
    Step(2);

    EXPECT_TRUE(opened);
    EXPECT_EQ(error, "");
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(caption->text, "Tiếng Việt");
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(EventSystem::FindByName("Dropdown List"), nullptr) << "destroyed at frame end";
}

TEST_F(WidgetsTest, TapOutsideAnOpenDropdownOnlyClosesIt) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    int behind = 0;
    MakeButton("Behind", canvas, {0, 0, 1080, 300}, &behind);
    Dropdown* d =
        MakeBox("Dropdown", canvas, {300, 1000, 400, 100})->gameObject().AddComponent<Dropdown>();
    d->AddOptions({"a", "b"});

    Tap({500, 1050});
    // This point is on the Behind button, which would count a click if the open dropdown let the
    // tap through.
    Tap({500, 100});

    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(behind, 0) << "the cover behind the list took the tap";
    EXPECT_EQ(d->value(), 0);
}

// ---- input field --------------------------------------------------------------------------

struct FieldFixture : UiFixture {
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ended;

    // Builds a field at y 1000..1100 with its label, and records each finished edit in ended. The
    // box along the bottom gives a test something other than the field to tap.
    FieldFixture() {
        GameObject* canvas = MakeCanvas("Canvas", 0);
        Image* box = MakeBox("NameField", canvas, {100, 1000, 800, 100});
        field = box->gameObject().AddComponent<InputField>();
        label = MakePanel("Text", &box->gameObject(), {0, 0, 800, 100})->AddComponent<Text>();
        field->textComponent = label;
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        MakeBox("Elsewhere", canvas, {0, 0, 1080, 200});
    }
    // The world outlives this fixture's members, and ending the edit on teardown reports to them.
    ~FieldFixture() override { field->onEndEdit.RemoveAllListeners(); }
};

TEST_F(FieldFixture, TapFocusesThenTypingEditsAndEnterEnds) {
    Tap({500, 1050});
    bool focused = field->isFocused();
    // Text and keys injected in one frame must be applied in the order they came: the Backspace
    // removes the "o" typed before it. Taken after all the text, it would remove the ">" instead.
    Input::InjectText("Lê");
    Input::InjectText("o");
    Input::InjectKey(KeyCode::Backspace, true);
    Input::InjectKey(KeyCode::Backspace, false);
    Input::InjectText("<b>");
    Step();
    // Copied now because ending the edit rewrites the label without the caret.
    std::string shown = label->text;
    Input::InjectKey(KeyCode::Return, true);
    Step();

    EXPECT_TRUE(focused);
    EXPECT_EQ(shown, "Lê<b>|") << "caret while focused; tags typed are letters";
    EXPECT_FALSE(label->richText);
    EXPECT_EQ(ended, (std::vector<std::string>{"Lê<b>"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text, "Lê<b>");
}

TEST_F(FieldFixture, BackspaceRemovesAWholeVietnameseLetter) {
    field->SetText("Việt");
    Tap({500, 1050});

    // Two key-downs remove "t" and then "ệ". That letter takes several bytes in UTF-8, so removing
    // a single byte would leave a broken string instead of "Vi".
    Input::InjectKey(KeyCode::Backspace, true);
    Input::InjectKey(KeyCode::Backspace, true);  // repeat while held
    Step();

    EXPECT_EQ(field->text(), "Vi");
}

TEST_F(FieldFixture, LimitCountsLettersAndControlCharactersAreDropped) {
    field->characterLimit = 4;
    Tap({500, 1050});

    // The tab, the 0x01 byte and the newline are dropped and do not use up the limit, so the four
    // letters kept are ạ, b, c and đ, and the e is one too many.
    Input::InjectText("ạb\tc\x01\nđe");
    Step();

    EXPECT_EQ(field->text(), "ạbcđ");
}

TEST_F(FieldFixture, MalformedUtf8BecomesReplacementCharacters) {
    Tap({500, 1050});

    // 0xC3 opens a two-byte sequence that "b" cannot complete, so that byte becomes U+FFFD and the
    // "b" is kept. The literal is split because "\xC3b" would be read as one longer hex escape.
    Input::InjectText(std::string("a\xC3") + "b");
    Step();

    EXPECT_EQ(field->text(),
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(FieldFixture, TappingElsewhereEndsTheEdit) {
    Tap({500, 1050});
    Input::InjectText("x");
    Step();

    // Moves the focus off the field, which must report "x" once; the "y" typed afterwards must
    // reach neither the text nor the listener.
    Tap({500, 100});
    Input::InjectText("y");
    Step();

    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
    EXPECT_EQ(field->text(), "x") << "typing goes nowhere once unfocused";
}

TEST_F(FieldFixture, NonInteractableFieldIsNotFocused) {
    field->interactable = false;

    Tap({500, 1050});
    Input::InjectText("x");
    Step();

    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace legion::test
