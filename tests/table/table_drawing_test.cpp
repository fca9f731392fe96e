// The table's drawing base: design points, full screen, the masked paste,
// the piles, the clearing routines, the menus by phase and the score sheet.
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QtTest>

#include "table/pictures.h"
#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// A table picture where every pixel tells its own coordinates.
QImage TapisDegrade(int w, int h)
{
    // Red is x mod 256, green is y mod 256, and blue packs the 256-pixel block indices as
    // (x/256)*16 + y/256, so each pixel of the sizes used here gets its own colour. For example,
    // (684, 220) gives red 172, green 220 and blue 32.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return image;
}

// Records the position of each direct child of the play area, keyed by widget, so that two
// snapshots can be compared control by control across a resize.
std::map<QWidget*, QPoint> Positions(frmT& w)
{
    std::map<QWidget*, QPoint> p;
    for (QWidget* c : w.zone->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) p[c] = c->pos();
    return p;
}

} // namespace

// Every private slot runs as a separate QtTest case. Each slot that needs a table builds its own
// TableDeTest, so no table state carries from one case to the next.
class TableDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void playAreaHasTheNormalWindowSize();
    void transfoGivesTheWorkedNumbers();
    void tablePictureUnderADesignPointIsThatPoint();
    void fullScreenMovesEveryControlAndBack();
    void fullScreenIgnoresStatesThatChangeNothing();
    void maskedPasteAndsTheMaskThenOrsThePicture();
    void colleImageShowsTheTableThroughBlackPixels();
    void pilesFollowTheCountAndKeepVisibility();
    void clearingEdgeCases();
    void marksRestoreThePlainPhotograph();
    void menusHelpAndTooltipByPhase();
    void optionMenusCheckOneItemAndSave();
    void scoreSheetColumns();
    void aDisabledCardKeepsItsColours();
    void escapeMinimisesAndSilencesTheTable();
};

void TableDrawingTest::playAreaHasTheNormalWindowSize()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    QCOMPARE(w.g.ilargeurtable, 794);
    QCOMPARE(w.g.ihauteurtable, 540);
    QCOMPARE(w.g.ilargeurcarte, 64);
    QCOMPARE(w.g.ihauteurcarte, 120);
    // The centre is half the table size: 794/2 = 397 and 540/2 = 270. With no offset, the right
    // and bottom edges equal the width and height.
    QCOMPARE(w.g.ixcentre, 397);
    QCOMPARE(w.g.iycentre, 270);
    QCOMPARE(w.g.ixdroite, 794);
    QCOMPARE(w.g.iybas, 540);
    // The cloth is 56 pixels wider and 60 taller than the table it is drawn under.
    QCOMPARE(w.Tapis.size(), QSize(850, 600));
    // The assistant rests in the bottom right corner.
    QCOMPARE(w.Fond->geometry(), QRect(754, 490, 40, 50));
    QVERIFY(w.Fond->isVisibleTo(w.zone));
    // The title ends with a space after the name.
    QCOMPARE(w.windowTitle(), QStringLiteral("Belvorix "));
}

void TableDrawingTest::transfoGivesTheWorkedNumbers()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    struct Cas {
        i16 x, y, ax, ay;
    };
    // Each case is a design point and where Transfo puts it on the default 850 by 600 cloth. All
    // three move by the same (-24, -40), so on this cloth the mapping is a plain shift.
    const Cas cas[] = {{0, 0, -24, -40}, {684, 220, 660, 180}, {41, 485, 17, 445}};
    for (const Cas& c : cas) {
        i16 x = c.x, y = c.y;
        w.Transfo(x, y);
        QCOMPARE(x, c.ax);
        QCOMPARE(y, c.ay);
    }
    // A cloth of another size moves the points with its centre.
    w.Tapis = QImage(800, 560, QImage::Format_RGB32);
    i16 x = 0, y = 0;
    w.Transfo(x, y);
    // Shrinking the cloth by 50 across and 40 down changes the shift by half of each: -24 + 25 = 1
    // and -40 + 20 = -20.
    QCOMPARE(x, 1);
    QCOMPARE(y, -20);
}

