/*
 * Checks how a DrawList of rectangles and texts becomes one vertex list. Build sorts the items by
 * sortingOrder, keeps insertion order for ties, and writes four vertices per quad, so quad q
 * starts at vertex q * 4. Shape, fill, clip and colour are stored in the vertices, and the tests
 * read them back from there. Lists that hold only rectangles are built with a null font atlas,
 * while those with text pass the shared one.
 */
#include "engine/render/ui_batch.h"

#include <gtest/gtest.h>

#include "tests/engine/render/font_fixture.h"

namespace legion::test {
namespace {

UiRect Panel(Rect r, Color c, int order = 0) {
    UiRect u;
    u.rect = r;
    u.color = c;
    u.sortingOrder = order;
    return u;
}

// Turns the four stored bytes back into a Color, so a vertex can be compared with the colour it
// was given.
Color VertexColor(const UiVertex& v) {
    return Color::FromBytes(v.color[0], v.color[1], v.color[2], v.color[3]);
}

TEST(UiBatch, DrawsBySortingOrderThenInsertionOrder) {
    DrawList list;
    list.AddRect(Panel({0, 0, 10, 10}, Color::Hex(0x010101), 5));
    list.AddRect(Panel({0, 0, 10, 10}, Color::Hex(0x020202), 0));
    list.AddRect(Panel({0, 0, 10, 10}, Color::Hex(0x030303), 5));
    list.AddRect(Panel({0, 0, 10, 10}, Color::Hex(0x040404), -2));
    UiBatch batch;

    batch.Build(list, nullptr);

    ASSERT_EQ(batch.QuadCount(), 4);
    // Each rect's red byte serves as its number. Orders 5, 0, 5 and -2 sort to the fourth, the
    // second, and then the first and third, which tie at 5 and keep the order in which they were
    // added.
    const std::uint8_t expected[] = {4, 2, 1, 3};
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(batch.Vertices()[q * 4].color[0], expected[q]) << q;
}

TEST(UiBatch, TextsInterleaveWithRectsInTheSameOrder) {
    DrawList list;
    UiText label;
    label.rect = {0, 0, 200, 50};
    label.sortingOrder = 1;
    list.AddText("Hi", label);
    list.AddRect(Panel({0, 0, 200, 50}, Color::Hex(0x123456), 0));  // background, drawn first
    list.AddRect(Panel({0, 0, 20, 20}, Color::Hex(0x654321), 2));   // badge, drawn last
    UiBatch batch;

    batch.Build(list, &test::Fonts());

    ASSERT_EQ(batch.QuadCount(), 4);
    EXPECT_EQ(batch.GlyphCount(), 2);
    const auto& v = batch.Vertices();
    // The sign of shape[0] tells the two kinds of quad apart: a rect stores its half width there,
    // and a glyph stores a negative value. The label was added first but has to land between the
    // two rects.
    EXPECT_GE(v[0].shape[0], 0);  // rect
    EXPECT_LT(v[4].shape[0], 0);  // glyph
    EXPECT_LT(v[8].shape[0], 0);
    EXPECT_GE(v[12].shape[0], 0);
    EXPECT_EQ(v[12].color[0], 0x65);
}

TEST(UiBatch, RectQuadCarriesItsShapeFillAndGradient) {
    DrawList list;
    UiRect r = Panel({10, 20, 100, 40}, Color::Hex(0xff0000));
    r.bottomColor = Color::Hex(0x0000ff);
    r.cornerRadius = 500;  // more than the rect allows
    r.fillMethod = FillMethod::Radial360;
    r.fillAmount = 1.7f;
    list.AddRect(r);
    UiBatch batch;

    batch.Build(list, nullptr);

    ASSERT_EQ(batch.Vertices().size(), 4u);
    const UiVertex& v0 = batch.Vertices()[0];
    // shape holds the half width, half height and corner radius. For a 100 by 40 rect that is 50
    // and 20, and the radius of 500 is cut to the smaller half, 20.
    EXPECT_FLOAT_EQ(v0.shape[0], 50);
    EXPECT_FLOAT_EQ(v0.shape[1], 20);
    EXPECT_FLOAT_EQ(v0.shape[2], 20);  // clamped: a pill, never a bulge
    EXPECT_FLOAT_EQ(v0.fill[1], 1);    // clamped
    EXPECT_FLOAT_EQ(v0.fill[2], 3);    // radial starts at the top by default
    EXPECT_EQ(VertexColor(batch.Vertices()[0]), Color::Hex(0x0000ff));  // bottom-left
    EXPECT_EQ(VertexColor(batch.Vertices()[3]), Color::Hex(0xff0000));  // top-left
    EXPECT_FLOAT_EQ(v0.x, 10);
    EXPECT_FLOAT_EQ(v0.y, 20);
    // Local coordinates count from the rect's centre, here (60, 40), so the corner at (10, 20)
    // becomes (-50, -20).
    EXPECT_FLOAT_EQ(v0.localX, -50);
    EXPECT_FLOAT_EQ(v0.localY, -20);
}

TEST(UiBatch, DefaultFillOriginDependsOnTheMethod) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        // The number expected in fill[2]. The rows below give 1 for bottom, 2 for right, 3 for top
        // and 4 for left, so a default origin must come out with the same code as the side it
        // stands for.
        float code;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Default, 4},  // left
        {FillMethod::Vertical, FillOrigin::Default, 1},    // bottom
        {FillMethod::Radial360, FillOrigin::Default, 3},   // top
        {FillMethod::Horizontal, FillOrigin::Right, 2},
        {FillMethod::Radial360, FillOrigin::Left, 4},
    };
    for (const Case& c : cases) {
        DrawList list;
        UiRect r = Panel({0, 0, 10, 10}, Color::White());
        r.fillMethod = c.method;
        r.fillOrigin = c.origin;
        r.fillAmount = 0.5f;
        list.AddRect(r);
        UiBatch batch;
        batch.Build(list, nullptr);
        ASSERT_EQ(batch.QuadCount(), 1);
        EXPECT_FLOAT_EQ(batch.Vertices()[0].fill[2], c.code);
    }
}

