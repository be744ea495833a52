/*
 * Steps small worlds frame by frame and compares the order of lifecycle calls with a written list.
 * The cases in the table share one parameterised test: each runs its act on a fresh World and
 * Journal, Recorder components append to the journal, and the result must match entry for entry.
 * The separate tests below cover the order of phases inside a frame, weak handles and delayed
 * destruction. Objects are created without naming a world, so the World has to be built first.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace legion::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// act is a plain function pointer, so a case's lambda cannot capture anything and works through
// the World and Journal it is given.
struct LifecycleCase {
    const char* name;
    void (*act)(World&, Journal&);
    std::vector<std::string> expected;
};

// The label names both the object and its Recorder, so entries read as "a.Awake".
GameObject* MakeRecorded(Journal& j, const char* label, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(label, parent);
    go->AddComponent<Recorder>(j, label);
    return go;
}

const LifecycleCase kCases[] = {
    {"AwakeAndEnableAtOnceStartBeforeFirstUpdate",
     [](World& w, Journal& j) {
         MakeRecorded(j, "a");
         w.Step(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    {"InactiveObjectWaitsForActivation",
     [](World& w, Journal& j) {
         GameObject* go = GameObject::Create("a");
         go->SetActive(false);
         go->AddComponent<Recorder>(j, "a");
         w.Step(kFrame);
         // The marker is the first entry expected, which proves that a whole frame on the inactive
         // object logged nothing.
         j.push_back("--");
         go->SetActive(true);
         w.Step(kFrame);
     },
     {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    {"DeactivateThenReactivateSkipsAwakeAndStart",
     [](World& w, Journal& j) {
         GameObject* go = MakeRecorded(j, "a");
         // Silences Update and LateUpdate, so that only the activation messages are compared.
         go->GetComponent<Recorder>()->logUpdates = false;
         w.Step(kFrame);
         go->SetActive(false);
         go->SetActive(true);
         w.Step(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}},
    {"ParentDeactivationReachesChildren",
     [](World& w, Journal& j) {
         GameObject* p = MakeRecorded(j, "p");
         MakeRecorded(j, "c", &p->transform());
         for (auto* r : {p->GetComponent<Recorder>()})
             r->logUpdates = false;
         p->transform().GetChild(0)->gameObject().GetComponent<Recorder>()->logUpdates = false;
         w.Step(kFrame);
         // Forgets the start-up messages; what remains is the deactivation alone, parent before
         // child.
         j.clear();
         p->SetActive(false);
     },
     {"p.OnDisable", "c.OnDisable"}},
    {"DisabledComponentGetsNoUpdateButAwakes",
     [](World& w, Journal& j) {
         GameObject* go = GameObject::Create("a");
         // Holds back Awake and OnEnable until the component has been disabled. Without it the
         // component would already be enabled when SetEnabled runs, and a.OnEnable would be
         // logged.
         w.BeginDeferredActivation();
         auto* r = go->AddComponent<Recorder>(j, "a");
         r->SetEnabled(false);
         w.EndDeferredActivation();
         w.Step(kFrame);
     },
     {"a.Awake"}},
    {"DestroyAtEndOfFrameDisablesThenDestroys",
     [](World& w, Journal& j) {
         GameObject* go = MakeRecorded(j, "a");
         go->GetComponent<Recorder>()->logUpdates = false;
         w.Step(kFrame);
         GameObject::Destroy(go);
         // Destroy itself logs nothing: both farewell messages must come after this marker, during
         // the next Step.
         j.push_back("requested");
         w.Step(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "requested", "a.OnDisable", "a.OnDestroy"}},
    {"PrefabAwakesOnlyAfterBuilderWired",
     [](World& w, Journal& j) {
         Prefab prefab{"p", [&j](Transform* parent) {
                           GameObject* root = MakeRecorded(j, "root", parent);
                           j.push_back("built root");
                           MakeRecorded(j, "child", &root->transform());
                           j.push_back("built child");
                           return root;
                       }};
         // Both "built" markers come before any Awake, so activation waits until the builder has
         // returned, and then goes from the root to the child.
         Instantiate(prefab);
         (void)w;
     },
     {"built root", "built child", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}},
    {"ApplicationMessagesReachEnabledComponentsOnly",
     [](World& w, Journal& j) {
         MakeRecorded(j, "on")->GetComponent<Recorder>()->logUpdates = false;
         GameObject* off = MakeRecorded(j, "off");
         off->SetActive(false);
         w.Step(kFrame);
         j.clear();
         w.SendApplicationPause(true);
         w.SendApplicationPause(false);
         w.SendApplicationQuit();
     },
     {"on.Pause", "on.Resume", "on.Quit"}},
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, FollowsTheEnginePromise) {
    Journal journal;  // outlives the world, which still reports OnDestroy when it goes
    World world;

    GetParam().act(world, journal);

    EXPECT_EQ(journal, GetParam().expected);
}

// GoogleTest needs parameter names that are unique and made of letters and digits only, so keep
// the case names free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, FramePhasesRunInOrder) {
    // Logs the module's side of a frame; Waiter fills in the component and coroutine entries
    // between them.
    struct Phases : WorldModule {
        Journal& j;
        explicit Phases(Journal& journal) : j(journal) {}
        void OnInput(World&) override { j.push_back("input"); }
        void OnFixedStep(World&, float) override { j.push_back("physics"); }
        void OnTweens(World&) override { j.push_back("tweens"); }
        void OnRender(World&) override { j.push_back("render"); }
        void OnEndOfFrame(World&) override { j.push_back("end"); }
    };
    struct Waiter : Component {
        Journal* j = nullptr;
        // Resumes twice within one frame: first after Update, then after rendering but before the
        // modules' OnEndOfFrame.
        Routine Run() {
            co_await NextFrame();
            j->push_back("routine");
            co_await WaitForEndOfFrame();
            j->push_back("endOfFrameWait");
        }
        void Update() override { j->push_back("update"); }
        void LateUpdate() override { j->push_back("late"); }
    };
    Journal j;
    World world;
    world.time().fixedDeltaTime = kFrame;  // exactly one physics step per frame
    world.AddModule<Phases>(j);
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->j = &j;
    world.Step(kFrame);
    // Started between two frames, the routine runs to its first wait at once, so both of its waits
    // end in the single frame measured below.
    w->StartCoroutine(w->Run());
    j.clear();

    world.Step(kFrame);

    EXPECT_EQ(j, (Journal{"input", "physics", "update", "routine", "tweens", "late", "render",
                          "endOfFrameWait", "end"}));
}

TEST(Lifecycle, WeakHandleReadsNoneAfterRemoval) {
    World world;
    GameObject* go = GameObject::Create("a");
    Weak<GameObject> handle = go;

    GameObject::Destroy(go);
    EXPECT_TRUE(handle);  // still there until the end of the frame
    world.Step(kFrame);

    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
    World world;
    Weak<GameObject> go = GameObject::Create("a");
    GameObject::Destroy(go.Get(), 0.5f);

    // 29 frames make about 0.483 s, short of the 0.5 s delay, and 31 make about 0.517 s. The check
    // skips the 30th frame, where rounding would decide.
    for (int i = 0; i < 29; ++i)
        world.Step(kFrame);
    EXPECT_TRUE(go);
    for (int i = 0; i < 2; ++i)
        world.Step(kFrame);

    EXPECT_FALSE(go);
}

}  // namespace
}  // namespace legion::test