void TableDrawingTest::tablePictureUnderADesignPointIsThatPoint()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    // Two cloth sizes, one larger than the default, check that the pixel match holds whatever the
    // cloth size.
    for (const QSize taille : {QSize(850, 600), QSize(900, 640)}) {
        w.Tapis = TapisDegrade(taille.width(), taille.height());
        w.AfficheTapis();
        for (const QPoint p : {QPoint(100, 100), QPoint(500, 300), QPoint(700, 500)}) {
            i16 x = static_cast<i16>(p.x()), y = static_cast<i16>(p.y());
            w.Transfo(x, y);
            // Both the drawing buffer and the picture must hold the cloth pixel of the design
            // point at the place Transfo gives. This means AfficheTapis lines the cloth up exactly
            // as Transfo maps points.
            QCOMPARE(w.zone->Dessin().pixel(x, y), w.Tapis.pixel(p));
            QCOMPARE(w.zone->Picture().pixel(x, y), w.Tapis.pixel(p));
        }
    }
}

void TableDrawingTest::fullScreenMovesEveryControlAndBack()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    w.Tapis = TapisDegrade(850, 600);
    w.AfficheTapis();
    const auto avant = Positions(w);
    // Having more than 200 children makes sure the loop below compares a full table of controls,
    // not a near-empty one.
    QVERIFY(avant.size() > 200);

    // The maximised window's play area above the status bar.
    w.zone->setFixedSize(1024, 680);
    // A 1024 by 680 area centres the 794 by 540 table. Left is (1024-794)/2 = 115 and top is
    // (680-540)/2 = 70, so right is 909, bottom is 610, and the centre is (512, 340). The table
    // size itself is unchanged.
    w.Form_Resize(Qt::WindowMaximized);
    QVERIFY(w.mnuPleinEcran->isChecked());
    QCOMPARE(w.g.ixgauche, 115);
    QCOMPARE(w.g.ixdroite, 909);
    QCOMPARE(w.g.iyhaut, 70);
    QCOMPARE(w.g.iybas, 610);
    QCOMPARE(w.g.ixcentre, 512);
    QCOMPARE(w.g.iycentre, 340);
    QCOMPARE(w.g.ilargeurtable, 794);
    QCOMPARE(w.g.ihauteurtable, 540);
    const auto pendant = Positions(w);
    for (const auto& [c, p] : avant) {
        if (c == w.Fond) continue;  // the table laid again puts the assistant back in its corner
        // Every other control moves by exactly the new top-left offset of the table.
        QCOMPARE(pendant.at(c), p + QPoint(115, 70));
    }
    // The assistant keeps its 40 by 50 size and sits at the new bottom right corner, (869, 560).
    QCOMPARE(w.Fond->pos(), QPoint(909 - 40, 610 - 50));
    // The design points follow, and so does the picture under them.
    i16 x = 684, y = 220;
    w.Transfo(x, y);
    // The worked point (684, 220) becomes (660, 180) plus the offset (115, 70).
    QCOMPARE(QPoint(x, y), QPoint(660 + 115, 180 + 70));
    QCOMPARE(w.zone->Dessin().pixel(x, y), w.Tapis.pixel(684, 220));
    // Outside the play area the window is black.
    QCOMPARE(w.zone->Dessin().pixel(5, 5) & 0xFFFFFFu, 0u);

    w.zone->setFixedSize(794, 540);
    // Returning to the normal state must undo the offset exactly, so every child, the assistant
    // included, is back where it started.
    w.Form_Resize(Qt::WindowNoState);
    QVERIFY(!w.mnuPleinEcran->isChecked());
    QCOMPARE(w.g.ixgauche, 0);
    QCOMPARE(w.g.iyhaut, 0);
    QCOMPARE(w.g.ixcentre, 397);
    QCOMPARE(w.g.iycentre, 270);
    QCOMPARE(Positions(w), avant);
}

