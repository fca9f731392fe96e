// The flow timer and the user's input around a deal: when the timer is armed,
// the pause after a trick, what waits for the end of a step, clicks while a
// complete trick waits for OK, a computer discard the rules would refuse,
// Arrêter, Démarrer and quitting in the middle of a deal.
#include <QtTest>

#include <set>

#include "state/cards.h"
#include "state/discard.h"
#include "tests/table/flow_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

bool Jouee(const Apercu& a)
{
    return !a.petitSeul && a.preneur != 0;
}

} // namespace

class TableFlowTest : public QObject {
    Q_OBJECT
private slots:
    void theTimerIsArmedOnlyForAComputerSeat();
    void theSeatAfterTheLastDealerBidsFirst();
    void pauseAfterATrick();
    void clicksWhileACompleteTrickWaitsForOk();
    void theStatusBarRecomputesTheCardToPlay();
    void theAssistantStandsAtRestOnTheUsersTurn();
    void commandsDuringAStepWaitForItsEnd();
    void aComputerDiscardTheRulesRefuseIsReplacedSilently();
    void arreterAndDemarrerInTheMiddleOfADeal();
    void quittingAsksDuringADealOnly();
};

void TableFlowTest::theTimerIsArmedOnlyForAComputerSeat()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    struct Cas {
        i16 phase, joueur, preneur, position;
        float delai;
        int arme;  // 0 no, 1 500..1000 ms, 2 exactly 500 ms
    };
    const Cas cas[] = {
        {PhaseEncheres, 3, 0, 1, 1, 0},   {PhaseEncheres, 1, 0, 1, 1, 1},  {PhaseEcart, 3, 3, 1, 1, 0},
        {PhaseEcart, 3, 2, 1, 1, 1},      {PhaseJeu, 3, 1, 2, 1, 0},       {PhaseJeu, 2, 1, 2, 1, 1},
        {PhaseJeu, 2, 1, 5, 0, 0},        {PhaseJeu, 2, 1, 5, 2, 1},       {PhasePoigneeChoix, 3, 1, 1, 1, 0},
        {PhasePoigneeChoix, 4, 1, 1, 1, 1}, {PhaseDebutJeu, 3, 3, 1, 0, 2}, {PhaseChienMontre, 1, 1, 1, 1, 0},
        {PhasePoigneeMontree, 1, 1, 1, 1, 0}, {PhaseDonne, 1, 0, 1, 1, 0},  {PhaseFinDonne, 1, 1, 1, 1, 0},
        {PhasePlisMontres, 1, 1, 1, 1, 0},  {PhaseAttente, 1, 0, 1, 1, 0},
    };
    std::vector<int> intervalles;
    for (const Cas& c : cas) {
        w.Timer1->stop();
        g.iphase = c.phase;
        g.ijoueur = c.joueur;
        g.ipreneur = c.preneur;
        g.iposition = c.position;
        g.delaipli = c.delai;
        w.Horloge();
        const QString nom = QStringLiteral("phase %1 seat %2 taker %3 position %4")
                                .arg(c.phase)
                                .arg(c.joueur)
                                .arg(c.preneur)
                                .arg(c.position);
        QVERIFY2(w.Timer1->isActive() == (c.arme != 0), qPrintable(nom));
        if (c.arme == 1) {
            QVERIFY2(w.Timer1->interval() >= 500 && w.Timer1->interval() <= 1000, qPrintable(nom));
            intervalles.push_back(w.Timer1->interval());
        }
        if (c.arme == 2) QCOMPARE(w.Timer1->interval(), 500);
    }
    // The delay is drawn anew each time.
    std::sort(intervalles.begin(), intervalles.end());
    QVERIFY(std::unique(intervalles.begin(), intervalles.end()) - intervalles.begin() > 1);
    w.Timer1->stop();
    g.iphase = PhaseAttente;
}

