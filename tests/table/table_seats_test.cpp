// Seats and characters: places, the character cycle, renaming.
#include <QtTest>

#include "tests/support/fake_window.h"
#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// One colour per character: PersonnageOk is painted kCouleurs[k - 1], so a photograph's colour
// tells which character it shows.
const QColor kCouleurs[5] = {QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 200), QColor(200, 200, 0),
                             QColor(0, 200, 200)};

void CinqPersonnages(const QString& d)
{
    for (int k = 1; k <= 5; ++k) CreePersonnage(d, QStringLiteral("Personnage0%1").arg(k), kCouleurs[k - 1]);
}

// Each channel may differ by less than 30. For example, pixel (215, 10, 5) counts as near (200, 0,
// 0), while (230, 0, 0) does not.
bool ProcheDe(QRgb p, QColor c)
{
    return std::abs(qRed(p) - c.red()) < 30 && std::abs(qGreen(p) - c.green()) < 30 && std::abs(qBlue(p) - c.blue()) < 30;
}

// Returns x and y as Transfo leaves them, that is, a table position expressed in play-area
// coordinates.
QPoint Place(const frmT& w, i16 x, i16 y)
{
    w.Transfo(x, y);
    return {x, y};
}

} // namespace

class TableSeatsTest : public QObject {
    Q_OBJECT
private slots:
    void startupFoldersFollowTheExecutablesName();
    void photographsNamesAndLampsByCount();
    void doubleClickWalksThePhotographToTheNextCharacter();
    void anUnknownCharacterTakesTheEntryAfterTheLastSelected();
    void theUsersLampChangesHisVoiceOnly();
    void noCharacterFolderChangesNothing();
    void renamingCutsThenTrims();
    void aNameIsJudgedAsItIsJoined();
};

// The program folder is always the executable's folder. The data folder is that folder only when
// the file name is exactly Belvorin or Belvorin.exe, case included; otherwise it is the current
// folder.
void TableSeatsTest::startupFoldersFollowTheExecutablesName()
{
    struct Cas {
        const char* exe;
        const char* donnees;
    };
    const Cas cas[] = {{"/jeu/Belvorin", "/jeu"},
                       {"/jeu/Belvorin.exe", "/jeu"},
                       {"/jeu/belvorin", "/courant"},
                       {"/jeu/Belvorin2", "/courant"},
                       {"/jeu/table_seats_test", "/courant"}};
    for (const Cas& c : cas) {
        std::string donnees, programme;
        // Both folders are returned through the two string arguments.
        DossiersDemarrage(QString::fromUtf8(c.exe), QStringLiteral("/courant"), donnees, programme);
        QCOMPARE(programme, std::string("/jeu"));
        QCOMPARE(donnees, std::string(c.donnees));
    }
}