TEST(UiBatch, InvisibleRectsMakeNoGeometry) {
    DrawList list;
    list.AddRect(Panel({0, 0, 0, 10}, Color::White()));                // no width
    list.AddRect(Panel({0, 0, 10, 10}, Color::White().WithAlpha(0)));  // faded out
    UiRect empty = Panel({0, 0, 10, 10}, Color::White());
    empty.fillMethod = FillMethod::Horizontal;
    empty.fillAmount = 0;
    list.AddRect(empty);
    // A clear fill alone would be dropped like the rects above. The outline keeps this one, and it
    // accounts for the single quad expected.
    UiRect outlineOnly = Panel({0, 0, 10, 10}, Color::Clear());
    outlineOnly.outlineWidth = 2;
    list.AddRect(outlineOnly);  // still visible: a frame
    UiBatch batch;

    batch.Build(list, nullptr);

    EXPECT_EQ(batch.QuadCount(), 1);
}

TEST(UiBatch, RotationTurnsCornersAboutThePivot) {
    DrawList list;
    UiRect r = Panel({0, 0, 20, 10}, Color::White());
    r.rotation = 90;
    list.AddRect(r);
    UiBatch batch;

    batch.Build(list, nullptr);

    // Bottom-left (0, 0) turns a quarter counter-clockwise about the centre (10, 5).
    const UiVertex& v = batch.Vertices()[0];
    // Relative to the centre the corner is (-10, -5). A quarter turn counter-clockwise maps (x, y)
    // to (-y, x), giving (5, -10), and adding the centre back gives (15, -5).
    EXPECT_NEAR(v.x, 15, 1e-4f);
    EXPECT_NEAR(v.y, -5, 1e-4f);
    EXPECT_FLOAT_EQ(v.localX, -10);  // the shape is cut in its own unrotated frame
}

TEST(UiBatch, TextShadowDrawsUnderTheText) {
    DrawList list;
    UiText t;
    t.rect = {0, 0, 300, 60};
    t.params.color = Color::White();
    t.shadowColor = Color::Black().WithAlpha(0.5f);
    t.shadowOffset = {3, -3};
    list.AddText("AB", t);
    UiBatch batch;

    batch.Build(list, &test::Fonts());

    ASSERT_EQ(batch.QuadCount(), 4);
    // Two letters make four quads with their shadows, but the glyph count leaves the shadow copies
    // out.
    EXPECT_EQ(batch.GlyphCount(), 2);
    const auto& v = batch.Vertices();
    EXPECT_EQ(v[0].color[0], 0);    // shadows first
    EXPECT_EQ(v[8].color[0], 255);  // then the white text
    // Vertices 0 and 8 are the same corner of the letter A, in its shadow and in the text itself,
    // so their difference is exactly the shadow offset.
    EXPECT_NEAR(v[0].x - v[8].x, 3, 1e-4f);
    EXPECT_NEAR(v[0].y - v[8].y, -3, 1e-4f);
}

TEST(UiBatch, ClipRectTravelsWithEveryVertex) {
    DrawList list;
    UiRect r = Panel({0, 0, 100, 100}, Color::White());
    r.clip = Rect(10, 20, 30, 40);
    list.AddRect(r);
    list.AddRect(Panel({0, 0, 100, 100}, Color::White()));
    UiBatch batch;

    batch.Build(list, nullptr);

    const UiVertex& clipped = batch.Vertices()[0];
    EXPECT_FLOAT_EQ(clipped.clip[0], 10);
    EXPECT_FLOAT_EQ(clipped.clip[1], 20);
    // The clip is given as position and size but stored as two corners: x 10 plus width 30 gives
    // 40, and y 20 plus height 40 gives 60.
    EXPECT_FLOAT_EQ(clipped.clip[2], 40);
    EXPECT_FLOAT_EQ(clipped.clip[3], 60);
    // A rect without a clip still carries clip bounds, set so far out that they cut nothing.
    EXPECT_LT(batch.Vertices()[4].clip[0], -1e8f);  // unclipped
}

}  // namespace
}  // namespace legion::test
