/*
 * Builds and saves the game's picture assets with Qt. Pictures start on a premultiplied ARGB
 * canvas. They are saved either as PNG resources that keep their alpha, or as opaque game files;
 * any write failure ends the process. SplitMasked turns an antialiased figure into an opaque
 * sprite plus a one-bit mask that cover the same pixels. Sans, Serif and Narrow name the
 * Liberation families, which resolve to the shipped files once LoadFonts has registered them. The
 * colour, noise, text and suit-shape helpers are plain functions with no shared state beyond the
 * three family names and each Noise object's own state.
 */
#include "art.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

// The default canvas is fully transparent, in premultiplied ARGB like the coloured one.
QImage Canvas(int w, int h) { return Canvas(w, h, Qt::transparent); }

QImage Canvas(int w, int h, const QColor& fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Creates the parent folders first. A quality of −1 keeps the writer's default. Any failure prints
// the writer's error and exits with status 1, so callers never see a failed save.
static void Write(const QString& path, const QImage& img, int quality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(img)) {
        std::fprintf(stderr, "belvorix_art: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
}

void SaveResource(const Output& out, int id, const QImage& img)
{
    QImage copy = img;
    // Pictures with transparency keep it; the others are stored without alpha.
    if (copy.format() == QImage::Format_ARGB32_Premultiplied)
        copy = copy.convertToFormat(QImage::Format_ARGB32);
    // Resources are named by number: id 40 is stored as "40.png" under the resources folder.
    Write(out.resources + "/" + QString::number(id) + ".png", copy, -1);
}

void SaveGameFile(const Output& out, const QString& relative, const QImage& img, int quality)
{
    // Game files are always stored opaque as RGB32; the relative path may hold subfolders, which
    // Write creates.
    Write(out.game + "/" + relative, img.convertToFormat(QImage::Format_RGB32), quality);
}

Masked SplitMasked(const QImage& figure, const QColor& edge, double threshold)
{
    const QImage src = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Masked m;
    // Outside the figure the sprite stays black and the mask stays at index 0, white.
    m.sprite = QImage(src.size(), QImage::Format_RGB32);
    m.sprite.fill(Qt::black);
    m.mask = QImage(src.size(), QImage::Format_Mono);
    m.mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    m.mask.fill(0);
    // A threshold of 0.5 gives a minimum alpha of 128; alpha 0 is skipped even when the threshold
    // is 0.
    const int minAlpha = int(std::lround(threshold * 255));
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a < minAlpha || a == 0)
                continue;
            // Adds the uncovered part of the edge colour to the premultiplied pixel, compositing
            // it over the edge. With alpha 128, red 100 and edge red 200: 100 + 0.498 × 200 ≈ 200.
            const double rest = (255 - a) / 255.0;
            int r = int(std::lround(qRed(px) + rest * edge.red()));
            int g = int(std::lround(qGreen(px) + rest * edge.green()));
            int b = int(std::lround(qBlue(px) + rest * edge.blue()));
            // Pure black would let the table through the OR: never inside.
            if (r == 0 && g == 0 && b == 0)
                b = 1;
            m.sprite.setPixel(x, y, qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255)));
            // Index 1 is black in the colour table: it marks the pixels the figure covers.
            m.mask.setPixel(x, y, 1);
        }
    }
    return m;
}

QImage Flatten(const QImage& img, const QColor& under)
{
    // Composites the picture over an opaque colour, so no alpha survives in the result.
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(under);
    QPainter p(&flat);
    p.drawImage(0, 0, img);
    return flat;
}

static QString sansFamily = "Liberation Sans";
static QString serifFamily = "Liberation Serif";
static QString narrowFamily = "Liberation Sans Narrow";

void LoadFonts()
{
    // The fonts are read from this fixed system folder; a file that fails to register ends the
    // process with status 1.
    const QString dir = "/usr/share/fonts/truetype/liberation/";
    const char* files[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                           "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf",
                           "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
                           "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf",
                           "LiberationSansNarrow-Regular.ttf", "LiberationSansNarrow-Bold.ttf"};
    for (const char* f : files) {
        if (QFontDatabase::addApplicationFont(dir + f) < 0) {
            std::fprintf(stderr, "belvorix_art: font %s%s missing (package fonts-liberation)\n",
                         qPrintable(dir), f);
            std::exit(1);
        }
    }
}

