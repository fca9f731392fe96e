// The pictures built into the program and the files laid out in the game
// folder: every resource at its size, masks that fit their sprites, the
// cloths, player-count pictures, photographs, sounds and voices.
#include "belvorix_resources.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtTest>

#include <cstring>

namespace {

// Every path read from disk below is built on this folder: the player-count files, the cloths, the
// sounds and the character folders.
const QString kGame = QStringLiteral(BELVORIX_GAME_DIR);

// An inclusive run of resource ids, first to last, each of which must load at exactly width by
// height.
struct Range {
    int first, last, width, height;
};

// The resource table: ids and sizes.
const Range kPictures[] = {
    {3, 5, 64, 120},     // player-count pictures
    {10, 11, 17, 12},    // turn lamp, seat lamp
    {12, 13, 19, 19},    // taker and partner marks
    {20, 31, 80, 50},    // bid bubbles and their two masks
    {40, 40, 850, 600},  // table picture
    {41, 41, 10, 10},    // black
    {42, 42, 8, 12},     // assistant's box
    {101, 178, 64, 120}, // card faces
    {190, 190, 150, 78}, // card-back dialog logo
    {200, 214, 80, 30},  // bid buttons
    {215, 217, 70, 30},  // OK
    {251, 258, 100, 30}, // end-of-deal buttons
    {401, 408, 40, 50},  {411, 418, 40, 50}, {421, 424, 40, 50}, {431, 434, 40, 50},
    {441, 448, 40, 50},  {451, 458, 40, 50}, {461, 464, 40, 50}, {471, 474, 40, 50},
    {481, 484, 40, 50},  {491, 494, 40, 50},
    {500, 502, 85, 108}, // photograph frames
    {601, 601, 170, 240}, {602, 602, 170, 120}, {603, 603, 174, 55},
    {604, 604, 170, 240}, {605, 605, 170, 120}, {606, 606, 174, 55},
};

// Sprite and mask pairs: sprites first..last, masks from maskFirst on.
struct Pairs {
    // Mask ids follow sprite ids one for one: mask = maskFirst + (id - first). So {481, 482, 483}
    // pairs 481 with 483 and 482 with 484.
    int first, last, maskFirst;
};

// Each entry pairs a run of sprites with the run of masks after it. {601, 603, 604} checks 601
// with 604, 602 with 605 and 603 with 606, and the table above gives each pair the same size.
const Pairs kSprites[] = {
    {401, 408, 411}, {421, 424, 431}, {441, 448, 451}, {461, 464, 471},
    {481, 482, 483}, {491, 492, 493}, {601, 603, 604},
};

// Converting to RGB32 gives sprites and masks one pixel format, so pixel() values can be compared
// whatever depth the resource is stored at. The masks themselves are checked to have depth 1.
QImage Picture(int id) { return belvorix::ResourcePicture(id).convertToFormat(QImage::Format_RGB32); }

// Only the colour bytes are compared and the alpha byte is ignored, so a pixel of any alpha counts
// as black or white by its colour alone.
bool IsBlack(QRgb c) { return (c & 0xffffff) == 0; }
bool IsWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }

// A mask is drawn with AND, then its sprite with OR: the table must stay
// where the mask is white (the sprite is black there), and the figure must
// cover the mask's black exactly (no black hole in the figure).
QString MaskMismatch(const QImage& sprite, const QImage& mask)
{
    // Comparing sizes first matters because the loops below index the sprite with the mask's
    // coordinates.
    if (sprite.size() != mask.size())
        return "sizes differ";
    int black = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            const QRgb s = sprite.pixel(x, y);
            // A mask must be strictly two-colour. A grey pixel would blend the table and the
            // sprite, so it fails at once.
            if (!IsBlack(m) && !IsWhite(m))
                return QString("mask pixel (%1, %2) is neither black nor white").arg(x).arg(y);
            if (IsWhite(m) && !IsBlack(s))
                return QString("sprite pixel (%1, %2) would colour the table").arg(x).arg(y);
            if (IsBlack(m) && IsBlack(s))
                return QString("sprite pixel (%1, %2) is black inside the mask").arg(x).arg(y);
            // This counts the mask's black pixels, which is the area the figure will cover.
            black += IsBlack(m);
        }
    }
    // Integer arithmetic: at least a tenth of the pixels must be black. For a 40 x 50 mask that is
    // 200 pixels; for an 80 x 50 bubble mask it is 400.
    if (black < mask.width() * mask.height() / 10)
        return "the figure is almost empty";
    // An empty string means the pair fits. Callers test it with isEmpty().
    return {};
}

