// The options menus: each one rewrites its own lines of the settings file at
// once and is checked again at the next start; full screen through the menu;
// the captions and shortcuts of the menus.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <map>

#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// A new window on the same game folder, as a second run of the program.
std::unique_ptr<frmT> Redemarre(const QString& dossier)
{
    frmT::Options options;
    options.son = std::make_unique<FakeMultimedia>();
    // The executable is named Belvorin inside the game folder; by the startup-folder rule checked
    // in the seats test, that makes this folder the data folder. Timer1 is stopped at once, so the
    // window changes only when the test drives it.
    options.cheminExecutable = dossier + "/Belvorin";
    options.dossierCourant = dossier;
    auto w = std::make_unique<frmT>(std::move(options));
    w->Timer1->stop();
    return w;
}

// Copies a fixed-size array of menu items and drops the null slots. The case indices below count
// only the real items, so item 0 of the level group is the item captioned "1", which sits at
// mnuNiveau1[1].
template <std::size_t N>
std::vector<QAction*> Groupe(const std::array<QAction*, N>& menus)
{
    std::vector<QAction*> r;
    for (QAction* a : menus)
        if (a != nullptr) r.push_back(a);
    return r;
}

// Records every direct child of the play area by pointer. The full-screen test compares two such
// maps, so the same widgets must still exist after a resize.
std::map<QWidget*, QPoint> Positions(frmT& w)
{
    std::map<QWidget*, QPoint> p;
    for (QWidget* c : w.zone->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) p[c] = c->pos();
    return p;
}

} // namespace

// Qt Test runs each private slot as a separate test case, in the order they are declared.
class TableOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void eachOptionRewritesItsLinesAndComesBackChecked();
    void theAnimationItemMovesItsOwnMark();
    void fullScreenThroughTheMenu();
    void captionsAndShortcuts();
};