void TableDrawingTest::fullScreenIgnoresStatesThatChangeNothing()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    const auto avant = Positions(w);
    // Restored from minimised while not in full screen; minimised.
    w.Form_Resize(Qt::WindowNoState);
    w.Form_Resize(Qt::WindowMinimized);
    QCOMPARE(Positions(w), avant);
    QCOMPARE(w.g.ixgauche, 0);

    w.zone->setFixedSize(1024, 680);
    w.Form_Resize(Qt::WindowMaximized);
    const auto plein = Positions(w);
    // Maximised again while in full screen, or minimised from it.
    w.Form_Resize(Qt::WindowMaximized);
    // A maximised state seen again, and the minimised-plus-maximised flags, both keep the
    // full-screen layout instead of shifting it again.
    w.Form_Resize(Qt::WindowMinimized | Qt::WindowMaximized);
    QCOMPARE(Positions(w), plein);
    QCOMPARE(w.g.ixgauche, 115);
}

void TableDrawingTest::maskedPasteAndsTheMaskThenOrsThePicture()
{
    // No table is needed here: DessineMasque is called directly on small images.
    QImage dest(4, 1, QImage::Format_RGB32);
    dest.fill(qRgb(0x20, 0x80, 0x40));
    QImage masque(4, 1, QImage::Format_RGB32);
    QImage image(4, 1, QImage::Format_RGB32);
    // White mask and black picture: the table stays. Black mask: the picture.
    masque.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(0, 0, qRgb(0, 0, 0));
    masque.setPixel(1, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(200, 10, 30));
    masque.setPixel(2, 0, qRgb(0, 0, 0));
    image.setPixel(2, 0, qRgb(0, 0, 0));
    masque.setPixel(3, 0, qRgb(255, 255, 255));
    image.setPixel(3, 0, qRgb(0x01, 0x02, 0x04));
    DessineMasque(dest, QPoint(0, 0), masque, image);
    // Each pixel becomes destination AND mask, then OR picture. In pixel 0 the white mask keeps
    // 0x208040, and the black picture adds nothing.
    QCOMPARE(dest.pixel(0, 0) & 0xFFFFFFu, 0x208040u);
    // In pixel 1 the black mask clears the table to 0, so the OR leaves the picture's own
    // 0xC80A1E, which is (200, 10, 30).
    QCOMPARE(dest.pixel(1, 0) & 0xFFFFFFu, 0xC80A1Eu);
    QCOMPARE(dest.pixel(2, 0) & 0xFFFFFFu, 0x000000u);
    // In pixel 3 the white mask keeps 0x208040, and the OR with 0x010204 gives 0x218244. A
    // non-black picture over a white mask mixes bits rather than replacing them.
    QCOMPARE(dest.pixel(3, 0) & 0xFFFFFFu, 0x218244u);

    // Scaled to twice its size, each source pixel covers two by two.
    QImage grand(8, 2, QImage::Format_RGB32);
    grand.fill(qRgb(0x20, 0x80, 0x40));
    // The rectangle form stretches the 4 by 1 source onto 8 by 2, so source pixel i covers
    // destination columns 2i and 2i+1 on both rows.
    DessineMasque(grand, QRect(0, 0, 8, 2), masque, image, image.rect());
    // (2,1) and (3,0) come from source pixel 1, (0,1) from pixel 0, and (5,1) from pixel 2, which
    // has a black mask and a black picture.
    QCOMPARE(grand.pixel(2, 1) & 0xFFFFFFu, 0xC80A1Eu);
    QCOMPARE(grand.pixel(3, 0) & 0xFFFFFFu, 0xC80A1Eu);
    QCOMPARE(grand.pixel(0, 1) & 0xFFFFFFu, 0x208040u);
    QCOMPARE(grand.pixel(5, 1) & 0xFFFFFFu, 0x000000u);
}

