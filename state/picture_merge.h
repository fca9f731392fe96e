// The merge of a photograph into a coloured frame.
#pragma once

#include <cstdint>
#include <vector>

namespace belvorix {

// RGB pixels, 0xRRGGBB, row by row.
struct Image {
    int largeur = 0;
    int hauteur = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t couleur = 0)
        : largeur(w), hauteur(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), couleur)
    {
    }
    // -1 outside the picture.
    long Point(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return -1;
        return static_cast<long>(pixels[static_cast<std::size_t>(y) * largeur + x] & 0xFFFFFFu);
    }
    void Pose(int x, int y, std::uint32_t couleur)
    {
        if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return;
        pixels[static_cast<std::size_t>(y) * largeur + x] = couleur & 0xFFFFFFu;
    }
};

// Every black point of a takes the colour of b at the same point.
void FusionneImages(Image& a, const Image& b);

} // namespace belvorix
