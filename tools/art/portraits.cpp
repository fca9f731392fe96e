// The characters' photographs: drawn portraits of 85 x 108, one per
// character folder, each with its own face, hair, clothes and background.
#include "art.h"

#include <cmath>

namespace art {
namespace {

// Size of each saved photograph. Every drawing function works in this 85 x 108 space, and Portrait
// scales the painter so the same coordinates land on the larger canvas.
constexpr int kW = 85, kH = 108;
// Supersampling factor: Portrait draws on a 255 x 324 canvas and smoothly scales it down to 85 x
// 108, which softens the thin outlines and small dots.
constexpr int kSuper = 3;

// HairBack has cases only for LongWavy, Bob, Curly and Bun; Short, Parted and Bald draw nothing
// behind the head. HairFront has a case for every style. Head also reads Bald to pick heavier
// eyebrows.
enum class Hair { Short, Parted, LongWavy, Bob, Bald, Curly, Bun };
enum class Beard { None, Full, Moustache };
enum class Glasses { None, Round, Square };
// Body has a case for every Clothes value, so each one adds its own collar or detail over the
// plain torso.
enum class Clothes { Sweater, Shirt, Jacket, Dress, Hoodie, Scarf };

// One portrait's whole description. Some flags do more than their names suggest: lipstick also
// adds an eyelash stroke in Head, and necklace also draws earrings in Accessories.
struct Character {
    const char* folder;
    QColor backTop, backBottom;
    QColor skin;
    QColor hair;
    Hair hairStyle;
    Beard beard;
    Glasses glasses;
    Clothes clothes;
    QColor cloth;
    QColor eyes;
    bool lipstick;
    bool freckles;
    bool necklace;
    bool headphones;
    // Read by the ears, face, beard, hair and glasses temples. It widens the head sideways only;
    // heights stay fixed.
    double faceWidth; // half width of the face
    // Sets the mouth half-width through wide = 4 + 2.5 * smile, so 0.5 gives 5.25 and 0.9 gives
    // 6.25. Above 0.7, a mouth without lipstick becomes a closed shape filled white.
    double smile;     // 0 calm .. 1 broad
    bool wrinkles;
};

// Entries are set by position in Character's field order, so a new field needs a value in every
// entry. Each folder name becomes the directory in Joueurs/<folder>/photo.jpg.
const Character kCharacters[] = {
    {"Personnage01", QColor(250, 224, 180), QColor(214, 150, 90), QColor(232, 188, 150),
     QColor(96, 58, 30), Hair::Short, Beard::Full, Glasses::None, Clothes::Sweater,
     QColor(52, 120, 72), QColor(90, 60, 30), false, false, false, false, 17.5, 0.5, false},
    {"Personnage02", QColor(200, 228, 250), QColor(120, 170, 220), QColor(248, 214, 190),
     QColor(196, 72, 30), Hair::LongWavy, Beard::None, Glasses::None, Clothes::Shirt,
     QColor(30, 150, 150), QColor(60, 140, 70), true, true, false, false, 15.5, 0.8, false},
    {"Personnage03", QColor(214, 230, 214), QColor(140, 170, 150), QColor(240, 200, 170),
     QColor(50, 40, 36), Hair::Parted, Beard::None, Glasses::None, Clothes::Shirt,
     QColor(70, 110, 190), QColor(70, 90, 130), false, false, false, false, 16.5, 0.6, false},
    {"Personnage04", QColor(246, 214, 232), QColor(196, 140, 190), QColor(238, 204, 182),
     QColor(28, 24, 30), Hair::Bob, Beard::None, Glasses::None, Clothes::Dress,
     QColor(120, 50, 140), QColor(90, 60, 40), true, false, true, false, 15.5, 0.4, false},
    {"Personnage05", QColor(236, 230, 180), QColor(170, 160, 90), QColor(236, 196, 168),
     QColor(232, 232, 228), Hair::Bald, Beard::Moustache, Glasses::Round, Clothes::Jacket,
     QColor(120, 80, 46), QColor(70, 90, 120), false, false, false, false, 17.5, 0.5, true},
    {"Personnage06", QColor(190, 240, 230), QColor(60, 170, 160), QColor(150, 96, 64),
     QColor(36, 26, 22), Hair::Curly, Beard::None, Glasses::None, Clothes::Hoodie,
     QColor(244, 196, 40), QColor(60, 40, 24), false, false, false, true, 16, 0.9, false},
    {"Personnage07", QColor(226, 218, 246), QColor(150, 130, 200), QColor(244, 212, 196),
     QColor(176, 176, 184), Hair::Bun, Beard::None, Glasses::Square, Clothes::Scarf,
     QColor(60, 120, 200), QColor(100, 80, 60), true, false, false, false, 15.5, 0.6, true},
};

// Outline pen made from Shade of the fill with factor 0.55, so every outline follows the colour of
// the shape it surrounds.
QPen Line(const QColor& fill, double width = 0.8) { return QPen(Shade(fill, 0.55), width); }

// Paints a vertical two-colour gradient. It then adds a white glow at (42.5, 45.36), which is kH *
// 0.42, with radius 46, fading from alpha 90 to 0 so the area behind the head is lightened.
void Background(QPainter& p, const Character& c)
{
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0, c.backTop);
    g.setColorAt(1, c.backBottom);
    p.fillRect(QRectF(0, 0, kW, kH), g);
    QRadialGradient light(QPointF(kW * 0.5, kH * 0.42), 46);
    light.setColorAt(0, QColor(255, 255, 255, 90));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, kW, kH), light);
}

