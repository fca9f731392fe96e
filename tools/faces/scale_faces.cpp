// belvorix_faces CACHE_DIR RESOURCES_DIR
// Scales the 78 faces of the public-domain tarot deck (Debian's texlive-games,
// JeuxCartes) to the card size of the table and names them by card code:
// <100 + code>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int kCardW = 64, kCardH = 120;

// Our card codes: 1..14 spades, 15..28 hearts, 29..42 clubs, 43..56 diamonds
// (ace, 2..10, jack, knight, queen, king), 57 the Excuse, 58..78 trumps 1..21.
// The deck names suits P, C, T, K and ranks A, 2..10, V, C, D, R.
QString FaceFile(int code)
{
    if (code <= 56) {
        const char* suits[] = {"P", "C", "T", "K"};
        const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "C", "D", "R"};
        return QString("CaJ-TaroTv1-%1%2.png").arg(ranks[(code - 1) % 14]).arg(suits[(code - 1) / 14]);
    }
    if (code == 57)
        return "CaJ-TaroTv1-Exc.png";
    return QString("CaJ-TaroTv1-%1AT.png").arg(code - 57);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: belvorix_faces CACHE_DIR RESOURCES_DIR\n");
        return 2;
    }
    const QDir cache(argv[1]);
    const QString out = QDir(argv[2]).absolutePath();
    QDir().mkpath(out);
    int missing = 0;
    for (int code = 1; code <= 78; ++code) {
        const QString name = FaceFile(code);
        QImage face(cache.filePath(name));
        if (face.isNull()) {
            std::fprintf(stderr, "belvorix_faces: %s missing or unreadable in %s (run scripts/fetch-card-faces.sh)\n",
                         qPrintable(name), qPrintable(cache.absolutePath()));
            ++missing;
            continue;
        }
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   .scaled(kCardW, kCardH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_ARGB32);
        const QString target = QString("%1/%2.png").arg(out).arg(100 + code);
        if (!face.save(target)) {
            std::fprintf(stderr, "belvorix_faces: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return missing == 0 ? 0 : 1;
}
