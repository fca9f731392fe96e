// The three logos of the opening animation, each with its one-bit mask:
// 601 an emblem (a fan of tarot cards under a crown), 603 the name
// "Belvorix", 602 the title "TAROT" with the four suits.
#include "art.h"

#include <cmath>

namespace art {
namespace {

// The outline colour of every logo, also passed to SplitMasked as the edge colour.
const QColor kInk(58, 34, 8);

// A vertical gradient from pale to deep gold between two y values. Callers pass the vertical span
// of the shape it fills.
QLinearGradient Gold(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(255, 246, 190));
    g.setColorAt(0.45, QColor(244, 196, 80));
    g.setColorAt(1, QColor(176, 118, 26));
    return g;
}

void GoldText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, double outline)
{
    QPainterPath path;
    const QFontMetricsF fm(f);
    // Centres the text: x is moved left by half its advance. Putting the baseline at centre +
    // (ascent - descent) / 2 centres the band from ascent to descent on the rectangle.
    const double x = r.center().x() - fm.horizontalAdvance(text) / 2;
    const double y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(x, y), f, text);
    p.save();
    p.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked twice, once offset by (1.2, 1.6) as a shadow and once in place. The
    // gold fill, drawn after without a pen, covers the inner half of the stroke, so only the outer
    // half stays visible.
    p.drawPath(path.translated(1.2, 1.6));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    // The gold spans one line height centred in the rectangle, matching where the text lies.
    p.setBrush(Gold(r.top() + (r.height() - fm.height()) / 2, r.bottom() - (r.height() - fm.height()) / 2));
    p.drawPath(path);
    p.restore();
}

void Sun(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Gold(c.y() - r * 1.6, c.y() + r * 1.6));
    QPainterPath rays;
    // 24 vertices alternate between 1.6 r and 1.05 r, giving 12 rays around the disc.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        const double rr = (i % 2 == 0) ? r * 1.6 : r * 1.05;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            rays.moveTo(pt);
        else
            rays.lineTo(pt);
    }
    rays.closeSubpath();
    p.drawPath(rays);
    p.setBrush(QColor(252, 226, 120));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.2), r * 0.08, r * 0.12);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.2), r * 0.08, r * 0.12);
    // An arc from 200° through 340°, along the bottom of its box: the smile.
    p.drawArc(QRectF(c.x() - r * 0.4, c.y() - r * 0.15, r * 0.8, r * 0.6), 200 * 16, 140 * 16);
}

void Crown(QPainter& p, QRectF r)
{
    QPainterPath crown;
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    // Five points: low tips at 2% and 98% of the width, dips at 25% and 75%, and the tall tip at
    // the middle. The band below starts one pixel higher, so it covers the outline's bottom edge.
    crown.moveTo(x, y + h);
    crown.lineTo(x + w * 0.02, y + h * 0.3);
    crown.lineTo(x + w * 0.25, y + h * 0.6);
    crown.lineTo(x + w * 0.5, y + h * 0.05);
    crown.lineTo(x + w * 0.75, y + h * 0.6);
    crown.lineTo(x + w * 0.98, y + h * 0.3);
    crown.lineTo(x + w, y + h);
    crown.closeSubpath();
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Gold(y, y + h));
    p.drawPath(crown);
    p.drawRect(QRectF(x, y + h - 1, w, h * 0.22));
    p.setBrush(QColor(250, 240, 220));
    for (double fx : {0.02, 0.5, 0.98})
        p.drawEllipse(QPointF(x + w * fx, y + h * (fx == 0.5 ? 0.05 : 0.3)), 3.4, 3.4);
    const QColor gems[] = {QColor(200, 30, 40), QColor(30, 90, 200), QColor(200, 30, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(gems[i]);
        // Gems on the band at 25%, 50% and 75% of the width, just below the crown's height.
        p.drawEllipse(QPointF(x + w * (0.25 + 0.25 * i), y + h * 1.1), 3, 3);
    }
}

