// Whole four-player deals at the table, from the deck to the score sheet: the
// user defending, the user as taker with his discard, a deal everybody
// passes, a lone petit, a handful with the Excuse, the end-of-deal buttons
// and the replay of a deal.
#include <QtTest>

#include <QPlainTextEdit>

#include <map>

#include "state/cards.h"
#include "state/statistics.h"
#include "tests/support/temp_dir.h"
#include "tests/table/flow_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// The first deal has a computer taker and the user, who passes, has fewer
// trumps than a handful.
bool DefendSansPoignee(const Apercu& a)
{
    return !a.petitSeul && a.preneur != 0 && a.preneur != 3 && a.atoutsUtilisateur < 10;
}

std::vector<std::string> Lignes(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::vector<std::string> r;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QByteArray t = l.trimmed();
        if (!t.isEmpty()) r.push_back(t.toStdString());
    }
    return r;
}

// The seats given hold their cards; the other seats share the rest
// round-robin in code order, the last six cards go to the dog. The deal is
// recorded as dealt.
void DonneConstruite(GameState& g, const std::vector<std::pair<int, std::vector<i16>>>& fixees)
{
    std::vector<bool> pris(79, false);
    std::vector<int> libres = {1, 2, 3, 4};
    auto pose = [&](int siege, std::vector<i16> cartes) {
        std::sort(cartes.begin(), cartes.end(), std::greater<i16>());
        for (int k = 0; k < 18; ++k) g.tmains(siege, k + 1) = cartes[static_cast<std::size_t>(k)];
    };
    for (const auto& [siege, cartes] : fixees) {
        for (i16 c : cartes) pris[static_cast<std::size_t>(c)] = true;
        pose(siege, cartes);
        libres.erase(std::find(libres.begin(), libres.end(), siege));
    }
    std::vector<i16> reste;
    for (int c = 1; c <= 78; ++c)
        if (!pris[static_cast<std::size_t>(c)]) reste.push_back(static_cast<i16>(c));
    std::vector<std::vector<i16>> mains(libres.size());
    const std::size_t distribuees = 18 * libres.size();
    for (std::size_t i = 0; i < distribuees; ++i) mains[i % libres.size()].push_back(reste[i]);
    for (std::size_t j = 0; j < libres.size(); ++j) pose(libres[j], mains[j]);
    for (int k = 0; k < 6; ++k) g.tchien(k + 1) = reste[distribuees + static_cast<std::size_t>(k)];
    std::sort(g.tchien.begin() + 1, g.tchien.begin() + 7, std::greater<i16>());
    NoteDonne(g);
}

// The user's hand: these trumps, then the lowest spades.
std::vector<i16> AvecPiques(std::vector<i16> cartes)
{
    for (int r = 1; cartes.size() < 18; ++r) cartes.push_back(static_cast<i16>(r));
    return cartes;
}

// Deals again as the flow does once a deal is counted: the pack cut, dealt,
// and after a lone petit gathered and dealt by the next dealer.
void Redonne(GameState& sim, Moteur4& m)
{
    i16 petit = 0;
    CoupeJeu(sim);
    Distribue4(m, petit);
    while (petit == 1) {
        sim.ipreneur = 0;
        RamasseCartes4(m);
        DonneurSuivant(sim);
        CoupeJeu(sim);
        Distribue4(m, petit);
    }
}

// A scratch state for what a deal must give, writing its kept pack in its own folder.
struct Simulation {
    TempDir dossier;
    GameState g;
    Moteur4 m{g};
    Simulation()
    {
        g.strepdonnees = dossier.path();
        FixeGeometrie(g, 4);
    }
};

std::vector<i16> Atouts(int premier, int dernier)
{
    std::vector<i16> r;
    for (int t = premier; t <= dernier; ++t) r.push_back(static_cast<i16>(57 + t));
    return r;
}

} // namespace

class TableDealTest : public QObject {
    Q_OBJECT
private slots:
    void aWholeDealFromTheDeckToTheScoreSheet();
    void theUserTakesDiscardsAndPlays();
    void everybodyPassesThenTheNextDealerDeals();
    void aLonePetitCancelsTheDeal();
    void handfulsWithTheExcuse();
    void aComputerLeaderShowsAHandfulAtTheStartOfPlay();
    void aSlamAnnouncedMakesTheTakerLead();
    void replayingADeal();
    void leavingTheShownTricksGivesTheThumbnailsTheirBack();
};

