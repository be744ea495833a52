#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"

namespace legion::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformMath, EulerFollowsYUpZForwardLeftHanded) {
    // Turning 90 degrees about y takes forward (z) to right (x).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    // Pitching 90 degrees about x takes forward to down.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    // Euler angles come back as given.
    ExpectNear(Quaternion::Euler(10, 200, 30).EulerAngles(), {10, 200, 30});
}

TEST(TransformTree, ChildFollowsParentPoseAndKeepsWorldPoseWhenReparented) {
    World world;
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});

    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    child->transform().SetParent(nullptr);
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().localScale(), {2, 2, 2});
}

// World values are cached per transform: every change of any local value anywhere above must
// reach a grandchild that was read before, including a move to another parent and back.
TEST(TransformTree, GrandchildSeesEveryChangeAboveItAfterBeingRead) {
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    GameObject* other = GameObject::Create("other");
    other->transform().SetPosition({0, 100, 0});
    leaf->transform().SetLocalPosition({0, 0, 1});
    Transform& t = leaf->transform();
    ExpectNear(t.position(), {0, 0, 1});

    root->transform().SetPosition({5, 0, 0});
    ExpectNear(t.position(), {5, 0, 1});
    mid->transform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t.position(), {6, 0, 0});
    ExpectNear(t.forward(), Vector3::Right());
    root->transform().SetLocalScale({3, 3, 3});
    ExpectNear(t.position(), {8, 0, 0});

    mid->transform().SetParent(&other->transform(), false);
    ExpectNear(t.position(), {1, 100, 0});       // local values kept under the new parent
    root->transform().SetPosition({-50, 0, 0});  // no longer above the leaf
    ExpectNear(t.position(), {1, 100, 0});
    other->transform().SetRotation(Quaternion::Euler(0, -90, 0));
    ExpectNear(t.position(), {0, 100, 1});
    ExpectNear(t.forward(), Vector3::Forward());
    ExpectNear(t.localToWorldMatrix().MultiplyPoint({0, 0, 1}), {0, 100, 2});
}

// What the physics sync relies on: a transform's version moves whenever its world values may
// have changed (its own change, an ancestor's, a new parent) and never on a read alone.
TEST(TransformTree, VersionMovesOnEveryChangeOfTheWorldValuesOnly) {
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    GameObject* other = GameObject::Create("other");
    Transform& t = child->transform();
    auto seen = [&] {
        (void)t.position();
        return t.version();
    };

    std::uint64_t v = seen();
    EXPECT_EQ(seen(), v) << "reading changes nothing";
    const std::function<void()> changes[] = {
        [&] {
            t.SetLocalPosition({1, 0, 0});
        },
        [&] {
            root->transform().SetLocalScale({2, 2, 2});
        },
        [&] {
            root->transform().Rotate({0, 30, 0});
        },
        [&] { t.SetParent(&other->transform(), false); },
        [&] {
            other->transform().SetPosition({0, 1, 0});
            other->transform().SetPosition({0, 2, 0});  // twice before a read: still moved
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_NE(t.version(), v) << "change " << i;
        v = seen();
    }
}

TEST(TransformTree, FindWalksPathsAndSiblingOrderCanChange) {
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject::Create("b", &root->transform());
    GameObject* deep = GameObject::Create("deep", &a->transform());

    EXPECT_EQ(root->transform().Find("a/deep"), &deep->transform());
    EXPECT_EQ(root->transform().Find("missing"), nullptr);

    a->transform().SetAsLastSibling();
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
}

TEST(TransformTree, ReparentingUnderOwnDescendantIsRefused) {
    World world;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());

    a->transform().SetParent(&b->transform());

    EXPECT_EQ(a->transform().parent(), nullptr);
}

}  // namespace
}  // namespace legion::test