// Centre of the face, horizontally centred since 42.5 = kW / 2. Face, hair, beard and glasses are
// offsets from it, but Body, the necklace and the headphones use literal coordinates, so moving
// kHead does not move them.
const QPointF kHead(42.5, 48);

// Called before Body and Head, so the neck, shoulders and face cover whatever this draws.
void HairBack(QPainter& p, const Character& c)
{
    p.setPen(Line(c.hair));
    p.setBrush(c.hair);
    const double fw = c.faceWidth;
    switch (c.hairStyle) {
    case Hair::LongWavy: {
        QPainterPath path;
        // Long hair runs from just beside the temples down to 58 below the head centre (y 106,
        // near the bottom edge). The left and right curves use mirrored control points.
        path.moveTo(kHead + QPointF(-fw - 3, -8));
        path.cubicTo(kHead + QPointF(-fw - 12, 20), kHead + QPointF(-fw - 4, 40),
                     kHead + QPointF(-fw - 10, 58));
        path.lineTo(kHead + QPointF(fw + 10, 58));
        path.cubicTo(kHead + QPointF(fw + 4, 40), kHead + QPointF(fw + 12, 20),
                     kHead + QPointF(fw + 3, -8));
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Hair::Bob: {
        QPainterPath path;
        // A rounded block reaching 6 past each side of the face, from 22 above the head centre to
        // 20 below it. The face drawn later covers its middle.
        path.addRoundedRect(QRectF(kHead.x() - fw - 6, kHead.y() - 22, 2 * fw + 12, 42), 14, 14);
        p.drawPath(path);
        break;
    }
    case Hair::Curly:
        for (int i = 0; i < 14; ++i) {
            // The angle a runs from pi to 2 * pi in 13 steps, giving 14 circles. Because sin is
            // zero or negative on that range, they form the upper half of an arch. For example, i
            // = 0 gives (-(fw + 6), 4), and the middle of the range reaches 22 higher at y = -18.
            const double a = M_PI + i * M_PI / 13;
            p.drawEllipse(kHead + QPointF(std::cos(a) * (fw + 6), std::sin(a) * 22 + 4), 8, 8);
        }
        // A large ellipse fills the gap inside the arch of curls.
        p.drawEllipse(kHead + QPointF(0, -6), fw + 9, 22);
        break;
    case Hair::Bun:
        // Only the knot on top is drawn here. The rest of the Bun hair comes from HairFront.
        p.drawEllipse(kHead + QPointF(0, -26), 9, 8);
        break;
    default:
        break;
    }
}

// The torso starts and ends at kH + 2, below the picture, so its bottom outline never shows. The
// path is symmetric about x = 42.5 (2 mirrors 83, and 30 mirrors 55). The gradient runs lighter at
// the shoulders and darker at the bottom.
void Body(QPainter& p, const Character& c)
{
    QPainterPath torso;
    torso.moveTo(2, kH + 2);
    torso.cubicTo(4, 88, 14, 82, 30, 79);
    torso.lineTo(55, 79);
    torso.cubicTo(71, 82, 81, 88, 83, kH + 2);
    torso.closeSubpath();
    QLinearGradient g(0, 78, 0, kH);
    g.setColorAt(0, Shade(c.cloth, 1.15));
    g.setColorAt(1, Shade(c.cloth, 0.8));
    p.setPen(Line(c.cloth));
    p.setBrush(g);
    p.drawPath(torso);

    // Neck.
    p.setPen(Line(c.skin));
    // The neck is drawn after the torso, so it overlaps the collar line. The faint dark ellipse at
    // y 68 acts as a shadow under the chin.
    p.setBrush(Shade(c.skin, 0.92));
    p.drawRoundedRect(QRectF(35.5, 62, 14, 22), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QPointF(42.5, 68), 7, 3);

    switch (c.clothes) {
    case Clothes::Sweater: {
        p.setPen(Line(c.cloth));
        p.setBrush(Shade(c.cloth, 0.9));
        QPainterPath collar;
        collar.moveTo(32, 80);
        collar.quadTo(42.5, 90, 53, 80);
        collar.quadTo(42.5, 84, 32, 80);
        p.drawPath(collar);
        p.setPen(QPen(Shade(c.cloth, 0.8), 0.6));
        // Ribs are drawn every 5 units from x 10 to 75, from y 96 down to the bottom edge.
        for (double x = 10; x < 80; x += 5)
            p.drawLine(QPointF(x, 96), QPointF(x, kH));
        break;
    }
    case Clothes::Shirt: {
        // Two white collar flaps meet at (42.5, 90), and a placket line runs down from there. The
        // button loop starts at 96 with a step of 7, giving buttons at 96 and 103.
        p.setPen(Line(QColor(250, 250, 250)));
        p.setBrush(QColor(248, 248, 244));
        QPainterPath l, r;
        l.moveTo(34, 78);
        l.lineTo(42.5, 90);
        l.lineTo(38, 94);
        l.lineTo(30, 81);
        l.closeSubpath();
        r.moveTo(51, 78);
        r.lineTo(42.5, 90);
        r.lineTo(47, 94);
        r.lineTo(55, 81);
        r.closeSubpath();
        p.drawPath(l);
        p.drawPath(r);
        p.setPen(QPen(Shade(c.cloth, 0.6), 0.8));
        p.drawLine(QPointF(42.5, 90), QPointF(42.5, kH));
        p.setBrush(Shade(c.cloth, 0.6));
        p.setPen(Qt::NoPen);
        for (double y = 96; y < kH; y += 7)
            p.drawEllipse(QPointF(44.5, y), 0.9, 0.9);
        break;
    }
    case Clothes::Jacket: {
        // The white shirt is drawn first, then the lapels over it, and the bow tie last so it sits
        // on top. The lapels go to kH + 1 so their lower edges fall outside the picture.
        p.setPen(Line(QColor(250, 250, 250)));
        p.setBrush(QColor(246, 244, 236));
        QPainterPath shirt;
        shirt.moveTo(33, 79);
        shirt.lineTo(52, 79);
        shirt.lineTo(48, kH);
        shirt.lineTo(37, kH);
        shirt.closeSubpath();
        p.drawPath(shirt);
        p.setPen(Line(c.cloth));
        p.setBrush(Shade(c.cloth, 1.1));
        QPainterPath lapelL, lapelR;
        lapelL.moveTo(31, 80);
        lapelL.lineTo(40, 100);
        lapelL.lineTo(37, kH + 1);
        lapelL.lineTo(22, kH + 1);
        lapelL.lineTo(24, 84);
        lapelL.closeSubpath();
        lapelR.moveTo(54, 80);
        lapelR.lineTo(45, 100);
        lapelR.lineTo(48, kH + 1);
        lapelR.lineTo(63, kH + 1);
        lapelR.lineTo(61, 84);
        lapelR.closeSubpath();
        p.drawPath(lapelL);
        p.drawPath(lapelR);
        // Bow tie.
        p.setPen(QPen(QColor(110, 10, 20), 0.8));
        p.setBrush(QColor(200, 30, 40));
        // Two triangles share their apex at the knot centre (42.5, 83), and the round knot is
        // drawn afterwards to cover the join.
        QPainterPath bow;
        bow.moveTo(42.5, 83);
        bow.lineTo(35, 79);
        bow.lineTo(35, 87);
        bow.closeSubpath();
        bow.moveTo(42.5, 83);
        bow.lineTo(50, 79);
        bow.lineTo(50, 87);
        bow.closeSubpath();
        p.drawPath(bow);
        p.drawEllipse(QPointF(42.5, 83), 2, 2);
        break;
    }
    case Clothes::Dress: {
        // A skin-coloured shape covers the torso below the neck, which gives the dress its open
        // neckline.
        p.setPen(Line(c.skin));
        p.setBrush(c.skin);
        QPainterPath neckline;
        neckline.moveTo(28, 79.5);
        neckline.quadTo(42.5, 98, 57, 79.5);
        neckline.closeSubpath();
        p.drawPath(neckline);
        break;
    }
    case Clothes::Hoodie: {
        // A ring-shaped hood lies around the base of the neck, with two white drawstrings hanging
        // below it.
        p.setPen(Line(c.cloth));
        p.setBrush(Shade(c.cloth, 0.88));
        QPainterPath hood;
        hood.moveTo(24, 82);
        hood.quadTo(42.5, 96, 61, 82);
        hood.quadTo(62, 76, 56, 74);
        hood.quadTo(42.5, 86, 29, 74);
        hood.quadTo(23, 76, 24, 82);
        p.drawPath(hood);
        p.setPen(QPen(QColor(250, 250, 250), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(38, 90), QPointF(37, 102));
        p.drawLine(QPointF(47, 90), QPointF(48, 102));
        break;
    }
    case Clothes::Scarf: {
        p.setPen(Line(c.cloth));
        // The scarf has a horizontal gradient from lighter on the left to darker on the right, a
        // wrap around the neck and a hanging end. Stripes are drawn at y 90, 95, 100 and 105.
        QLinearGradient s(20, 0, 65, 0);
        s.setColorAt(0, Shade(c.cloth, 1.2));
        s.setColorAt(1, Shade(c.cloth, 0.85));
        p.setBrush(s);
        p.drawRoundedRect(QRectF(28, 74, 29, 13), 6, 6);
        QPainterPath end;
        end.moveTo(46, 84);
        end.lineTo(56, 84);
        end.lineTo(54, kH + 1);
        end.lineTo(45, kH + 1);
        end.closeSubpath();
        p.drawPath(end);
        p.setPen(QPen(Shade(c.cloth, 1.45), 1.2));
        for (double y = 90; y < kH; y += 5)
            p.drawLine(QPointF(46, y), QPointF(55, y));
        break;
    }
    }
}

// Ears come first so the face covers their inner halves. The face is a closed curve: a dome whose
// controls sit 30 above the centre, then a jaw narrowing to a chin 21 below it.
void Head(QPainter& p, const Character& c)
{
    const double fw = c.faceWidth;
    // Ears.
    p.setPen(Line(c.skin));
    p.setBrush(Shade(c.skin, 0.95));
    p.drawEllipse(kHead + QPointF(-fw, 2), 3.5, 5.5);
    p.drawEllipse(kHead + QPointF(fw, 2), 3.5, 5.5);
    // Face.
    QRadialGradient g(kHead + QPointF(-4, -6), 26);
    g.setColorAt(0, Shade(c.skin, 1.08));
    g.setColorAt(1, Shade(c.skin, 0.9));
    p.setBrush(g);
    QPainterPath face;
    face.moveTo(kHead + QPointF(-fw, -6));
    face.cubicTo(kHead + QPointF(-fw, -30), kHead + QPointF(fw, -30), kHead + QPointF(fw, -6));
    face.cubicTo(kHead + QPointF(fw, 12), kHead + QPointF(fw * 0.5, 21), kHead + QPointF(0, 21));
    face.cubicTo(kHead + QPointF(-fw * 0.5, 21), kHead + QPointF(-fw, 12), kHead + QPointF(-fw, -6));
    p.drawPath(face);

    // Eyes.
    for (int side : {-1, 1}) {
        const QPointF e = kHead + QPointF(side * 6.5, -1);
        p.setPen(QPen(Shade(c.skin, 0.45), 0.7));
        p.setBrush(Qt::white);
        p.drawEllipse(e, 3.4, 2.2);
        p.setPen(Qt::NoPen);
        p.setBrush(c.eyes);
        p.drawEllipse(e + QPointF(0.2, 0.1), 1.7, 1.8);
        p.setBrush(QColor(20, 16, 14));
        p.drawEllipse(e + QPointF(0.2, 0.1), 0.8, 0.9);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(-0.5, -0.6), 0.45, 0.45);
        if (c.lipstick) {
            // Lashes.
            p.setPen(QPen(QColor(30, 20, 20), 0.7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(e + QPointF(side * 3.2, -0.8), e + QPointF(side * 4.4, -1.8));
        }
        // Eyebrows.
        QColor brow = c.hairStyle == Hair::Bald ? Shade(c.hair, 0.75) : Shade(c.hair, 0.85);
        p.setPen(QPen(brow, c.hairStyle == Hair::Bald ? 1.6 : 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath b;
        // The brow starts on the inner side (-side * 3.2), bends up to 6.2 above the eye and ends
        // on the outer side.
        b.moveTo(e + QPointF(-side * 3.2, -4.2));
        b.quadTo(e + QPointF(0, -6.2), e + QPointF(side * 3.6, -4.6));
        p.drawPath(b);
    }
    // Nose.
    p.setPen(QPen(Shade(c.skin, 0.6), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    // The nose is a single stroke, not mirrored, that curls to the right at its tip.
    nose.moveTo(kHead + QPointF(0.5, 0));
    nose.quadTo(kHead + QPointF(-1.5, 6), kHead + QPointF(-0.5, 7.5));
    nose.quadTo(kHead + QPointF(1.5, 8.5), kHead + QPointF(2.8, 7.2));
    p.drawPath(nose);
    // Cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 110, 50));
    p.drawEllipse(kHead + QPointF(-9.5, 6), 3.5, 2.2);
    p.drawEllipse(kHead + QPointF(9.5, 6), 3.5, 2.2);
    if (c.freckles) {
        p.setBrush(QColor(170, 96, 60, 160));
        // Ten dots: four on each cheek, mirrored in x, and two across the nose.
        const QPointF dots[] = {{-9, 4}, {-11, 6}, {-8, 7}, {-10.5, 8.5}, {9, 4}, {11, 6},
                                {8, 7}, {10.5, 8.5}, {-1, 3}, {1.5, 3.5}};
        for (QPointF d : dots)
            p.drawEllipse(kHead + d, 0.55, 0.55);
    }
    // Two forehead lines plus two quarter arcs beside the mouth. drawArc takes angles in
    // sixteenths of a degree: the left arc covers 90 to 180 degrees and the right arc 0 to 90.
    if (c.wrinkles) {
        p.setPen(QPen(Shade(c.skin, 0.72), 0.6));
        p.drawLine(kHead + QPointF(-5, -10.5), kHead + QPointF(5, -10.5));
        p.drawLine(kHead + QPointF(-4, -12.5), kHead + QPointF(4, -12.5));
        p.drawArc(QRectF(kHead.x() - 10, kHead.y() + 4, 4, 6), 90 * 16, 90 * 16);
        p.drawArc(QRectF(kHead.x() + 6, kHead.y() + 4, 4, 6), 0, 90 * 16);
    }
    // Mouth.
    const QPointF m = kHead + QPointF(0, 12.5);
    const double wide = 4 + 2.5 * c.smile;
    if (c.lipstick) {
        p.setPen(QPen(QColor(130, 20, 40), 0.6));
        p.setBrush(QColor(200, 40, 70));
        QPainterPath lips;
        lips.moveTo(m + QPointF(-wide, 0));
        lips.quadTo(m + QPointF(-wide / 2, -2.2), m + QPointF(0, -1.2));
        lips.quadTo(m + QPointF(wide / 2, -2.2), m + QPointF(wide, 0));
        // The upper lip has two bumps with a dip at -1.2 in the middle. The lower lip bulges to
        // 3.2 + smile, so a broader smile gives a fuller lower lip.
        lips.quadTo(m + QPointF(0, 3.2 + c.smile), m + QPointF(-wide, 0));
        p.drawPath(lips);
    } else {
        p.setPen(QPen(QColor(150, 60, 60), 1.0, Qt::SolidLine, Qt::RoundCap));
        // Above 0.7, a second curve closes the mouth and the white brush fills it. Otherwise the
        // brush is transparent and only the curved line shows.
        p.setBrush(c.smile > 0.7 ? QColor(250, 250, 250) : Qt::transparent);
        QPainterPath mouth;
        mouth.moveTo(m + QPointF(-wide, -0.6));
        mouth.quadTo(m + QPointF(0, 2 + 3 * c.smile), m + QPointF(wide, -0.6));
        if (c.smile > 0.7)
            mouth.quadTo(m + QPointF(0, 0.4), m + QPointF(-wide, -0.6));
        p.drawPath(mouth);
    }
}

// Drawn after Head so the beard covers the chin and lower cheeks, and before HairFront.
void Beards(QPainter& p, const Character& c)
{
    const double fw = c.faceWidth;
    if (c.beard == Beard::Full) {
        p.setPen(Line(c.hair));
        p.setBrush(c.hair);
        QPainterPath beard;
        beard.moveTo(kHead + QPointF(-fw, -2));
        beard.cubicTo(kHead + QPointF(-fw, 18), kHead + QPointF(-8, 27), kHead + QPointF(0, 27));
        beard.cubicTo(kHead + QPointF(8, 27), kHead + QPointF(fw, 18), kHead + QPointF(fw, -2));
        // The lower outline comes back up through (0, 9), just above the mouth, so the upper face
        // stays visible and the beard covers only the area from there to the chin.
        beard.cubicTo(kHead + QPointF(fw - 3, 8), kHead + QPointF(6, 8), kHead + QPointF(0, 9));
        beard.cubicTo(kHead + QPointF(-6, 8), kHead + QPointF(-fw + 3, 8), kHead + QPointF(-fw, -2));
        // Leave the mouth free.
        QPainterPath mouth;
        // Cuts an ellipse 13 below the head centre out of the beard, so the mouth that Head
        // already drew shows through.
        mouth.addEllipse(kHead + QPointF(0, 13), 5, 2.6);
        p.drawPath(beard.subtracted(mouth));
        p.setPen(QPen(Shade(c.hair, 1.3), 0.5));
        // Nine texture strokes with x from -9 to 8.6 in steps of 2.2. Outer strokes start lower,
        // by 0.2 * |x|, and all end at y 22, pulled in to 0.9 * x.
        for (int i = 0; i < 9; ++i) {
            const double x = -9 + i * 2.2;
            p.drawLine(kHead + QPointF(x, 17 + std::fabs(x) * 0.2), kHead + QPointF(x * 0.9, 22));
        }
    } else if (c.beard == Beard::Moustache) {
        p.setPen(Line(c.hair));
        p.setBrush(c.hair);
        QPainterPath m;
        // Two mirrored lobes meet at 10 below the head centre, just above the mouth at 12.5.
        const QPointF base = kHead + QPointF(0, 10);
        m.moveTo(base);
        m.cubicTo(base + QPointF(-4, -2.5), base + QPointF(-9, -1), base + QPointF(-10, 3));
        m.cubicTo(base + QPointF(-6, 1), base + QPointF(-3, 2.5), base);
        m.cubicTo(base + QPointF(3, 2.5), base + QPointF(6, 1), base + QPointF(10, 3));
        m.cubicTo(base + QPointF(9, -1), base + QPointF(4, -2.5), base);
        p.drawPath(m);
    }
}

// Drawn after the face and beard so the hairline covers the forehead. The gradient runs lighter
// from 30 above the head centre down to the plain hair colour at the centre.
void HairFront(QPainter& p, const Character& c)
{
    const double fw = c.faceWidth;
    p.setPen(Line(c.hair));
    QLinearGradient g(0, kHead.y() - 30, 0, kHead.y());
    g.setColorAt(0, Shade(c.hair, 1.2));
    g.setColorAt(1, c.hair);
    p.setBrush(g);
    QPainterPath top;
    switch (c.hairStyle) {
    case Hair::Short:
        // A cap: the outer curve goes over the crown and the inner curve forms the hairline,
        // dipping to 14 above the centre.
        top.moveTo(kHead + QPointF(-fw - 0.5, -2));
        top.cubicTo(kHead + QPointF(-fw - 3, -32), kHead + QPointF(fw + 3, -32),
                    kHead + QPointF(fw + 0.5, -2));
        top.cubicTo(kHead + QPointF(fw - 2, -12), kHead + QPointF(8, -16), kHead + QPointF(0, -14));
        top.cubicTo(kHead + QPointF(-8, -16), kHead + QPointF(-fw + 2, -12),
                    kHead + QPointF(-fw - 0.5, -2));
        p.drawPath(top);
        break;
    case Hair::Parted:
        top.moveTo(kHead + QPointF(-fw - 0.5, -1));
        top.cubicTo(kHead + QPointF(-fw - 4, -33), kHead + QPointF(fw + 4, -33),
                    kHead + QPointF(fw + 0.5, -1));
        // The hairline rises to its highest point at (-4, -18). The lighter parting line is drawn
        // from there up to -25.
        top.cubicTo(kHead + QPointF(fw - 2, -14), kHead + QPointF(fw - 6, -14), kHead + QPointF(-4, -18));
        top.cubicTo(kHead + QPointF(-8, -13), kHead + QPointF(-fw + 2, -10),
                    kHead + QPointF(-fw - 0.5, -1));
        p.drawPath(top);
        p.setPen(QPen(Shade(c.hair, 1.6), 0.6));
        p.drawLine(kHead + QPointF(-5, -25), kHead + QPointF(-4, -18));
        break;
    case Hair::LongWavy:
        // The front hair frames the face down to 8 below the centre. The loop then adds three
        // lighter wave strokes on each side, 10 apart.
        top.moveTo(kHead + QPointF(-fw - 2, 8));
        top.cubicTo(kHead + QPointF(-fw - 6, -34), kHead + QPointF(fw + 6, -34),
                    kHead + QPointF(fw + 2, 8));
        top.cubicTo(kHead + QPointF(fw - 2, -6), kHead + QPointF(fw - 4, -16), kHead + QPointF(2, -17));
        top.cubicTo(kHead + QPointF(-6, -10), kHead + QPointF(-fw + 1, -8), kHead + QPointF(-fw - 2, 8));
        p.drawPath(top);
        p.setPen(QPen(Shade(c.hair, 1.35), 0.7));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            QPainterPath wave;
            wave.moveTo(kHead + QPointF(-fw - 4 - i, 14 + i * 10));
            wave.quadTo(kHead + QPointF(-fw - 8, 20 + i * 10), kHead + QPointF(-fw - 5, 26 + i * 10));
            p.drawPath(wave);
            wave = QPainterPath();
            wave.moveTo(kHead + QPointF(fw + 4 + i, 14 + i * 10));
            wave.quadTo(kHead + QPointF(fw + 8, 20 + i * 10), kHead + QPointF(fw + 5, 26 + i * 10));
            p.drawPath(wave);
        }
        break;
    case Hair::Bob:
        // The outer dome runs from the left cheek to the right one. The inner edge comes back
        // through a straight fringe at 10 above the centre, leaving a face-shaped opening.
        top.moveTo(kHead + QPointF(-fw - 3, 10));
        top.cubicTo(kHead + QPointF(-fw - 6, -34), kHead + QPointF(fw + 6, -34),
                    kHead + QPointF(fw + 3, 10));
        top.lineTo(kHead + QPointF(fw - 1, 10));
        top.cubicTo(kHead + QPointF(fw - 1, -4), kHead + QPointF(fw - 2, -9), kHead + QPointF(fw - 3, -10));
        top.lineTo(kHead + QPointF(-fw + 3, -10));
        top.cubicTo(kHead + QPointF(-fw + 2, -9), kHead + QPointF(-fw + 1, -4), kHead + QPointF(-fw + 1, 10));
        top.closeSubpath();
        p.drawPath(top);
        p.setPen(QPen(Shade(c.hair, 2.0), 0.6));
        p.drawLine(kHead + QPointF(-6, -20), kHead + QPointF(-9, -12));
        break;
    case Hair::Bald:
        // A shining crown and white hair over the ears.
        p.setPen(Qt::NoPen);
        // A translucent white highlight on the crown.
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(kHead + QPointF(-4, -20), 5, 2.5);
        p.setPen(Line(c.hair));
        p.setBrush(c.hair);
        // side = -1 and 1 mirror the same tuft over each ear.
        for (int side : {-1, 1}) {
            QPainterPath tuft;
            tuft.moveTo(kHead + QPointF(side * (fw - 2), -12));
            tuft.cubicTo(kHead + QPointF(side * (fw + 6), -10), kHead + QPointF(side * (fw + 6), 4),
                         kHead + QPointF(side * (fw + 1), 8));
            tuft.cubicTo(kHead + QPointF(side * (fw + 1), 0), kHead + QPointF(side * (fw - 1), -6),
                         kHead + QPointF(side * (fw - 2), -12));
            p.drawPath(tuft);
        }
        break;
    case Hair::Curly:
        p.setBrush(c.hair);
        for (int i = 0; i < 7; ++i) {
            // Seven curls are spread evenly across the forehead. With fw = 16, x runs -14, -9.33,
            // ..., 14. The y is -18 + 0.18 * |x|, so the outer curls sit lower, at -15.48.
            const double x = -fw + 2 + i * (2 * fw - 4) / 6.0;
            p.drawEllipse(kHead + QPointF(x, -18 + std::fabs(x) * 0.18), 4.2, 4.2);
        }
        break;
    case Hair::Bun:
        // A smooth cap whose hairline reaches 17 above the centre. The arc drawn below it is a
        // line at the crown under the knot that HairBack drew.
        top.moveTo(kHead + QPointF(-fw - 1, 0));
        top.cubicTo(kHead + QPointF(-fw - 4, -32), kHead + QPointF(fw + 4, -32),
                    kHead + QPointF(fw + 1, 0));
        top.cubicTo(kHead + QPointF(fw - 3, -12), kHead + QPointF(6, -17), kHead + QPointF(0, -17));
        top.cubicTo(kHead + QPointF(-6, -17), kHead + QPointF(-fw + 3, -12), kHead + QPointF(-fw - 1, 0));
        p.drawPath(top);
        p.setPen(QPen(Shade(c.hair, 0.8), 0.6));
        p.setBrush(Qt::NoBrush);
        // The arc runs from 20 to 160 degrees, again given in sixteenths of a degree.
        p.drawArc(QRectF(kHead.x() - 10, kHead.y() - 27, 20, 12), 20 * 16, 140 * 16);
        break;
    }
}

// Drawn last, so glasses, jewellery and headphones lie over the face, hair and clothes.
void Accessories(QPainter& p, const Character& c)
{
    const double fw = c.faceWidth;
    if (c.glasses != Glasses::None) {
        p.setPen(QPen(QColor(40, 34, 30), 1.1));
        p.setBrush(QColor(220, 240, 255, 50));
        for (int side : {-1, 1}) {
            // Lens centres repeat the eye positions from Head, kHead offset by (±6.5, -1); moving
            // the eyes means changing both places.
            const QPointF e = kHead + QPointF(side * 6.5, -1);
            if (c.glasses == Glasses::Round)
                p.drawEllipse(e, 4.6, 4.6);
            else
                p.drawRoundedRect(QRectF(e.x() - 5, e.y() - 3.6, 10, 7.2), 1.5, 1.5);
            // Each temple runs from the outer lens edge to the side of the face at ±fw.
            p.drawLine(e + QPointF(side * 4.8, -1), kHead + QPointF(side * fw, -2));
        }
        // The bridge joins the two lenses across the nose.
        p.drawLine(kHead + QPointF(-1.8, -1.5), kHead + QPointF(1.8, -1.5));
    }
    if (c.necklace) {
        p.setPen(QPen(QColor(150, 150, 150), 0.4));
        p.setBrush(QColor(250, 248, 240));
        // Eleven beads (i from 0 to 10) at angles from 0.15 * pi to 0.85 * pi. Since sin is
        // positive there, they hang below (42.5, 79) on an ellipse 12 wide and 8 high. The two
        // earrings that follow sit at the face sides, 10 below the centre.
        for (int i = 0; i <= 10; ++i) {
            const double a = M_PI * (0.15 + 0.7 * i / 10.0);
            p.drawEllipse(QPointF(42.5 + std::cos(a) * 12, 79 + std::sin(a) * 8), 1.3, 1.3);
        }
        // Earrings.
        p.drawEllipse(kHead + QPointF(-fw, 10), 1.6, 1.6);
        p.drawEllipse(kHead + QPointF(fw, 10), 1.6, 1.6);
    }
    if (c.headphones) {
        p.setPen(QPen(QColor(30, 30, 36), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath band;
        // The band is a curve below the chin, with the cups at x 26 and 59, so the headphones rest
        // around the neck.
        band.moveTo(26, 84);
        band.quadTo(42.5, 96, 59, 84);
        p.drawPath(band);
        p.setPen(QPen(QColor(20, 20, 26), 0.8));
        p.setBrush(QColor(220, 60, 60));
        p.drawEllipse(QPointF(26, 81), 5, 6);
        p.drawEllipse(QPointF(59, 81), 5, 6);
    }
}

// Layer order matters: back hair, body, head, beard, front hair, accessories. Each later layer
// covers the earlier ones where they overlap.
QImage Portrait(const Character& c)
{
    QImage big = Canvas(kW * kSuper, kH * kSuper, Qt::white);
    QPainter p(&big);
    Smooth(p);
    // From here on, every drawing function uses 85 x 108 coordinates while painting at three times
    // that resolution.
    p.scale(kSuper, kSuper);
    Background(p, c);
    // A closer view: the figure is drawn a little larger about the bottom middle.
    p.translate(kW / 2.0, 100);
    p.scale(1.12, 1.12);
    p.translate(-kW / 2.0, -100);
    HairBack(p, c);
    Body(p, c);
    Head(p, c);
    Beards(p, c);
    HairFront(p, c);
    Accessories(p, c);
    // A thin dark edge, like a print.
    p.resetTransform();
    p.scale(kSuper, kSuper);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.7));
    p.setBrush(Qt::NoBrush);
    // Inset by 0.35, half the 0.7 pen width, so the whole stroke stays inside the picture.
    p.drawRect(QRectF(0.35, 0.35, kW - 0.7, kH - 0.7));
    // The painter is ended before the image is scaled, so the scaling reads the finished drawing.
    p.end();
    // The smooth downscale averages each 3 x 3 block of canvas pixels into one pixel of the
    // photograph.
    return big.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Draws one portrait for each entry of kCharacters and passes it to SaveGameFile under
// Joueurs/<folder>/photo.jpg in the game folder.
void DrawPortraits(const Output& out)
{
    for (const Character& c : kCharacters)
        SaveGameFile(out, QString("Joueurs/%1/photo.jpg").arg(c.folder), Portrait(c), 94);
}

} // namespace art
