// A particle effect shows its burst: the render module lists it while the effect is enabled on
// an active object, and the frame's draw list carries exactly its live particles.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render_scene/scene_render_module.h"
#include "game/core/particle_effect.h"

namespace legion::test {
namespace {

struct ParticleDraw : ::testing::Test {
    World world;
    SceneRenderModule* render = &world.AddModule<SceneRenderModule>();

    ParticleDraw() { render->SetCollectWithoutRenderer(true); }

    ParticleEffect* Effect(int count) {
        world.BeginDeferredActivation();
        GameObject* go = GameObject::Create("Sparks");
        go->transform().SetPosition({1, 2, 3});
        auto* fx = go->AddComponent<ParticleEffect>();
        fx->settings.count = count;
        fx->settings.lifeMin = fx->settings.lifeMax = 1.0f;
        world.EndDeferredActivation();
        return fx;
    }
    std::size_t Drawn() {
        world.Step(1.0f / 60.0f);
        return render->drawList().Particles().size();
    }
};

TEST_F(ParticleDraw, DrawsTheLiveParticlesOnlyWhileTheEffectIsShown) {
    ParticleEffect* fx = Effect(12);
    EXPECT_EQ(Drawn(), 0u) << "nothing before it plays";

    fx->Play();
    EXPECT_EQ(Drawn(), 12u);

    fx->gameObject().SetActive(false);
    EXPECT_EQ(Drawn(), 0u) << "a hidden effect is not drawn";
    fx->gameObject().SetActive(true);
    EXPECT_EQ(Drawn(), 12u);

    fx->Stop();
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(ParticleDraw, BurstsEndWhenTheirParticlesDie) {
    ParticleEffect* fx = Effect(8);
    fx->Play();

    for (int i = 0; i < 75; ++i)  // 1.25 s, past every particle's 1 s life
        world.Step(1.0f / 60.0f);

    EXPECT_EQ(render->drawList().Particles().size(), 0u);
    EXPECT_FALSE(fx->isPlaying());
}

}  // namespace
}  // namespace legion::test