void TableSeatsTest::photographsNamesAndLampsByCount()
{
    TableDeTest t([](const QString& d) {
        EcritReglages(d, ReglagesParDefaut(1));
        CinqPersonnages(d);
    });
    frmT& w = t.SansDemarrage();
    QCOMPARE(w.g.ilargeurphoto, 85);
    QCOMPARE(w.g.ihauteurphoto, 108);

    // Lays the seats out for five players before the photographs are placed.
    FixeGeometrie(w.g, 5);
    for (i16 s = 1; s <= 5; ++s) w.AffichePhoto(s, 1);
    QCOMPARE(w.imgPHOTO(5)->pos(), Place(w, 602, 57));
    QCOMPARE(w.ImgVoyantE(2)->pos(), Place(w, 107, 359));
    QCOMPARE(w.NOM_JOUEUR(3)->pos(), Place(w, 41, 485));
    QCOMPARE(w.NOM_JOUEUR(1)->text(), QStringLiteral("Orbel"));
    // A computer seat's name is centred under its photograph.
    const QPoint photo = w.imgPHOTO(1)->pos();
    // The name is centred under the photograph and sits just below it: x = photo x + 42 - half the
    // label width (85 / 2 = 42 in integer division), y = photo y + 108.
    QCOMPARE(w.NOM_JOUEUR(1)->x(), photo.x() + 85 / 2 - w.NOM_JOUEUR(1)->width() / 2);
    QCOMPARE(w.NOM_JOUEUR(1)->y(), photo.y() + 108);
    // Pixel (40, 50) lies inside the 85 x 108 photograph; seat 4 must show Personnage04's colour.
    QVERIFY(ProcheDe(w.imgPHOTO(4)->Picture().pixel(40, 50), kCouleurs[3]));
    for (i16 s = 1; s <= 5; ++s) {
        QVERIFY(w.NOM_JOUEUR(s)->isVisibleTo(w.zone));
        QVERIFY(w.ImgVoyantE(s)->isVisibleTo(w.zone));
    }

    // The turn lamp over a seat of the count, or at (0, 0) for a seat outside it.
    FixeGeometrie(w.g, 3);
    // With three seats, seat 2's lamp sits at table position (109, 187). Seat 4 is outside the
    // count, so its lamp goes to the table origin but stays visible.
    w.AfficheVoyant(2, 1);
    QCOMPARE(w.ImgVoyant->pos(), Place(w, 109, 187));
    w.AfficheVoyant(4, 1);
    QCOMPARE(w.ImgVoyant->pos(), Place(w, 0, 0));
    QVERIFY(w.ImgVoyant->isVisibleTo(w.zone));

    // Without ini = 1 nothing moves.
    w.imgPHOTO(1)->move(3, 4);
    w.AffichePhoto(1, 0);
    QCOMPARE(w.imgPHOTO(1)->pos(), QPoint(3, 4));
}

void TableSeatsTest::doubleClickWalksThePhotographToTheNextCharacter()
{
    TableDeTest t([](const QString& d) {
        auto r = ReglagesParDefaut(1);
        r[2] = "Personnage05";
        EcritReglages(d, r);
        CinqPersonnages(d);
    });
    frmT& w = t.SansDemarrage();
    FixeGeometrie(w.g, 4);
    for (i16 s = 1; s <= 4; ++s) w.AffichePhoto(s, 1);
    QVERIFY(ProcheDe(w.imgPHOTO(2)->Picture().pixel(40, 50), kCouleurs[4]));
    // The journal is cleared so only the double-click's sounds are checked.
    t.son->journal.clear();

    w.imgPHOTO_DblClick(2);
    QCOMPARE(w.g.tpersonnage(2), std::string("Personnage01"));
    QVERIFY(ProcheDe(w.imgPHOTO(2)->Picture().pixel(40, 50), kCouleurs[0]));
    QCOMPARE(t.son->Fichiers(),
             std::vector<std::string>({t.dossier.path().toStdString() + "/Joueurs/Personnage01/Bonjour.wav"}));
    QCOMPARE(t.son->Commandes().at(2), std::string("Play(wait)"));
    QCOMPARE(LitReglages(t.dossier.path()).value(2), QStringLiteral("Personnage01"));

    // Again and again: every character in name order.
    for (const char* suivant : {"Personnage02", "Personnage03", "Personnage04", "Personnage05", "Personnage01"}) {
        w.imgPHOTO_DblClick(2);
        QCOMPARE(w.g.tpersonnage(2), std::string(suivant));
    }
    QCOMPARE(w.imgPHOTO(2)->pos(), Place(w, 39, 157));
}

