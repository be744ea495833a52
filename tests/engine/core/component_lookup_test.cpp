/*
 * Checks GetComponent on one object that carries two of the types below: by exact class, by base
 * class, through a const object, for an absent type and for a component already due for
 * destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace legion::test {
namespace {

// A game-like family: a plain base, a final leaf of it, and two unrelated final components.
struct Unit : Component {};
struct Knight final : Unit {};
struct Banner final : Component {};
struct Drum final : Component {};

TEST(ComponentLookupTest, FinalAndBaseClassesFindExactlyWhatTheObjectCarries) {
    World world;
    GameObject* go = GameObject::Create("Soldier");
    Drum* drum = go->AddComponent<Drum>();
    Knight* knight = go->AddComponent<Knight>();

    EXPECT_EQ(go->GetComponent<Knight>(), knight);
    EXPECT_EQ(go->GetComponent<Unit>(), knight) << "a base finds the final class deriving from it";
    EXPECT_EQ(go->GetComponent<Drum>(), drum);
    EXPECT_EQ(go->GetComponent<Banner>(), nullptr);
    const GameObject* seen = go;
    EXPECT_EQ(seen->GetComponent<const Knight>(), knight);

    // No Step runs before the next lookup, so the component must be hidden from the moment of the
    // request.
    GameObject::Destroy(drum);
    EXPECT_EQ(go->GetComponent<Drum>(), nullptr) << "one on its way out is not found";
}

}  // namespace
}  // namespace legion::test
