// The GL renderer on a real (software) GL context from SDL's offscreen driver: the frame that
// reaches a PNG is checked pixel by pixel where the scene makes the answer certain.
#include "engine/render/gl/gl_renderer.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/platform/sdl/sdl_window.h"
#include "tests/engine/render/font_fixture.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/png_file.h"

namespace legion::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Pixel {
    int r, g, b;
};

// An RGBA image with rows from the top, read at screen coordinates (origin bottom-left).
struct Image {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;

    Pixel At(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

::testing::AssertionResult Near(Pixel p, Color c, int tolerance) {
    int r = static_cast<int>(std::lround(c.r * 255)), g = static_cast<int>(std::lround(c.g * 255)),
        b = static_cast<int>(std::lround(c.b * 255));
    if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
        std::abs(p.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << p.r << ", " << p.g << ", " << p.b << ") is not within " << tolerance
           << " of (" << r << ", " << g << ", " << b << ")";
}

class GlRendererTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { gl_.Open(kWidth, kHeight, &test::Fonts()); }
    static void TearDownTestSuite() { gl_.Close(); }
    void SetUp() override {
        if (!gl_.renderer)
            GTEST_SKIP() << gl_.skipReason;
        camera_.pixelWidth = kWidth;
        camera_.pixelHeight = kHeight;
        camera_.position = {0, 6, -8};
        camera_.LookAt({0, 0.5f, 4});
    }

    Image Render(const DrawList& list) {
        gl_.renderer->Render(list, camera_);
        Image img;
        EXPECT_TRUE(gl_.renderer->ReadPixels(img.rgba, img.width, img.height));
        return img;
    }

    static inline test::OffscreenGl gl_;
    Camera camera_;
};

Matrix4x4 CubeAt(Vector3 p, float size = 1) {
    return Matrix4x4::TRS(p, Quaternion::Identity(), {size, size, size});
}

TEST_F(GlRendererTest, SceneScreenshotShowsSkyCubesRadialFillAndText) {
    const Color cubeRed = Color::Hex(0xe53935);
    const Color panel = Color::Hex(0x8e44ad);
    const Rect panelRect(170, 600, 200, 200);
    const Rect textRect(40, 820, 460, 80);
    DrawList list;
    list.AddMesh(MeshKind::Cube, CubeAt({0, 0.5f, 4}), cubeRed);
    list.AddMesh(MeshKind::Cube, CubeAt({-2, 0.5f, 6}), Color::Hex(0x43a047));
    list.AddMesh(MeshKind::Cube, CubeAt({2, 0.5f, 6}), Color::Hex(0x1e88e5));
    list.AddShadow({0, 0, 4}, 0.9f);
    UiRect radial;
    radial.rect = panelRect;
    radial.color = panel;
    radial.fillMethod = FillMethod::Radial360;  // from the top, clockwise: the right half
    radial.fillAmount = 0.5f;
    list.AddRect(radial);
    DrawList withoutText = list;
    UiText title;
    title.rect = textRect;
    title.params.fontSize = 44;
    title.params.color = Color::Hex(0x1d2b53);
    title.params.alignH = TextAlignH::Center;
    title.params.alignV = TextAlignV::Middle;
    list.AddText("Cấp độ <color=#ffd54f>12</color>", title);

    gl_.renderer->Render(list, camera_);
    auto dir = std::filesystem::temp_directory_path() / "legion_render_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "scene.png").string();
    ASSERT_EQ(gl_.renderer->SaveScreenshot(path), "");
    Image shot;
    ASSERT_TRUE(test::ReadPng(path, shot.rgba, shot.width, shot.height)) << path;
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // Open sky in the top-left corner: the colour the environment predicts for that pixel's ray.
    Ray corner = camera_.ScreenPointToRay({0.5f, kHeight - 0.5f});
    EXPECT_TRUE(Near(shot.At(0, kHeight - 1), list.environment.SkyColor(corner.direction), 3));
    // The panel's filled right half is its exact colour; the left half shows what is behind.
    EXPECT_TRUE(Near(shot.At(320, 700), panel, 1));
    EXPECT_FALSE(Near(shot.At(220, 700), panel, 40));
    // The red cube sits where the camera maths puts it (its top face, lit).
    Vector3 top = camera_.WorldToScreenPoint({0, 1, 4});
    Pixel cube = shot.At(static_cast<int>(top.x), static_cast<int>(top.y) - 3);
    EXPECT_GT(cube.r, cube.g + 60);
    EXPECT_GT(cube.r, cube.b + 60);
    // Text: pixels change inside its box, and nowhere else.
    Image plain = Render(withoutText);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Pixel a = shot.At(x, y), b = plain.At(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b)
                continue;
            (textRect.Contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
        }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

TEST_F(GlRendererTest, DrawCallsDoNotGrowWithTheNumberOfItems) {
    auto crowd = [](int n) {
        DrawList list;
        for (int i = 0; i < n; ++i) {
            Vector3 p{static_cast<float>(i % 20) * 0.6f - 6, 0.5f,
                      4 + static_cast<float>(i / 20) * 0.6f};
            list.AddMesh(MeshKind::Cube, CubeAt(p, 0.4f), Color::Hex(0x3f7fff));
            list.AddMesh(MeshKind::Sphere, CubeAt(p + Vector3{0, 0.4f, 0}, 0.3f),
                         Color::Hex(0xffcc99));
            list.AddShadow({p.x, 0, p.z}, 0.3f);
        }
        UiRect r;
        r.rect = {10, 10, 50, 50};
        list.AddRect(r);
        return list;
    };

    gl_.renderer->Render(crowd(3), camera_);
    RenderStats few = gl_.renderer->Stats();
    gl_.renderer->Render(crowd(300), camera_);
    RenderStats many = gl_.renderer->Stats();

    EXPECT_EQ(few.drawCalls, many.drawCalls);
    EXPECT_EQ(many.triangles - few.triangles, 297 * (12 + 48 + 6));  // cube, sphere, shadow
    EXPECT_EQ(many.meshInstances, 600 + 1);                          // and the ground
}

TEST_F(GlRendererTest, HigherSortingOrderDrawsOnTopWhateverTheInsertionOrder) {
    DrawList list;
    UiRect front;
    front.rect = {100, 100, 100, 100};
    front.color = Color::Hex(0x0000ff);
    front.sortingOrder = 1;
    UiRect back = front;
    back.color = Color::Hex(0x00ff00);
    back.sortingOrder = 0;
    list.AddRect(front);
    list.AddRect(back);

    Image img = Render(list);

    EXPECT_TRUE(Near(img.At(150, 150), Color::Hex(0x0000ff), 0));
}

// Rectangles, radial fills and glyphs are drawn by different shaders, each run of one kind in its
// own draw: a text between two panels must still end up over the lower and under the upper.
TEST_F(GlRendererTest, TextsAndPanelsOfEveryKindLayerBySortingOrder) {
    const Color blue = Color::Hex(0x1e88e5);
    const Rect top(200, 400, 140, 140);
    for (int textOrder : {1, 3}) {
        DrawList list;
        UiRect upper;  // added first: sorting, not insertion, puts it over the text
        upper.rect = top;
        upper.color = blue;
        upper.sortingOrder = 2;
        list.AddRect(upper);
        UiRect lower;
        lower.rect = {100, 300, 340, 340};
        lower.color = Color::Hex(0x43a047);
        lower.fillMethod = FillMethod::Radial360;
        lower.fillAmount = 0.9f;
        list.AddRect(lower);
        UiText text;
        text.rect = {100, 300, 340, 340};
        text.params.fontSize = 120;
        text.params.color = Color::Hex(0xe53935);
        text.params.style = FontStyle::Bold;
        text.params.alignH = TextAlignH::Center;
        text.params.alignV = TextAlignV::Middle;
        text.sortingOrder = textOrder;
        list.AddText("MWM", text);

        Image img = Render(list);
        int notBlue = 0, red = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Pixel p = img.At(x, y);
                bool inTop = top.Contains({x + 0.5f, y + 0.5f});
                if (inTop && !Near(p, blue, 1))
                    ++notBlue;
                if (!inTop && p.r > 200 && p.g < 90)
                    ++red;
            }
        EXPECT_GT(red, 500) << "the text shows over the radial panel, order " << textOrder;
        if (textOrder < upper.sortingOrder)
            EXPECT_EQ(notBlue, 0) << "the upper panel hides the text";
        else
            EXPECT_GT(notBlue, 500) << "the text shows over the upper panel";
    }
}

TEST_F(GlRendererTest, RoundedCornersAndHorizontalFillCutTheRect) {
    DrawList list;
    UiRect pill;
    pill.rect = {100, 300, 300, 60};
    pill.color = Color::Hex(0xff8800);
    pill.cornerRadius = 30;
    pill.fillMethod = FillMethod::Horizontal;
    pill.fillAmount = 0.5f;
    list.AddRect(pill);

    Image img = Render(list);
    Image bare = Render(DrawList{});  // what shows where the rect is cut away

    auto same = [&](int x, int y) {
        Pixel a = img.At(x, y), b = bare.At(x, y);
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    EXPECT_TRUE(Near(img.At(180, 330), pill.color, 1));  // inside the filled half
    EXPECT_TRUE(Near(img.At(102, 330), pill.color, 1));  // the round end's middle is inside
    EXPECT_TRUE(same(101, 301));                         // cut by the rounded corner
    EXPECT_TRUE(same(320, 330));                         // beyond the fill amount
    EXPECT_FALSE(same(240, 330));
}

TEST_F(GlRendererTest, PresentCopiesTheFrameUnchangedToTheWindow) {
    DrawList list;
    list.AddMesh(MeshKind::Capsule, CubeAt({0, 1, 5}), Color::Hex(0xfdd835));
    UiRect r;
    r.rect = {20, 20, 120, 40};
    r.color = Color::Hex(0x263238);
    r.cornerRadius = 12;
    list.AddRect(r);
    Image frame = Render(list);

    gl_.renderer->Present(gl_.window->DrawableWidth(), gl_.window->DrawableHeight());
    ASSERT_EQ(gl_.window->DrawableWidth(), kWidth);
    std::vector<std::uint8_t> screen(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, screen.data());

    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* s = &screen[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            Pixel f = frame.At(x, y);
            if (s[0] != f.r || s[1] != f.g || s[2] != f.b)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(GlRendererTest, WindowTargetDrawsTheSameFrameStraightIntoTheWindow) {
    // Drawn into the window, the frame must be the one the own framebuffer would have held, and a
    // screenshot drawn again afterwards must be it too: sorting, depth and blending all depend on
    // the target's depth buffer, which is the window's own here.
    DrawList list;
    list.AddMesh(MeshKind::Cube, CubeAt({-1, 0.5f, 5}), Color::Hex(0xe53935));
    list.AddMesh(MeshKind::Wedge, CubeAt({0.5f, 0.8f, 4}), Color::Hex(0x1e88e5));
    list.AddMesh(MeshKind::Cube, CubeAt({0, 1, 6}, 2), Color::Hex(0x43a047, 0.5f));
    list.AddShadow({-1, 0, 5}, 0.8f);
    UiRect r;
    r.rect = {20, 20, 120, 40};
    r.color = Color::Hex(0x263238, 0.8f);
    r.cornerRadius = 12;
    list.AddRect(r);
    Image own = Render(list);

    gl_.renderer->SetWindowTarget(gl_.window->DrawableWidth(), gl_.window->DrawableHeight());
    Image window = Render(list);
    bool drawnInWindow = gl_.renderer->FrameIsInWindow();
    gl_.renderer->RenderIntoOwnFrame(list);
    bool keptAfterwards = !gl_.renderer->FrameIsInWindow();
    Image again;
    EXPECT_TRUE(gl_.renderer->ReadPixels(again.rgba, again.width, again.height));
    gl_.renderer->SetWindowTarget(0, 0);

    EXPECT_TRUE(drawnInWindow) << "the offscreen window has a depth buffer";
    EXPECT_TRUE(keptAfterwards);
    ASSERT_EQ(window.rgba.size(), own.rgba.size());
    // The window's buffer may store its channels in another order, and blending rounds by one
    // step differently there: allow that, and nothing more.
    int differing = 0;
    for (int y = 0; y < own.height; ++y)
        for (int x = 0; x < own.width; ++x) {
            Pixel a = own.At(x, y), b = window.At(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(again.rgba == own.rgba) << "the frame drawn again is the own frame's";
}

TEST_F(GlRendererTest, SkyAndGroundCoverEveryPixelWhateverTheLastFrameLeft) {
    // The frame's colour is not cleared and the sky leaves out the rows the ground covers: a row
    // left out wrongly would still show the previous frame. Each view is drawn once after a frame
    // of solid red and once after one of solid blue: both pictures must be the same.
    struct View {
        const char* name;
        Vector3 euler;
    };
    const View views[] = {{"level", {2, 0, 0}},
                          {"tilted and rolled", {20, 30, 25}},
                          {"steeply down", {70, 0, 0}},
                          {"looking up", {-25, 0, 0}},
                          {"rolled on its side", {10, 0, 90}}};
    auto solid = [](Color c) {
        DrawList list;
        list.environment.drawGround = false;
        list.AddMesh(MeshKind::Cube, CubeAt({0, 0, 30}, 40), c);
        return list;
    };
    const DrawList red = solid(Color::Hex(0xff0000)), blue = solid(Color::Hex(0x0000ff));
    Camera facingWall = camera_;
    facingWall.position = {0, 0, 0};
    facingWall.rotation = Quaternion::Identity();
    DrawList empty;
    empty.environment.groundHeight = -1.5f;
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        Camera view = camera_;
        view.position = {0, 1, 0};
        view.rotation = Quaternion::Euler(v.euler);

        Image afterRed, afterBlue;
        gl_.renderer->Render(red, facingWall);
        gl_.renderer->Render(empty, view);
        ASSERT_TRUE(gl_.renderer->ReadPixels(afterRed.rgba, afterRed.width, afterRed.height));
        gl_.renderer->Render(blue, facingWall);
        gl_.renderer->Render(empty, view);
        ASSERT_TRUE(gl_.renderer->ReadPixels(afterBlue.rgba, afterBlue.width, afterBlue.height));

        EXPECT_TRUE(afterRed.rgba == afterBlue.rgba);
    }
}

TEST_F(GlRendererTest, MultisampledSceneResolvesIntoTheSameFrame) {
    std::string error;
    GlRendererSettings settings;
    settings.msaaSamples = 4;
    auto smooth = GlRenderer::Create(&test::Fonts(), error, settings);
    ASSERT_TRUE(smooth) << error;
    DrawList list;
    list.AddMesh(MeshKind::Sphere, CubeAt({0, 1, 4}, 2), Color::Hex(0xe53935));
    UiRect badge;
    badge.rect = {200, 100, 80, 80};
    badge.color = Color::Hex(0x00897b);
    list.AddRect(badge);

    smooth->Render(list, camera_);
    Image img;
    ASSERT_TRUE(smooth->ReadPixels(img.rgba, img.width, img.height));

    EXPECT_TRUE(Near(img.At(240, 140), badge.color, 1));  // UI drawn after the resolve
    Vector3 c = camera_.WorldToScreenPoint({0, 1, 4});
    Pixel sphere = img.At(static_cast<int>(c.x), static_cast<int>(c.y));
    EXPECT_GT(sphere.r, sphere.g + 60);
    Ray corner = camera_.ScreenPointToRay({0.5f, kHeight - 0.5f});
    EXPECT_TRUE(Near(img.At(0, kHeight - 1), list.environment.SkyColor(corner.direction), 3));
}

TEST_F(GlRendererTest, ScreenshotFailuresAreReportedNotSwallowed) {
    std::string error;
    auto fresh = GlRenderer::Create(nullptr, error);
    ASSERT_TRUE(fresh) << error;
    EXPECT_NE(fresh->SaveScreenshot("/tmp/never.png").find("no frame"), std::string::npos);

    gl_.renderer->Render(DrawList{}, camera_);
    std::string bad = "/nonexistent-dir/legion/shot.png";
    std::string message = gl_.renderer->SaveScreenshot(bad);
    EXPECT_NE(message.find(bad), std::string::npos) << message;
}

}  // namespace
}  // namespace legion::test
