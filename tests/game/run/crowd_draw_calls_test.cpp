// Drawing cost with a growing crowd, on the real main scene and the real GL renderer: every
// soldier adds triangles and mesh instances but no draw call, since each mesh kind is one
// instanced draw however many soldiers use it. Skips where no GL context can be had.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/font_atlas.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render_scene/scene_render_module.h"
#include "engine/ui/ui_draw_collector.h"
#include "game/run/player.h"
#include "tests/game/run/run_fixture.h"
#include "tests/support/offscreen_gl.h"

namespace legion::test {
namespace {

class CrowdDrawCalls : public RunScene {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        fonts_ = FontAtlas::Load(FontAtlas::kDefaultRegular, FontAtlas::kDefaultBold, error);
        if (!fonts_) {
            gl_.skipReason = "no fonts: " + error;
            return;
        }
        gl_.Open(0, 0, fonts_.get());
    }
    static void TearDownTestSuite() {
        gl_.Close();
        fonts_.reset();
    }

    // Draws the scene's frames through the GL renderer from now on, as the window does.
    void AttachRenderer() {
        SceneRenderModule& render = *game.world().GetModule<SceneRenderModule>();
        render.SetCameraSource([]() -> Camera* {
            MainCamera* main = MainCamera::main();
            return main ? &main->camera() : nullptr;
        });
        render.SetUiSource(
            [this](DrawList& list, const Camera&) { ui_.Collect(game.world(), list); });
        render.SetFrameSize(gl_.window->DrawableWidth(), gl_.window->DrawableHeight());
        render.SetRenderer(gl_.renderer.get());
    }
    void TearDown() override {
        if (SceneRenderModule* render = game.world().GetModule<SceneRenderModule>())
            render->SetRenderer(nullptr);
    }

    static inline OffscreenGl gl_;
    static inline std::unique_ptr<FontAtlas> fonts_;
    UiDrawCollector ui_;
};

TEST_F(CrowdDrawCalls, StayTheSameWhenTheCrowdGrowsFromOneToHundreds) {
    if (!gl_.renderer)
        GTEST_SKIP() << gl_.skipReason;
    OpenMain();
    AttachRenderer();
    game.RunFrames(2);
    const RenderStats few = gl_.renderer->Stats();
    const int before = Player::ins()->CrowdCount();

    Player::ins()->SpawnSoldier(200);
    game.RunFrames(2);
    const RenderStats many = gl_.renderer->Stats();
    const int added = Player::ins()->CrowdCount() - before;

    ASSERT_GT(added, 150) << "the spiral had room for the soldiers";
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    EXPECT_GE(many.meshInstances - few.meshInstances, added * 5) << "every soldier is drawn";
    EXPECT_GT(many.triangles, few.triangles + added * 60);
}

}  // namespace
}  // namespace legion::test
