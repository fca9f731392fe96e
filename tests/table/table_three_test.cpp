// The three-player game at the table: the "3 joueurs" picture, whole deals
// from the deck to the score sheet with the user defending and taking, a
// ".tr3" deal saved and loaded back, and a forced three-player deal.
#include <QtTest>

#include <QFileDialog>
#include <QLineEdit>

#include <functional>
#include <memory>

#include "state/cards.h"
#include "state/flow.h"
#include "tests/table/file_dialog.h"
#include "tests/table/flow_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

class TableThreeTest : public QObject {
    Q_OBJECT
private slots:
    void theThreePlayerTableIsReady();
    void wholeDealsFromTheDeckToTheScoreSheet();
    void aTr3DealSavesAndLoadsBack();
    void aForcedDealGivesTheUserTheContract();
};

void TableThreeTest::theThreePlayerTableIsReady()
{
    Partie p(1, 3);
    frmT& w = p.w;
    QCOMPARE(p.g.njoueurs, 3);
    QCOMPARE(p.g.ncartes, 24);
    QCOMPARE(p.g.nchien, 6);
    QCOMPARE(p.g.iphase, PhaseAttente);
    QVERIFY(Partie::Montre(w.DOSM(1)));
    for (int s : {1, 2}) QVERIFY(Partie::Montre(w.imgPHOTO(s)));
    for (int s : {4, 5}) QVERIFY(!Partie::Montre(w.imgPHOTO(s)));
}

void TableThreeTest::wholeDealsFromTheDeckToTheScoreSheet()
{
    Partie p(1, 3);
    GameState& g = p.g;
    frmT& w = p.w;
    // The user bids garde when he may: some deals he takes and discards.
    p.enchereUtilisateur = Garde;
    int jouees = 0, prisesUtilisateur = 0;
    p.Donne(30000.0f);
    auto avant = g.tscore;
    for (int donne = 0; donne < 8; ++donne) {
        QVERIFY(p.JusquA([&] {
            return g.iphase == PhaseFinDonne || (g.iphase == PhaseAttente && g.nbdonnes > jouees);
        }));
        if (g.iphase == PhaseFinDonne) {
            ++jouees;
            if (g.ipreneur == 3) ++prisesUtilisateur;
            // Every card was played: 24 tricks of three.
            QCOMPARE(g.ipli, 25);
            QCOMPARE(g.ptpreneur + g.ptdefense, 91.0f);
            QCOMPARE(g.tscore(1) + g.tscore(2) + g.tscore(3), 0);
            // The taker wins or loses twice what each defender loses or wins.
            const i32 gainPreneur = g.tscore(g.ipreneur) - avant(g.ipreneur);
            for (int s = 1; s <= 3; ++s)
                if (s != g.ipreneur) QCOMPARE(gainPreneur, -2 * (g.tscore(s) - avant(s)));
            avant = g.tscore;
            QCOMPARE(w.StatusText(), QString::fromStdString(g.stscore));
            for (int k = 0; k <= 3; ++k) QVERIFY(Partie::Montre(w.SCOREOK(k)));
            p.Clic(w.SCOREOK(0));
        } else {
            // Everybody passed or a lone petit: the next dealer deals.
            p.Clic(w.DOSM(1));
        }
        if (g.iphase == PhaseAttente) p.Clic(w.DOSM(1));
    }
    QVERIFY(jouees >= 3);
    QVERIFY(QFile::exists(p.Dossier() + "/stat3.cfg"));
    QVERIFY(!QFile::exists(p.Dossier() + "/stat4.cfg"));
    // The score sheet has a column per player and a line per deal played.
    QCOMPARE(static_cast<int>(p.boites.feuille.size()), jouees);
    QVERIFY2(prisesUtilisateur >= 1, "the user never took: his discard went untested");
}

void TableThreeTest::aTr3DealSavesAndLoadsBack()
{
    Partie p(1, 3);
    GameState& g = p.g;
    frmT& w = p.w;
    p.Donne(30000.0f);
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseFinDonne || g.iphase == PhaseJeu; }));
    const i16 donneur = g.idonneur;
    const auto mains = g.tmains;
    const auto chien = g.tchien;
    const auto donne = g.tdonne;
    const QString fichier = p.Dossier() + "/partie.tr3";
    AuDialogue([&](QFileDialog& d) {
        QCOMPARE(d.nameFilters(), QStringList{QStringLiteral("Fichiers tarot à 3 (*.tr3)")});
        Choisit(d, fichier);
    });
    w.mnuEnregistrer->trigger();
    const QStringList lignes = LignesDe(fichier);
    QCOMPARE(lignes.size(), 80);
    QCOMPARE(lignes[0], QStringLiteral("3"));
    QCOMPARE(lignes[1], QString::number(donneur));
    for (int k = 1; k <= 78; ++k) QCOMPARE(lignes[k + 1], QString::number(donne(k)));

    QVERIFY(p.FinDeDonne());
    p.Clic(w.SCOREOK(0));
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseFinDonne || g.iphase == PhaseAttente; }));
    if (g.iphase != PhaseFinDonne && g.iphase != PhaseAttente) QFAIL("the next deal did not end");
    AuDialogue([&](QFileDialog& d) { Choisit(d, fichier); });
    w.mnuCharger->trigger();
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.idonneur, donneur);
    QVERIFY(g.tmains == mains);
    QVERIFY(g.tchien == chien);
    QVERIFY(p.FinDeDonne());
}

void TableThreeTest::aForcedDealGivesTheUserTheContract()
{
    Partie p(1, 3);
    GameState& g = p.g;
    p.w.mnuBuilderAuto[2]->trigger();
    QCOMPARE(g.iphase, PhaseEncheres);
    QVERIFY(p.boites.Titrees("Belvorix").empty());
    // The user's hand, valued at his seat before any bid, bids garde.
    auto m = CreeMoteur(g);
    const i16 icontrat = g.icontrat, ijoueur = g.ijoueur, ienchere = g.ienchere;
    g.icontrat = 0;
    g.ijoueur = 3;
    m->Enchere();
    QCOMPARE(g.ienchere, Garde);
    g.icontrat = icontrat;
    g.ijoueur = ijoueur;
    g.ienchere = ienchere;
    QVERIFY(p.FinDeDonne());
}

QTEST_MAIN(TableThreeTest)
#include "table_three_test.moc"
