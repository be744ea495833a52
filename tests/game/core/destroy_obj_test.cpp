/*
 * Shows an object carrying DestroyObj and checks how it ends once its half second is over: faded
 * out and hidden, hidden at once, or destroyed. Make builds the object inactive from a ModeCase,
 * and the test then activates it, which starts the clock or the fade. The table covers which mode
 * wins when several are set or one lacks a part, and the repeat tests show the same object twice
 * to check that each activation starts afresh.
 */
#include "game/core/destroy_obj.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

enum class Outcome { Faded, Deactivated, Destroyed };

// hasGroup and hasFade say whether DestroyObj is given its group and its tween; the name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct ModeCase {
    const char* name;
    bool isFadeOut, hasGroup, hasFade, isDisable;
    Outcome outcome;
};

class DestroyObjFixture : public test::CoreFixture {
  protected:
    // Created inactive, set up, then shown, as a popup's temporary label is.
    DestroyObj* Make(const ModeCase& c) {
        GameObject* go = GameObject::Create("txt_Floating");
        // Activation is what starts the countdown, so the object stays inactive until its fields
        // are set.
        go->SetActive(false);
        auto* d = go->AddComponent<DestroyObj>();
        d->lifeTime = 0.5f;
        d->isFadeOut = c.isFadeOut;
        d->isDisable = c.isDisable;
        group = go->AddComponent<CanvasGroup>();
        // The group exists in every case, even when DestroyObj is not told of it. Its alpha of 0.3
        // is neither opaque nor faded, so an untouched group can be recognised.
        group->alpha = 0.3f;
        if (c.hasGroup)
            d->canvasGroup = group;
        if (c.hasFade)
            d->twn_Fade = FadeTween{.duration = 0.5f, .endValue = 0.0f};
        return d;
    }
    CanvasGroup* group = nullptr;
};

class DestroyObjTest : public DestroyObjFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DestroyObjTest, EachActivationEndsTheObjectByTheFirstModeItCanUse) {
    const ModeCase& c = GetParam();
    DestroyObj* d = Make(c);
    // The weak handle turns empty when the object is destroyed, where a plain pointer would
    // dangle.
    Weak<GameObject> object = &d->gameObject();

    object->SetActive(true);
    if (c.outcome == Outcome::Faded) {
        EXPECT_EQ(group->alpha, 1.0f) << "shown fully opaque";
    }
    // The checks fall on either side of the 0.5 s life: at 0.3 s the object must still be shown,
    // at 0.6 s it must have ended.
    RunSeconds(0.3);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->activeSelf());
    RunSeconds(0.3);

    switch (c.outcome) {
        case Outcome::Faded:
            ASSERT_TRUE(object);
            EXPECT_FALSE(object->activeSelf());
            EXPECT_NEAR(group->alpha, 0.0f, 1e-4f);
            break;
        case Outcome::Deactivated:
            ASSERT_TRUE(object);
            EXPECT_FALSE(object->activeSelf());
            EXPECT_EQ(group->alpha, 0.3f) << "no fade ran";
            break;
        case Outcome::Destroyed:
            EXPECT_FALSE(object);
            break;
    }
}

// Fading needs the flag, the group and the tween together. If one is missing, isDisable decides
// between hiding and destroying, so FadeWithoutGroupDisables hides while FadeWithoutTweenDestroys,
// with isDisable false, destroys.
INSTANTIATE_TEST_SUITE_P(
    Modes, DestroyObjTest,
    ::testing::Values(
        ModeCase{"Fade", true, true, true, false, Outcome::Faded},
        ModeCase{"FadeWinsOverDisable", true, true, true, true, Outcome::Faded},
        ModeCase{"FadeWithoutGroupDisables", true, false, true, true, Outcome::Deactivated},
        ModeCase{"FadeWithoutTweenDestroys", true, true, false, false, Outcome::Destroyed},
        ModeCase{"Disable", false, true, true, true, Outcome::Deactivated},
        ModeCase{"Destroy", false, true, true, false, Outcome::Destroyed}),
    [](const auto& info) { return std::string(info.param.name); });

using DestroyObjRepeatTest = DestroyObjFixture;

TEST_F(DestroyObjRepeatTest, ShowingAgainRestartsTheFadeFromOpaque) {
    DestroyObj* d = Make({"Fade", true, true, true, false, Outcome::Faded});
    GameObject& go = d->gameObject();
    go.SetActive(true);
    RunSeconds(0.6);
    ASSERT_FALSE(go.activeSelf());

    go.SetActive(true);
    EXPECT_EQ(group->alpha, 1.0f);
    // Half of the 0.5 s fade has run here; the low bound of 0.2 leaves room for the shape of the
    // easing. A further 0.35 s takes it past the end.
    RunSeconds(0.25);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_GT(group->alpha, 0.2f);
    RunSeconds(0.35);

    EXPECT_FALSE(go.activeSelf());
}

TEST_F(DestroyObjRepeatTest, DeactivatedEarlyTheDisableClockStartsAgainWhenShown) {
    DestroyObj* d = Make({"Disable", false, false, false, true, Outcome::Deactivated});
    GameObject& go = d->gameObject();
    go.SetActive(true);
    RunSeconds(0.4);
    go.SetActive(false);

    go.SetActive(true);
    // Had the first clock kept running, it would have hidden the object 0.1 s after the second
    // showing. A fresh one ends at 0.5 s, between the two checks.
    RunSeconds(0.4);
    EXPECT_TRUE(go.activeSelf()) << "0.4 s since it was shown again";
    RunSeconds(0.2);

    EXPECT_FALSE(go.activeSelf());
}

}  // namespace
}  // namespace legion::test