void TableDrawingTest::colleImageShowsTheTableThroughBlackPixels()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    w.Tapis = TapisDegrade(850, 600);
    w.AfficheTapis();

    QImage sansNoir(10, 8, QImage::Format_RGB32);
    sansNoir.fill(qRgb(250, 1, 1));
    QImage copie = sansNoir;
    w.Colle_Image(copie, 100, 50);
    // An image with no black pixel comes back unchanged.
    QCOMPARE(copie, sansNoir);

    QImage noir(10, 8, QImage::Format_RGB32);
    noir.fill(Qt::black);
    w.Colle_Image(noir, 100, 50);
    // An all-black image takes the table drawing of the 10 by 8 rectangle at (100, 50).
    QCOMPARE(noir, w.zone->Dessin().copy(100, 50, 10, 8));

    // Only the black pixels change; near the edge, points outside stay.
    QImage melange(10, 8, QImage::Format_RGB32);
    melange.fill(Qt::black);
    melange.setPixel(3, 3, qRgb(9, 9, 9));
    // At (790, 536) only a 4 by 4 corner lies on the 794 by 540 drawing. Pixel (9, 7) would fall
    // at (799, 543), so it stays black.
    w.Colle_Image(melange, 790, 536);
    QCOMPARE(melange.pixel(3, 3), qRgb(9, 9, 9));
    QCOMPARE(melange.pixel(0, 0), w.zone->Dessin().pixel(790, 536));
    QCOMPARE(melange.pixel(9, 7) & 0xFFFFFFu, 0u);
}

void TableDrawingTest::pilesFollowTheCountAndKeepVisibility()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    // The piles are parked far off so the test can see which ones AffichePiles moves. Pile 2 is
    // shown first to check that visibility is left alone.
    for (int s = 1; s <= 5; ++s) w.PLIJ(s)->move(-500, -500);
    w.PLIJ(2)->show();
    FixeGeometrie(w.g, 3);
    // With three players only piles 1 to 3 are placed, so piles 4 and 5 stay at (-500, -500).
    w.AffichePiles();
    // The expected places are design points passed through Transfo, so they follow the cloth
    // offset.
    auto place = [&](i16 x, i16 y) {
        w.Transfo(x, y);
        return QPoint(x, y);
    };
    QCOMPARE(w.PLIJ(1)->pos(), place(684, 68));
    QCOMPARE(w.PLIJ(2)->pos(), place(136, 68));
    QCOMPARE(w.PLIJ(3)->pos(), place(58, 528));
    QCOMPARE(w.PLIJ(4)->pos(), QPoint(-500, -500));
    QCOMPARE(w.PLIJ(5)->pos(), QPoint(-500, -500));
    QCOMPARE(w.PLIJ(3)->size(), TailleRessource(302));
    QCOMPARE(w.PLIJ(1)->size(), TailleRessource(304));
    // AffichePiles moves and sizes the piles but leaves shown ones shown and hidden ones hidden.
    QVERIFY(w.PLIJ(2)->isVisibleTo(w.zone));
    QVERIFY(!w.PLIJ(1)->isVisibleTo(w.zone));

    // A new back rebuilds the piles of the count from its own slices.
    w.g.idos = 2;
    FixeGeometrie(w.g, 5);
    w.AffichePiles();
    QCOMPARE(w.PLIJ(5)->pos(), place(699, 74));
    QCOMPARE(w.PLIJ(1)->Picture(), Ressource(304 + 8));
    QCOMPARE(w.PLIJ(5)->Picture(), Ressource(303 + 8));
    QCOMPARE(w.PLIJ(3)->Picture(), Ressource(302 + 8));
}