void TableSeatsTest::anUnknownCharacterTakesTheEntryAfterTheLastSelected()
{
    TableDeTest t([](const QString& d) {
        auto r = ReglagesParDefaut(1);
        r[0] = "Disparu";
        r[6] = "Disparu";
        EcritReglages(d, r);
        CinqPersonnages(d);
    });
    frmT& w = t.SansDemarrage();
    FixeGeometrie(w.g, 4);
    // Nothing selected yet: the first entry.
    w.imgPHOTO_DblClick(1);
    QCOMPARE(w.g.tpersonnage(1), std::string("Personnage01"));
    w.imgPHOTO_DblClick(1);
    QCOMPARE(w.g.tpersonnage(1), std::string("Personnage02"));
    // Seat 4's character is missing: the selection stays on Personnage02.
    w.imgPHOTO_DblClick(4);
    QCOMPARE(w.g.tpersonnage(4), std::string("Personnage03"));
}

void TableSeatsTest::theUsersLampChangesHisVoiceOnly()
{
    TableDeTest t([](const QString& d) {
        EcritReglages(d, ReglagesParDefaut(1));
        CinqPersonnages(d);
    });
    frmT& w = t.SansDemarrage();
    // Seat 3 has no photograph widget, so its lamp alone changes its character.
    QVERIFY(w.imgPHOTO(3) == nullptr);
    t.son->journal.clear();
    w.ImgVoyantE_DblClick(3);
    QCOMPARE(w.g.tpersonnage(3), std::string("Personnage04"));
    QCOMPARE(t.son->Fichiers(),
             std::vector<std::string>({t.dossier.path().toStdString() + "/Joueurs/Personnage04/Bonjour.wav"}));
    QCOMPARE(LitReglages(t.dossier.path()).value(4), QStringLiteral("Personnage04"));
    for (int s : {1, 2, 4, 5}) QVERIFY(!w.imgPHOTO(s)->isVisibleTo(w.zone));

    // Another seat's lamp changes its photograph too.
    w.ImgVoyantE_DblClick(1);
    QCOMPARE(w.g.tpersonnage(1), std::string("Personnage02"));
    QVERIFY(ProcheDe(w.imgPHOTO(1)->Picture().pixel(40, 50), kCouleurs[1]));
    QVERIFY(w.imgPHOTO(1)->isVisibleTo(w.zone));
}

void TableSeatsTest::noCharacterFolderChangesNothing()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    // The settings file is removed first, so the last check shows that the clicks do not create it
    // again.
    QFile::remove(t.dossier.path() + "/BELVORIN.CFG");
    w.imgPHOTO_DblClick(2);
    w.ImgVoyantE_DblClick(3);
    // Without character folders, seat 2 keeps Personnage02 and no sound is played.
    QCOMPARE(w.g.tpersonnage(2), std::string("Personnage02"));
    QVERIFY(t.son->journal.empty());
    QVERIFY(!QFile::exists(t.dossier.path() + "/BELVORIN.CFG"));
}

void TableSeatsTest::renamingCutsThenTrims()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    FixeGeometrie(w.g, 4);
    for (i16 s = 1; s <= 4; ++s) w.AffichePhoto(s, 1);
    FakeWindow boites;
    // The fake window answers each input box with the next entry of saisies and records each
    // prompt in invites.
    w.g.ui = &boites;

    // Answers in order: a padded 20-letter name for seat 2, three spaces for seat 2, an empty
    // answer for seat 1, and an accented name for seat 4.
    boites.saisies = {"  ABCDEFGHIJKLMNOPQRST", "   ", "", "Éloïse"};
    const int gauche = w.NOM_JOUEUR(2)->x();
    w.NOM_JOUEUR_DblClick(2);
    QCOMPARE(boites.invites.at(0), std::string(" Quel nom voulez-vous donner à ce personnage ?"));
    // The padded 20-letter answer ends as the 10 letters "ABCDEFGHIJ".
    QCOMPARE(w.g.tnomjoueur(2), std::string("ABCDEFGHIJ"));
    QCOMPARE(w.NOM_JOUEUR(2)->text(), QStringLiteral("ABCDEFGHIJ"));
    // Renaming keeps the label's left edge where it was.
    QCOMPARE(w.NOM_JOUEUR(2)->x(), gauche);
    QCOMPARE(LitReglages(t.dossier.path()).value(3), QStringLiteral("ABCDEFGHIJ"));

    w.NOM_JOUEUR_DblClick(2);
    // An answer of spaces only leaves an empty name.
    QCOMPARE(w.g.tnomjoueur(2), std::string());

    // Cancel changes nothing.
    w.g.tnomjoueur(1) = "Orbel";
    w.NOM_JOUEUR_DblClick(1);
    QCOMPARE(w.g.tnomjoueur(1), std::string("Orbel"));

    // Accented names count in characters.
    w.NOM_JOUEUR_DblClick(4);
    // "Éloïse" has 6 characters but more bytes in UTF-8, and it is kept whole.
    QCOMPARE(w.g.tnomjoueur(4), std::string("Éloïse"));
    // boites is local, so g.ui is pointed back at the window before the fake goes out of scope.
    w.g.ui = &w;
}

