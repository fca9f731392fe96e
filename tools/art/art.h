// Shared helpers of the art tool: output folders, pictures, masks, fonts and
// a fixed-seed noise so that every build draws the same pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <utility>

namespace art {

// Where the pictures go: the resources compiled into the program, and the
// game folder (data files: cloths, player-count pictures, photographs).
struct Output {
    QString resources;
    QString game;
};

// A transparent ARGB canvas to draw on.
QImage Canvas(int w, int h);
// Same, filled.
QImage Canvas(int w, int h, const QColor& fill);

// Saves a resource picture as "<id>.png"; stops the tool on failure.
void SaveResource(const Output& out, int id, const QImage& img);
// Saves a file of the game folder (relative path, format from the suffix).
void SaveGameFile(const Output& out, const QString& relative, const QImage& img, int quality = -1);

// A masked pair made from a figure drawn on a transparent canvas: the sprite
// is the figure on pure black (never pure black inside), the mask is one bit,
// black where the figure is and white elsewhere. Edge pixels that are at least
// `threshold` opaque belong to the figure and are blended with `edge`, the
// colour the figure is outlined with, so outlines stay smooth.
struct Masked {
    QImage sprite;
    QImage mask;
};
Masked SplitMasked(const QImage& figure, const QColor& edge, double threshold = 0.4);

// Flattens a picture with transparency onto a colour.
QImage Flatten(const QImage& img, const QColor& under);

// Fonts of fonts-liberation, loaded from their files so that the result does
// not depend on the machine's font configuration.
void LoadFonts();
QFont Sans(double pixelSize, bool bold = false, bool italic = false);
QFont Serif(double pixelSize, bool bold = false, bool italic = false);
QFont Narrow(double pixelSize, bool bold = false);

QPainter& Smooth(QPainter& p);
QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor); // >1 lighter, <1 darker

// Deterministic noise.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed * 2654435761u + 1442695040888963407ull) {}
    uint32_t Next();
    double Unit(); // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t state_;
};

// Smooth value noise in [0, 1] on a lattice of `cell` pixels.
double ValueNoise(double x, double y, double cell, uint32_t seed);

// Text centred in a rectangle with a soft dark outline.
void OutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                  const QColor& fill, const QColor& outline, double outlineWidth);

// Suit symbols, drawn in a square of side `size` centred on `c`.
enum class Suit { Spade, Heart, Club, Diamond };
QPainterPath SuitPath(Suit s, QPointF c, double size);

// Drawers, one per family of pictures.
void DrawTable(const Output& out);      // 40, 41, 42, cloths, player-count pictures
void DrawBacks(const Output& out);      // 301..324, 190
void DrawControls(const Output& out);   // buttons, bubbles, lamps, marks, frames
void DrawTivrak(const Output& out);     // 401..494
void DrawLogos(const Output& out);      // 601..606
void DrawPortraits(const Output& out);  // Joueurs/*/photo.jpg

} // namespace art