void TableDrawingTest::clearingEdgeCases()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    // Shows every seat control and mark so that each clearing routine's effect can be seen.
    auto montreTout = [&] {
        for (int s = 1; s <= 5; ++s) {
            if (w.imgPHOTO(s)) w.imgPHOTO(s)->show();
            w.NOM_JOUEUR(s)->show();
            w.PLIJ(s)->show();
            w.ImgAnnonce(s)->show();
            w.LblScore(s)->show();
            w.ImgVoyantE(s)->show();
        }
        w.ImgVoyant->show();
        w.ImgPreneur->show();
        w.ImgAppele->show();
    };

    // A taker's mark on the user's seat: no photograph to restore.
    montreTout();
    const QImage photo2 = w.imgPHOTO(2)->Picture();
    w.g.imarquepreneur = 3;
    // Clearing hides the mark and resets imarquepreneur to 0. The photograph of seat 2 must stay
    // as it was and stay shown.
    w.Efface_Preneur();
    QVERIFY(!w.ImgPreneur->isVisibleTo(w.zone));
    QCOMPARE(w.g.imarquepreneur, 0);
    QCOMPARE(w.imgPHOTO(2)->Picture(), photo2);
    QVERIFY(w.imgPHOTO(2)->isVisibleTo(w.zone));

    // No partner's mark: only the mark is hidden.
    w.g.imarqueappele = 0;
    w.Efface_Appele();
    QVERIFY(!w.ImgAppele->isVisibleTo(w.zone));
    QVERIFY(w.NOM_JOUEUR(1)->isVisibleTo(w.zone));

    // Three players: the table's piles of the count only, the seats of all five.
    FixeGeometrie(w.g, 3);
    montreTout();
    // Efface_Table hides only the piles of the count. Piles 4 and 5 and the seat names remain
    // visible.
    w.Efface_Table();
    for (int s = 1; s <= 3; ++s) QVERIFY(!w.PLIJ(s)->isVisibleTo(w.zone));
    QVERIFY(w.PLIJ(4)->isVisibleTo(w.zone));
    QVERIFY(w.PLIJ(5)->isVisibleTo(w.zone));
    QVERIFY(w.NOM_JOUEUR(5)->isVisibleTo(w.zone));
    // Efface_Photo hides the photograph, name, pile, announcement, score and light of all five
    // seats whatever the count, plus the shared light.
    w.Efface_Photo();
    for (int s = 1; s <= 5; ++s) {
        if (w.imgPHOTO(s)) QVERIFY(!w.imgPHOTO(s)->isVisibleTo(w.zone));
        QVERIFY(!w.NOM_JOUEUR(s)->isVisibleTo(w.zone));
        QVERIFY(!w.PLIJ(s)->isVisibleTo(w.zone));
        QVERIFY(!w.ImgAnnonce(s)->isVisibleTo(w.zone));
        QVERIFY(!w.LblScore(s)->isVisibleTo(w.zone));
        QVERIFY(!w.ImgVoyantE(s)->isVisibleTo(w.zone));
    }
    QVERIFY(!w.ImgVoyant->isVisibleTo(w.zone));

    // The kings are hidden by everything, disabled only by their own routine.
    for (int i = 1; i <= 4; ++i) {
        w.ROI(i)->show();
        // Kings 2 and 4 are enabled and 1 and 3 disabled, to show that Efface_Tout keeps each
        // king's state.
        w.ROI(i)->setEnabled(i % 2 == 0);
    }
    w.OK->show();
    w.SCOREOK(2)->show();
    w.TxtS->show();
    // Efface_Tout also hides the OK button, a score button and the score sheet.
    w.Efface_Tout();
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!w.ROI(i)->isVisibleTo(w.zone));
        QCOMPARE(w.ROI(i)->isEnabled(), i % 2 == 0);
    }
    QVERIFY(!w.OK->isVisibleTo(w.zone));
    QVERIFY(!w.SCOREOK(2)->isVisibleTo(w.zone));
    QVERIFY(!w.TxtS->isVisibleTo(w.zone));
    w.Efface_Rois();
    // Efface_Rois disables all four kings, including those that were enabled.
    for (int i = 1; i <= 4; ++i) QVERIFY(!w.ROI(i)->isEnabled());
}

void TableDrawingTest::marksRestoreThePlainPhotograph()
{
    // The folder gets default settings and a character Personnage02 drawn in blue (0, 0, 200),
    // which seat 2 is expected to show after its mark is cleared.
    TableDeTest t([](const QString& d) {
        EcritReglages(d, ReglagesParDefaut(1));
        CreePersonnage(d, "Personnage02", QColor(0, 0, 200));
    });
    frmT& w = t.SansDemarrage();
    QImage cadre(85, 108, QImage::Format_RGB32);
    cadre.fill(Qt::yellow);

    w.imgPHOTO(2)->SetPicture(cadre);
    w.g.imarquepreneur = 2;
    w.Efface_Preneur();
    QCOMPARE(w.g.imarquepreneur, 0);
    // Yellow has no blue, so blue above 180 at (40, 50) shows that the framed picture was replaced
    // by the character's photograph.
    QVERIFY(qBlue(w.imgPHOTO(2)->Picture().pixel(40, 50)) > 180);

    // A character without a readable photograph keeps the framed one.
    w.imgPHOTO(4)->SetPicture(cadre);
    w.g.imarqueappele = 4;
    w.Efface_Appele();
    QCOMPARE(w.g.imarqueappele, 0);
    QCOMPARE(w.imgPHOTO(4)->Picture(), cadre.convertToFormat(QImage::Format_RGB32));
}