// For each case: write a fresh settings file, trigger one item, check the marks and the file
// lines, start a second window on the same folder, then check the values it read, its marks, and
// that starting did not rewrite the file.
void TableOptionsTest::eachOptionRewritesItsLinesAndComesBackChecked()
{
    struct Cas {
        const char* nom;
        int niveauDepart;  // line 19 of the file before, switches 15..18 at 2 from level 3
        std::function<std::vector<QAction*>(frmT&)> groupe;
        // -1 is used only by the animation case. Its group holds the single item, which is
        // triggered and must then be unchecked.
        int item;                      // index in the group of the item clicked
        std::map<int, QString> lignes;  // line number (from 1) -> the value written
        std::function<bool(const GameState&)> valeurs;  // in the restarted program
    };
    // Each lambda fetches the group from the window it is given, because the restarted window has
    // its own actions.
    const auto niveau = [](frmT& w) { return Groupe(w.mnuNiveau1); };
    const auto audace = [](frmT& w) { return Groupe(w.mnuAudace1); };
    const auto agressivite = [](frmT& w) { return Groupe(w.mnuAgressivite1); };
    const auto delai = [](frmT& w) { return Groupe(w.mnuDelai1); };
    const auto vitesse = [](frmT& w) { return Groupe(w.mnuVitesse1); };
    const auto tivrak = [](frmT& w) { return Groupe(w.mnuTivrak1); };
    const auto anim = [](frmT& w) { return std::vector<QAction*>{w.mnuAnimJeu}; };
    const Cas cas[] = {
        {"level 1", 4, niveau, 0, {{15, "0"}, {16, "0"}, {17, "0"}, {18, "0"}, {19, "1"}},
         [](const GameState& g) { return g.iniveau == 1 && g.ioption1 == 0 && g.ioption4 == 0 && g.ioption5 == 0; }},
        {"level 3 from level 1", 1, niveau, 2, {{15, "2"}, {16, "2"}, {17, "2"}, {18, "2"}, {19, "3"}},
         [](const GameState& g) { return g.iniveau == 3 && g.ioption1 == 2 && g.ioption4 == 2 && g.ioption5 == 0; }},
        // The fifth switch is never stored: the next start has it at 0.
        {"level 4 from level 1", 1, niveau, 3, {{15, "2"}, {16, "2"}, {17, "2"}, {18, "2"}, {19, "4"}},
         [](const GameState& g) { return g.iniveau == 4 && g.ioption3 == 2 && g.ioption5 == 0; }},
        {"boldness low", 4, audace, 0, {{20, "-1"}}, [](const GameState& g) { return g.iaudace == -1; }},
        {"boldness strong", 4, audace, 2, {{20, "1"}}, [](const GameState& g) { return g.iaudace == 1; }},
        {"aggressiveness low", 4, agressivite, 0, {{21, "-1"}},
         [](const GameState& g) { return g.iagressivite == -1; }},
        {"aggressiveness strong", 4, agressivite, 2, {{21, "1"}},
         [](const GameState& g) { return g.iagressivite == 1; }},
        {"pause: click on OK", 4, delai, 0, {{24, "0"}}, [](const GameState& g) { return g.delaipli == 0.0f; }},
        {"pause: 3 seconds", 4, delai, 3, {{24, "3"}}, [](const GameState& g) { return g.delaipli == 3.0f; }},
        {"animation off", 4, anim, -1, {{25, "0"}}, [](const GameState& g) { return g.ianimjeu == 0; }},
        {"animation slow", 4, vitesse, 0, {{26, "50"}}, [](const GameState& g) { return g.ivitesseanim == 50; }},
        {"animation fast", 4, vitesse, 2, {{26, "150"}}, [](const GameState& g) { return g.ivitesseanim == 150; }},
        {"assistant slow", 4, tivrak, 0, {{27, "2"}}, [](const GameState& g) { return g.ivitesseassist == 2; }},
        {"assistant fast", 4, tivrak, 2, {{27, "8"}}, [](const GameState& g) { return g.ivitesseassist == 8; }},
    };
    for (const Cas& c : cas) {
        TableDeTest t([&c](const QString& d) {
            auto r = ReglagesParDefaut(1);
            if (c.niveauDepart < 3) r[14] = r[15] = r[16] = r[17] = "0";
            r[18] = std::to_string(c.niveauDepart);
            EcritReglages(d, r);
        });
        frmT& w = t.SansDemarrage();
        const QStringList avant = LitReglages(t.dossier.path());
        // At least 27 lines are needed, because every line from 1 to 27 is compared below.
        QVERIFY2(avant.size() >= 27, c.nom);

        // The clicked item alone carries the mark (the animation item loses its own).
        const std::vector<QAction*> g1 = c.groupe(w);
        // With item -1 the group's only entry is clicked.
        QAction* clic = c.item < 0 ? g1[0] : g1[static_cast<std::size_t>(c.item)];
        clic->trigger();
        // Exactly the clicked index must be checked. When item is -1, no entry may be checked.
        for (std::size_t i = 0; i < g1.size(); ++i)
            QVERIFY2(g1[i]->isChecked() == (c.item >= 0 && static_cast<int>(i) == c.item), c.nom);

        // At once, only its lines.
        const QStringList apres = LitReglages(t.dossier.path());
        // The file must neither gain nor lose lines.
        QVERIFY2(apres.size() == avant.size(), c.nom);
        for (int l = 1; l <= 27; ++l) {
            const auto it = c.lignes.find(l);
            // QStringList is indexed from 0, hence l - 1.
            const QString attendu = it != c.lignes.end() ? it->second : avant[l - 1];
            if (apres[l - 1] != attendu)
                QFAIL(qPrintable(QStringLiteral("%1: line %2 is '%3', not '%4'")
                                     .arg(c.nom)
                                     .arg(l)
                                     .arg(apres[l - 1], attendu)));
        }

        // The next start reads it back and checks the same item.
        t.w.reset();
        // The second window reads the same folder, as a second run would; c.valeurs checks what
        // its GameState loaded.
        const auto w2 = Redemarre(t.dossier.path());
        QVERIFY2(c.valeurs(w2->g), c.nom);
        const std::vector<QAction*> g2 = c.groupe(*w2);
        for (std::size_t i = 0; i < g2.size(); ++i)
            QVERIFY2(g2[i]->isChecked() == (c.item >= 0 && static_cast<int>(i) == c.item), c.nom);
        // Starting up must leave the settings file exactly as the click wrote it.
        QVERIFY2(LitReglages(t.dossier.path()) == apres, c.nom);
    }
}

