// The five-player game at the table: the "5 joueurs" picture, whole deals
// from the deck to the score sheet with the user defending and calling a king
// as taker, the king in the dog, the king advice, the partner's reveal with
// the piles gathered by camp, a ".tr5" deal saved and loaded back, and a
// forced five-player deal.
#include <QtTest>

#include <QFileDialog>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "state/cards.h"
#include "state/flow.h"
#include "tests/table/file_dialog.h"
#include "tests/table/flow_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// A deal for the user as taker, dealt by seat 2 so that he bids first: every
// trump from the 8 up and the Excuse; no king in his hand, the king of hearts
// in the dog; the other hands too weak to bid above a prise.
void EcritDonneRoiAuChien(const QString& chemin)
{
    std::vector<int> mains[6];
    auto ajoute = [&](int siege, int de, int a) {
        for (int c = de; c <= a; ++c) mains[siege].push_back(c);
    };
    ajoute(1, 58, 59), ajoute(1, 12, 14), ajoute(1, 16, 18), ajoute(1, 29, 32), ajoute(1, 43, 45);
    ajoute(2, 60, 61), ajoute(2, 5, 7), ajoute(2, 19, 21), ajoute(2, 33, 35), ajoute(2, 46, 49);
    ajoute(3, 65, 78), ajoute(3, 57, 57);
    ajoute(4, 62, 63), ajoute(4, 8, 11), ajoute(4, 22, 24), ajoute(4, 36, 38), ajoute(4, 50, 52);
    ajoute(5, 64, 64), ajoute(5, 2, 4), ajoute(5, 25, 27), ajoute(5, 39, 42), ajoute(5, 53, 56);
    QFile f(chemin);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("5\r\n2\r\n");
    for (int s = 1; s <= 5; ++s)
        for (int c : mains[s]) f.write((std::to_string(c) + "\r\n").c_str());
    for (int c : {28, 1, 15}) f.write((std::to_string(c) + "\r\n").c_str());
}

void ChargeDonneDe(Partie& p, const QString& chemin)
{
    AuDialogue([&](QFileDialog& d) { Choisit(d, chemin); });
    p.w.mnuCharger->trigger();
}

// The seats whose pile of tricks is on the table.
std::set<int> PilesMontrees(const frmT& w)
{
    std::set<int> r;
    for (int s = 1; s <= 5; ++s)
        if (!w.PLIJ(s)->isHidden()) r.insert(s);
    return r;
}

// The defence's pile once the partner is known: two seats after the taker,
// or the next one when that is the partner.
int PileDefense(const GameState& g)
{
    int q = (g.ipreneur + 1) % 5 + 1;
    if (q == g.iappeleconnu) q = q % 5 + 1;
    return q;
}

// The first point of the frame picture that is not black: the frame itself.
QPoint PointDuCadre(const QImage& cadre)
{
    for (int y = 0; y < cadre.height(); ++y)
        for (int x = 0; x < cadre.width(); ++x)
            if ((cadre.pixel(x, y) & 0xFFFFFFu) != 0) return {x, y};
    return {-1, -1};
}

// Two colours alike but for what the JPEG compression of a photograph changes.
bool Proche(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

int Compte(const std::vector<std::string>& sons, const std::string& son)
{
    return static_cast<int>(std::count(sons.begin(), sons.end(), son));
}

} // namespace

class TableFiveTest : public QObject {
    Q_OBJECT
private slots:
    void theFivePlayerTableIsReady();
    void wholeDealsFromTheDeckToTheScoreSheet();
    void aKingInTheDogIsShownWithTheDogOnly();
    void theKingAdviceRaisesTheEnginesKing();
    void theRevealGathersThePilesByCamp();
    void aTr5DealSavesAndLoadsBack();
    void aForcedDealGivesTheUserTheContract();
};

