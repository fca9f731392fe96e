// The table: the built-in table picture, the table cloths of each player
// count with the places of the seats, the small pictures of the table and the
// player-count pictures.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

constexpr int kW = 850, kH = 600;
// The part of the table picture that the 794 x 540 play area shows.
const QRectF kVisible(24, 40, 794, 540);

struct Cloth {
    const char* name; // file name part
    QColor base;
    QColor thread; // stitching and ornaments
};

const Cloth kCloths[] = {
    {"vert", QColor(30, 106, 58), QColor(226, 206, 140)},
    {"bleu", QColor(28, 74, 122), QColor(214, 222, 236)},
    {"rouge", QColor(122, 28, 40), QColor(232, 200, 130)},
};

// Felt: a base colour with fibres, soft clouds and a vignette.
QImage Felt(const QColor& base, uint32_t seed)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    Noise grain(seed);
    const double cx = kVisible.center().x(), cy = kVisible.center().y();
    const double rx = kVisible.width() * 0.62, ry = kVisible.height() * 0.66;
    for (int y = 0; y < kH; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            const double d2 = dx * dx + dy * dy;
            double f = 1.10 - 0.38 * d2;
            f += 0.05 * (ValueNoise(x, y, 60, seed + 1) - 0.5);
            f += 0.06 * (ValueNoise(x, y, 2.5, seed + 2) - 0.5);
            f += 0.035 * (grain.Unit() - 0.5);
            f = std::max(0.45, f);
            const int r = std::clamp(int(base.red() * f), 0, 255);
            const int g = std::clamp(int(base.green() * f), 0, 255);
            const int b = std::clamp(int(base.blue() * f), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}

// A double seam following the edge of the play area.
void Stitching(QPainter& p, const QColor& thread)
{
    const QRectF outer = kVisible.adjusted(6, 6, -6, -6);
    p.setBrush(Qt::NoBrush);
    QColor groove(0, 0, 0, 70);
    p.setPen(QPen(groove, 2.0));
    p.drawRoundedRect(outer.translated(0.8, 0.8), 24, 24);
    QColor t = thread;
    t.setAlpha(150);
    QPen seam(t, 1.3, Qt::CustomDashLine, Qt::RoundCap);
    seam.setDashPattern({3, 2.5});
    p.setPen(seam);
    p.drawRoundedRect(outer, 24, 24);
}

// A faint medallion of the four suits pressed into the felt.
void Medallion(QPainter& p, QPointF c, double radius, const QColor& thread)
{
    QColor light = thread;
    light.setAlpha(38);
    QColor dark(0, 0, 0, 45);
    for (int pass = 0; pass < 2; ++pass) {
        const QPointF off = pass == 0 ? QPointF(1, 1) : QPointF(0, 0);
        const QColor col = pass == 0 ? dark : light;
        p.setPen(QPen(col, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + off, radius, radius);
        p.setPen(QPen(col, 1));
        p.drawEllipse(c + off, radius - 7, radius - 7);
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
        for (int i = 0; i < 4; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 2;
            const QPointF s = c + off + QPointF(std::cos(a), std::sin(a)) * (radius - 24);
            p.drawPath(SuitPath(suits[i], s, 26));
        }
    }
}

QImage TablePicture(const Cloth& cloth, uint32_t seed, bool medallion)
{
    QImage img = Felt(cloth.base, seed);
    QPainter p(&img);
    Smooth(p);
    Stitching(p, cloth.thread);
    if (medallion)
        Medallion(p, kVisible.center() + QPointF(0, 20), 128, cloth.thread);
    return img;
}

// Places of the seats in table coordinates, per player count.
struct Seats {
    int count;
    std::vector<QPoint> photos; // computer seats
    std::vector<QPoint> lamps;  // every seat
};

const Seats kSeats[] = {
    {3, {{726, 58}, {39, 58}}, {{724, 187}, {109, 187}, {109, 471}}},
    {4, {{515, 57}, {39, 157}, {726, 211}}, {{583, 182}, {109, 283}, {109, 471}, {727, 339}}},
    {5, {{157, 57}, {39, 234}, {726, 234}, {602, 57}},
     {{226, 182}, {107, 359}, {109, 471}, {726, 359}, {602, 182}}},
};
constexpr int kPhotoW = 85, kPhotoH = 108;
const QPoint kUserName(41, 485);

void SoftShadow(QPainter& p, const QRectF& r, double radius, int spread, int alpha)
{
    p.setPen(Qt::NoPen);
    for (int i = spread; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, alpha / spread));
        p.drawRoundedRect(r.adjusted(-i, -i, i + 1, i + 1), radius + i, radius + i);
    }
}

