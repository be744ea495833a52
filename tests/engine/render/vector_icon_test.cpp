// A vector icon becomes UI rectangles fitted into the largest centred square of its image,
// tinted by it, turned with it about the image's pivot; its cuts hold while it is upright.
#include "engine/render/vector_icon.h"

#include <gtest/gtest.h>

namespace legion {
namespace {

VectorIcon TwoShapes() {
    VectorIcon icon;
    IconShape disc;
    disc.box = {0.25f, 0.25f, 0.5f, 0.5f};
    disc.color = Color(1, 0.5f, 0, 1);
    disc.corner = 0.5f;
    icon.shapes.push_back(disc);
    IconShape half;  // the right half of the whole square
    half.box = {0, 0, 1, 1};
    half.rotation = 45;
    half.clip = Rect{0.5f, 0, 0.5f, 1};
    icon.shapes.push_back(half);
    return icon;
}

TEST(VectorIcon, FitsTheLargestCentredSquareAndTintsEveryShape) {
    DrawList list;

    const int added = AddIcon(list, TwoShapes(), {100, 50, 300, 200}, Color(1, 1, 1, 0.5f), 0,
                              {0.5f, 0.5f}, 7, std::nullopt);

    ASSERT_EQ(added, 2);
    const UiRect& disc = list.Rects()[0];
    EXPECT_EQ(disc.rect, (Rect{200, 100, 100, 100}));  // the 200-pixel square from x = 150
    EXPECT_FLOAT_EQ(disc.cornerRadius, 50);
    EXPECT_FLOAT_EQ(disc.color.a, 0.5f);
    EXPECT_FLOAT_EQ(disc.color.g, 0.5f);
    EXPECT_EQ(disc.sortingOrder, 7);
    ASSERT_TRUE(list.Rects()[1].clip);
    EXPECT_EQ(*list.Rects()[1].clip, (Rect{250, 50, 100, 200}));
}

TEST(VectorIcon, CutsMeetTheImagesMaskAndGoWhenTheIconTurns) {
    DrawList upright, turned;
    const Rect mask{0, 0, 300, 120};

    AddIcon(upright, TwoShapes(), {0, 0, 200, 200}, Color::White(), 0, {0.5f, 0.5f}, 0, mask);
    AddIcon(turned, TwoShapes(), {0, 0, 200, 200}, Color::White(), 90, {0, 0}, 0, mask);

    EXPECT_EQ(*upright.Rects()[1].clip, (Rect{100, 0, 100, 120}));
    // Turned a quarter about the lower-left corner, the disc's centre (100, 100) goes to
    // (-100, 100); the cut cannot turn, so only the mask is left.
    const UiRect& disc = turned.Rects()[0];
    EXPECT_NEAR(disc.rect.x + disc.rect.width * 0.5f, -100, 1e-3f);
    EXPECT_NEAR(disc.rect.y + disc.rect.height * 0.5f, 100, 1e-3f);
    EXPECT_FLOAT_EQ(turned.Rects()[1].rotation, 135);
    EXPECT_EQ(*turned.Rects()[1].clip, mask);
}

TEST(VectorIcon, AnEmptyRectangleOrInvisibleShapesAddNothing) {
    DrawList list;
    VectorIcon clear;
    clear.shapes.push_back({});
    clear.shapes.back().color = Color::Clear();

    EXPECT_EQ(AddIcon(list, TwoShapes(), {0, 0, 0, 50}, Color::White(), 0, {}, 0, std::nullopt), 0);
    EXPECT_EQ(AddIcon(list, clear, {0, 0, 50, 50}, Color::White(), 0, {}, 0, std::nullopt), 0);
    EXPECT_TRUE(list.Rects().empty());
}

}  // namespace
}  // namespace legion