// Both rectangle bounds are inclusive through bottom() and right(). QRect(0, 0, 85, 3) averages x
// 0..84 and y 0..2, which is 255 pixels. The sums use 64 bits so that large areas cannot overflow.
QRgb Average(const QImage& img, const QRect& r)
{
    qint64 red = 0, green = 0, blue = 0, n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            red += qRed(c), green += qGreen(c), blue += qBlue(c), ++n;
        }
    return qRgb(int(red / n), int(green / n), int(blue / n));
}

// Every row is hashed as width * 4 bytes of ARGB32, so two images give the same digest only when
// their pixels match. The tests put digests in a QSet to count distinct pictures.
QByteArray Digest(const QImage& img)
{
    const QImage c = img.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < c.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(c.constScanLine(y)), c.width() * 4));
    return h.result();
}

// This reads a little-endian value. The top byte is widened to quint32 before it is shifted by 24,
// so the shift never lands in the sign bit of an int. The caller must make sure that at + 4 bytes
// exist.
quint32 Le32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
}
// This is the 16-bit little-endian read. It needs at + 2 bytes.
quint16 Le16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint16(p[0] | (p[1] << 8));
}

// Empty when the file is a PCM wave that a player can open, else the fault.
QString WaveFault(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        return "missing";
    if (!f.open(QIODevice::ReadOnly))
        return "unreadable";
    const QByteArray b = f.readAll();
    // 44 bytes is the smallest canonical wave file: a 12-byte RIFF header, a 24-byte fmt chunk and
    // an 8-byte data chunk header.
    if (b.size() < 44 || std::memcmp(b.constData(), "RIFF", 4) != 0 ||
        std::memcmp(b.constData() + 8, "WAVE", 4) != 0)
        return "not a RIFF WAVE file";
    // The RIFF size field counts everything after its first 8 bytes, so a 1044-byte file must
    // declare 1036.
    if (Le32(b, 4) != quint32(b.size() - 8))
        return "RIFF size does not match the file";
    bool format = false;
    quint32 dataBytes = 0;
    quint16 blockAlign = 0;
    quint32 rate = 0;
    // The chunks are walked from just past "WAVE". Each step needs 8 bytes for the id and the size
    // before it can read them.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = Le32(b, at + 4);
        // The chunk's extent is checked before any of its fields are read. The qsizetype cast
        // keeps at + 8 + size from wrapping in 32 bits.
        if (at + 8 + qsizetype(size) > b.size())
            return "chunk " + QString::fromLatin1(id) + " runs past the end";
        if (id == "fmt ") {
            if (size < 16)
                return "short fmt chunk";
            // These are the fmt field offsets: format tag at +8, channels at +10, rate at +12,
            // block align at +20 and bits per sample at +22. The byte rate at +16 is not read.
            const quint16 tag = Le16(b, at + 8), channels = Le16(b, at + 10);
            rate = Le32(b, at + 12);
            blockAlign = Le16(b, at + 20);
            const quint16 bits = Le16(b, at + 22);
            if (tag != 1)
                return "not PCM";
            // Only mono or stereo is accepted, at 8 or 16 bits and 8000 to 48000 Hz. The block
            // align must also agree with the other fields: stereo 16-bit needs 2 * 16 / 8 = 4.
            if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 8000 ||
                rate > 48000 || blockAlign != channels * bits / 8)
                return "unusual format";
            format = true;
        } else if (id == "data") {
            // When there is more than one data chunk, the last one's size is the one kept.
            dataBytes = size;
        }
        // Chunk bodies are padded to an even length. A 7-byte chunk therefore advances the walk by
        // 8 + 7 + 1 = 16.
        at += 8 + size + (size & 1);
    }
    if (!format)
        return "no fmt chunk";
    // The fmt check above comes first, and it guarantees that blockAlign is at least 1, so the
    // modulo here never divides by zero.
    if (dataBytes == 0 || dataBytes % blockAlign != 0)
        return "no sound data";
    // Frames are compared with a fiftieth of a second. At 22050 Hz that needs at least 441 frames.
    if (dataBytes / blockAlign < rate / 50)
        return "shorter than 20 ms";
    return {};
}