void TableFlowTest::theSeatAfterTheLastDealerBidsFirst()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    {
        QFile f(p.Dossier() + "/JEU.T");
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("4\r\n");
        for (int k = 78; k >= 1; --k) f.write((std::to_string(k) + "\r\n").c_str());
    }
    p.Donne(HeureOu(p.Dossier(), Passe, [](const Apercu& a) { return !a.petitSeul; }));
    QCOMPARE(g.idonneur, 4);
    QCOMPARE(g.ijoueur, 1);
    const std::string donneur = Trim(g.tnomjoueur(4));
    QCOMPARE(w.StatusText(), QString::fromStdString("Partie  1 " + donneur + " donne "));
    // Seat 1's bid restarts the status line with the dealer's name.
    QVERIFY(p.Tic());
    QVERIFY(w.StatusText().startsWith(QString::fromStdString(donneur + " donne ," + Trim(g.tnomjoueur(1)) + " ")));
    QCOMPARE(g.ijoueur, 2);
}

void TableFlowTest::pauseAfterATrick()
{
    for (int delai : {0, 3}) {
        qInfo() << "pause" << delai;
        Partie p(delai);
        GameState& g = p.g;
        frmT& w = p.w;
        p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
        // In trick 1 there is no last trick to show.
        QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu; }));
        QCOMPARE(g.ipli, 1);
        w.Form_MouseDown(Qt::RightButton);
        QVERIFY(w.DOSM(0)->isHidden());
        // A trick whose last card a computer plays at the next tick.
        QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.iposition == 4 && g.ijoueur != 3 && g.ipli >= 2; }));
        const i16 pli = g.ipli;
        const float avant = p.horloge.maintenant;
        QVERIFY(p.Tic());
        const float duree = p.horloge.maintenant - avant;

        if (delai == 3) {
            // No OK: the trick stays 3 seconds, then its winner leads the next.
            QVERIFY(duree >= 3.0f);
            QVERIFY(w.OK->isHidden());
            QCOMPARE(g.ipli, static_cast<i16>(pli + 1));
            QCOMPARE(g.iposition, 1);
            QCOMPARE(g.ijoueur, g.tgagnant(pli));
            QCOMPARE(g.touvreur(g.ipli), g.tgagnant(pli));
            QCOMPARE(w.Timer1->isActive(), g.ijoueur != 3);
        } else {
            // OK and its prompt; ipli names the finished trick until OK.
            QVERIFY(duree < 1.0f);
            QVERIFY(Partie::Montre(w.OK));
            QVERIFY(w.StatusText().endsWith(QStringLiteral(" - Cliquez sur OK pour ramasser le pli !")));
            QCOMPARE(g.ipli, pli);
            QCOMPARE(g.iposition, 5);
            QCOMPARE(g.touvreur(pli + 1), g.tgagnant(pli));
            QVERIFY(!w.Timer1->isActive());
            // The last trick, on the right button, is the one before.
            w.Form_MouseDown(Qt::RightButton);
            QVERIFY(Partie::Montre(w.DOSM(0)));
            w.Form_MouseDown(Qt::RightButton);
            QVERIFY(w.DOSM(0)->isHidden());
            p.Clic(w.OK);
            QCOMPARE(g.ipli, static_cast<i16>(pli + 1));
            QCOMPARE(g.iposition, 1);
            QCOMPARE(g.ijoueur, g.tgagnant(pli));
            QVERIFY(w.OK->isHidden());
        }

        // To the last card: with pause 0 every trick but the last waits for OK.
        std::set<int> attendus;
        QVERIFY(p.JusquA([&] {
            if (g.iphase == PhaseJeu && g.iposition == 5) attendus.insert(g.ipli);
            return g.iphase == PhaseJeu && g.ipli == 18 && g.iposition == 4;
        }));
        // The last trick stays the pause (2 seconds for pause 0), then the score.
        const float fin = p.horloge.maintenant;
        QVERIFY(p.Tic() || p.ActeUtilisateur());
        QCOMPARE(g.iphase, PhaseFinDonne);
        QVERIFY(p.horloge.maintenant - fin >= (delai == 0 ? 2.0f : 3.0f));
        QVERIFY(w.OK->isHidden());
        if (delai == 0) {
            QCOMPARE(static_cast<int>(attendus.size()), 17 - pli);
            if (pli < 17) QCOMPARE(*attendus.rbegin(), 17);
        } else {
            QVERIFY(attendus.empty());
        }
        QCOMPARE(g.nbparties, 1);
    }
}