void TableSeatsTest::aNameIsJudgedAsItIsJoined()
{
    // Each name as seat 1's character and as the three-player cloth in the
    // settings file, and as a folder of the characters' folder.
    const struct {
        const char* nom;
        bool lu;       // the reader keeps it (else the default stands)
        bool propose;  // the folder list offers it
    } cas[] = {
        {"Marie Ange", true, true},
        {"Zoé", true, true},
        {"a..b", true, true},
        {" Marie", true, false},  // joined trimmed, it would name another folder
        {"Marie ", true, false},
        {".. ", false, false},
        {" ..", false, false},
        {" . ", false, false},
        {"   ", false, false},
        {"C:x", false, false},
        {"a\\b", false, false},
        {"a\tb", false, false},
        {"a\x7F" "b", false, false},
        {"a\xC2\x85" "b", false, false},
        {"a\nb", false, false},  // a folder only: it cannot stand on one line
    };
    for (const auto& c : cas) {
        const std::string nom = c.nom;
        // The settings file is line-based, so a name containing a newline is tested only as a
        // folder.
        const bool uneLigne = nom.find('\n') == std::string::npos;
        TableDeTest t([&](const QString& d) {
            auto r = ReglagesParDefaut(1);
            if (uneLigne) r[0] = r[10] = nom;
            EcritReglages(d, r);
            CreePersonnage(d, QStringLiteral("Personnage02"), kCouleurs[1]);
            QVERIFY(QDir(d).mkpath(QStringLiteral("Joueurs/") + QString::fromStdString(nom)));
        });
        frmT& w = t.SansDemarrage();
        const QString quoi = QStringLiteral("name \"%1\"").arg(QString::fromStdString(nom));
        if (uneLigne) {
            // A name the reader keeps comes back as written; a rejected one leaves the defaults
            // Personnage01 and Tapis_3_vert.jpg.
            QVERIFY2(w.g.tpersonnage(1) == (c.lu ? nom : std::string("Personnage01")), qPrintable(quoi));
            QVERIFY2(w.g.sttapis3 == (c.lu ? nom : std::string("Tapis_3_vert.jpg")), qPrintable(quoi));
        }
        QStringList offerts;
        for (int i = 0; i < w.DirListJoueur.ListCount(); ++i)
            offerts << QString::fromStdString(w.DirListJoueur.List(i));
        // The folder list offers the name only when propose is true; Personnage02 must always be
        // offered.
        QCOMPARE(offerts.contains(QString::fromStdString(nom)), c.propose);
        QVERIFY(offerts.contains(QStringLiteral("Personnage02")));

        // A walk through the characters takes only names that read back unchanged.
        for (int k = 0; k <= w.DirListJoueur.ListCount(); ++k) {
            w.imgPHOTO_DblClick(2);
            const std::string pris = w.g.tpersonnage(2);
            QVERIFY2(pris == nom ? c.propose : true, qPrintable(quoi));
            QCOMPARE(LitReglages(t.dossier.path()).value(2).toStdString(), pris);
        }
    }
}

QTEST_MAIN(TableSeatsTest)
#include "table_seats_test.moc"