void TableOptionsTest::theAnimationItemMovesItsOwnMark()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    QVERIFY(w.mnuAnimJeu->isChecked());
    QCOMPARE(w.g.ianimjeu, 2);
    // The handler is called directly here and trigger() is used below; both paths must toggle the
    // same way.
    w.mnuAnimJeu_Click();
    QVERIFY(!w.mnuAnimJeu->isChecked());
    QCOMPARE(w.g.ianimjeu, 0);
    QCOMPARE(LitReglages(t.dossier.path()).value(24), QStringLiteral("0"));
    w.mnuAnimJeu->trigger();
    QVERIFY(w.mnuAnimJeu->isChecked());
    QCOMPARE(w.g.ianimjeu, 2);
    QCOMPARE(LitReglages(t.dossier.path()).value(24), QStringLiteral("2"));
}

void TableOptionsTest::fullScreenThroughTheMenu()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QStringList reglages = LitReglages(t.dossier.path());
    const auto avant = Positions(w);
    // More than 200 children ensures that the offset check below covers the whole table, not a
    // handful of widgets.
    QVERIFY(avant.size() > 200);

    // Maximised by the menu: the play area keeps its size in the middle.
    w.mnuPleinEcran->trigger();
    // The layout follows the window system's resize, so the test waits until ixgauche has moved
    // off 0.
    QTRY_VERIFY_WITH_TIMEOUT(w.isMaximized() && w.mnuPleinEcran->isChecked() && w.g.ixgauche > 0, 5000);
    // The 794 x 540 table is centred in the play area: ixgauche = (zone width - 794) / 2, so a
    // width of 1024 gives 115.
    QTRY_COMPARE_WITH_TIMEOUT(w.g.ixgauche, static_cast<i16>((w.zone->width() - 794) / 2), 5000);
    QCOMPARE(w.g.iyhaut, static_cast<i16>((w.zone->height() - 540) / 2));
    QCOMPARE(w.g.ixcentre, static_cast<i16>(w.zone->width() / 2));
    QCOMPARE(w.g.iycentre, static_cast<i16>(w.zone->height() / 2));
    QCOMPARE(w.g.ilargeurtable, 794);
    QCOMPARE(w.g.ihauteurtable, 540);

    // The window system settles on 1024 x 680 above the status bar: the
    // table is laid out again for it.
    w.zone->setFixedSize(1024, 680);
    QTRY_COMPARE_WITH_TIMEOUT(w.g.ixgauche, 115, 5000);
    QCOMPARE(w.g.ixdroite, 909);
    QCOMPARE(w.g.iyhaut, 70);
    QCOMPARE(w.g.iybas, 610);
    QCOMPARE(w.g.ixcentre, 512);
    QCOMPARE(w.g.iycentre, 340);
    const auto plein = Positions(w);
    // Every other child moves by exactly the table's offset, (115, 70).
    for (const auto& [c, p] : avant) {
        if (c == w.Fond) continue;  // the table laid again puts the assistant in its corner
        QCOMPARE(plein.at(c), p + QPoint(115, 70));
    }
    // Fond sits 40 left of the right edge and 50 above the bottom edge: (869, 560).
    QCOMPARE(w.Fond->pos(), QPoint(909 - 40, 610 - 50));

    // Back to normal by the menu; nothing was stored.
    w.mnuPleinEcran->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.isMaximized() && !w.mnuPleinEcran->isChecked() && w.g.ixgauche == 0, 5000);
    QCOMPARE(w.g.iyhaut, 0);
    // Back in the normal window, the centres are those of the table itself: 794 / 2 = 397 and 540
    // / 2 = 270.
    QCOMPARE(w.g.ixcentre, 397);
    QCOMPARE(w.g.iycentre, 270);
    QCOMPARE(w.zone->size(), QSize(794, 540));
    QCOMPARE(Positions(w), avant);
    // Full screen is never written to the settings file.
    QCOMPARE(LitReglages(t.dossier.path()), reglages);

    // A minimised window is left alone.
    w.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(w.isMinimized(), 5000);
    // The handler is called on a minimised window; it must neither restore nor maximise the
    // window, nor check the item.
    w.mnuPleinEcran_Click();
    // Lets any queued window-state change arrive before the checks.
    QCoreApplication::processEvents();
    QVERIFY(w.isMinimized());
    QVERIFY(!w.isMaximized());
    QVERIFY(!w.mnuPleinEcran->isChecked());
}

