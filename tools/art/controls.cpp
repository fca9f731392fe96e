// Buttons, bid bubbles with their masks, lamps, the taker's and partner's
// marks and the photograph frames.
#include "art.h"

#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

enum class State { Up, Pressed, Disabled };

// The largest bold font (up to `max` pixels) whose text fits in `width`.
QFont Fitting(const QString& text, double width, double max)
{
    // Sizes go down from max in half-pixel steps. At each size the bold Sans font is tried before
    // the bold Narrow one, and the first that fits wins. If nothing down to 7.5 px fits, the
    // result is Narrow 7 px even though it is too wide.
    for (double px = max; px > 7; px -= 0.5) {
        QFont f = Sans(px, true);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            return f;
        f = Narrow(px, true);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            return f;
    }
    return Narrow(7, true);
}

QImage Button(int w, int h, const QString& caption, State state)
{
    QImage img = Canvas(w, h);
    QPainter p(&img);
    Smooth(p);
    // Inset by half a pixel so the 1 px border lies on pixel centres and stays sharp.
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const double radius = 7;
    QColor top, bottom, border, text;
    switch (state) {
    case State::Up:
        top = QColor(255, 250, 228);
        bottom = QColor(222, 188, 104);
        border = QColor(104, 72, 20);
        text = QColor(62, 36, 6);
        break;
    case State::Pressed:
        top = QColor(198, 160, 78);
        // The pressed gradient runs dark to light, the reverse of Up, which with the inner shadow
        // ring makes the button look sunken.
        bottom = QColor(240, 216, 150);
        border = QColor(84, 56, 14);
        text = QColor(50, 28, 4);
        break;
    case State::Disabled:
        top = QColor(214, 212, 204);
        bottom = QColor(170, 168, 160);
        border = QColor(120, 118, 112);
        text = QColor(132, 130, 124);
        break;
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(border, 1));
    p.drawRoundedRect(r, radius, radius);
    if (state == State::Up) {
        // A glint along the upper half.
        QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
        shine.setColorAt(0, QColor(255, 255, 255, 150));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        // The bottom edge moves up by h / 2, so the glint covers only the upper half.
        p.drawRoundedRect(r.adjusted(2, 1.5, -2, -h / 2.0), radius - 2, radius - 2);
    } else if (state == State::Pressed) {
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    }
    // Six pixels of margin on each side; captions are at most 14 px.
    const QFont f = Fitting(caption, w - 12, 14);
    // Pressed captions move one pixel right and down, with the sunken face. All captions sit half
    // a pixel low.
    const QPointF shift = state == State::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    QColor halo = state == State::Disabled ? QColor(235, 233, 228, 160) : QColor(255, 250, 235, 150);
    OutlinedText(p, r.translated(shift + QPointF(0, 0.5)), caption, f, text, halo, 1.5);
    return img;
}

// A speech bubble; tail at the bottom right (direction 0) or bottom left (1).
QPainterPath BubbleShape(int direction)
{
    QPainterPath body;
    // The body is 77 x 36 inside the 80 x 50 canvas. Either tail reaches y = 48, so the whole
    // bubble stays inside the canvas.
    body.addRoundedRect(QRectF(1.5, 1.5, 77, 36), 16, 16);
    QPainterPath tail;
    if (direction == 0) {
        tail.moveTo(48, 33);
        tail.quadTo(62, 41, 74, 48);
        tail.quadTo(67, 39, 66, 31);
    } else {
        tail.moveTo(32, 33);
        tail.quadTo(18, 41, 6, 48);
        tail.quadTo(13, 39, 14, 31);
    }
    tail.closeSubpath();
    // The union gives one outline around body and tail, with no stroke across the joint.
    return body.united(tail);
}

// Used both as the bubble's pen and as the edge colour given to SplitMasked, so outline pixels are
// blended into that same colour.
const QColor kBubbleInk(40, 40, 48);

