// Start-up: the opening, the player-count screen, the table ready for the
// first deal, the first-run questions and the way back with Arrêter.
#include <QImage>
#include <QtTest>

#include "table/pictures.h"
#include "tests/support/fake_window.h"
#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// Records the core's boxes; lets the window process its events.
class BoitesEnregistrees : public FakeWindow {
public:
    explicit BoitesEnregistrees(frmT& w) : w_(w) {}
    void TraiteEvenements(Evenements quels) override { w_.TraiteEvenements(quels); }

private:
    frmT& w_;
};

void Jeu(const QString& d)
{
    EcritReglages(d, ReglagesParDefaut(1));
    for (int k = 1; k <= 5; ++k) CreePersonnage(d, QStringLiteral("Personnage0%1").arg(k), QColor(50 * k, 0, 0));
    QDir(d).mkpath("Ambiance/Tapis4");
    QImage tapis(850, 600, QImage::Format_RGB32);
    tapis.fill(QColor(20, 40, 160));
    tapis.save(d + "/Ambiance/Tapis4/Tapis_4_vert.jpg", "JPEG", 100);
    // A four-player picture: a red frame around a black middle.
    QImage quatre(64, 120, QImage::Format_RGB32);
    quatre.fill(Qt::red);
    for (int y = 10; y < 110; ++y)
        for (int x = 10; x < 54; ++x) quatre.setPixel(x, y, qRgb(0, 0, 0));
    quatre.save(d + "/Ambiance/4j.bmp", "BMP");
}

QPoint Place(const frmT& w, i16 x, i16 y)
{
    w.Transfo(x, y);
    return {x, y};
}

} // namespace

class TableStartupTest : public QObject {
    Q_OBJECT
private slots:
    void startupReachesThePlayerCountScreenThenTheTable();
    void firstRunQuestionsGoThroughTheBoxes();
    void aMissingClothLeavesTheBuiltInTable();
};

void TableStartupTest::startupReachesThePlayerCountScreenThenTheTable()
{
    TableDeTest t(Jeu);
    frmT& w = *t.w;
    BoitesEnregistrees boites(w);
    w.g.ui = &boites;
    // Until the first tick the menus are those of the idle table.
    QCOMPARE(w.g.iphase, -2);
    QVERIFY(w.mnuGo->isEnabled());
    w.show();

    QTRY_VERIFY_WITH_TIMEOUT(w.NBJOUEUR(5)->isVisible(), 20000);
    QCOMPARE(w.g.iphase, -1);
    QCOMPARE(w.NBJOUEUR(3)->pos(), QPoint(365, 90));
    QCOMPARE(w.NBJOUEUR(4)->pos(), QPoint(269, 270));
    QCOMPARE(w.NBJOUEUR(5)->pos(), QPoint(461, 270));
    QCOMPARE(w.StatusText(), QStringLiteral("Belvorix Choisissez le nombre de joueurs 3,4 ou 5 "));
    QVERIFY(!w.mnuGo->isEnabled());
    QVERIFY(w.mnuFin->isEnabled());
    QCOMPARE(w.HelpContextID, 10);
    QVERIFY(boites.boites.empty());
    // The opening started its sound in the background.
    const std::string debut = t.dossier.path().toStdString() + "/sons/debut.wav";
    QCOMPARE(t.son->Fichiers().at(0), debut);
    QCOMPARE(t.son->Commandes().at(2), std::string("Play(nowait)"));
    // The picture file's black middle shows the table under it; its frame stays red.
    const QImage quatre = w.NBJOUEUR(4)->Picture();
    QCOMPARE(quatre.pixel(30, 60), w.zone->Dessin().pixel(269 + 30, 270 + 60));
    QCOMPARE(quatre.pixel(2, 2) & 0xFFFFFFu, 0xFF0000u);
    QCOMPARE(w.Tapis.size(), QSize(850, 600));

    QTest::mouseClick(w.NBJOUEUR(4), Qt::LeftButton);
    QVERIFY(!w.NBJOUEUR(4)->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w.DOSM(1)->isVisible(), 5000);
    QCOMPARE(w.g.iphase, 0);
    QCOMPARE(w.g.ncartes, 18);
    QCOMPARE(w.g.nchien, 6);
    QCOMPARE(w.DOSM(1)->pos(), QPoint(365, 210));
    QCOMPARE(w.StatusText(),
             QStringLiteral(" Belvorix  Cliquez sur le jeu pour commencer ou double-cliquer sur les photos/noms pour "
                            "changer."));
    // The cloth of four players, from its folder.
    const QRgb centre = w.zone->Dessin().pixel(397, 300);
    QVERIFY(std::abs(qBlue(centre) - 160) < 20 && std::abs(qRed(centre) - 20) < 20);
    for (int s : {1, 2, 4}) {
        QVERIFY(w.imgPHOTO(s)->isVisible());
        QVERIFY(w.NOM_JOUEUR(s)->isVisible());
        QVERIFY(w.ImgVoyantE(s)->isVisible());
        QVERIFY(!w.PLIJ(s)->isVisible());
    }
    QVERIFY(!w.imgPHOTO(5)->isVisible());
    QVERIFY(w.NOM_JOUEUR(3)->isVisible());
    QCOMPARE(w.NOM_JOUEUR(3)->text(), QStringLiteral("Mon_Nom"));
    QCOMPARE(w.imgPHOTO(4)->pos(), Place(w, 726, 211));
    QCOMPARE(w.ImgVoyantE(3)->pos(), Place(w, 109, 471));
    QCOMPARE(w.PLIJ(4)->pos(), Place(w, 684, 220));
    QVERIFY(w.mnuGo->isEnabled());
    QVERIFY(!w.mnuScore->isEnabled());
    QCOMPARE(w.ToolTipFond(), QStringLiteral("Tapez sur F2 pour lancer le jeu ou sur F1 pour afficher l'aide"));

    // F1 opens the help at the table's context.
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(w.aide->isVisible());
    QCOMPARE(w.aide->IdAffiche(), 10);
    w.aide->hide();

    // Arrêter goes back to the player-count screen on the built-in table.
    w.mnuJeuArreter->trigger();
    QCOMPARE(w.g.iphase, -1);
    QVERIFY(w.NBJOUEUR(4)->isVisible());
    QVERIFY(!w.imgPHOTO(1)->isVisible());
    QVERIFY(!w.DOSM(1)->isVisible());
    QCOMPARE(w.Tapis, Ressource(40));
    QVERIFY(!w.mnuJeuArreter->isEnabled());
    w.g.ui = &w;
}