void TableDrawingTest::menusHelpAndTooltipByPhase()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    // Each case gives a phase and the expected menu states, help context and assistant tooltip.
    struct Cas {
        i16 phase;
        bool go, score, enregistrer, charger, tactique, tapis;
        int aide;
        const char* bulle;
    };
    const Cas cas[] = {
        {-1, false, false, false, false, false, false, 10,
         "Choisissez le nombre de joueurs 3,4 ou 5 tapez sur F1 pour afficher l'aide"},
        {0, true, false, false, true, true, true, 10, "Tapez sur F2 pour lancer le jeu ou sur F1 pour afficher l'aide"},
        {2, true, true, true, false, false, true, 3920, "Cliquez moi pour un conseil"},
        {6, true, true, true, true, true, true, 3980, "Voici les résultats !"},
        {7, true, true, true, true, true, true, 3980, "Voici les plis !"},
        {10, true, true, true, false, false, true, 3970, "Voici la poignée"},
        {14, true, true, true, false, false, true, 3935, "Cliquez moi pour un conseil"},
    };
    // Some menus share a flag: Stop follows Go, Force deal follows Load, and Animation follows
    // Table cloth. Quit and Full screen are enabled in every phase listed.
    for (const Cas& c : cas) {
        w.g.iphase = c.phase;
        w.ActiveMenu();
        QCOMPARE(w.mnuGo->isEnabled(), c.go);
        QCOMPARE(w.mnuJeuArreter->isEnabled(), c.go);
        QCOMPARE(w.mnuScore->isEnabled(), c.score);
        QCOMPARE(w.mnuEnregistrer->isEnabled(), c.enregistrer);
        QCOMPARE(w.mnuCharger->isEnabled(), c.charger);
        QCOMPARE(w.mnuBuilder->isEnabled(), c.charger);
        QCOMPARE(w.mnuTactique->isEnabled(), c.tactique);
        QCOMPARE(w.mnuTapis->isEnabled(), c.tapis);
        QCOMPARE(w.mnuAnimation->isEnabled(), c.tapis);
        QVERIFY(w.mnuFin->isEnabled());
        QVERIFY(w.mnuPleinEcran->isEnabled());
        QCOMPARE(w.HelpContextID, c.aide);
        QCOMPARE(w.ToolTipFond(), QString::fromUtf8(c.bulle));
    }
    // Phase 15 keeps the tooltip, phase -2 the help context as well.
    w.g.iphase = 15;
    w.ActiveMenu();
    // Phase 15 sets neither value, so both stay as phase 14 left them.
    QCOMPARE(w.HelpContextID, 3935);
    QCOMPARE(w.ToolTipFond(), QStringLiteral("Cliquez moi pour un conseil"));
    w.g.iphase = -2;
    w.ActiveMenu();
    // Phase -2 leaves the help context at 3935 as well.
    QCOMPARE(w.HelpContextID, 3935);

    // The captions and shortcuts of the Game menu.
    QCOMPARE(w.mnuGo->text(), QStringLiteral("&Démarrer"));
    QCOMPARE(w.mnuGo->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w.mnuScore->text(), QStringLiteral("&Scores..."));
    QCOMPARE(w.mnuScore->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(w.mnuBuilder->title(), QStringLiteral("&Forcer la donne"));
    // Index 4 of the automatic deal items.
    QCOMPARE(w.mnuBuilderAuto[4]->text(), QStringLiteral("GardeContre"));
    QCOMPARE(w.mnuAideAide->text(), QStringLiteral("Sommaire de l'aide       F1"));
}

