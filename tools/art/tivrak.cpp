// The assistant, a small round tivrak with two antennae: walking frames,
// front and back views, standing frames, each with its one-bit mask.
#include "art.h"

#include <cmath>

namespace art {
namespace {

const QColor kOutline(27, 38, 56);
const QColor kFur(54, 168, 200);
const QColor kFurDark(34, 120, 150);
const QColor kBelly(200, 238, 244);
const QColor kFeet(246, 150, 52);
const QColor kBulb(255, 214, 64);
const QColor kCheek(250, 140, 150);

enum class View { Side, Front, Back };

// Defaults give a side view with feet 4 either side of their standing places, arms hanging and no
// sway; each section of DrawTivrak overrides only the fields it varies.
struct Pose {
    View view = View::Side;
    double bob = 0;              // body offset, negative is up
    QPointF nearFoot{4, 0};      // offsets from the standing places
    QPointF farFoot{-4, 0};
    double nearArm = 0;          // degrees from hanging down, positive forward/outward
    double farArm = 0;
    double antenna = 0;          // sway in degrees
    bool blink = false;
    bool grin = false;
};

// Draws an arm hanging straight down from the shoulder, with a round paw at its end. Qt rotates
// clockwise with y pointing down, so rotate(-angle) maps the paw (0, length) to (length·sin a,
// length·cos a): a positive angle swings the paw toward +x. save/restore keeps the translation and
// rotation from leaking into later drawing.
void Limb(QPainter& p, QPointF shoulder, double angle, const QColor& fur, double length = 8.5)
{
    p.save();
    p.translate(shoulder);
    p.rotate(-angle);
    p.setPen(QPen(kOutline, 1.1));
    p.setBrush(fur);
    p.drawRoundedRect(QRectF(-2.3, -1, 4.6, length), 2.3, 2.3);
    p.drawEllipse(QPointF(0, length - 0.5), 2.6, 2.6);
    p.restore();
}

void Foot(QPainter& p, QPointF c, const QColor& colour)
{
    p.setPen(QPen(kOutline, 1.1));
    p.setBrush(colour);
    p.drawEllipse(c, 4.6, 2.6);
}

// Draws the stalk with no brush so the curve is not filled, then the bulb, then a small highlight
// up and to the left of its centre.
void Antenna(QPainter& p, QPointF base, QPointF tip)
{
    p.setPen(QPen(kOutline, 1.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stalk;
    stalk.moveTo(base);
    // The control point sits halfway across in x and 4 px below the tip, so the stalk bows instead
    // of running straight.
    stalk.quadTo(QPointF((base.x() + tip.x()) / 2, tip.y() + 4), tip);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kBulb);
    p.drawEllipse(tip, 2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawEllipse(tip + QPointF(-0.8, -0.8), 0.9, 0.9);
}

// Qt arc angles are in sixteenths of a degree. The blink arc starts at 200° and spans 140°, so it
// ends at 340° and curves along the bottom like a closed lid. An open eye draws the white, then a
// pupil at 55% of the radii shifted by look, then a highlight.
void Eye(QPainter& p, QPointF c, double rx, double ry, QPointF look, bool blink)
{
    if (blink) {
        p.setPen(QPen(kOutline, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - rx, c.y() - 1, 2 * rx, 3), 200 * 16, 140 * 16);
        return;
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(c, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 34, 60));
    p.drawEllipse(c + look, rx * 0.55, ry * 0.55);
    p.setBrush(Qt::white);
    p.drawEllipse(c + look + QPointF(-0.7, -0.9), 0.8, 0.8);
}

// The figure facing right (side), the user (front) or the table (back).
QImage Figure(const Pose& pose)
{
    // Fixed 40×50 frame. The body centre starts at (20, 31) and moves by bob, while feet stay on
    // the ground line at 46.5, so only the body and whatever is attached to it bob.
    QImage img = Canvas(40, 50);
    QPainter p(&img);
    Smooth(p);
    const double ground = 46.5;
    const QPointF body(20, 31 + pose.bob);
    // Sway is converted to radians. The antenna tips shift by 4·sin(sway) px in side view and by
    // 3·sin(sway) px in the other views; for example, 12° moves a side tip about 0.83 px.
    const double sway = pose.antenna * M_PI / 180;

    // Painting order is depth order. The far foot, the far arm and the antennae are drawn before
    // the body so the body covers their bases; the near arm and foot are drawn after it.
    if (pose.view == View::Side) {
        Foot(p, QPointF(19, ground) + pose.farFoot, Shade(kFeet, 0.8));
        Limb(p, body + QPointF(-2, 2.5), pose.farArm, kFurDark, 7.5);
        Antenna(p, body + QPointF(-4, -12), body + QPointF(-10 + 4 * std::sin(sway), -26));
        Antenna(p, body + QPointF(3, -13), body + QPointF(6 + 4 * std::sin(sway), -27));
    } else {
        Antenna(p, body + QPointF(-5, -12), body + QPointF(-10 + 3 * std::sin(sway), -26));
        Antenna(p, body + QPointF(5, -12), body + QPointF(10 + 3 * std::sin(sway), -26));
    }

    // Body.
    QRadialGradient fur(body + QPointF(-4, -6), 18);
    fur.setColorAt(0, Shade(kFur, 1.25));
    // A back view ends the gradient in the darker fur.
    fur.setColorAt(1, pose.view == View::Back ? kFurDark : kFur);
    p.setPen(QPen(kOutline, 1.3));
    p.setBrush(fur);
    p.drawEllipse(body, 12.5, 14);

    if (pose.view == View::Side) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBelly);
        p.drawEllipse(body + QPointF(3.5, 5), 7.5, 7);
        Eye(p, body + QPointF(1.5, -4), 4.2, 5.2, QPointF(1.6, 0.4), pose.blink);
        Eye(p, body + QPointF(8.8, -4), 3.0, 4.8, QPointF(1.1, 0.4), pose.blink);
        p.setBrush(kCheek);
        p.drawEllipse(body + QPointF(8.5, 2.5), 1.8, 1.1);
        p.setPen(QPen(kOutline, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(body.x() + 3, body.y() + 0.5, 6, pose.grin ? 5 : 3.5), 200 * 16, 120 * 16);
        Limb(p, body + QPointF(0, 2.5), pose.nearArm, kFur, 7.5);
        Foot(p, QPointF(21, ground) + pose.nearFoot, kFeet);
    } else if (pose.view == View::Front) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBelly);
        p.drawEllipse(body + QPointF(0, 5), 8, 7.5);
        Eye(p, body + QPointF(-4.6, -4), 4.0, 5.0, QPointF(0, 0.8), pose.blink);
        Eye(p, body + QPointF(4.6, -4), 4.0, 5.0, QPointF(0, 0.8), pose.blink);
        p.setBrush(kCheek);
        p.drawEllipse(body + QPointF(-8, 2), 1.8, 1.1);
        p.drawEllipse(body + QPointF(8, 2), 1.8, 1.1);
        p.setPen(QPen(kOutline, 1.1, Qt::SolidLine, Qt::RoundCap));
        // The grin is a chord over the lower half of its rectangle (start 180°, span 180°), filled
        // red; otherwise a thin arc is drawn with a transparent brush.
        p.setBrush(pose.grin ? QColor(200, 60, 70) : Qt::transparent);
        if (pose.grin)
            p.drawChord(QRectF(body.x() - 3.5, body.y() - 1, 7, 6), 180 * 16, 180 * 16);
        else
            p.drawArc(QRectF(body.x() - 3, body.y() - 0.5, 6, 4), 200 * 16, 140 * 16);
        // The far arm's angle is negated on the left shoulder so that a positive angle swings both
        // arms outward, mirror-wise.
        Limb(p, body + QPointF(-10.5, 0), -pose.farArm, kFur);
        Limb(p, body + QPointF(10.5, 0), pose.nearArm, kFur);
        Foot(p, QPointF(14, ground) + pose.farFoot, kFeet);
        Foot(p, QPointF(26, ground) + pose.nearFoot, kFeet);
    } else {
        // Seen from behind: a tuft for a tail.
        p.setPen(QPen(kOutline, 1));
        p.setBrush(Shade(kFur, 1.2));
        p.drawEllipse(body + QPointF(0, 9), 3, 2.6);
        // The back arms are longer (10.5) and their shoulders sit higher, so a push can raise them
        // past the head.
        Limb(p, body + QPointF(-9, -2), -pose.farArm, kFur, 10.5);
        Limb(p, body + QPointF(9, -2), pose.nearArm, kFur, 10.5);
        Foot(p, QPointF(14, ground) + pose.farFoot, kFeet);
        Foot(p, QPointF(26, ground) + pose.nearFoot, kFeet);
    }
    return img;
}

void Save(const Output& out, int sprite, int mask, const QImage& figure)
{
    // Each figure is split on the outline colour into a sprite and a mask, which are saved under
    // their two ids.
    const Masked m = SplitMasked(figure, kOutline);
    SaveResource(out, sprite, m.sprite);
    SaveResource(out, mask, m.mask);
}

} // namespace