void TableDealTest::aWholeDealFromTheDeckToTheScoreSheet()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    const float heure = HeureOu(p.Dossier(), Passe, DefendSansPoignee);
    QVERIFY(heure > 0);
    const Apercu a = Apercoit(p.Dossier(), heure, Passe);

    p.Donne(heure);
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.nbdonnes, 0);
    QCOMPARE(g.idonneur, a.donneur);
    QCOMPARE(g.ijoueur, SiegeSuivant(g, a.donneur));
    QCOMPARE(w.HelpContextID, 3920);
    // The status line names the deal and its dealer until the first bid.
    const QString donne = QStringLiteral("Partie  1 %1 donne ").arg(QString::fromStdString(Trim(g.tnomjoueur(a.donneur))));
    QCOMPARE(w.StatusText(), donne);
    // The user's turn never arms the timer; a computer's always does.
    QCOMPARE(w.Timer1->isActive(), g.ijoueur != 3);
    if (w.Timer1->isActive()) {
        QVERIFY(w.Timer1->interval() >= 500 && w.Timer1->interval() <= 1000);
    }

    // The auction: the user passes. Each bidder's voice says his bid: the
    // contract when he is the taker so far, else Passe.
    std::vector<i16> bidders;
    std::vector<std::string> voix;
    auto voixDe = [&](i16 s) {
        static const char* const kFichiers[5] = {"Passe.wav", "Prise.wav", "Garde.wav", "GardeSans.wav",
                                                 "GardeContre.wav"};
        return p.Voix(s, kFichiers[s == g.ipreneur ? g.icontrat : 0]);
    };
    QVERIFY(p.JusquA([&] {
        if (!bidders.empty() && (g.iphase != PhaseEncheres || bidders.back() != g.ijoueur))
            voix.push_back(voixDe(bidders.back()));
        if (g.iphase != PhaseEncheres) return true;
        if (bidders.empty() || bidders.back() != g.ijoueur) bidders.push_back(g.ijoueur);
        return false;
    }));
    QCOMPARE(bidders.size(), std::size_t{4});
    QCOMPARE(voix.size(), std::size_t{4});
    QCOMPARE(g.ipreneur, a.preneur);
    QCOMPARE(g.icontrat, a.contrat);
    QVERIFY(w.StatusText().startsWith(QString::fromStdString(Trim(g.tnomjoueur(a.donneur)) + " donne ,")));
    QVERIFY(w.StatusText().contains(QString::fromStdString("," + Trim(g.tnomjoueur(3)) + " passe ")));

    QVERIFY(p.FinDeDonne());
    QCOMPARE(g.iphase, PhaseFinDonne);
    QCOMPARE(w.HelpContextID, 3980);
    QCOMPARE(g.nbparties, 1);
    QCOMPARE(g.nbdonnes, 0);
    QVERIFY(!w.Timer1->isActive());

    // Line 1 of the score sheet, the result in the status line, the buttons.
    QCOMPARE(p.boites.feuille.size(), std::size_t{1});
    QString ligne = QStringLiteral("\r\n  1 ");
    for (int s = 1; s <= 4; ++s) ligne += QStringLiteral("  %1 ").arg(g.tscore(s), 6);
    ligne += QString::fromStdString(g.stscore);
    QVERIFY(w.TexteTxtS().endsWith(ligne));
    QVERIFY(w.TxtS->isHidden());
    QCOMPARE(w.StatusText(), QString::fromStdString(g.stscore));
    for (int k = 0; k <= 3; ++k) QVERIFY(Partie::Montre(w.SCOREOK(k)));
    QCOMPARE(g.tscore(1) + g.tscore(2) + g.tscore(3) + g.tscore(4), 0);
    QCOMPARE(g.tscore(g.ipreneur), -3 * g.tscore(3));

    // The kept pack: the dealer and the gathered cards, a whole pack.
    const std::vector<std::string> jeu = Lignes(p.Dossier() + "/JEU.T");
    QCOMPARE(jeu.size(), std::size_t{79});
    QCOMPARE(jeu[0], std::to_string(g.idonneur));
    std::vector<bool> vu(79, false);
    for (int k = 1; k <= 78; ++k) {
        QCOMPARE(jeu[static_cast<std::size_t>(k)], std::to_string(g.tpaquet(k)));
        vu[static_cast<std::size_t>(g.tpaquet(k))] = true;
    }
    QVERIFY(std::all_of(vu.begin() + 1, vu.end(), [](bool b) { return b; }));

    // The statistics: one deal defended, the user's points.
    QVERIFY(QFile::exists(p.Dossier() + "/stat4.cfg"));
    const Statistiques st = LitStatistiques(g, 4);
    QCOMPARE(st.points, static_cast<double>(g.tscore(3)));
    const int colonne = 2 * (g.icontrat - 1) + (g.imarge < 0 ? 1 : 0);
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(st.defense[static_cast<std::size_t>(k)], k == colonne ? 1 : 0);
        QCOMPARE(st.attaque[static_cast<std::size_t>(k)], 0);
    }

    // The sounds, in order: each bid's voice, a sound for each of the 72
    // cards, a gathering for each trick but the last, the drum roll and the
    // result (the user defends: a failed contract went well for him).
    const std::vector<std::string> sons = p.Sons();
    auto suite = voix.begin();
    for (const std::string& f : sons)
        if (suite != voix.end() && f == *suite) ++suite;
    QVERIFY(suite == voix.end());
    std::map<std::string, int> compte;
    for (const std::string& f : sons) ++compte[f];
    // A card laid again after a shown handful sounds again.
    const int cartes = compte["sons/carte.wav"] + compte["sons/petit.wav"] + compte["sons/coupe.wav"];
    QVERIFY(cartes >= 72 && cartes <= 72 + (g.ipoignee != 0 ? 3 : 0));
    QCOMPARE(compte["sons/erreur.wav"], p.refus);
    QCOMPARE(compte["sons/RAMASSE.WAV"], 17);
    const int ecart = std::abs(static_cast<int>(g.imarge));
    const std::string resultat = std::string(g.imarge < 0 ? "sons/" : "sons/-") +
                                 (ecart <= 9 ? "1" : ecart <= 19 ? "2" : "3") + ".wav";
    QCOMPARE(sons.size() >= 2, true);
    QCOMPARE(sons[sons.size() - 2], std::string("sons/tambour.wav"));
    QCOMPARE(sons.back(), resultat);

    // Voir plis: every trick as a thumbnail in three rows, the discard at the
    // bottom left; OK gives the buttons back and the thumbnails their back.
    p.Clic(w.SCOREOK(2));
    QCOMPARE(g.iphase, PhasePlisMontres);
    QCOMPARE(w.ToolTipFond(), QStringLiteral("Voici les plis !"));
    for (int k = 0; k <= 3; ++k) QVERIFY(!Partie::Montre(w.SCOREOK(k)));
    QVERIFY(Partie::Montre(w.OK));
    for (int t = 1; t <= 18; ++t) {
        QVERIFY(Partie::Montre(w.DOSM(t + 1)));
        QCOMPARE(w.DOSM(t + 1)->pos(), QPoint(397 - 3 * 64 - 10 + 68 * ((t - 1) % 6), 40 + 124 * ((t - 1) / 6)));
    }
    // The discard wholly on the table, right of the user's name and score.
    const QRect plaque = w.NOM_JOUEUR(3)->geometry() | w.LblScore(3)->geometry() | w.ImgVoyantE(3)->geometry();
    const int gauche = w.CARTEM(g.tecart(1))->x();
    QVERIFY(gauche > plaque.right() && gauche <= plaque.right() + 8);
    for (int k = 1; k <= 6; ++k) {
        QVERIFY(Partie::Montre(w.CARTEM(g.tecart(k))));
        QCOMPARE(w.CARTEM(g.tecart(k))->pos(), QPoint(gauche + 21 * (k - 1), 540 - 120 - 5));
    }
    p.Clic(w.OK);
    QCOMPARE(g.iphase, PhaseFinDonne);
    QVERIFY(w.OK->isHidden());
    for (int k = 0; k <= 3; ++k) QVERIFY(Partie::Montre(w.SCOREOK(k)));
    for (int t = 2; t <= 19; ++t) {
        QVERIFY(w.DOSM(t)->isHidden());
        QCOMPARE(w.DOSM(t)->Picture(), w.DOSM(1)->Picture());
    }
    for (int k = 1; k <= 6; ++k) QVERIFY(w.CARTEM(g.tecart(k))->isHidden());

    // Continuer: the next dealer deals the gathered pack cut again; the kept
    // pack is not read.
    const i16 donneur = g.idonneur;
    Simulation sim;
    sim.g.rng = g.rng;
    sim.g.tpaquet = g.tpaquet;
    sim.g.idonneur = SiegeSuivant(g, donneur);
    Redonne(sim.g, sim.m);
    QFile::remove(p.Dossier() + "/JEU.T");
    p.Clic(w.SCOREOK(0));
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 18; ++k) QCOMPARE(g.tmains(s, k), sim.g.tmains(s, k));
    for (int k = 0; k <= 3; ++k) QVERIFY(!Partie::Montre(w.SCOREOK(k)));
    QCOMPARE(g.idonneur, sim.g.idonneur);
    QVERIFY(g.nbdonnes >= 1);
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.nbparties, 1);
    QCOMPARE(w.StatusText(),
             QStringLiteral("Partie  2 %1 donne ").arg(QString::fromStdString(Trim(g.tnomjoueur(g.idonneur)))));
}