void TableDrawingTest::optionMenusCheckOneItemAndSave()
{
    // Out of range values check nothing and the program starts; speed 75 is fast.
    TableDeTest t([](const QString& d) {
        auto r = ReglagesParDefaut(1);
        r[18] = "9";   // level
        r[23] = "7";   // pause
        r[25] = "75";  // animation speed
        r[26] = "3";   // assistant speed
        EcritReglages(d, r);
    });
    frmT& w = t.SansDemarrage();
    // Counts the checked actions of a menu array, skipping null entries.
    const auto coches = [](const auto& menus) {
        int n = 0;
        for (QAction* a : menus)
            if (a && a->isChecked()) ++n;
        return n;
    };
    // Level 9 is out of range. If it is kept as read, no level item may be checked.
    if (w.g.iniveau == 9) QCOMPARE(coches(w.mnuNiveau1), 0);
    // A stored speed of 75 becomes ivitesseanim 150, with the third speed item checked.
    QCOMPARE(w.g.ivitesseanim, 150);
    QVERIFY(w.mnuVitesse1[2]->isChecked());

    w.mnuDelai1[0]->trigger();
    // Two triggers in a row must leave one checked delay item, the later one.
    w.mnuDelai1[2]->trigger();
    QCOMPARE(coches(w.mnuDelai1), 1);
    QVERIFY(w.mnuDelai1[2]->isChecked());
    QCOMPARE(w.g.delaipli, 2.0f);
    // Each choice is written to the settings at once: entry 23 now holds "2".
    QCOMPARE(LitReglages(t.dossier.path()).value(23), QStringLiteral("2"));

    // Level 3 sets the first four options to 2 and the fifth to 0. Level 2 then sets all five to
    // 0, so the options follow the level chosen.
    w.mnuNiveau1[3]->trigger();
    QCOMPARE(w.g.iniveau, 3);
    QCOMPARE(std::vector<i16>({w.g.ioption1, w.g.ioption2, w.g.ioption3, w.g.ioption4, w.g.ioption5}),
             std::vector<i16>({2, 2, 2, 2, 0}));
    w.mnuNiveau1[2]->trigger();
    QCOMPARE(std::vector<i16>({w.g.ioption1, w.g.ioption2, w.g.ioption3, w.g.ioption4, w.g.ioption5}),
             std::vector<i16>({0, 0, 0, 0, 0}));
    QCOMPARE(coches(w.mnuNiveau1), 1);
    // Entry 18 of the settings stores the new level.
    QCOMPARE(LitReglages(t.dossier.path()).value(18), QStringLiteral("2"));

    w.mnuAudace1[0]->trigger();
    // The first boldness item sets iaudace to -1, and the third assistant-speed item sets speed 8.
    QCOMPARE(w.g.iaudace, -1);
    w.mnuTivrak1[2]->trigger();
    QCOMPARE(w.g.ivitesseassist, 8);
    const bool anim = w.mnuAnimJeu->isChecked();
    // The game animation item flips its check mark, with ianimjeu moving between 2 and 0.
    w.mnuAnimJeu->trigger();
    QCOMPARE(w.g.ianimjeu, anim ? 0 : 2);
    QCOMPARE(w.mnuAnimJeu->isChecked(), !anim);
}