void TableFlowTest::clicksWhileACompleteTrickWaitsForOk()
{
    Partie p(0);
    GameState& g = p.g;
    frmT& w = p.w;
    p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
    // A trick the user completed: he is ijoueur while it waits for OK.
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.iposition == 5 && g.ijoueur == 3; }));
    const auto mains = g.tmains;
    const auto plis = g.tplis;
    g.icartchoisie = 99;
    g.iimageassist = 1;

    const struct {
        const char* nom;
        std::function<void()> clic;
    } clics[] = {
        {"status bar", [&] { w.StatusBar1_PanelClick(); }},
        {"assistant", [&] { w.Fond_MouseDown(Qt::LeftButton); }},
        {"a card", [&] { w.CARTEM_Click(p.MainUtilisateur().front()); }},
        {"a tick", [&] { w.Deroule(g.icartchoisie, 0); }},
    };
    for (const auto& c : clics) {
        g.iinterruption = 0;
        c.clic();
        QVERIFY2(g.icartchoisie == 99, c.nom);
        QVERIFY2(g.tmains == mains, c.nom);
        QVERIFY2(g.tplis == plis, c.nom);
        QVERIFY2(g.iposition == 5 && g.iphase == PhaseJeu, c.nom);
        QVERIFY2(Partie::Montre(w.OK), c.nom);
    }
    // The status bar and the assistant set the interruption flag, nothing more.
    g.iinterruption = 0;
    w.StatusBar1_PanelClick();
    QCOMPARE(g.iinterruption, -1);
    g.iinterruption = 0;
    w.Fond_MouseDown(Qt::LeftButton);
    QCOMPARE(g.iinterruption, -1);
    QCOMPARE(g.iimageassist, 1);
    // OK goes on.
    p.Clic(w.OK);
    QCOMPARE(g.iposition, 1);
    QVERIFY(p.FinDeDonne());
}

void TableFlowTest::theStatusBarRecomputesTheCardToPlay()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.iposition <= 4 && g.ijoueur != 3; }));
    const i16 choisie = g.icartchoisie;
    g.icartchoisie = 0;
    w.StatusBar1_PanelClick();
    QCOMPARE(g.icartchoisie, choisie);
    QCOMPARE(g.iretente, 0);
    QVERIFY(w.Timer1->isActive());
    // Outside the play it does nothing.
    QVERIFY(p.FinDeDonne());
    g.icartchoisie = 0;
    w.StatusBar1_PanelClick();
    QCOMPARE(g.icartchoisie, 0);
}

void TableFlowTest::theAssistantStandsAtRestOnTheUsersTurn()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.ijoueur == 3 && g.iposition <= 4; }));
    const i16 pli = g.ipli, position = g.iposition;
    g.iimageassist = 5;
    g.iinterruption = -1;
    // Only the left button on the user's turn: the figure at rest again.
    QTest::mousePress(w.Fond, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(g.iimageassist, 5);
    QTest::mousePress(w.Fond, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(g.iimageassist, 2);
    QCOMPARE(g.iinterruption, 0);
    QVERIFY(w.Fond->isEnabled());
    QCOMPARE(w.Fond->geometry(), QRect(754, 490, 40, 50));
    QCOMPARE(g.ipli, pli);
    QCOMPARE(g.iposition, position);
    // A computer's turn: nothing.
    QVERIFY(p.ActeUtilisateur());
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.ijoueur != 3; }));
    g.iimageassist = 5;
    QTest::mousePress(w.Fond, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(g.iimageassist, 5);
}