QImage Bubble(const QString& word, const QColor& colour, int direction)
{
    QImage img = Canvas(80, 50);
    QPainter p(&img);
    Smooth(p);
    const QPainterPath shape = BubbleShape(direction);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(236, 238, 242));
    p.setBrush(g);
    p.setPen(QPen(kBubbleInk, 1.4));
    p.drawPath(shape);
    // An empty word draws only the shape. DrawControls uses it to build the reference mask for
    // each direction.
    if (!word.isEmpty()) {
        // Text at most 66 px wide and 17 px high, within the 77 px body.
        const QFont f = Fitting(word, 66, 17);
        OutlinedText(p, QRectF(1.5, 1.5, 77, 36), word, f, colour, Qt::transparent, 0);
    }
    return img;
}

QImage Lamp(bool lit)
{
    QImage img = Canvas(17, 12);
    QPainter p(&img);
    Smooth(p);
    const QRectF r(0.5, 0.5, 16, 11);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0, QColor(236, 236, 230));
    rim.setColorAt(1, QColor(110, 106, 98));
    p.setPen(QPen(QColor(50, 46, 40), 0.8));
    p.setBrush(rim);
    p.drawRoundedRect(r, 5.5, 5.5);
    const QRectF glass = r.adjusted(2, 2, -2, -2);
    // The gradient centre is moved up and left of the glass centre, so the glow looks lit from
    // that side.
    QRadialGradient g(glass.center() + QPointF(-1.5, -1.2), 7);
    if (lit) {
        g.setColorAt(0, QColor(255, 255, 210));
        g.setColorAt(0.35, QColor(255, 226, 70));
        g.setColorAt(1, QColor(236, 130, 10));
    } else {
        g.setColorAt(0, QColor(150, 118, 70));
        g.setColorAt(0.5, QColor(104, 76, 36));
        g.setColorAt(1, QColor(64, 44, 20));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(glass, 3.5, 3.5);
    // The reflection spot is stronger on the lit lamp (alpha 200) than on the unlit one (90).
    p.setBrush(QColor(255, 255, 255, lit ? 200 : 90));
    p.drawEllipse(QRectF(glass.left() + 1.5, glass.top() + 0.8, 4, 2));
    return img;
}

QImage Mark(const QString& letter, const QColor& colour)
{
    QImage img = Canvas(19, 19);
    QPainter p(&img);
    Smooth(p);
    const QRectF r(0.5, 0.5, 18, 18);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // Lighter at the top left and darker at the bottom right. The letter's outline is darker
    // still.
    g.setColorAt(0, Shade(colour, 1.35));
    g.setColorAt(1, Shade(colour, 0.7));
    p.setPen(QPen(QColor(236, 196, 90), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.3, 0.3, -0.3, -0.3), 4, 4);
    OutlinedText(p, r.translated(0, 0.5), letter, Sans(14, true), Qt::white,
                 Shade(colour, 0.45), 2);
    return img;
}

// A frame of 85 x 108 whose black inside lets the photograph through.
QImage Frame(const QColor& colour)
{
    // An opaque format is used, so the inside is exact black with no alpha.
    QImage img(85, 108, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img); // no antialiasing: the inside must stay exactly black
    const int w = 85, h = 108, band = 5;
    // Five one-pixel rings from the outside in. Ring 0 is shaded by 0.55 and ring 4 by 0.7. Rings
    // 1, 2 and 3 get 1 + 0.12 * (4 - i), that is 1.36, 1.24 and 1.12.
    for (int i = 0; i < band; ++i) {
        QColor c;
        if (i == 0)
            c = Shade(colour, 0.55);
        else if (i == band - 1)
            c = Shade(colour, 0.7);
        else
            c = Shade(colour, 1.0 + 0.12 * (band - 1 - i));
        p.setPen(c);
        p.setBrush(Qt::NoBrush);
        // Without antialiasing, drawRect(i, i, 84 - 2i, 107 - 2i) covers columns i to 84 - i. The
        // rings fill columns and rows 0 to 4 on every side, and the inside, from 5 to 79 across,
        // stays black.
        p.drawRect(i, i, w - 1 - 2 * i, h - 1 - 2 * i);
    }
    // Highlights on the upper and left sides, shade on the others.
    p.setPen(Shade(colour, 1.45));
    p.drawLine(1, 1, w - 3, 1);
    p.drawLine(1, 1, 1, h - 3);
    p.setPen(Shade(colour, 0.75));
    p.drawLine(2, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 2, w - 2, h - 2);
    // Little studs in the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(colour, 1.6));
    // Each 2 x 2 stud lies on rings 1 and 2 in its corner.
    for (QPoint c : {QPoint(1, 1), QPoint(w - 4, 1), QPoint(1, h - 4), QPoint(w - 4, h - 4)})
        p.drawRect(c.x(), c.y(), 2, 2);
    return img;
}

} // namespace