void TableDealTest::theUserTakesDiscardsAndPlays()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    p.enchereUtilisateur = Prise;
    const float heure = HeureOu(p.Dossier(), Prise, [](const Apercu& a) {
        return !a.petitSeul && a.preneur == 3 && a.contrat == Prise && a.atoutsUtilisateur < 10;
    });
    QVERIFY(heure > 0);
    p.boites.reponse = [](const BoiteMontree& b) {
        return b.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
    };
    p.Donne(heure);
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseChienMontre; }));
    QCOMPARE(g.ipreneur, 3);
    QVERIFY(w.StatusText().endsWith(QStringLiteral(" Voici le chien !")));
    QVERIFY(Partie::Montre(w.OK));
    for (int k = 1; k <= 6; ++k) QVERIFY(Partie::Montre(w.CARTEM(g.tchien(k))));
    QVERIFY(!w.Timer1->isActive());

    // The dog seen, the discard row: his 18 cards and the dog.
    p.Clic(w.OK);
    QCOMPARE(g.iphase, PhaseEcart);
    QCOMPARE(w.StatusText(), QStringLiteral(" Faites votre écart (6 cartes)"));
    QCOMPARE(w.HelpContextID, 3940);
    QVERIFY(Partie::Montre(w.OK));
    QVERIFY(!w.Timer1->isActive());
    std::vector<i16> basses, rois, atouts;
    for (int k = 24; k >= 1; --k) {
        const i16 c = g.tmainchien(k);
        if (c < kExcuse && g.ptcarte(c) < 4) basses.push_back(c);
        if (c < kExcuse && g.ptcarte(c) > 4) rois.push_back(c);
        if (c > kPetit && c < k21) atouts.push_back(c);
    }
    QVERIFY(basses.size() >= 7 && !atouts.empty());
    auto clic = [&](i16 c) { p.Clic(w.CARTEM(c)); };
    auto erreurs = [&] {
        const auto s = p.Sons();
        return std::count(s.begin(), s.end(), std::string("sons/erreur.wav"));
    };

    // Five cards: OK only sounds the error and comes back.
    for (int k = 0; k < 5; ++k) clic(basses[static_cast<std::size_t>(k)]);
    QCOMPARE(g.nbecart, 5);
    const auto avant = erreurs();
    p.Clic(w.OK);
    QCOMPARE(erreurs(), avant + 1);
    QCOMPARE(g.iphase, PhaseEcart);
    QVERIFY(Partie::Montre(w.OK));
    QVERIFY(p.boites.boites.empty());

    // A card clicked again comes out; a seventh card only sounds the error.
    clic(basses[5]);
    clic(basses[0]);
    QCOMPARE(g.nbecart, 5);
    clic(basses[0]);
    QCOMPARE(g.nbecart, 6);
    clic(basses[6]);
    QCOMPARE(g.nbecart, 6);
    QCOMPARE(erreurs(), avant + 2);

    // A trump while plain cards are left: refused with its message.
    clic(basses[5]);
    clic(atouts[0]);
    p.Clic(w.OK);
    QCOMPARE(g.iphase, PhaseEcart);
    QCOMPARE(p.boites.boites.size(), std::size_t{1});
    QCOMPARE(p.boites.boites[0].titre, std::string("Erreur"));
    QCOMPARE(p.boites.boites[0].aide, 3940);
    QCOMPARE(p.boites.boites[0].texte,
             std::string("Vous n'avez le droit de mettre des atouts dans\nle chien que si vous ne pouvez faire autrement !"));
    QVERIFY(Partie::Montre(w.OK));

    // A king or an oudler: refused with the other message.
    clic(atouts[0]);
    const i16 interdite = !rois.empty() ? rois[0] : kExcuse;
    bool tient = false;
    for (int k = 1; k <= 24; ++k) tient = tient || g.tmainchien(k) == interdite;
    if (tient) {
        clic(interdite);
        p.Clic(w.OK);
        QCOMPARE(p.boites.boites.size(), std::size_t{2});
        QCOMPARE(p.boites.boites[1].texte,
                 std::string("Vous n'avez pas le droit de mettre\ndes rois ou des bouts dans le chien!"));
        QCOMPARE(p.boites.boites[1].aide, 3940);
        clic(interdite);
    }

    // A valid discard: the new hand, the discard kept, play starts.
    clic(basses[5]);
    QCOMPARE(g.nbecart, 6);
    std::vector<i16> attendue;
    for (int k = 1; k <= 24; ++k) {
        const i16 c = g.tmainchien(k);
        if (std::find(g.tecart.begin() + 1, g.tecart.begin() + 7, c) == g.tecart.begin() + 7) attendue.push_back(c);
    }
    const std::size_t boites = p.boites.boites.size();
    QFile::remove(p.Dossier() + "/JEU.T");
    p.Clic(w.OK);
    QCOMPARE(p.boites.boites.size(), boites);
    QCOMPARE(g.iphase, PhaseDebutJeu);
    // The kept pack is written when play starts.
    QCOMPARE(Lignes(p.Dossier() + "/JEU.T").size(), std::size_t{79});
    QVERIFY(w.OK->isHidden());
    for (int k = 1; k <= 18; ++k) QCOMPARE(g.tmains(3, k), attendue[static_cast<std::size_t>(k - 1)]);
    for (int k = 1; k <= 6; ++k) QCOMPARE(g.tecartsauve(k), g.tecart(k));
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(w.Timer1->interval(), 500);

    // He plays every card by clicks; the deal is scored for him.
    QVERIFY(p.FinDeDonne());
    QCOMPARE(g.nbparties, 1);
    const Statistiques st = LitStatistiques(g, 4);
    QCOMPARE(st.attaque[g.imarge < 0 ? 1u : 0u], 1);
    QCOMPARE(st.points, static_cast<double>(g.tscore(3)));
}