void TableStartupTest::firstRunQuestionsGoThroughTheBoxes()
{
    TableDeTest t([](const QString& d) { EcritReglages(d, ReglagesParDefaut(0)); });
    frmT& w = *t.w;
    BoitesEnregistrees boites(w);
    boites.reponses = {Reponse::Non, Reponse::Ok, Reponse::Non};
    boites.saisies = {"  Zoé "};
    w.g.ui = &boites;
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(boites.boites.size() == 3, 20000);
    QCOMPARE(w.g.iphase, -1);
    QVERIFY(w.NBJOUEUR(4)->isVisible());
    QCOMPARE(boites.boites[0].aide, 10);
    QCOMPARE(boites.boites[0].titre, std::string("Belvorix"));
    QCOMPARE(boites.invites.size(), std::size_t{1});
    QCOMPARE(w.g.iniveau, 2);
    QCOMPARE(w.g.tnomjoueur(3), std::string("Zoé"));
    QCOMPARE(w.g.imasquemessages, 1);
    QCOMPARE(LitReglages(t.dossier.path()).value(13), QStringLiteral("1"));
    w.g.ui = &w;
}

void TableStartupTest::aMissingClothLeavesTheBuiltInTable()
{
    TableDeTest t;  // no Ambiance folder, no characters
    frmT& w = *t.w;
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.NBJOUEUR(4)->isVisible(), 20000);
    // Without the picture files the built-in pictures stand there.
    QCOMPARE(w.NBJOUEUR(3)->size(), QSize(64, 120));
    w.NBJOUEUR_Click(4);
    QTRY_VERIFY_WITH_TIMEOUT(w.DOSM(1)->isVisible(), 5000);
    QCOMPARE(w.g.iphase, 0);
    QCOMPARE(w.Tapis, Ressource(40));
    QVERIFY(w.NOM_JOUEUR(1)->isVisible());
}

QTEST_MAIN(TableStartupTest)
#include "table_startup_test.moc"