void TableFiveTest::theFivePlayerTableIsReady()
{
    Partie p(1, 5);
    frmT& w = p.w;
    QCOMPARE(p.g.njoueurs, 5);
    QCOMPARE(p.g.ncartes, 15);
    QCOMPARE(p.g.nchien, 3);
    QCOMPARE(p.g.npoigneesimple, 8);
    QCOMPARE(p.g.iphase, PhaseAttente);
    QVERIFY(Partie::Montre(w.DOSM(1)));
    for (int s : {1, 2, 4, 5}) QVERIFY(Partie::Montre(w.imgPHOTO(s)));
}

void TableFiveTest::wholeDealsFromTheDeckToTheScoreSheet()
{
    Partie p(1, 5);
    GameState& g = p.g;
    frmT& w = p.w;
    // The user bids garde when he may: some deals he takes and calls a king.
    p.enchereUtilisateur = Garde;
    int jouees = 0, prisesUtilisateur = 0, revelations = 0;
    p.Donne(30000.0f);
    auto avant = g.tscore;

    // What must hold at every step of the deal.
    bool choixVu = false, appelVu = false;
    auto verifie = [&]() -> bool {
        if (g.iphase == PhaseChoixRoi && !choixVu) {
            choixVu = true;
            for (int s = 1; s <= 4; ++s) {
                if (!Partie::Montre(w.ROI(s)) || !w.ROI(s)->isEnabled()) return false;
                if (w.ROI(s)->Picture() != w.CARTEM(14 * s)->Picture()) return false;
            }
            if (w.StatusText() != QStringLiteral("Choisissez le roi appelé")) return false;
            p.roiUtilisateur = static_cast<i16>(jouees % 4 + 1);
        }
        if (g.iphase == PhaseRoiAppele && !appelVu) {
            appelVu = true;
            const int s = g.iroiappele / 14;
            if (g.ipreneur == 3 && s != p.roiUtilisateur) return false;
            const QPoint milieu(g.ixcentre - g.ilargeurcarte / 2, g.iycentre - g.ihauteurcarte / 2);
            if (!Partie::Montre(w.ROI(s)) || w.ROI(s)->pos() != milieu) return false;
            if (!w.StatusText().contains(QStringLiteral(" appelle le roi de ") + QString::fromStdString(g.tnomcouleur(s)))) return false;
            static const char* const kSons[5] = {"", "RoiPique", "RoiCoeur", "RoiTrefle", "RoiCarreau"};
            const auto sons = p.Sons();
            if (sons.empty() || sons.back() != std::string("sons/") + kSons[s] + ".wav") return false;
            if (!Partie::Montre(w.OK)) return false;
        }
        if (g.iphase != PhaseJeu) return true;
        // Once the called king is on the table its holder is known to all,
        // and the tricks lie in two piles, one by camp.
        bool tombe = false;
        for (int t = 1; t <= g.ipli && t <= 15; ++t)
            for (int pos = 1; pos <= 5; ++pos)
                if (g.tplis(pos, t) == g.iroiappele) tombe = true;
        if (!tombe) return g.iappeleconnu == 0 || g.iappeleconnu == g.ipreneur;
        if (g.iappeleconnu != g.iappele || !Partie::Montre(w.ImgAppele)) return false;
        for (int s : PilesMontrees(w))
            if (s != g.ipreneur && s != PileDefense(g)) return false;
        return true;
    };
    for (int donne = 0; donne < 8; ++donne) {
        choixVu = appelVu = false;
        bool faux = false;
        QVERIFY(p.JusquA([&] {
            if (!verifie()) faux = true;
            return faux || g.iphase == PhaseFinDonne || (g.iphase == PhaseAttente && g.nbdonnes > jouees);
        }));
        QVERIFY2(!faux, "the king call or the reveal went wrong");
        if (g.iphase == PhaseFinDonne) {
            ++jouees;
            if (g.ipreneur == 3) {
                ++prisesUtilisateur;
                QVERIFY(choixVu);
            }
            QVERIFY(appelVu);
            if (g.iappele != g.ipreneur) ++revelations;
            // Every card was played: 15 tricks of five.
            QCOMPARE(g.ipli, 16);
            QCOMPARE(g.ptpreneur + g.ptdefense, 91.0f);
            i32 somme = 0;
            for (int s = 1; s <= 5; ++s) somme += g.tscore(s);
            QCOMPARE(somme, 0);
            // Each defender loses the total; the taker wins it twice and his
            // partner once, or the taker alone four times.
            int defenseur = 1;
            while (defenseur == g.ipreneur || defenseur == g.iappele) ++defenseur;
            const i32 total = avant(defenseur) - g.tscore(defenseur);
            for (int s = 1; s <= 5; ++s) {
                const i32 gain = g.tscore(s) - avant(s);
                if (s == g.ipreneur)
                    QCOMPARE(gain, (g.iappele == g.ipreneur ? 4 : 2) * total);
                else if (s == g.iappele)
                    QCOMPARE(gain, total);
                else
                    QCOMPARE(gain, -total);
            }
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
    QVERIFY(jouees >= 4);
    QVERIFY(QFile::exists(p.Dossier() + "/stat5.cfg"));
    QVERIFY(!QFile::exists(p.Dossier() + "/stat4.cfg"));
    QCOMPARE(static_cast<int>(p.boites.feuille.size()), jouees);
    QVERIFY2(prisesUtilisateur >= 1, "the user never took: his king call went untested");
    QVERIFY2(prisesUtilisateur < jouees, "the user always took: a computer's king call went untested");
    QVERIFY2(revelations >= 1, "no partner was ever revealed");
}

void TableFiveTest::aKingInTheDogIsShownWithTheDogOnly()
{
    // With prise or garde the dog shows the king: the taker is marked as his
    // own partner. With garde sans nobody sees it and nobody is told.
    for (const i16 contrat : {Garde, GardeSans}) {
        Partie p(1, 5);
        GameState& g = p.g;
        frmT& w = p.w;
        const QString fichier = p.Dossier() + "/roi_au_chien.tr5";
        EcritDonneRoiAuChien(fichier);
        ChargeDonneDe(p, fichier);
        QCOMPARE(g.iphase, PhaseEncheres);
        QCOMPARE(g.ijoueur, 3);
        p.Clic(w.CONTRAT(contrat));
        QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));
        QCOMPARE(g.ipreneur, 3);
        QCOMPARE(g.icontrat, contrat);
        QCOMPARE(g.iphase, PhaseChoixRoi);
        QCOMPARE(w.HelpContextID, 3935);
        QCOMPARE(w.ToolTipFond(), QStringLiteral("Cliquez moi pour un conseil"));
        QVERIFY(!w.Timer1->isActive());
        // A card or OK means nothing here.
        w.Deroule(0, 1);
        QCOMPARE(g.iphase, PhaseChoixRoi);

        p.Clic(w.ROI(2));
        QCOMPARE(g.iphase, PhaseRoiAppele);
        QCOMPARE(g.iroiappele, 28);
        QCOMPARE(g.iappele, 3);
        for (int s : {1, 3, 4}) QVERIFY(!Partie::Montre(w.ROI(s)));
        QVERIFY(!w.Timer1->isActive());
        // Another king clicked now changes nothing.
        w.ROI_Click(1);
        QCOMPARE(g.iroiappele, 28);

        p.Clic(w.OK);
        QVERIFY(!Partie::Montre(w.ROI(2)));
        if (contrat == Garde) {
            QCOMPARE(g.iphase, PhaseChienMontre);
            QCOMPARE(g.iappeleconnu, 3);
            QVERIFY(Partie::Montre(w.CARTEM(28)));
            QVERIFY(w.StatusText().endsWith(QStringLiteral(" Voici le chien !")));
            QVERIFY(Partie::Montre(w.ImgAppele));
            QCOMPARE(w.ImgAppele->pos(), QPoint(w.ImgPreneur->x() + w.ImgPreneur->width() + 1, w.ImgPreneur->y()));
            QCOMPARE(g.imarqueappele, 3);

            // The discard advice of five players: three cards raised, the
            // engine's, which OK then accepts.
            p.Clic(w.OK);
            QCOMPARE(g.iphase, PhaseEcart);
            QTest::mousePress(w.Fond, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(g.nbecart, 3);
            const int base = g.iybas - g.ihauteurcarte - 50;
            int leves = 0;
            for (int k = 1; k <= 18; ++k) {
                const i16 c = g.tmainchien(k);
                const bool ecartee = std::find(&g.tecart(1), &g.tecart(1) + 3, c) != &g.tecart(1) + 3;
                QCOMPARE(w.CARTEM(c)->y(), ecartee ? base - g.ihauteurcarte / 4 : base);
                if (ecartee) ++leves;
            }
            QCOMPARE(leves, 3);
            p.Clic(w.OK);
            QCOMPARE(g.iphase, PhaseDebutJeu);
        } else {
            // Straight to the start of play; OK stays until the first tick.
            QCOMPARE(g.iphase, PhaseDebutJeu);
            QCOMPARE(g.iappeleconnu, 0);
            QVERIFY(!Partie::Montre(w.ImgAppele));
            QVERIFY(Partie::Montre(w.OK));
            for (int k = 1; k <= 3; ++k) QCOMPARE(g.tecart(k), g.tchien(k));
        }
        QVERIFY(w.Timer1->isActive());
        w.ImgAppele->hide();
        p.Tic();
        // The user leads, and shows his trumps.
        QCOMPARE(g.iphase, PhasePoigneeChoix);
        // The hand layout marks a partner known from the start.
        QCOMPARE(Partie::Montre(w.ImgAppele), contrat == Garde);

        // Alone, the taker wins four times what each defender loses.
        const auto avant = g.tscore;
        QVERIFY(p.FinDeDonne());
        const i32 total = avant(1) - g.tscore(1);
        QCOMPARE(g.tscore(3) - avant(3), 4 * total);
        for (int s : {2, 4, 5}) QCOMPARE(g.tscore(s) - avant(s), -total);
    }
}

void TableFiveTest::theKingAdviceRaisesTheEnginesKing()
{
    Partie p(1, 5);
    GameState& g = p.g;
    frmT& w = p.w;
    const QString fichier = p.Dossier() + "/roi_au_chien.tr5";
    EcritDonneRoiAuChien(fichier);
    ChargeDonneDe(p, fichier);
    p.Clic(w.CONTRAT(Prise));
    QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));
    QCOMPARE(g.iphase, PhaseChoixRoi);
    QCOMPARE(g.iroiconseil, 0);
    const int base = g.iycentre - g.ihauteurcarte / 2;
    for (int s = 1; s <= 4; ++s) QCOMPARE(w.ROI(s)->y(), base);

    i16 attendu = 0;
    CreeMoteur(g)->AppelRoi(attendu);
    const QRect repos = w.Fond->geometry();
    p.t.son->journal.clear();
    // Twice: the same king, raised once.
    for (int fois = 0; fois < 2; ++fois) {
        QTest::mousePress(w.Fond, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(g.iroiconseil, attendu);
        for (int s = 1; s <= 4; ++s) {
            QVERIFY(Partie::Montre(w.ROI(s)) && w.ROI(s)->isEnabled());
            QCOMPARE(w.ROI(s)->y(), s == attendu ? base - g.ihauteurcarte / 4 : base);
        }
    }
    // No walk and no sound.
    QCOMPARE(w.Fond->geometry(), repos);
    QVERIFY(p.Sons().empty());
    QCOMPARE(g.iphase, PhaseChoixRoi);

    // The user is free to call another king.
    const i16 autre = static_cast<i16>(attendu % 4 + 1);
    p.Clic(w.ROI(autre));
    QCOMPARE(g.iroiappele, 14 * autre);

    // The next king choice starts with no advice.
    p.ecartUtilisateur = [&] { QTest::mousePress(w.Fond, Qt::LeftButton, {}, QPoint(5, 5)); };
    p.Clic(w.OK);
    QVERIFY(p.FinDeDonne());
    p.Clic(w.SCOREOK(3));
    p.Clic(w.CONTRAT(Prise));
    QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));
    QCOMPARE(g.iphase, PhaseChoixRoi);
    QCOMPARE(g.iroiconseil, 0);
    for (int s = 1; s <= 4; ++s) QCOMPARE(w.ROI(s)->y(), base);
}