void TableFlowTest::commandsDuringAStepWaitForItsEnd()
{
    // Arrêter and a tick inside the box of a cancelled deal: the redeal ends
    // first, Arrêter comes after it, the tick comes back later.
    {
        Partie p;
        GameState& g = p.g;
        frmT& w = p.w;
        const float heure = HeureOu(p.Dossier(), Passe, [](const Apercu& a) { return a.petitSeul; });
        bool dansEtape = false;
        i16 phase = 0;
        std::size_t invitesPendant = 99;
        p.boites.pendant = [&](const BoiteMontree& b) {
            if (b.titre != " Petit seul " || dansEtape) return;
            dansEtape = w.EtapeEnCours();
            w.mnuJeuArreter_Click();
            w.Timer1_Timer();
            w.NOM_JOUEUR_DblClick(1);
            phase = g.iphase;
            invitesPendant = p.boites.invites.size();
        };
        p.Donne(heure);
        QVERIFY(dansEtape);
        QCOMPARE(phase, PhaseDonne);
        // The rename box came after the step, in the order the commands came.
        QCOMPARE(invitesPendant, std::size_t{0});
        QCOMPARE(p.boites.invites.size(), std::size_t{1});
        // The redeal was dealt, then Arrêter ran.
        QVERIFY(g.nbdonnes >= 1);
        QCOMPARE(g.iphase, PhaseNombreJoueurs);
        QVERIFY(Partie::Montre(w.NBJOUEUR(4)));
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(!w.EtapeEnCours());
    }

    // Démarrer and closing during the pause after a trick, which lets timer
    // events through: both wait for the next trick to start.
    for (bool fermer : {false, true}) {
        Partie p(3);
        GameState& g = p.g;
        frmT& w = p.w;
        p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
        QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.iposition == 4 && g.ijoueur != 3; }));
        const i16 pli = g.ipli;
        bool vu = false;
        i16 positionPendant = 0;
        std::size_t boitesPendant = 99;
        QTimer::singleShot(0, &w, [&] {
            vu = w.EtapeEnCours();
            if (fermer)
                w.close();
            else
                w.mnuGo->trigger();
            positionPendant = g.iposition;
            boitesPendant = p.boites.boites.size();
        });
        p.boites.reponse = [](const BoiteMontree&) { return Reponse::Non; };
        QVERIFY(p.Tic());
        QVERIFY(vu);
        QCOMPARE(positionPendant, 5);
        QCOMPARE(boitesPendant, std::size_t{0});
        if (fermer) {
            // The question came once the next trick had started; No keeps the deal.
            QCOMPARE(p.boites.Titrees("Belvorix").size(), std::size_t{1});
            QVERIFY(w.isVisible());
            QCOMPARE(g.ipli, static_cast<i16>(pli + 1));
            QCOMPARE(g.iposition, 1);
            QCOMPARE(g.iphase, PhaseJeu);
        } else {
            // A new game, without a question.
            QVERIFY(p.boites.boites.empty());
            QCOMPARE(g.iphase, PhaseEncheres);
            QCOMPARE(g.nbdonnes, 0);
            QCOMPARE(g.nbparties, 0);
        }
    }
}

void TableFlowTest::aComputerDiscardTheRulesRefuseIsReplacedSilently()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    p.Donne(HeureOu(p.Dossier(), Passe, [](const Apercu& a) {
        return !a.petitSeul && a.preneur != 0 && a.preneur != 3 && a.contrat <= Garde;
    }));
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseEcart; }));
    QCOMPARE(w.StatusText(), QString::fromStdString(Trim(g.tnomjoueur(g.ipreneur)) + " fait son écart "));
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(g.nbecart, 6);
    // The engine's discard passes the rules; a king or an oudler would not.
    QVERIFY(EcartAccepte(g));
    i16 interdite = 0;
    for (int k = 1; k <= 24 && interdite == 0; ++k) {
        const i16 c = g.tmainchien(k);
        if (g.ptcarte(c) > 4) interdite = c;
    }
    QVERIFY(interdite != 0);
    g.tecart(1) = interdite;
    QVERIFY(!EcartAccepte(g));

    const std::size_t boites = p.boites.boites.size();
    QVERIFY(p.Tic());
    QCOMPARE(p.boites.boites.size(), boites);
    QCOMPARE(g.iphase, PhaseDebutJeu);
    QVERIFY(EcartAccepte(g));
    for (int k = 1; k <= 6; ++k) {
        QVERIFY(g.ptcarte(g.tecart(k)) < 4);
        QCOMPARE(g.tecartsauve(k), g.tecart(k));
        for (int slot = 1; slot <= 18; ++slot) QVERIFY(g.tmains(g.ipreneur, slot) != g.tecart(k));
    }
    bool garde = false;
    for (int slot = 1; slot <= 18; ++slot) garde = garde || g.tmains(g.ipreneur, slot) == interdite;
    QVERIFY(garde);
    QVERIFY(p.FinDeDonne());
}