void TableDealTest::everybodyPassesThenTheNextDealerDeals()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    const float heure =
        HeureOu(p.Dossier(), Passe, [](const Apercu& a) { return !a.petitSeul && a.preneur == 0; });
    QVERIFY(heure > 0);
    const Apercu a = Apercoit(p.Dossier(), heure, Passe);
    p.Donne(heure);
    QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));

    // The dog face up, OK, the next dealer; the gathered pack is kept.
    QCOMPARE(g.iphase, PhaseDonne);
    QCOMPARE(g.ipreneur, 0);
    QCOMPARE(g.idonneur, SiegeSuivant(g, a.donneur));
    QCOMPARE(g.nbdonnes, 1);
    QCOMPARE(g.nbparties, 0);
    QVERIFY(w.StatusText().endsWith(QStringLiteral(" Voici le chien !")));
    for (int k = 1; k <= 6; ++k) QVERIFY(Partie::Montre(w.CARTEM(g.tchien(k))));
    QVERIFY(Partie::Montre(w.OK));
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.HelpContextID, 3910);
    QVERIFY(p.boites.feuille.empty());
    const std::vector<std::string> jeu = Lignes(p.Dossier() + "/JEU.T");
    QCOMPARE(jeu.size(), std::size_t{79});
    QCOMPARE(jeu[0], std::to_string(g.idonneur));
    for (int k = 1; k <= 78; ++k) QCOMPARE(jeu[static_cast<std::size_t>(k)], std::to_string(g.tpaquet(k)));

    // OK deals again: the gathered pack cut once more, not the file.
    QFile::remove(p.Dossier() + "/JEU.T");
    p.Clic(w.OK);
    QVERIFY(g.iphase == PhaseEncheres);
    QCOMPARE(g.ijoueur, SiegeSuivant(g, g.idonneur));
    QVERIFY(w.StatusText().startsWith(QStringLiteral("Partie  1 ")));
    QVERIFY(!QFile::exists(p.Dossier() + "/JEU.T"));
}

