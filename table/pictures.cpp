/*
 * Supplies the built-in pictures by numeric id and loads picture files from disk, always
 * converting them to RGB32. When a resource is missing, it substitutes a plain image of the
 * expected size, so drawing code never has to deal with absent art. DessineMasque composites a
 * sprite through its mask with raster operations. VersImage and DepuisImage copy pixels between
 * QImage and the core Image buffer.
 */
#include "table/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace belvorix {

// Within each range every id shares one size; any id outside these ranges gets an empty QSize.
QSize TailleRessource(int id)
{
    if (id >= 3 && id <= 5) return {64, 120};
    if (id == 10 || id == 11) return {17, 12};
    if (id == 12 || id == 13) return {19, 19};
    if (id >= 20 && id <= 31) return {80, 50};
    if (id == 40) return {850, 600};
    if (id == 41) return {10, 10};
    if (id == 42) return {8, 12};
    if (id >= 101 && id <= 178) return {64, 120};
    if (id == 190) return {150, 78};
    if (id >= 200 && id <= 214) return {80, 30};
    if (id >= 215 && id <= 217) return {70, 30};
    if (id >= 251 && id <= 258) return {100, 30};
    if (id >= 301 && id <= 324) {
        // The ids repeat in groups of four: 301 gives 64×120, 302 gives 64×40, and 303 and 304
        // give 33×120.
        switch ((id - 301) % 4) {
        case 0: return {64, 120};
        case 1: return {64, 40};
        default: return {33, 120};
        }
    }
    if (id >= 401 && id <= 494) return {40, 50};
    if (id >= 500 && id <= 502) return {85, 108};
    if (id == 601 || id == 604) return {170, 240};
    if (id == 602 || id == 605) return {170, 120};
    if (id == 603 || id == 606) return {174, 55};
    return {};
}

bool EstMasque(int id)
{
    if (id == 30 || id == 31) return true;
    if (id >= 604 && id <= 606) return true;
    if (id >= 411 && id <= 418) return true;
    if (id >= 431 && id <= 434) return true;
    if (id >= 451 && id <= 458) return true;
    if (id >= 471 && id <= 474) return true;
    return id == 483 || id == 484 || id == 493 || id == 494;
}

QImage Ressource(int id)
{
    const QString nom = QStringLiteral(":/res/%1.png").arg(id);
    // Only a resource that exists and decodes is used; anything else falls through to the plain
    // image.
    if (QFile::exists(nom)) {
        QImage image(nom);
        if (!image.isNull()) return image.convertToFormat(QImage::Format_RGB32);
    }
    QSize taille = TailleRessource(id);
    // An unknown id still gets a valid 1×1 image, never a null one.
    if (taille.isEmpty()) taille = QSize(1, 1);
    QImage vide(taille, QImage::Format_RGB32);
    // A white mask keeps the destination under the AND, and a black sprite adds nothing under the
    // OR, so a missing pair leaves the table unchanged.
    if (EstMasque(id))
        vide.fill(Qt::white);
    else if (id == 40)
        vide.fill(QColor(0, 96, 40));
    else
        vide.fill(Qt::black);
    return vide;
}

QImage ChargeFichier(const QString& chemin)
{
    QImageReader lecteur(chemin);
    const QImage image = lecteur.read();
    if (image.isNull()) return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

void DessineMasque(QImage& dest, const QRect& cible, const QImage& masque, const QImage& image,
                   const QRect& source)
{
    // An empty target rectangle draws nothing.
    if (cible.width() <= 0 || cible.height() <= 0) return;
    QPainter p(&dest);
    // AND first clears the sprite's shape from the destination, and the OR that follows fills it
    // in; swapping the two steps would not produce this result.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(cible, masque.convertToFormat(QImage::Format_RGB32), source);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(cible, image.convertToFormat(QImage::Format_RGB32), source);
}

Image VersImage(const QImage& q)
{
    const QImage rgb = q.convertToFormat(QImage::Format_RGB32);
    Image image(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The mask drops the alpha byte, so the buffer holds only the 24 colour bits.
        for (int x = 0; x < rgb.width(); ++x) image.Pose(x, y, ligne[x] & 0xFFFFFFu);
    }
    return image;
}

QImage DepuisImage(const Image& image)
{
    QImage q(image.largeur, image.hauteur, QImage::Format_RGB32);
    for (int y = 0; y < image.hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < image.largeur; ++x)
            ligne[x] = 0xFF000000u | static_cast<QRgb>(image.Point(x, y));
    }
    return q;
}

} // namespace belvorix