void TableFlowTest::arreterAndDemarrerInTheMiddleOfADeal()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
    QVERIFY(p.FinDeDonne());
    const i32 score = g.tscore(3);
    const QString feuille = w.TexteTxtS();
    p.Clic(w.SCOREOK(0));
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.ijoueur != 3 && w.Timer1->isActive(); }));

    // Arrêter: back to the player-count screen; the deal is abandoned, the scores stay.
    w.mnuJeuArreter->trigger();
    QCOMPARE(g.iphase, PhaseNombreJoueurs);
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(Partie::Montre(w.NBJOUEUR(4)));
    for (int c = 1; c <= 78; ++c) QVERIFY(w.CARTEM(c)->isHidden());
    QVERIFY(w.OK->isHidden());
    QCOMPARE(g.tscore(3), score);
    QCOMPARE(g.nbparties, 1);
    QCOMPARE(w.TexteTxtS(), feuille);
    QVERIFY(!w.mnuGo->isEnabled());
    // Nothing moves until a count is chosen.
    QVERIFY(!p.Tic());

    // Four players again, the table, the deck: a new game.
    p.Clic(w.NBJOUEUR(4));
    QVERIFY(p.Tic());
    QCOMPARE(g.iphase, PhaseAttente);
    p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.tscore(3), 0);
    QCOMPARE(g.nbparties, 0);

    // Démarrer in the middle of the play abandons the deal without a question.
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu; }));
    w.mnuGo->trigger();
    QVERIFY(p.boites.Titrees("Belvorix").empty());
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.nbdonnes, 0);
    // The deck outside the idle table does nothing.
    const i16 joueur = g.ijoueur;
    w.DosM_Click(1);
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.ijoueur, joueur);
}

void TableFlowTest::quittingAsksDuringADealOnly()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    // At the idle table: no question.
    w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(p.boites.boites.empty());
    w.show();

    p.Donne(HeureOu(p.Dossier(), Passe, Jouee));
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.ijoueur != 3 && w.Timer1->isActive(); }));
    const i16 joueur = g.ijoueur, position = g.iposition, pli = g.ipli;
    p.boites.reponse = [](const BoiteMontree&) { return Reponse::Non; };
    w.close();
    QCOMPARE(p.boites.boites.size(), std::size_t{1});
    const BoiteMontree q = p.boites.boites[0];
    QCOMPARE(q.texte, std::string("Voulez-vous quitter le jeu de Tarot ?"));
    QCOMPARE(q.titre, std::string("Belvorix"));
    QCOMPARE(q.icone, Icone::Aucune);
    QCOMPARE(q.boutons, Boutons::OuiNon);
    // No: the deal exactly where it was.
    QVERIFY(w.isVisible());
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(g.ijoueur, joueur);
    QCOMPARE(g.iposition, position);
    QCOMPARE(g.ipli, pli);

    // Fin on the results: the question again, Yes closes.
    QVERIFY(p.FinDeDonne());
    p.boites.reponse = [](const BoiteMontree&) { return Reponse::Oui; };
    p.Clic(w.SCOREOK(1));
    QCOMPARE(p.boites.Titrees("Belvorix").size(), std::size_t{2});
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Timer1->isActive());
}

QTEST_MAIN(TableFlowTest)
#include "table_flow_test.moc"