void TableDealTest::aLonePetitCancelsTheDeal()
{
    Partie p;
    GameState& g = p.g;
    const float heure = HeureOu(p.Dossier(), Passe, [](const Apercu& a) { return a.petitSeul; });
    QVERIFY(heure > 0);
    const Apercu a = Apercoit(p.Dossier(), heure, Passe);

    // What the redeal must give: the cancelled deal gathered, cut again and
    // dealt by the next dealer.
    Simulation sim;
    FakeClock h(heure, 0);
    {
        sim.g.clock = &h;
        QFile::copy(p.Dossier() + "/JEU.T", QString::fromStdString(sim.dossier.path()) + "/JEU.T");
        LitJeu(sim.g);
        ReensemenceHorloge(sim.g);
        CoupeJeu(sim.g);
        i16 petit = 0;
        Distribue4(sim.m, petit);
        QCOMPARE(petit, i16{1});
        sim.g.ipreneur = 0;
        RamasseCartes4(sim.m);
        DonneurSuivant(sim.g);
        Redonne(sim.g, sim.m);
    }
    GameState& attendu = sim.g;

    i16 phaseDansLaBoite = 0;
    p.boites.pendant = [&](const BoiteMontree&) { phaseDansLaBoite = g.iphase; };
    p.Donne(heure);
    const auto petits = p.boites.Titrees(" Petit seul ");
    QVERIFY(!petits.empty());
    QCOMPARE(petits[0].texte, std::string(" Le petit est seul , la donne est annulée !"));
    QCOMPARE(petits[0].icone, Icone::Information);
    QCOMPARE(petits[0].aide, 3910);
    QCOMPARE(phaseDansLaBoite, PhaseDonne);
    // The redeal ran in the same call, by the next dealer, and counted the
    // cancelled deal: the kept pack was not read again.
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.idonneur, attendu.idonneur);
    QVERIFY(g.idonneur != a.donneur);
    QCOMPARE(g.nbdonnes, static_cast<i32>(petits.size()));
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 18; ++k) QCOMPARE(g.tmains(s, k), attendu.tmains(s, k));
    QVERIFY(p.boites.feuille.empty());
}