// A small brass plate on which the seat's name is written in black.
void NamePlate(QPainter& p, const QRectF& r)
{
    SoftShadow(p, r.translated(1, 1), 4, 3, 90);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 242, 214));
    g.setColorAt(1, QColor(224, 208, 160));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 92, 40), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void SeatFurniture(QPainter& p, const Seats& s)
{
    for (QPoint ph : s.photos) {
        const QRectF photo(ph.x(), ph.y(), kPhotoW, kPhotoH);
        SoftShadow(p, photo.translated(2, 3), 3, 5, 110);
        // Under the photograph, kept inside the play area.
        const double cx = ph.x() + kPhotoW / 2.0;
        const double left = std::clamp(cx - 53, kVisible.left() + 2, kVisible.right() - 2 - 106);
        NamePlate(p, QRectF(left, ph.y() + kPhotoH, 106, 16));
    }
    NamePlate(p, QRectF(kUserName.x() - 5, kUserName.y() - 1, 106, 17));
    for (QPoint l : s.lamps) {
        const QRectF socket(l.x() - 1.5, l.y() - 1.5, 20, 15);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRoundedRect(socket, 5, 5);
    }
}

// Player-count picture: a card with the number of players and as many chairs
// around a small table. Black around it lets the table show through.
QImage PlayerCount(int n)
{
    QImage img = Canvas(64, 120);
    QPainter p(&img);
    Smooth(p);
    const QRectF card(0.5, 0.5, 63, 119);
    QLinearGradient g(card.topLeft(), card.bottomRight());
    g.setColorAt(0, QColor(255, 251, 236));
    g.setColorAt(1, QColor(236, 224, 190));
    p.setPen(QPen(QColor(92, 62, 22), 1));
    p.setBrush(g);
    p.drawRoundedRect(card, 6, 6);
    p.setPen(QPen(QColor(184, 142, 58), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 4, 4);

    OutlinedText(p, QRectF(0, 8, 64, 42), QString::number(n), Serif(44, true),
                 QColor(170, 24, 32), QColor(255, 240, 200), 2);

    // The little table and its chairs.
    const QPointF c(32, 74);
    const double rx = 16, ry = 11;
    const QColor chairs[] = {QColor(200, 60, 50), QColor(60, 110, 200), QColor(230, 170, 40),
                             QColor(120, 70, 160), QColor(40, 150, 120)};
    for (int i = 0; i < n; ++i) {
        // The user sits at the bottom; the others go round counter-clockwise.
        const double a = M_PI / 2 - i * 2 * M_PI / n;
        const QPointF s = c + QPointF(std::cos(a) * (rx + 8), std::sin(a) * (ry + 8));
        p.setPen(QPen(QColor(50, 30, 20), 1));
        p.setBrush(i == 0 ? QColor(230, 60, 40) : chairs[(i + 1) % 5]);
        p.drawEllipse(s, 5, 5);
    }
    QRadialGradient felt(c, rx);
    felt.setColorAt(0, QColor(60, 150, 90));
    felt.setColorAt(1, QColor(24, 96, 52));
    p.setPen(QPen(QColor(96, 60, 24), 2));
    p.setBrush(felt);
    p.drawEllipse(c, rx, ry);

    OutlinedText(p, QRectF(0, 96, 64, 16), "joueurs", Sans(12, true), QColor(60, 40, 20),
                 Qt::transparent, 0);
    p.end();
    return Flatten(img, Qt::black);
}

} // namespace

void DrawTable(const Output& out)
{
    // 40: the table picture shown before the cloths, with its medallion.
    SaveResource(out, 40, TablePicture(kCloths[0], 40, true));

    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    SaveResource(out, 41, black);

    // 42: the assistant's box, a piece of felt of the table's colour.
    QImage tile = Felt(kCloths[0].base, 42).copy(421 - 4, 560 - 6, 8, 12);
    SaveResource(out, 42, tile);

    uint32_t seed = 100;
    for (const Seats& s : kSeats) {
        for (const Cloth& c : kCloths) {
            QImage img = TablePicture(c, ++seed, false);
            QPainter p(&img);
            Smooth(p);
            SeatFurniture(p, s);
            p.end();
            SaveGameFile(out,
                         QString("Ambiance/Tapis%1/Tapis_%1_%2.jpg").arg(s.count).arg(c.name),
                         img, 92);
        }
    }

    for (int n = 3; n <= 5; ++n) {
        const QImage pic = PlayerCount(n);
        SaveResource(out, n, pic);
        SaveGameFile(out, QString("Ambiance/%1j.bmp").arg(n), pic);
    }
}

} // namespace art
