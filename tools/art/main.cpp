// belvorix_art RESOURCES_DIR GAME_DIR
// Draws every picture of the game except the card faces: the resource
// pictures (RESOURCES_DIR/<id>.png) and the data pictures of the game folder
// (table cloths, player-count pictures, photographs).
#include "art.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: belvorix_art RESOURCES_DIR GAME_DIR\n");
        return 2;
    }
    art::Output out{QDir(argv[1]).absolutePath(), QDir(argv[2]).absolutePath()};
    QDir().mkpath(out.resources);
    QDir().mkpath(out.game);
    art::LoadFonts();
    art::DrawTable(out);
    art::DrawBacks(out);
    art::DrawControls(out);
    art::DrawTivrak(out);
    art::DrawLogos(out);
    art::DrawPortraits(out);
    return 0;
}