void TableDealTest::handfulsWithTheExcuse()
{
    struct Cas {
        const char* nom;
        std::vector<i16> atouts;  // the user's trumps, the Excuse included
        bool excuseRefusee;       // his first handful holds the Excuse without all his trumps
    };
    // Ten trumps with the Excuse: all ten shown, the Excuse accepted. Eleven:
    // ten with the Excuse are refused, the ten real trumps accepted.
    std::vector<i16> dix = Atouts(12, 20);
    dix.push_back(kExcuse);
    std::vector<i16> onze = Atouts(11, 20);
    onze.push_back(kExcuse);
    const Cas cas[] = {{"ten with the Excuse", dix, false}, {"eleven with the Excuse", onze, true}};

    for (const Cas& c : cas) {
        qInfo() << c.nom;
        Partie p;
        GameState& g = p.g;
        frmT& w = p.w;
        p.enchereUtilisateur = GardeSans;
        p.boites.reponse = [](const BoiteMontree& b) {
            return b.titre == "Chelem" ? Reponse::Non : b.boutons == Boutons::OuiNon ? Reponse::Oui : Reponse::Ok;
        };
        const float heure = HeureOu(p.Dossier(), Passe, [](const Apercu& a) { return !a.petitSeul; });
        p.Donne(heure);
        // The hands replaced as a loaded deal would: the auction starts again.
        DonneConstruite(g, {{3, AvecPiques(c.atouts)}});
        w.DebutEncheres();
        QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));
        QCOMPARE(g.ipreneur, 3);
        QCOMPARE(g.icontrat, GardeSans);

        // Play to the user's first turn: the question, then his handful screen.
        QVERIFY(p.JusquA([&] { return g.iphase == PhasePoigneeChoix && g.ijoueur == 3; }));
        const auto questions = p.boites.Titrees("Vous avez " + Str(static_cast<long>(c.atouts.size())) + " atouts");
        QCOMPARE(questions.size(), std::size_t{1});
        QCOMPARE(questions[0].texte, std::string(" Voulez-vous présenter une poignée ? "));
        QCOMPARE(questions[0].aide, 3960);
        QCOMPARE(w.HelpContextID, 3960);
        QVERIFY(Partie::Montre(w.OK));
        QCOMPARE(g.nbpoignee, 10);
        QVERIFY(!w.Timer1->isActive());

        // A plain card is refused; a trump clicked goes out and in again.
        auto erreurs = [&] {
            const auto s = p.Sons();
            return std::count(s.begin(), s.end(), std::string("sons/erreur.wav"));
        };
        const auto e0 = erreurs();
        p.Clic(w.CARTEM(1));
        QCOMPARE(erreurs(), e0 + 1);
        const i16 haut = Atouts(20, 20)[0];
        p.Clic(w.CARTEM(haut));
        QCOMPARE(g.nbpoignee, 9);
        // Nine trumps are no handful.
        p.Clic(w.OK);
        QCOMPARE(erreurs(), e0 + 2);
        QCOMPARE(g.iphase, PhasePoigneeChoix);

        if (c.excuseRefusee) {
            QVERIFY(std::find(g.tpoignee.begin() + 1, g.tpoignee.begin() + 10, kExcuse) == g.tpoignee.begin() + 10);
            p.Clic(w.CARTEM(kExcuse));
            QCOMPARE(g.nbpoignee, 10);
            p.Clic(w.OK);
            const auto erreursBoite = p.boites.Titrees("Erreur");
            QCOMPARE(erreursBoite.size(), std::size_t{1});
            QCOMPARE(erreursBoite[0].texte, std::string(" Vous ne pouvez présenter l'excuse que comme dernier atout !! "));
            QCOMPARE(erreursBoite[0].aide, 3960);
            QCOMPARE(erreursBoite[0].icone, Icone::Erreur);
            QCOMPARE(g.iphase, PhasePoigneeChoix);
            p.Clic(w.CARTEM(kExcuse));
        }
        p.Clic(w.CARTEM(haut));
        QCOMPARE(g.nbpoignee, 10);
        p.Clic(w.OK);
        QCOMPARE(g.iphase, PhasePoigneeMontree);
        QCOMPARE(w.HelpContextID, 3970);
        QVERIFY(w.StatusText().startsWith(QString::fromStdString(Trim(g.tnomjoueur(3)) + " présente une poignée")));
        QVERIFY(Partie::Montre(w.OK));

        // OK: the handful is the taker's single; play goes on with his card.
        p.Clic(w.OK);
        QCOMPARE(g.iphase, PhaseJeu);
        QCOMPARE(g.ipoignee, 1);
        const bool avecExcuse = !c.excuseRefusee;
        QCOMPARE(g.tpoigneepreneur(10) == kExcuse, avecExcuse);
        QVERIFY(p.FinDeDonne());
        QVERIFY(QString::fromStdString(g.stscore).contains(QStringLiteral("poignée")));
    }
}

