// The six card backs (three designs, each in blue and in red), the pile
// pictures made from them, and the card-back dialog's logo.
#include "art.h"

#include <cmath>

namespace art {
namespace {

// Every back is saved at this size; Pile and DialogLogo reduce these images further.
constexpr int kCardW = 64, kCardH = 120;
// Back paints on a canvas kSuper times larger, under a painter scaled by the same factor, then
// reduces it smoothly. Pens of 0.5 px and pearls of 0.75 px thus average into soft pixels instead
// of vanishing. A card is painted at 256 x 480.
constexpr int kSuper = 4; // drawn four times larger, then reduced

// Three tones of one colour: the panel is filled with dark, patterns mostly use mid, and
// highlights use light.
struct Ink {
    QColor dark, mid, light;
};

// Back picks kBlue for even k and kRed for odd k.
const Ink kBlue{QColor(20, 50, 118), QColor(52, 96, 190), QColor(170, 196, 240)};
const Ink kRed{QColor(118, 16, 28), QColor(184, 44, 58), QColor(244, 178, 176)};

// Places 2 * points vertices alternately at r1 (tips) and r2 (notches), the first tip straight up,
// then turned by `turn` radians. It fills and strokes with the painter's current brush and pen.
void Star(QPainter& p, QPointF c, double r1, double r2, int points, double turn = 0)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Each step is half the angle between tips. For points = 8, vertices are 22.5° apart and
        // tips 45° apart.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? r1 : r2;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.drawPath(path);
}

// Arvelle: a lattice of diamonds with pearls, a star in an oval.
void Arvelle(QPainter& p, const QRectF& panel, const Ink& ink)
{
    p.setPen(QPen(ink.mid, 0.7));
    const double step = 7;
    // Diagonals fall one pixel sideways per pixel down, so starting d at -height and ending at
    // width + height lets both slopes sweep the whole panel. For the 56 x 112 panel, d runs from
    // -112 to 161, 40 values. The overhang is cut by the clip that Back sets.
    for (double d = -panel.height(); d < panel.width() + panel.height(); d += step) {
        p.drawLine(QPointF(panel.left() + d, panel.top()),
                   QPointF(panel.left() + d - panel.height(), panel.bottom()));
        p.drawLine(QPointF(panel.left() + d, panel.top()),
                   QPointF(panel.left() + d + panel.height(), panel.bottom()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink.light);
    // Rows are step / 2 apart and odd rows are shifted by half a step, which puts each pearl on a
    // crossing of the two line families. The row index is rounded from y so that float drift
    // cannot flip the parity. The +1 keeps the last row and column despite rounding.
    for (double y = panel.top(); y <= panel.bottom() + 1; y += step / 2) {
        const int row = int(std::lround((y - panel.top()) / (step / 2)));
        for (double x = panel.left() + (row % 2 ? step / 2 : 0); x <= panel.right() + 1; x += step)
            p.drawEllipse(QPointF(x, y), 0.75, 0.75);
    }
    // A medallion oval, 30 x 44, with a finer inner ring, an eight-pointed star and a dark centre
    // dot.
    const QPointF c = panel.center();
    p.setBrush(ink.dark);
    p.setPen(QPen(ink.light, 1.2));
    p.drawEllipse(c, 15, 22);
    p.setPen(QPen(ink.mid, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 12.5, 19.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.light);
    Star(p, c, 10, 3.6, 8);
    p.setBrush(ink.dark);
    p.drawEllipse(c, 2, 2);
}

// Dorvane: nested frames, corner leaves and a rosette.
void Dorvane(QPainter& p, const QRectF& panel, const Ink& ink)
{
    // Fine vertical ribs in the background.
    p.setPen(QPen(Mix(ink.dark, ink.mid, 0.55), 0.6));
    // Ribs 2.5 px apart, in a tone between dark and mid, so the two frames and the rosette stand
    // out.
    for (double x = panel.left() + 1.5; x < panel.right(); x += 2.5)
        p.drawLine(QPointF(x, panel.top()), QPointF(x, panel.bottom()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.light, 1));
    p.drawRoundedRect(panel.adjusted(3, 3, -3, -3), 3, 3);
    p.setPen(QPen(ink.light, 0.6));
    p.drawRoundedRect(panel.adjusted(5.5, 5.5, -5.5, -5.5), 2, 2);
    // Leaves in the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(ink.light);
    // The same rectangle as the inner frame, so each sprig of leaves grows from one of its
    // corners.
    const QRectF in = panel.adjusted(5.5, 5.5, -5.5, -5.5);
    const QPointF corners[] = {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(corners[i]);
        // The corners turn by 45, 135, 315 and 225 degrees for indices 0 to 3. The same three-leaf
        // sprig, drawn along local +y, is thus turned a quarter turn from one corner to the next
        // around the card.
        p.rotate(45 + 90 * (i == 1 ? 1 : i == 3 ? 2 : i == 2 ? 3 : 0));
        p.drawEllipse(QPointF(0, 6), 1.8, 5);
        p.drawEllipse(QPointF(-3.2, 3.5), 1.2, 3);
        p.drawEllipse(QPointF(3.2, 3.5), 1.2, 3);
        p.restore();
    }
    // Rosette.
    const QPointF c = panel.center();
    p.setBrush(ink.dark);
    p.setPen(QPen(ink.light, 1));
    // The rosette disc, radius 17, with its light ring. The petals of the loop below lie within
    // it.
    p.drawEllipse(c, 17, 17);
    p.setPen(Qt::NoPen);
    // Eight petals 45° apart, each centred 9 px from the middle in the rotated frame, with a
    // narrower mid-tone vein.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.setBrush(ink.light);
        p.drawEllipse(QPointF(0, -9), 3.4, 7);
        p.setBrush(ink.mid);
        p.drawEllipse(QPointF(0, -9), 1.5, 4.5);
        p.restore();
    }
    p.setBrush(ink.light);
    p.drawEllipse(c, 3.5, 3.5);
    p.setBrush(ink.dark);
    p.drawEllipse(c, 1.6, 1.6);
    // Small diamonds above and below.
    p.setBrush(ink.light);
    // The diamonds sit 34 px above and below the centre, between the rosette and the frames.
    for (double dy : {-34.0, 34.0})
        p.drawPath(SuitPath(Suit::Diamond, c + QPointF(0, dy), 10));
}

// Silmoure: waves of scales under a crescent moon and stars.
void Silmoure(QPainter& p, const QRectF& panel, const Ink& ink)
{
    const double r = 5;
    int row = 0;
    // Rows are 0.9 r apart, so the rows overlap, and they run from r above the top to r below the
    // bottom so the edges are covered. Odd rows shift by r, and scales 2 r apart touch within a
    // row.
    for (double y = panel.top() - r; y < panel.bottom() + r; y += r * 0.9, ++row) {
        for (double x = panel.left() + (row % 2 ? r : 0) - r; x < panel.right() + r; x += 2 * r) {
            p.setPen(QPen(ink.mid, 0.7));
            p.setBrush(Mix(ink.dark, ink.mid, 0.25));
            // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock.
            // Starting at 180° and spanning 180° gives the lower half-disc, the scale's rounded
            // edge.
            p.drawChord(QRectF(x - r, y - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
        }
    }
    const QPointF c = panel.center();
    p.setPen(QPen(ink.light, 1.1));
    p.setBrush(ink.dark);
    p.drawEllipse(c, 18, 24);
    // Crescent.
    QPainterPath moon;
    moon.addEllipse(c + QPointF(-2, 0), 11, 11);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(3.5, -2.5), 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.light);
    p.drawPath(moon.subtracted(bite));
    Star(p, c + QPointF(7, 8), 3.2, 1.2, 5);
    Star(p, c + QPointF(9, -12), 2.2, 0.8, 5);
    Star(p, c + QPointF(-9, 15), 1.8, 0.7, 5);
}

// k runs from 0 to 5. k % 2 chooses the ink and k / 2 chooses the design: 0 Arvelle, 1 Dorvane,
// any higher value Silmoure.
QImage Back(int k)
{
    const Ink& ink = (k % 2 == 0) ? kBlue : kRed;
    QImage big = Canvas(kCardW * kSuper, kCardH * kSuper);
    QPainter p(&big);
    Smooth(p);
    p.scale(kSuper, kSuper);
    // Inset by half the 0.5 pen width so the outline stays inside the canvas.
    const QRectF card(0.25, 0.25, kCardW - 0.5, kCardH - 0.5);
    p.setPen(QPen(QColor(120, 120, 120), 0.5));
    p.setBrush(QColor(252, 251, 246));
    p.drawRoundedRect(card, 5, 5);
    const QRectF panel(4, 4, kCardW - 8, kCardH - 8);
    // Every pattern deliberately overflows the panel, so it is clipped to the rounded panel.
    // save/restore removes the clip before the borders are drawn.
    QPainterPath clip;
    clip.addRoundedRect(panel, 3, 3);
    p.save();
    p.setClipPath(clip);
    p.fillRect(panel, ink.dark);
    switch (k / 2) {
    case 0: Arvelle(p, panel, ink); break;
    case 1: Dorvane(p, panel, ink); break;
    default: Silmoure(p, panel, ink); break;
    }
    p.restore();
    // The borders are drawn after the restore, so they lie over the clipped pattern edges and are
    // not cut by the clip.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.dark, 0.8));
    p.drawRoundedRect(panel, 3, 3);
    p.setPen(QPen(ink.light, 0.5));
    p.drawRoundedRect(panel.adjusted(1.3, 1.3, -1.3, -1.3), 2, 2);
    // The painter must be ended before the image it paints on is scaled and returned.
    p.end();
    return big.scaled(kCardW, kCardH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A pile of won tricks: small backs overlapping in a row or a column.
QImage Pile(const QImage& back, QSize size, QSize card, QPointF step, int count)
{
    QImage img = Canvas(size.width(), size.height());
    QPainter p(&img);
    Smooth(p);
    const QImage small = back.scaled(card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With a negative x step, the first card starts at the far right and the cards then move left,
    // so every card stays inside the canvas. With step -1 and count 4, x goes 3, 2, 1, 0.
    QPointF at(step.x() < 0 ? -step.x() * (count - 1) : 0, 0);
    for (int i = 0; i < count; ++i) {
        // Each card's faint shadow, offset (0.5, 0.8), is drawn just before the card. A later card
        // covers the previous card and its shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(QRectF(at + QPointF(0.5, 0.8), QSizeF(card)), 2.5, 2.5);
        p.drawImage(at, small);
        at += step;
    }
    return img;
}

// Needs all six backs, so DrawBacks calls it only after its loop.
QImage DialogLogo(const QImage backs[6])
{
    QImage img = Canvas(150, 78);
    QPainter p(&img);
    Smooth(p);
    const QRectF r(0.5, 0.5, 149, 77);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(36, 120, 68));
    g.setColorAt(1, QColor(18, 72, 40));
    p.setBrush(g);
    p.setPen(QPen(QColor(200, 168, 80), 1.5));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setPen(QPen(QColor(200, 168, 80, 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
    // A fan of three backs.
    const int which[] = {0, 3, 4};
    const double angles[] = {-18, 0, 18};
    for (int i = 0; i < 3; ++i) {
        p.save();
        // All three cards turn about the same point near the canvas bottom, so they spread into a
        // fan. Each card is drawn above that point, with its shadow one pixel right of and two
        // below the image.
        p.translate(38, 70);
        p.rotate(angles[i]);
        const QImage small = backs[which[i]].scaled(27, 51, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(-12.5, -54, 27, 51), 3, 3);
        p.drawImage(QPointF(-13.5, -56), small);
        p.restore();
    }
    // The texts fill the part of the canvas right of the fan, from x = 64.
    OutlinedText(p, QRectF(64, 14, 82, 30), "Belvorix", Serif(19, true, true),
                 QColor(246, 214, 120), QColor(40, 24, 8), 2.5);
    OutlinedText(p, QRectF(64, 44, 82, 18), "dos de cartes", Sans(11, false, true),
                 QColor(236, 230, 210), Qt::transparent, 0);
    return img;
}

} // namespace

void DrawBacks(const Output& out)
{
    QImage backs[6];
    // Each back k takes four ids starting at 301 + 4k: the back, then its three piles. k = 5 gives
    // 321 to 324.
    for (int k = 0; k < 6; ++k) {
        backs[k] = Back(k);
        SaveResource(out, 301 + 4 * k, backs[k]);
        // The user's pile lies at the bottom, the others stand beside the photographs.
        SaveResource(out, 302 + 4 * k, Pile(backs[k], {64, 40}, {21, 39}, {14, 0}, 4));
        // Columns step 21 px down and lean one pixel right (303) or left (304). The last card
        // spans 63 to 119 in height and 3 to 33 in width.
        SaveResource(out, 303 + 4 * k, Pile(backs[k], {33, 120}, {30, 56}, {1, 21}, 4));
        SaveResource(out, 304 + 4 * k, Pile(backs[k], {33, 120}, {30, 56}, {-1, 21}, 4));
    }
    // Saved last, since DialogLogo reads all six backs.
    SaveResource(out, 190, DialogLogo(backs));
}

} // namespace art