void TableFiveTest::theRevealGathersThePilesByCamp()
{
    // Seat 2 takes; trick 6: the called king falls as seat 1, 4 and 5 have
    // piles. A partner's pile goes to the taker's, the others to the
    // defence's, which does not move; a taker who called his own king has
    // every other pile gathered into the defence's.
    struct Cas {
        const char* nom;
        i16 appele;
        std::set<int> avant, apres;
        bool vert;
    };
    const Cas cas[] = {
        {"partner at seat 4", 4, {1, 4, 5}, {2, 5}, false},
        {"the taker alone", 2, {1, 4, 5}, {4}, true},
    };
    for (const Cas& c : cas) {
        Partie p(1, 5);
        GameState& g = p.g;
        frmT& w = p.w;
        const QColor couleurs[6] = {Qt::black, Qt::blue, Qt::red, Qt::black, Qt::magenta, Qt::cyan};
        for (int s : {1, 2, 4, 5}) CreePersonnage(p.Dossier(), QString::fromStdString(g.tpersonnage(s)), couleurs[s]);
        w.ChargePhotos();
        g.ianimjeu = 2;
        g.iphase = PhaseJeu;
        g.ipreneur = 2;
        g.icontrat = Garde;
        w.AffichePreneur();
        g.iroiappele = 28;
        g.iappele = c.appele;
        // The knowledge update has just named the seat that plays the king.
        g.iappeleconnu = c.appele;
        g.ipli = 6;
        g.touvreur(6) = c.appele;
        g.iouvreur = c.appele;
        g.tplis(1, 6) = 28;
        g.iposition = 2;
        g.ijoueur = SiegeSuivant(g, c.appele);
        for (int s : c.avant) w.PLIJ(s)->show();
        p.t.son->journal.clear();

        w.AffichePli5();
        QVERIFY2(PilesMontrees(w) == c.apres, c.nom);
        QVERIFY2(Compte(p.Sons(), "sons/RAMASSE.WAV") == 2, c.nom);
        QVERIFY2(w.DOSM(1)->isHidden(), c.nom);
        QVERIFY2(Partie::Montre(w.CARTEM(28)), c.nom);
        QVERIFY2(Partie::Montre(w.ImgAppele), c.nom);
        QCOMPARE(g.imarqueappele, c.appele);
        // The frame: yellow for a partner, green for the taker alone.
        const QImage& cadre = c.vert ? w.ImgVert : w.ImgJaune;
        const QPoint bord = PointDuCadre(cadre);
        const QImage photo = w.imgPHOTO(c.appele)->Picture();
        QVERIFY2(photo.pixel(bord) == cadre.pixel(bord), c.nom);
        QVERIFY2(Proche(photo.pixel(photo.width() / 2, photo.height() / 2), couleurs[c.appele]), c.nom);
        if (c.vert) {
            const QPoint marque(w.ImgPreneur->x(),
                                w.ImgPreneur->y() + g.ihauteurphoto - w.ImgPreneur->height() - 10);
            QCOMPARE(w.ImgAppele->pos(), marque);
        } else {
            i16 x = 729, y = 239;
            w.Transfo(x, y);
            QCOMPARE(w.ImgAppele->pos(), QPoint(x, y));
        }
        QVERIFY2(w.StatusText().contains(QString::fromStdString(g.tnomjoueur(c.appele)) + QStringLiteral(" appelé  - Pli  6")), c.nom);

        // The display laid again with the same newest card moves nothing.
        p.t.son->journal.clear();
        w.AffichePli5();
        QVERIFY2(PilesMontrees(w) == c.apres, c.nom);
        QVERIFY2(Compte(p.Sons(), "sons/RAMASSE.WAV") == 0, c.nom);
        QVERIFY2(w.imgPHOTO(c.appele)->Picture().pixel(bord) == cadre.pixel(bord), c.nom);
    }
}

