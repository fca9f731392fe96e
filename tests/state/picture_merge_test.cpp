#include <gtest/gtest.h>

#include <cstdint>

#include "state/picture_merge.h"

namespace belvorix {
namespace {

constexpr std::uint32_t kRouge = 0xC00000;

// A 6 x 5 red frame, black inside (x 1..4, y 1..3).
Image Cadre()
{
    Image a(6, 5, kRouge);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y) a.Pose(x, y, 0);
    return a;
}

// Every point a colour of its own, one black point inside the frame.
Image Photo(int w, int h)
{
    Image b(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) b.Pose(x, y, static_cast<std::uint32_t>(0x010203 * (1 + x + 10 * y)));
    b.Pose(2, 2, 0);
    return b;
}

TEST(FusionneImages, LaPhotoApparaitDansLeCadre)
{
    Image a = Cadre();
    const Image b = Photo(6, 5);
    FusionneImages(a, b);
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 5; ++y) {
            const bool dedans = x >= 1 && x <= 4 && y >= 1 && y <= 3;
            EXPECT_EQ(a.Point(x, y), dedans ? b.Point(x, y) : static_cast<long>(kRouge)) << x << "," << y;
        }
    }
    EXPECT_EQ(a.Point(2, 2), 0);  // black in the photo stays black
}

TEST(FusionneImages, TaillesDifferentes)
{
    // A smaller photo: the black points outside it stay black.
    Image a = Cadre();
    const Image petite = Photo(3, 3);
    FusionneImages(a, petite);
    EXPECT_EQ(a.Point(1, 1), petite.Point(1, 1));
    EXPECT_EQ(a.Point(2, 1), petite.Point(2, 1));
    EXPECT_EQ(a.Point(3, 1), 0);
    EXPECT_EQ(a.Point(1, 3), 0);
    EXPECT_EQ(a.Point(0, 0), static_cast<long>(kRouge));

    // A larger photo fills only the frame's own points.
    Image b = Cadre();
    const Image grande = Photo(20, 20);
    FusionneImages(b, grande);
    EXPECT_EQ(b.largeur, 6);
    EXPECT_EQ(b.pixels.size(), 30u);
    EXPECT_EQ(b.Point(4, 3), grande.Point(4, 3));
    EXPECT_EQ(b.Point(5, 4), static_cast<long>(kRouge));

    // Nothing to merge into.
    Image vide;
    FusionneImages(vide, grande);
    EXPECT_TRUE(vide.pixels.empty());
}

} // namespace
} // namespace belvorix