// A deal of the first deal's dealer with these hands; the auction starts again.
void Rejoue(Partie& p, const std::vector<std::pair<int, std::vector<i16>>>& fixees)
{
    p.Donne(HeureOu(p.Dossier(), Passe, [](const Apercu& a) { return !a.petitSeul; }));
    DonneConstruite(p.g, fixees);
    p.w.DebutEncheres();
}

void TableDealTest::aComputerLeaderShowsAHandfulAtTheStartOfPlay()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    // Dealer 1: seat 2 bids first and leads, with thirteen trumps, the 21
    // and the Excuse.
    std::vector<i16> main = Atouts(9, 21);
    main.push_back(kExcuse);
    Rejoue(p, {{2, AvecPiques(main)}});
    QCOMPARE(g.idonneur, 1);
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseDebutJeu; }));
    QCOMPARE(g.ipreneur, 2);
    QVERIFY(p.Tic());
    QCOMPARE(g.iphase, PhasePoigneeChoix);
    QCOMPARE(g.ijoueur, 2);
    QCOMPARE(g.nbpoignee, 13);
    QCOMPARE(w.HelpContextID, 3960);
    QVERIFY(w.StatusText().startsWith(QStringLiteral("Préparation de la (double)poignée")));
    // OK is there whoever leads, and does what the tick would.
    QVERIFY(Partie::Montre(w.OK));
    QVERIFY(w.Timer1->isActive());
    p.Clic(w.OK);
    QCOMPARE(g.iphase, PhasePoigneeMontree);
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.StatusText(), QString::fromStdString(Trim(g.tnomjoueur(2)) + " présente une double poignée"));
    QVERIFY(Partie::Montre(w.OK));
    p.Clic(w.OK);
    QCOMPARE(g.iphase, PhaseJeu);
    QCOMPARE(g.ipoignee, 2);
    for (int i = 1; i <= 13; ++i) QVERIFY(g.tpoigneepreneur(i) > kExcuse);
    QCOMPARE(g.ijoueur, 2);
    QVERIFY(w.Timer1->isActive());
    QVERIFY(p.FinDeDonne());
}