static QFont MakeFont(const QString& family, double px, bool bold, bool italic)
{
    QFont f(family);
    // The pixel size is rounded and kept at 1 or more: 0.3 px gives 1.
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont Sans(double px, bool bold, bool italic) { return MakeFont(sansFamily, px, bold, italic); }
QFont Serif(double px, bool bold, bool italic) { return MakeFont(serifFamily, px, bold, italic); }
QFont Narrow(double px, bool bold) { return MakeFont(narrowFamily, px, bold, false); }

QPainter& Smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    return p;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Linear per channel, alpha included: t = 0 gives a, t = 1 gives b, and t is not clamped.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Shade(const QColor& c, double factor)
{
    // Factors above 1 lighten toward white by factor − 1, capped at 1: 1.5 goes halfway to white.
    // Factors below 1 darken: 0.8 mixes in 20 % black.
    if (factor >= 1)
        return Mix(c, Qt::white, std::min(1.0, factor - 1));
    return Mix(c, Qt::black, 1 - factor);
}

uint32_t Noise::Next()
{
    // PCG32: the same numbers everywhere.
    const uint64_t old = state_;
    // The state advances by the LCG step, while the output below is derived from the old state.
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = uint32_t(old >> 59u);
    // The rotation comes from the top five bits. Masking with 31 turns a rotation of 0 into a
    // shift of 0 instead of an undefined shift by 32.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

// Dividing by 2^32 keeps the result in [0, 1).
double Noise::Unit() { return Next() / 4294967296.0; }

static double Lattice(int x, int y, uint32_t seed)
{
    // Hashes a grid corner with the seed; the low 24 bits, scaled, give a value in [0, 1].
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

double ValueNoise(double x, double y, double cell, uint32_t seed)
{
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    // Smoothstep 3t² − 2t³ flattens the blend at cell edges. x = 15 with cell = 10 gives ix = 1,
    // tx = 0.5, sx = 0.5. Floor keeps negative coordinates in the right cell.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corners: first along x on both rows, then between the rows along
    // y.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

void OutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                  const QColor& fill, const QColor& outline, double outlineWidth)
{
    QPainterPath path;
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    // Centred by advance width; the baseline sits (ascent − descent) / 2 below the centre, so the
    // glyphs straddle it.
    const double x = r.center().x() - w / 2;
    const double y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(x, y), f, text);
    p.save();
    // The outline is stroked before the fill, so only the outer half of the stroke stays visible;
    // save and restore leave the painter's pen and brush as they were.
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QPainterPath SuitPath(Suit s, QPointF c, double size)
{
    QPainterPath path;
    // The size is the full height: each shape spans from cy − h to cy + h.
    const double h = size / 2;
    const double cx = c.x(), cy = c.y();
    switch (s) {
    case Suit::Heart: {
        path.moveTo(cx, cy + h);
        path.cubicTo(cx - h * 1.25, cy + h * 0.05, cx - h * 1.0, cy - h * 1.05, cx, cy - h * 0.45);
        path.cubicTo(cx + h * 1.0, cy - h * 1.05, cx + h * 1.25, cy + h * 0.05, cx, cy + h);
        break;
    }
    case Suit::Diamond:
        path.moveTo(cx, cy - h);
        path.quadTo(cx + h * 0.35, cy - h * 0.35, cx + h * 0.75, cy);
        path.quadTo(cx + h * 0.35, cy + h * 0.35, cx, cy + h);
        path.quadTo(cx - h * 0.35, cy + h * 0.35, cx - h * 0.75, cy);
        path.quadTo(cx - h * 0.35, cy - h * 0.35, cx, cy - h);
        break;
    case Suit::Spade: {
        path.moveTo(cx, cy - h);
        path.cubicTo(cx + h * 0.3, cy - h * 0.55, cx + h * 1.15, cy - h * 0.2, cx + h * 0.85, cy + h * 0.35);
        path.cubicTo(cx + h * 0.65, cy + h * 0.7, cx + h * 0.2, cy + h * 0.6, cx + h * 0.05, cy + h * 0.35);
        path.lineTo(cx + h * 0.3, cy + h);
        path.lineTo(cx - h * 0.3, cy + h);
        path.lineTo(cx - h * 0.05, cy + h * 0.35);
        path.cubicTo(cx - h * 0.2, cy + h * 0.6, cx - h * 0.65, cy + h * 0.7, cx - h * 0.85, cy + h * 0.35);
        path.cubicTo(cx - h * 1.15, cy - h * 0.2, cx - h * 0.3, cy - h * 0.55, cx, cy - h);
        break;
    }
    case Suit::Club: {
        const double r = h * 0.42;
        path.addEllipse(QPointF(cx, cy - h * 0.5), r, r);
        path.addEllipse(QPointF(cx - h * 0.5, cy + h * 0.08), r, r);
        path.addEllipse(QPointF(cx + h * 0.5, cy + h * 0.08), r, r);
        QPainterPath stem;
        stem.moveTo(cx - h * 0.08, cy);
        stem.lineTo(cx - h * 0.3, cy + h);
        stem.lineTo(cx + h * 0.3, cy + h);
        stem.lineTo(cx + h * 0.08, cy);
        stem.closeSubpath();
        path.addPath(stem);
        path.addEllipse(QPointF(cx, cy), h * 0.2, h * 0.2);
        path.setFillRule(Qt::WindingFill);
        // Winding fill, then simplified, merges the three lobes, stem and centre disc into one
        // outline.
        path = path.simplified();
        break;
    }
    }
    return path;
}

} // namespace art