// One large card of the emblem; `kind` 0 the Excuse, 1 the 21, 2 the king of hearts.
void EmblemCard(QPainter& p, int kind)
{
    // The card's bottom edge lies 2 px above the origin, so Emblem's rotation turns it about a
    // point just below its bottom centre.
    const QRectF r(-38, -138, 76, 136);
    p.setPen(QPen(kInk, 1.5));
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0, QColor(255, 252, 240));
    paper.setColorAt(1, QColor(236, 224, 196));
    p.setBrush(paper);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(QColor(196, 150, 60), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 5, 5);
    // The side cards show their picture on the side the centre card leaves free.
    const QPointF c = r.center() + QPointF(kind == 0 ? -12 : kind == 2 ? 12 : 0, 0);
    if (kind == 1) {
        const QFont f = Serif(22, true);
        OutlinedText(p, QRectF(r.left(), r.top() + 6, r.width(), 26), "21", f, QColor(170, 20, 30),
                     Qt::transparent, 0);
        Sun(p, c + QPointF(0, 8), 17);
    } else if (kind == 2) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(206, 28, 40));
        p.drawPath(SuitPath(Suit::Heart, c + QPointF(0, 14), 44));
        Crown(p, QRectF(c.x() - 18, c.y() - 40, 36, 22));
    } else {
        // The Excuse: a jester's cap with bells.
        QPainterPath cap;
        const QPointF b = c + QPointF(0, 22);
        cap.moveTo(b + QPointF(-24, 0));
        cap.quadTo(b + QPointF(-30, -34), b + QPointF(-26, -52));
        cap.quadTo(b + QPointF(-14, -28), b + QPointF(0, -60));
        cap.quadTo(b + QPointF(14, -28), b + QPointF(26, -52));
        cap.quadTo(b + QPointF(30, -34), b + QPointF(24, 0));
        cap.closeSubpath();
        p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient cloth(b + QPointF(-26, 0), b + QPointF(26, 0));
        cloth.setColorAt(0, QColor(120, 40, 150));
        cloth.setColorAt(0.5, QColor(210, 50, 60));
        cloth.setColorAt(1, QColor(40, 110, 190));
        p.setBrush(cloth);
        p.drawPath(cap);
        p.setBrush(Gold(b.y() - 4, b.y() + 6));
        p.drawRoundedRect(QRectF(b.x() - 26, b.y() - 3, 52, 8), 3, 3);
        // The bells keep the gold brush set for the cap band and sit on the cap's three points.
        for (QPointF bell : {b + QPointF(-26, -52), b + QPointF(0, -60), b + QPointF(26, -52)})
            p.drawEllipse(bell, 4, 4);
    }
}

QImage Emblem()
{
    QImage img = Canvas(170, 240);
    QPainter p(&img);
    Smooth(p);
    // The cards turn about a point far below, so that the fan opens wide.
    const double angles[] = {-12, 12, 0};
    const int kinds[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        p.save();
        // The pivot at (85, 330) lies below the 240 px canvas. Moving up 100 and scaling by 0.86
        // puts each card's bottom near y = 230.
        p.translate(85, 330);
        p.rotate(angles[i]);
        p.translate(0, -100);
        p.scale(0.86, 0.86);
        EmblemCard(p, kinds[i]);
        p.restore();
    }
    // The crown is drawn after the cards, so it lies over their upper part.
    Crown(p, QRectF(48, 46, 74, 56));
    // Sparkles beside the crown.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 170));
    // Each sparkle is a four-pointed star whose curves all bend toward its centre.
    for (QPointF s : {QPointF(30, 54), QPointF(140, 50), QPointF(44, 22), QPointF(128, 18), QPointF(85, 12)}) {
        QPainterPath star;
        star.moveTo(s + QPointF(0, -6));
        star.quadTo(s, s + QPointF(6, 0));
        star.quadTo(s, s + QPointF(0, 6));
        star.quadTo(s, s + QPointF(-6, 0));
        star.quadTo(s, s + QPointF(0, -6));
        p.setPen(QPen(kInk, 0.8));
        p.drawPath(star);
    }
    return img;
}

QImage Name()
{
    QImage img = Canvas(174, 55);
    QPainter p(&img);
    Smooth(p);
    GoldText(p, QRectF(0, 0, 172, 52), "Belvorix", Serif(44, true, true), 4);
    return img;
}

QImage Title()
{
    QImage img = Canvas(170, 120);
    QPainter p(&img);
    Smooth(p);
    GoldText(p, QRectF(0, 2, 170, 56), "TAROT", Serif(43, true), 4);
    const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (int i = 0; i < 4; ++i) {
        // Suits are 28 px apart, at x = 43, 71, 99 and 127. A thick pale stroke first makes a
        // halo, then a thin ink stroke outlines each suit. Odd indices, heart and diamond, are
        // red.
        const QPointF c(43 + i * 28, 77);
        p.setPen(QPen(QColor(255, 248, 230), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(i % 2 ? QColor(214, 30, 40) : QColor(26, 26, 40));
        const QPainterPath s = SuitPath(suits[i], c, 22);
        p.drawPath(s);
        p.setPen(QPen(kInk, 0.8));
        p.drawPath(s);
    }
    OutlinedText(p, QRectF(0, 94, 170, 22), QString::fromUtf8("3, 4 ou 5 joueurs"),
                 Serif(15, true, true), QColor(255, 244, 214), kInk, 3);
    return img;
}

// The picture is split against kInk, as its outlines are drawn in that colour.
void Save(const Output& out, int logo, int mask, const QImage& img)
{
    const Masked m = SplitMasked(img, kInk);
    SaveResource(out, logo, m.sprite);
    SaveResource(out, mask, m.mask);
}

} // namespace

void DrawLogos(const Output& out)
{
    // Each logo id from 601 to 603 has its mask three ids higher.
    Save(out, 601, 604, Emblem());
    Save(out, 602, 605, Title());
    Save(out, 603, 606, Name());
}

} // namespace art