void TableDrawingTest::scoreSheetColumns()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    // After a reset the sheet is the header of the count's names.
    QCOMPARE(w.TexteTxtS(), QStringLiteral(" N°    Orbel  Tessaly  Mon_Nom Vandrine "));
    w.g.tscore(1) = 150;
    w.g.tscore(2) = w.g.tscore(3) = w.g.tscore(4) = -50;
    w.g.nbparties = 3;
    // MAJSCORE appends a row with the game count, the four scores and the text.
    w.MAJSCORE("resultat");
    const QString ligne = w.TexteTxtS().section(QStringLiteral("\r\n"), 1);
    // The game number ends at column 2. Scores are right-aligned in nine-character columns ending
    // at 11, 20, 29 and 38, followed by a space and the text from column 40.
    QCOMPARE(ligne.mid(2, 1), QStringLiteral("3"));
    QCOMPARE(ligne.mid(9, 3), QStringLiteral("150"));
    QCOMPARE(ligne.mid(18, 3), QStringLiteral("-50"));
    QCOMPARE(ligne.mid(36, 3), QStringLiteral("-50"));
    QCOMPARE(ligne.mid(39, 1), QStringLiteral(" "));
    QCOMPARE(ligne.mid(40), QStringLiteral("resultat"));
    // After a score, the four score buttons are shown and button 0 is enabled.
    QVERIFY(w.SCOREOK(0)->isEnabled());
    for (int k = 0; k <= 3; ++k) QVERIFY(w.SCOREOK(k)->isVisibleTo(w.zone));
    // The buttons' centres at a fifth and four fifths of the play area.
    QCOMPARE(w.SCOREOK(0)->x() + w.SCOREOK(0)->width() / 2, qRound(794 * 0.2 - 50) + 50);
    QCOMPARE(w.SCOREOK(3)->x() + w.SCOREOK(3)->width() / 2, qRound(794 * 0.8 - 50) + 50);
    // The labels put a space before 150 and 0 but none before -50.
    QCOMPARE(w.LblScore(1)->text(), QStringLiteral(" 150"));
    QCOMPARE(w.LblScore(2)->text(), QStringLiteral("-50"));

    w.g.tscore(1) = -12345;
    w.g.tscore(2) = 1234567;
    w.g.nbparties = 4;
    w.MAJSCORE("x");
    const QString ligne2 = w.TexteTxtS().section(QStringLiteral("\r\n"), 2);
    // -12345 fills columns 6 to 11. 1234567 runs from 15 to 21, one past the column end of 20
    // where -50 ended.
    QCOMPARE(ligne2.mid(6, 6), QStringLiteral("-12345"));
    QCOMPARE(ligne2.mid(15, 7), QStringLiteral("1234567"));

    // Efface_Resultats puts back the header only and zeroes the scores and the game count.
    // AfficheScore then shows " 0".
    w.Efface_Resultats();
    QCOMPARE(w.TexteTxtS(), QStringLiteral(" N°    Orbel  Tessaly  Mon_Nom Vandrine "));
    QCOMPARE(w.g.tscore(1), 0);
    QCOMPARE(w.g.nbparties, 0);
    w.AfficheScore();
    QCOMPARE(w.LblScore(1)->text(), QStringLiteral(" 0"));

    w.MAJP("abc");
    w.MAJPP(" def");
    // MAJP sets the status text, and MAJPP appends to it.
    QCOMPARE(w.StatusText(), QStringLiteral("abc def"));
}

void TableDrawingTest::aDisabledCardKeepsItsColours()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    QImage face(64, 120, QImage::Format_RGB32);
    face.fill(qRgb(200, 30, 60));
    // Card 12 gets a plain face so that any change in painting shows up in the pixels.
    ImageControl* carte = w.CARTEM(12);
    carte->SetPicture(face);
    carte->setEnabled(true);
    // grab renders the widget as painted, and the result is converted so the pixels compare in one
    // format.
    const QImage actif = carte->grab().toImage().convertToFormat(QImage::Format_RGB32);
    carte->setEnabled(false);
    const QImage inactif = carte->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(actif.pixel(30, 60), qRgb(200, 30, 60));
    // A disabled card paints exactly as an enabled one, without greying.
    QCOMPARE(inactif, actif);
}

void TableDrawingTest::escapeMinimisesAndSilencesTheTable()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    w.show();
    // The window must be shown and exposed for the key press to reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.g.iinterruption = 0;
    QTest::keyClick(&w, Qt::Key_Escape);
    // QTRY_VERIFY waits, since the minimised state may appear only after events are processed.
    QTRY_VERIFY(w.isMinimized());
    QCOMPARE(w.g.iinterruption, -1);
    // The sound journal is cleared so that only the two calls below count. After Escape, neither
    // adds an entry.
    t.son->journal.clear();
    w.PLAY_CARTE(1, 5);
    w.PLAY_ANNONCE(1, -4);
    QVERIFY(t.son->journal.empty());
}

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TableDrawingTest)
#include "table_drawing_test.moc"