void TableDealTest::aSlamAnnouncedMakesTheTakerLead()
{
    // A computer dealer, then the user, each with eighteen trumps from the 4
    // to the 21: the computer announces, the user is asked and says yes.
    for (int preneur : {1, 3}) {
        qInfo() << "taker" << preneur;
        Partie p;
        GameState& g = p.g;
        if (preneur == 3) p.enchereUtilisateur = GardeContre;
        p.boites.reponse = [](const BoiteMontree& b) {
            return b.boutons == Boutons::OuiNon ? (b.titre == "Chelem" ? Reponse::Oui : Reponse::Non) : Reponse::Ok;
        };
        Rejoue(p, {{preneur, Atouts(4, 21)}});
        QVERIFY(p.JusquA([&] { return g.iphase == PhaseDebutJeu; }));
        QCOMPARE(g.ipreneur, preneur);
        QCOMPARE(g.ichelem, ChelemAnnonce);
        const auto questions = p.boites.Titrees("Chelem");
        QCOMPARE(questions.size(), std::size_t{preneur == 3 ? 1u : 0u});
        QVERIFY(p.Tic());
        const auto chelem = p.boites.Titrees("Chelem");
        QCOMPARE(chelem.size(), questions.size() + 1);
        QCOMPARE(chelem.back().texte,
                 Trim(g.tnomjoueur(preneur)) + " annonce un chelem !!\nC'est à lui de jouer.");
        QCOMPARE(chelem.back().icone, Icone::Avertissement);
        QCOMPARE(chelem.back().aide, 3950);
        const auto sons = p.Sons();
        QVERIFY(std::find(sons.begin(), sons.end(), p.Voix(preneur, "Schelem.wav")) != sons.end());
        // He leads, after his handful when he shows one.
        QVERIFY(g.iphase == PhaseJeu || g.iphase == PhasePoigneeChoix);
        QCOMPARE(g.ijoueur, preneur);
        QCOMPARE(g.touvreur(1), preneur);
        QCOMPARE(g.iouvreur, preneur);
        QVERIFY(p.FinDeDonne());
        QCOMPARE(g.ichelem == ChelemAnnonceReussi || g.ichelem == ChelemAnnonceChute, true);
    }
}

void TableDealTest::replayingADeal()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    const float heure = HeureOu(p.Dossier(), Passe, DefendSansPoignee);
    p.Donne(heure);
    const i16 donneur = g.idonneur;
    std::vector<i16> donnee(g.tdonne.begin() + 1, g.tdonne.end());
    QVERIFY(p.FinDeDonne());
    const i32 nbdonnes = g.nbdonnes;
    const i32 score3 = g.tscore(3);

    p.Clic(w.SCOREOK(3));
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.idonneur, donneur);
    QCOMPARE(g.ijoueur, SiegeSuivant(g, donneur));
    QCOMPARE(g.nbdonnes, nbdonnes);
    QCOMPARE(g.nbparties, 1);
    QCOMPARE(g.ipreneur, 0);
    QCOMPARE(g.icontrat, 0);
    QCOMPARE(w.StatusText(), QString::fromStdString(Trim(g.tnomjoueur(donneur)) + " donne "));
    // The hands and the dog as they were dealt.
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 18; ++k) QCOMPARE(g.tmains(s, k), donnee[static_cast<std::size_t>(18 * (s - 1) + k - 1)]);
    for (int k = 1; k <= 6; ++k) QCOMPARE(g.tchien(k), donnee[static_cast<std::size_t>(72 + k - 1)]);
    for (int k = 0; k <= 3; ++k) QVERIFY(!Partie::Montre(w.SCOREOK(k)));
    QVERIFY(w.OK->isHidden());

    // The replay is played and counted as deal 2, with the same result.
    QVERIFY(p.FinDeDonne());
    QCOMPARE(g.nbparties, 2);
    QCOMPARE(g.tscore(3), 2 * score3);
    QVERIFY(w.TexteTxtS().contains(QStringLiteral("\r\n  2 ")));
}

// Démarrer or Arrêter while the tricks are shown: the thumbnails, shown again
// in the next deal, show backs.
void TableDealTest::leavingTheShownTricksGivesTheThumbnailsTheirBack()
{
    for (const bool arreter : {false, true}) {
        Partie p;
        frmT& w = p.w;
        p.Donne(HeureOu(p.Dossier(), Passe, DefendSansPoignee));
        QVERIFY(p.FinDeDonne());
        p.Clic(w.SCOREOK(2));
        QCOMPARE(p.g.iphase, PhasePlisMontres);
        QVERIFY(w.DOSM(2)->Picture() != w.DOSM(1)->Picture());
        (arreter ? w.mnuJeuArreter : w.mnuGo)->trigger();
        QVERIFY(w.OK->isHidden());
        for (int t = 2; t <= 19; ++t) QCOMPARE(w.DOSM(t)->Picture(), w.DOSM(1)->Picture());
    }
}

QTEST_MAIN(TableDealTest)
#include "table_deal_test.moc"