void DrawTivrak(const Output& out)
{
    // Walking right 401..408 (masks 411..418), left 441..448 (451..458).
    for (int i = 0; i < 8; ++i) {
        // t advances 45° per frame. At i=0 (t=0) the near foot is lifted 2.4 and the body is at
        // its highest (bob -1.4). At i=2 (t=90°) the feet are at full stride, ±5.5, both on the
        // ground, and bob is 0.
        const double t = i * 2 * M_PI / 8;
        Pose pose;
        pose.nearFoot = {5.5 * std::sin(t), -2.4 * std::max(0.0, std::cos(t))};
        pose.farFoot = {-5.5 * std::sin(t), -2.4 * std::max(0.0, -std::cos(t))};
        pose.bob = -1.4 * (1 - std::fabs(std::sin(t)));
        pose.nearArm = -38 * std::sin(t);
        // Arms swing opposite to the legs: when the near foot is forward, the near arm is at -38,
        // swung back.
        pose.farArm = 38 * std::sin(t);
        // The 0.8 rad phase shift keeps the antenna sway from peaking with the stride.
        pose.antenna = 12 * std::sin(t + 0.8);
        const QImage right = Figure(pose);
        Save(out, 401 + i, 411 + i, right);
        // Left frames are horizontal mirrors of the same image, so frame 441+i matches frame
        // 401+i.
        Save(out, 441 + i, 451 + i, right.mirrored(true, false));
    }

    // Facing the user 421..424 (431..434): a wave of the hand.
    const double wave[] = {0, 70, 150, 125};
    for (int i = 0; i < 4; ++i) {
        Pose pose;
        pose.view = View::Front;
        pose.nearFoot = pose.farFoot = {0, 0};
        pose.nearArm = wave[i];
        pose.farArm = 10;
        // The antennae alternate between -6 and 10 from frame to frame. The grin shows on frames 2
        // and 3, and only frame 2 lifts the body.
        pose.antenna = i % 2 ? 10 : -6;
        pose.grin = i >= 2;
        pose.bob = i == 2 ? -1 : 0;
        Save(out, 421 + i, 431 + i, Figure(pose));
    }

    // Pushing, seen from behind 461..464 (471..474): both arms rise.
    const double push[] = {15, 55, 115, 170};
    for (int i = 0; i < 4; ++i) {
        Pose pose;
        pose.view = View::Back;
        pose.nearFoot = pose.farFoot = {0, 0};
        pose.nearArm = pose.farArm = push[i];
        // Across the four frames bob goes 0, -0.6, -1.2, -1.8 and the antenna sway goes 0, 4, 8,
        // 12 degrees, while both arms rise together.
        pose.bob = -0.6 * i;
        pose.antenna = 4 * i;
        Save(out, 461 + i, 471 + i, Figure(pose));
    }

    // Standing facing right 481, 482 (483, 484) and left 491, 492 (493, 494).
    for (int i = 0; i < 2; ++i) {
        Pose pose;
        // Feet are 3 apart instead of the default 4.
        pose.nearFoot = {3, 0};
        pose.farFoot = {-3, 0};
        pose.nearArm = i == 0 ? 8 : 20;
        pose.farArm = i == 0 ? -8 : -4;
        pose.antenna = i == 0 ? -4 : 8;
        pose.grin = i == 1;
        const QImage right = Figure(pose);
        Save(out, 481 + i, 483 + i, right);
        Save(out, 491 + i, 493 + i, right.mirrored(true, false));
    }
}

} // namespace art
