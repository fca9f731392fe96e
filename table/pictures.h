// The program's built-in pictures and the two ways the table combines them:
// the masked paste (mask AND, picture OR) and the merge of black pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "state/picture_merge.h"

namespace belvorix {

// The size a built-in picture has by its id; an empty size for an unknown id.
QSize TailleRessource(int id);
// True for the one-bit masks (white keeps what is under, black lets the
// picture through).
bool EstMasque(int id);

// A built-in picture, ":/res/<id>.png", as RGB32. A picture that the build
// does not carry yet gives a plain picture of its size, so that nothing else
// depends on the art being there: white for a mask, black (adds nothing) for
// a sprite, dark green for the table.
QImage Ressource(int id);

// A picture file (BMP, JPEG, PNG) as RGB32; a null image when it cannot be read.
QImage ChargeFichier(const QString& chemin);

// Draws picture over dest through its mask: dest AND mask, then OR picture,
// the source rectangle of both scaled to the target rectangle.
void DessineMasque(QImage& dest, const QRect& cible, const QImage& masque, const QImage& image,
                   const QRect& source);
inline void DessineMasque(QImage& dest, const QPoint& position, const QImage& masque, const QImage& image)
{
    DessineMasque(dest, QRect(position, image.size()), masque, image, image.rect());
}

// Between the window's pictures and the core's plain RGB buffer.
Image VersImage(const QImage& q);
QImage DepuisImage(const Image& image);

} // namespace belvorix
