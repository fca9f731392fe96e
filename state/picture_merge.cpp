#include "state/picture_merge.h"

namespace belvorix {

void FusionneImages(Image& a, const Image& b)
{
    // Both ends included, as the frames were always drawn; points outside
    // either picture read as no colour and are left alone.
    for (int x = 0; x <= a.largeur; ++x) {
        for (int y = 0; y <= a.hauteur; ++y) {
            if (a.Point(x, y) != 0) continue;
            const long couleur = b.Point(x, y);
            if (couleur >= 0) a.Pose(x, y, static_cast<std::uint32_t>(couleur));
        }
    }
}

} // namespace belvorix