void TableFiveTest::aTr5DealSavesAndLoadsBack()
{
    Partie p(1, 5);
    GameState& g = p.g;
    frmT& w = p.w;
    p.Donne(30000.0f);
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseFinDonne || g.iphase == PhaseJeu; }));
    const i16 donneur = g.idonneur;
    const auto chien = g.tchien;
    const auto donne = g.tdonne;
    const QString fichier = p.Dossier() + "/partie.tr5";
    AuDialogue([&](QFileDialog& d) {
        QCOMPARE(d.nameFilters(), QStringList{QStringLiteral("Fichiers tarot à 5 (*.tr5)")});
        Choisit(d, fichier);
    });
    w.mnuEnregistrer->trigger();
    const QStringList lignes = LignesDe(fichier);
    QCOMPARE(lignes.size(), 80);
    QCOMPARE(lignes[0], QStringLiteral("5"));
    QCOMPARE(lignes[1], QString::number(donneur));
    for (int k = 1; k <= 78; ++k) QCOMPARE(lignes[k + 1], QString::number(donne(k)));

    QVERIFY(p.FinDeDonne());
    p.Clic(w.SCOREOK(0));
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseFinDonne || g.iphase == PhaseAttente; }));
    ChargeDonneDe(p, fichier);
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.idonneur, donneur);
    QVERIFY(g.tdonne == donne);
    QVERIFY(g.tchien == chien);
    QVERIFY(p.FinDeDonne());
}