// Each name is joined to sons/ exactly as written, case included.
const char* const kSounds[] = {
    "debut.wav",    "carte.wav",        "petit.wav",        "coupe.wav",   "RAMASSE.WAV",
    "move.wav",     "erreur.wav",       "TivrakActive.wav", "TivrakPousse.wav",
    "tambour.wav",  "1.wav",            "2.wav",            "3.wav",       "-1.wav",
    "-2.wav",       "-3.wav",           "RoiPique.wav",     "RoiCoeur.wav", "RoiTrefle.wav",
    "RoiCarreau.wav",
};

// Every folder under Joueurs must hold each of these voices.
const char* const kVoices[] = {
    "Passe.wav",       "Prise.wav", "Garde.wav",         "GardeSans.wav",
    "GardeContre.wav", "Schelem.wav", "PetitAuBout.wav", "Poignee.wav",
    "DoublePoignee.wav", "TriplePoignee.wav", "Bonjour.wav",
};

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // This walks every range of the table id by id and reports the first id that is missing or has
    // the wrong size.
    void everyPictureExistsAtItsSize()
    {
        for (const Range& r : kPictures) {
            for (int id = r.first; id <= r.last; ++id) {
                const QImage img = belvorix::ResourcePicture(id);
                QVERIFY2(!img.isNull(), qPrintable(QString("resource %1 missing").arg(id)));
                QVERIFY2(img.size() == QSize(r.width, r.height),
                         qPrintable(QString("resource %1 is %2 x %3").arg(id).arg(img.width()).arg(img.height())));
            }
        }
        // Backs and their pile slices, for the six designs.
        for (int k = 0; k < 6; ++k) {
            // Each of the six designs owns four consecutive ids from 301 + 4k: a full back, a 64 x
            // 40 slice, and two 33 x 120 slices. Design 2 is ids 309 to 312.
            const QSize sizes[] = {{64, 120}, {64, 40}, {33, 120}, {33, 120}};
            for (int i = 0; i < 4; ++i) {
                const int id = 301 + 4 * k + i;
                QCOMPARE(belvorix::ResourcePicture(id).size(), sizes[i]);
            }
        }
    }

    void spritesAgreeWithTheirMasks()
    {
        for (const Pairs& p : kSprites) {
            for (int id = p.first; id <= p.last; ++id) {
                // The mask id follows from the rule in kSprites.
                const int mask = p.maskFirst + id - p.first;
                const QString fault = MaskMismatch(Picture(id), Picture(mask));
                QVERIFY2(fault.isEmpty(), qPrintable(QString("%1 with mask %2: %3").arg(id).arg(mask).arg(fault)));
                // Depth is checked on the raw resource, because Picture() has already converted to
                // 32 bits.
                QCOMPARE(belvorix::ResourcePicture(mask).depth(), 1);
            }
        }
        // Bubble of bid b in direction d is 20 + 2b + d, its mask 30 + d.
        for (int b = 0; b < 5; ++b) {
            for (int d = 0; d < 2; ++d) {
                // Ten bubbles share two masks. Bid 3 in direction 1 is bubble 27, and it is
                // checked against mask 31.
                const QString fault = MaskMismatch(Picture(20 + 2 * b + d), Picture(30 + d));
                QVERIFY2(fault.isEmpty(), qPrintable(QString("bubble %1: %2").arg(20 + 2 * b + d).arg(fault)));
            }
        }
        QCOMPARE(belvorix::ResourcePicture(30).depth(), 1);
        QCOMPARE(belvorix::ResourcePicture(31).depth(), 1);
    }

    void bubblesPointTheirOwnWay()
    {
        // Direction 0 has its tail at the bottom right, direction 1 at the bottom left.
        const QImage right = Picture(30), left = Picture(31);
        // This counts black pixels in the bottom six rows (y 44..49) of an 80 x 50 mask, inside
        // columns x0..x1-1. The two halves are 0..39 and 40..79.
        auto blackIn = [](const QImage& m, int x0, int x1) {
            int n = 0;
            for (int y = 44; y < 50; ++y)
                for (int x = x0; x < x1; ++x)
                    n += IsBlack(m.pixel(x, y));
            return n;
        };
        QVERIFY(blackIn(right, 40, 80) > 0 && blackIn(right, 0, 40) == 0);
        QVERIFY(blackIn(left, 0, 40) > 0 && blackIn(left, 40, 80) == 0);
    }

    void framesLetThePhotographThroughTheirInside()
    {
        // 500 yellow, 501 red, 502 green; black inside, coloured border.
        for (int id = 500; id <= 502; ++id) {
            const QImage f = Picture(id);
            // The rectangle x 8..76, y 8..99 of each 85 x 108 frame must be black everywhere.
            for (int y = 8; y < 100; ++y)
                for (int x = 8; x < 77; ++x)
                    QVERIFY2(IsBlack(f.pixel(x, y)), qPrintable(QString("frame %1 at (%2, %3)").arg(id).arg(x).arg(y)));
            // Rows 2 and 105 lie in the border, so they must be coloured across the whole width.
            for (int x = 0; x < 85; ++x)
                QVERIFY(!IsBlack(f.pixel(x, 2)) && !IsBlack(f.pixel(x, 105)));
            // The colour is judged on the average of the top three rows.
            const QRgb c = Average(f, QRect(0, 0, 85, 3));
            if (id == 500)
                QVERIFY(qRed(c) > 150 && qGreen(c) > 120 && qBlue(c) < 100);
            if (id == 501)
                QVERIFY(qRed(c) > 150 && qGreen(c) < 100);
            if (id == 502)
                QVERIFY(qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40);
        }
    }

    void cardBacksFollowTheirNames()
    {
        // Designs 0, 2, 4 are blue, 1, 3, 5 red; all six differ.
        QSet<QByteArray> seen;
        for (int k = 0; k < 6; ++k) {
            const QImage back = Picture(301 + 4 * k);
            // The colour is averaged over the 48 x 104 inside of the 64 x 120 back, leaving an
            // 8-pixel margin out.
            const QRgb c = Average(back, QRect(8, 8, 48, 104));
            if (k % 2 == 0)
                QVERIFY2(qBlue(c) > qRed(c) + 40, qPrintable(QString("back %1 is not blue").arg(k)));
            else
                QVERIFY2(qRed(c) > qBlue(c) + 40, qPrintable(QString("back %1 is not red").arg(k)));
            // The digests prove that the six designs are six different pictures, beyond matching
            // their colours.
            seen.insert(Digest(back));
        }
        QCOMPARE(seen.size(), 6);
    }

    void eachCardHasItsOwnFace()
    {
        QSet<QByteArray> seen;
        for (int id = 101; id <= 178; ++id)
            seen.insert(Digest(belvorix::ResourcePicture(id)));
        // 78 distinct digests for ids 101..178 mean that no two card faces are the same picture.
        QCOMPARE(seen.size(), 78);
    }

    void buttonsShowTheirStates()
    {
        // Up, pressed and disabled pictures of one button differ.
        for (int i = 0; i < 5; ++i) {
            // The bid buttons come in threes: button 2 is ids 206 (up), 207 (pressed) and 208
            // (disabled).
            const QByteArray up = Digest(Picture(200 + 3 * i)), pressed = Digest(Picture(201 + 3 * i)),
                             disabled = Digest(Picture(202 + 3 * i));
            QVERIFY(up != pressed && up != disabled && pressed != disabled);
        }
        // The end-of-deal buttons come in pairs. For i = 3 that is 257 against 258.
        for (int i = 0; i < 4; ++i)
            QVERIFY(Digest(Picture(251 + 2 * i)) != Digest(Picture(252 + 2 * i)));
    }

    void playerCountPicturesLetTheTableShowAround()
    {
        // Black pixels take the table's colour: the corners are black, the middle is not.
        for (int n = 3; n <= 5; ++n) {
            const QImage builtIn = Picture(n);
            // For n = 4 this reads Ambiance/4j.bmp. format() checks the file's contents, not just
            // its name.
            QImageReader reader(kGame + QString("/Ambiance/%1j.bmp").arg(n));
            QCOMPARE(reader.format(), QByteArray("bmp"));
            const QImage file = reader.read().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(file.size(), QSize(64, 120));
            // The same corner and centre rule holds for the built-in picture and for the file
            // alike.
            for (const QImage& img : {builtIn, file}) {
                QVERIFY(IsBlack(img.pixel(0, 0)) && IsBlack(img.pixel(63, 119)));
                QVERIFY(!IsBlack(img.pixel(32, 60)));
            }
        }
    }

    void tableClothsForEachCount()
    {
        for (int n = 3; n <= 5; ++n) {
            const QDir dir(kGame + QString("/Ambiance/Tapis%1").arg(n));
            // Only plain .jpg files are listed, sorted by name.
            const QStringList cloths = dir.entryList({"*.jpg"}, QDir::Files, QDir::Name);
            // Each count must have its green cloth, for example Tapis4/Tapis_4_vert.jpg, plus at
            // least one other.
            QVERIFY2(cloths.contains(QString("Tapis_%1_vert.jpg").arg(n)), qPrintable(dir.path()));
            QVERIFY(cloths.size() >= 2);
            for (const QString& name : cloths) {
                QImageReader reader(dir.filePath(name));
                QCOMPARE(reader.format(), QByteArray("jpeg"));
                // reader.size() comes from the header, so every cloth is checked without being
                // decoded.
                QCOMPARE(reader.size(), QSize(850, 600));
            }
        }
    }

    void soundsAreWaves()
    {
        for (const char* name : kSounds) {
            // The fault text from WaveFault is put into the message so a failure names both the
            // file and what is wrong with it.
            const QString fault = WaveFault(kGame + "/sons/" + name);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("sons/%1: %2").arg(name, fault)));
        }
    }

    void charactersHavePhotographAndVoices()
    {
        const QDir joueurs(kGame + "/Joueurs");
        // Only subfolders are listed, without . and .., sorted by name.
        const QStringList characters = joueurs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (int i = 1; i <= 5; ++i)
            QVERIFY(characters.contains(QString("Personnage%1").arg(i, 2, 10, QChar('0'))));
        // At least one more character is required beyond the five numbered ones.
        QVERIFY(characters.size() >= 6);
        QSet<QByteArray> faces;
        for (const QString& c : characters) {
            QImageReader photo(joueurs.filePath(c + "/photo.jpg"));
            QCOMPARE(photo.format(), QByteArray("jpeg"));
            QCOMPARE(photo.size(), QSize(85, 108));
            faces.insert(Digest(photo.read()));
            for (const char* name : kVoices) {
                const QString fault = WaveFault(joueurs.filePath(c + "/" + name));
                QVERIFY2(fault.isEmpty(), qPrintable(QString("%1/%2: %3").arg(c, name, fault)));
            }
        }
        // Each character's photograph must differ from every other, so the number of distinct
        // digests equals the number of folders.
        QCOMPARE(faces.size(), characters.size());
    }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