void DrawControls(const Output& out)
{
    // Bid buttons 200..214: up, pressed, disabled for each bid.
    const char* bids[] = {"Passe", "Prise", "Garde", "Garde sans", "Garde contre"};
    // Three ids per bid: "Garde contre" (i = 4) gets 212, 213 and 214.
    for (int i = 0; i < 5; ++i) {
        SaveResource(out, 200 + 3 * i, Button(80, 30, bids[i], State::Up));
        SaveResource(out, 201 + 3 * i, Button(80, 30, bids[i], State::Pressed));
        SaveResource(out, 202 + 3 * i, Button(80, 30, bids[i], State::Disabled));
    }
    SaveResource(out, 215, Button(70, 30, "OK", State::Up));
    SaveResource(out, 216, Button(70, 30, "OK", State::Pressed));
    SaveResource(out, 217, Button(70, 30, "OK", State::Disabled));
    const char* ends[] = {"Continuer", "Fin", "Voir plis", "Rejouer"};
    // The end-of-game buttons use 251 to 258, with no disabled picture.
    for (int i = 0; i < 4; ++i) {
        SaveResource(out, 251 + 2 * i, Button(100, 30, ends[i], State::Up));
        SaveResource(out, 252 + 2 * i, Button(100, 30, ends[i], State::Pressed));
    }

    // Bubbles 20..29 (bid b, direction d: 20 + 2b + d) and their masks 30, 31.
    const char* words[] = {"Passe", "Prise !", "Garde !", "Sans !", "Contre !"};
    const QColor inks[] = {QColor(70, 80, 100), QColor(24, 110, 48), QColor(24, 70, 160),
                           QColor(200, 90, 10), QColor(190, 20, 30)};
    // All bubbles of one direction share a single mask, taken from the empty bubble. Any worded
    // bubble whose mask differs means its text spilled past the outline, and the tool stops with
    // status 1 instead of saving a picture that would not match its mask.
    for (int d = 0; d < 2; ++d) {
        const Masked shape = SplitMasked(Bubble("", Qt::black, d), kBubbleInk);
        SaveResource(out, 30 + d, shape.mask);
        for (int b = 0; b < 5; ++b) {
            const Masked m = SplitMasked(Bubble(words[b], inks[b], d), kBubbleInk);
            if (m.mask != shape.mask) {
                std::fprintf(stderr, "belvorix_art: bubble %d strays out of its mask\n", b);
                std::exit(1);
            }
            // For example, "Sans !" (b = 3) with its tail at the bottom left (d = 1) becomes 27.
            SaveResource(out, 20 + 2 * b + d, m.sprite);
        }
    }

    SaveResource(out, 10, Lamp(true));
    SaveResource(out, 11, Lamp(false));
    SaveResource(out, 12, Mark("P", QColor(200, 36, 36)));
    SaveResource(out, 13, Mark("A", QColor(36, 84, 190)));
    SaveResource(out, 500, Frame(QColor(236, 196, 24)));
    SaveResource(out, 501, Frame(QColor(210, 34, 40)));
    SaveResource(out, 502, Frame(QColor(40, 160, 70)));
}

} // namespace art