void TableFiveTest::aForcedDealGivesTheUserTheContract()
{
    Partie p(1, 5);
    GameState& g = p.g;
    p.w.mnuBuilderAuto[4]->trigger();
    QCOMPARE(g.iphase, PhaseEncheres);
    QVERIFY(p.boites.Titrees("Belvorix").empty());
    // The user's hand, valued at his seat before any bid, bids garde contre.
    auto m = CreeMoteur(g);
    const i16 icontrat = g.icontrat, ijoueur = g.ijoueur, ienchere = g.ienchere;
    g.icontrat = 0;
    g.ijoueur = 3;
    m->Enchere();
    QCOMPARE(g.ienchere, GardeContre);
    g.icontrat = icontrat;
    g.ijoueur = ijoueur;
    g.ienchere = ienchere;

    // As taker he calls a king, and garde contre goes on to the play without
    // showing the dog.
    p.enchereUtilisateur = GardeContre;
    std::vector<int> phases;
    QVERIFY(p.JusquA([&] {
        if (phases.empty() || phases.back() != g.iphase) phases.push_back(g.iphase);
        return g.iphase == PhaseFinDonne;
    }));
    if (g.ipreneur == 3) {
        const auto roi = std::find(phases.begin(), phases.end(), PhaseRoiAppele);
        QVERIFY(roi != phases.end() && roi != phases.begin() && *(roi - 1) == PhaseChoixRoi);
        QVERIFY(roi + 1 != phases.end() && *(roi + 1) == PhaseDebutJeu);
        QVERIFY(std::find(phases.begin(), phases.end(), PhaseChienMontre) == phases.end());
    }
}

QTEST_MAIN(TableFiveTest)
#include "table_five_test.moc"