void TableOptionsTest::captionsAndShortcuts()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    const auto titre = [](QAction* a) { return a->text(); };
    // The menu holding an action is its parent QMenu. An action with any other parent gives an
    // empty title, which matches no expected caption.
    const auto sousMenu = [](QAction* a) {
        auto* m = qobject_cast<QMenu*>(a->parent());
        return m != nullptr ? m->title() : QString();
    };
    struct Cas {
        QAction* action;
        const char* texte;
        const char* menu;  // the menu that holds it
    };
    const Cas cas[] = {
        {w.mnuEnregistrer, "&Enregistrer...", "&Jeu"},
        {w.mnuCharger, "&Charger...", "&Jeu"},
        {w.mnuStatistiques, "S&tatistiques...", "&Jeu"},
        {w.mnuFin, "&Quitter", "&Jeu"},
        {w.mnuBuilderAuto[1], "Prise", "&Forcer la donne"},
        {w.mnuBuilderAuto[2], "Garde", "&Forcer la donne"},
        {w.mnuBuilderAuto[3], "Garde Sans", "&Forcer la donne"},
        {w.mnuBuilderAuto[4], "GardeContre", "&Forcer la donne"},
        {w.mnuTapis, "&Tapis...", "&Options"},
        {w.mnuDos, "&Dos de carte...", "&Options"},
        {w.mnuPleinEcran, "&Plein écran", "&Options"},
        {w.mnuAnimJeu, "&Jeu", "&Animation"},
        {w.mnuDelai1[0], "Clic sur OK", "&Délai après chaque pli"},
        {w.mnuDelai1[1], "1 seconde", "&Délai après chaque pli"},
        {w.mnuDelai1[2], "2 secondes", "&Délai après chaque pli"},
        {w.mnuDelai1[3], "3 secondes", "&Délai après chaque pli"},
        {w.mnuVitesse1[0], "Lent", "&Vitesse animation"},
        {w.mnuVitesse1[1], "Moyen", "&Vitesse animation"},
        {w.mnuVitesse1[2], "Rapide", "&Vitesse animation"},
        {w.mnuTivrak1[0], "Lent", "Vitesse &assistant"},
        {w.mnuTivrak1[2], "Rapide", "Vitesse &assistant"},
        {w.mnuNiveau1[1], "1", "&Niveau de jeu"},
        {w.mnuNiveau1[4], "4", "&Niveau de jeu"},
        {w.mnuAudace1[0], "Faible", "&Audace"},
        {w.mnuAudace1[1], "Normale", "&Audace"},
        {w.mnuAudace1[2], "Forte", "&Audace"},
        {w.mnuAgressivite1[0], "Faible", "A&gressivité"},
        {w.mnuAgressivite1[2], "Forte", "A&gressivité"},
        {w.mnuApropos, "A propos de Belvorix", "&?"},
    };
    for (const Cas& c : cas) {
        // The expected captions are UTF-8 literals with accented letters, such as "Plein écran",
        // so they are converted with fromUtf8.
        QCOMPARE(titre(c.action), QString::fromUtf8(c.texte));
        QCOMPARE(sousMenu(c.action), QString::fromUtf8(c.menu));
    }
    QCOMPARE(w.mnuTactique->title(), QStringLiteral("Ta&ctique"));
    QCOMPARE(w.mnuAnimation->title(), QStringLiteral("&Animation"));
    QCOMPARE(w.mnuGo->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w.mnuScore->shortcut(), QKeySequence(Qt::Key_F6));
    // No other item takes a key of its own.
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a != w.mnuGo && a != w.mnuScore) QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TableOptionsTest)
#include "table_options_test.moc"
