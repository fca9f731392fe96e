// The display of a deal: where every card, bubble, mark and pile stands for
// three, four and five players, and what the auction, dog, discard, handful,
// trick, hand and last-trick displays show and play.
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "state/flow.h"
#include "table/frm_t_display_places.h"
#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// A clock that moves one second at every reading, so every pause ends at its
// first look, and that reports each reading.
class HorlogeEspion : public Clock {
public:
    float SecondesDepuisMinuit() override { return static_cast<float>(Secondes()); }
    double Secondes() override
    {
        if (aChaqueLecture) aChaqueLecture();
        t += 1.0f;
        return t;
    }
    float t = 0;
    std::function<void()> aChaqueLecture;
};

// The play area of the normal window: 794 × 540, cards 64 × 120.
void Geometrie(GameState& g, int n)
{
    FixeGeometrie(g, static_cast<i16>(n));
    g.ilargeurcarte = 64;
    g.ihauteurcarte = 120;
    g.ilargeurtable = 794;
    g.ihauteurtable = 540;
    g.ixgauche = 0;
    g.ixdroite = 794;
    g.iyhaut = 0;
    g.iybas = 540;
    g.ixcentre = 397;
    g.iycentre = 270;
}

// The same play area moved to the middle of a 1024 × 680 screen.
void PleinEcran(GameState& g)
{
    g.ixgauche = 115;
    g.ixdroite = 909;
    g.iyhaut = 70;
    g.iybas = 610;
    g.ixcentre = 512;
    g.iycentre = 340;
}

const QColor kCouleurs[5] = {QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 200), QColor(200, 200, 0),
                             QColor(0, 200, 200)};

// Seat s holds its cards sorted high to low: seat 1 the codes 1..k, seat 2
// the next k, ...; the dog the codes after the hands.
void Donne(GameState& g)
{
    const int k = g.ncartes;
    for (int s = 1; s <= g.njoueurs; ++s)
        for (int slot = 1; slot <= k; ++slot) g.tmains(s, slot) = static_cast<i16>(s * k + 1 - slot);
    for (int i = 1; i <= g.nchien; ++i) g.tchien(i) = static_cast<i16>(g.njoueurs * k + g.nchien + 1 - i);
}

// A table ready for a deal of n players, its pauses instant.
struct Table {
    TableDeTest t{[](const QString& d) {
        EcritReglages(d, ReglagesParDefaut(1));
        for (int k = 1; k <= 5; ++k) CreePersonnage(d, QStringLiteral("Personnage0%1").arg(k), kCouleurs[k - 1]);
    }};
    frmT& w;
    GameState& g;
    HorlogeEspion horloge;

    explicit Table(int n, int anim = 0) : w(t.SansDemarrage()), g(w.g)
    {
        g.clock = &horloge;
        Geometrie(g, n);
        g.ianimjeu = static_cast<i16>(anim);
        for (int s = 1; s <= n; ++s) w.AffichePhoto(static_cast<i16>(s), 1);
        w.AffichePiles();
        Donne(g);
        t.son->journal.clear();
    }

    std::string Voix(int siege, const char* fichier) const
    {
        return g.strepprogramme + "/Joueurs/" + g.tpersonnage(siege) + "/" + fichier;
    }
    std::string Son(const char* fichier) const { return g.strepprogramme + "/sons/" + fichier; }
    bool Visible(const QWidget* c) const { return !c->isHidden(); }
    QPoint Pos(int carte) const { return w.CARTEM(carte)->pos(); }
    QPoint Design(int x, int y) const
    {
        i16 ix = static_cast<i16>(x), iy = static_cast<i16>(y);
        w.Transfo(ix, iy);
        return {ix, iy};
    }

    // Play starts: the seat after the dealer leads trick 1.
    void DebutJeu(int preneur, int contrat, int ouvreur)
    {
        g.iphase = PhaseJeu;
        g.ipreneur = static_cast<i16>(preneur);
        g.icontrat = static_cast<i16>(contrat);
        g.ipli = 1;
        g.iposition = 1;
        g.iouvreur = g.ijoueur = g.touvreur(1) = static_cast<i16>(ouvreur);
    }
    // A card of ijoueur, as the flow records it, then the next seat.
    void Joue(int carte)
    {
        PoseCarte(g, static_cast<i16>(carte));
        if (g.iposition <= g.njoueurs) g.ijoueur = SiegeSuivant(g, g.ijoueur);
    }
    // The count's displays.
    void JeuEnchere()
    {
        if (g.njoueurs == 3) w.AfficheJeuEnchere3();
        if (g.njoueurs == 4) w.AfficheJeuEnchere4();
        if (g.njoueurs == 5) w.AfficheJeuEnchere5();
    }
    void Pli()
    {
        if (g.njoueurs == 3) w.AffichePli3();
        if (g.njoueurs == 4) w.AffichePli4();
        if (g.njoueurs == 5) w.AffichePli5();
    }
    void Mains()
    {
        if (g.njoueurs == 3) w.AfficheMains3();
        if (g.njoueurs == 4) w.AfficheMains4();
        if (g.njoueurs == 5) w.AfficheMains5();
    }
    // Nothing of the user's at the bottom left: the rows keep their first place.
    void SansPlaque()
    {
        w.NOM_JOUEUR(3)->hide();
        w.LblScore(3)->hide();
        w.ImgVoyantE(3)->hide();
    }
    // The next trick, led by its winner.
    void PliSuivant(int gagnant)
    {
        g.igagnant = g.tgagnant(g.ipli) = static_cast<i16>(gagnant);
        ++g.ipli;
        OuvrePli(g);
    }
};

QImage Uni(QSize taille, QColor c)
{
    QImage i(taille, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

} // namespace

class DealDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void trickAndEntrySpotsByCount();
    void handRowsByCount();
    void dogDiscardRowAndHandfulFansByCount();
    void pilesAndLastTrickPlaceByCount();
    void thumbnailPointsByCount();
    void seatOfEachCardOfTheTrick();

    void auctionBubblesStandBesideTheirSeat();
    void auctionStepBubbleVoiceLampAndButtons();
    void auctionViewLaysOnlyTheUsersHand();
    void dogIsLaidFaceUp();
    void discardScreenBuildsTheRowAndRaisesTheChoice();
    void handfulScreenKeepsTheDiscardSpacing();
    void rowsAndTheShownDiscardClearTheUsersPlate();
    void shownHandfulAnnouncedAndFanned();
    void handfulColumnStaysOnTheTable();
    void takerMarkAndRedFrame();

    void handsInPlayLaidBySlots();
    void aTrickIsLaidCardByCard();
    void glidesTakeSpeedDependentSteps();
    void gatheredTrickFliesToTheRightPile();
    void petitAuBoutOnlyInTheLastTrick();
    void statusLineOfThePlay();

    void thumbnailIsDrawnWithoutMovingTheImage();
    void lastTrickToggles();
};

// ---------------------------------------------------------------------------
// Places by player count

void DealDisplayTest::trickAndEntrySpotsByCount()
{
    // Offsets from the centre (397, 270) and the entry spots just off the play area.
    struct Cas {
        int n, siege;
        QPoint pli, entree;
    };
    const Cas cas[] = {
        {3, 1, {74, -125}, {794, 25}},      {3, 2, {-138, -125}, {-64, 25}},   {3, 3, {-32, -60}, {365, 210}},
        {4, 1, {-32, -175}, {493, -120}},   {4, 2, {-138, -130}, {-64, 140}},  {4, 3, {-32, -50}, {365, 220}},
        {4, 4, {74, -90}, {794, 180}},      {5, 1, {-74, -190}, {131, -120}},  {5, 2, {-111, -55}, {-64, 215}},
        {5, 3, {-32, -40}, {365, 230}},     {5, 4, {47, -55}, {794, 215}},     {5, 5, {10, -190}, {599, -120}},
    };
    GameState g;
    for (const Cas& c : cas) {
        Geometrie(g, c.n);
        QCOMPARE(PlacePli(g, c.siege) - QPoint(397, 270), c.pli);
        QCOMPARE(PlaceEntree(g, c.siege), c.entree);
    }
}

void DealDisplayTest::handRowsByCount()
{
    // Slot 1 as dealt, the first held card after the user's card of trick 1
    // and trick 10, the step between cards, and where a full row ends.
    struct Cas {
        int n, debut, apres1, apres10, fin;
    };
    const Cas cas[] = {
        {3, 397 - 277, 397 - 266, 397 - 170, 397 + 270},
        {4, 397 - 213, 397 - 202, 397 - 106, 397 + 208},
        {5, 397 - 192, 397 - 181, 397 - 85, 397 + 166},
    };
    GameState g;
    for (const Cas& c : cas) {
        Geometrie(g, c.n);
        QCOMPARE(XMain(g, 1), c.debut);
        QCOMPARE(XMain(g, 2) - XMain(g, 1), 21);
        QCOMPARE(XMain(g, g.ncartes) + 64, c.fin);
        g.ipli = 1;
        QCOMPARE(XMainResserree(g, 1), c.apres1);
        QCOMPARE(XMainResserree(g, 3) - XMainResserree(g, 2), 21);
        g.ipli = 10;
        QCOMPARE(XMainResserree(g, 1), c.apres10);
        QCOMPARE(YRangee(g), 370);
    }
}

void DealDisplayTest::dogDiscardRowAndHandfulFansByCount()
{
    GameState g;
    struct Chien {
        int n, premier, dernier;
    };
    for (const Chien& c : {Chien{3, 180, 550}, Chien{4, 180, 550}, Chien{5, 291, 439}}) {
        Geometrie(g, c.n);
        QCOMPARE(PlaceChien(g, 1), QPoint(c.premier, 210));
        QCOMPARE(PlaceChien(g, g.nchien), QPoint(c.dernier, 210));
        // The row of the whole hand and the dog between two card widths of margin.
        const int pas = XRangeeEcart(g, 2) - XRangeeEcart(g, 1);
        QCOMPARE(XRangeeEcart(g, 1), 64);
        QCOMPARE(pas, 666 / (g.ncartes + g.nchien));
    }

    // First card and step of a fanned handful.
    struct Eventail {
        int n, siege, cartes;
        QPoint premier, pas;
    };
    const Eventail cas[] = {
        {4, 3, 10, {221, 370}, {32, 0}},  {4, 1, 13, {173, 60}, {32, 0}},   {4, 4, 10, {698, 60}, {0, 30}},
        {4, 2, 15, {32, 0}, {0, 28}},      {3, 2, 18, {32, 0}, {0, 24}},     {3, 1, 13, {698, 15}, {0, 30}},
        {5, 1, 8, {102, 60}, {21, 0}},    {5, 5, 8, {499, 60}, {21, 0}},    {5, 4, 10, {698, 60}, {0, 30}},
        {5, 3, 13, {397 - 224, 370}, {32, 0}},
    };
    for (const Eventail& c : cas) {
        Geometrie(g, c.n);
        QCOMPARE(PlacePoignee(g, c.siege, c.cartes, 1), c.premier);
        QCOMPARE(PlacePoignee(g, c.siege, c.cartes, 2) - c.premier, c.pas);
    }

    // Bubbles and the taker's mark.
    using enum CoteBulle;
    const CoteBulle cotes[3][5] = {{GauchePhoto, DroitePhoto, AuDessusMain, GauchePhoto, GauchePhoto},
                                   {GauchePhoto, DroitePhoto, AuDessusMain, GauchePhoto, GauchePhoto},
                                   {DroitePhoto, DroitePhoto, AuDessusMain, GauchePhoto, GauchePhoto}};
    for (int n = 3; n <= 5; ++n)
        for (int s = 1; s <= n; ++s) QCOMPARE(CoteDeBulle(n, s), cotes[n - 3][s - 1]);
    QCOMPARE(PointMarque(3, 1), QPoint(728, 62));
    QCOMPARE(PointMarque(4, 4), QPoint(729, 214));
    QCOMPARE(PointMarque(5, 5), QPoint(604, 59));
    QCOMPARE(PointMarque(5, 2), QPoint(104, 237));
    QCOMPARE(PointMarque(4, 3), QPoint(38, 467));
}

void DealDisplayTest::pilesAndLastTrickPlaceByCount()
{
    struct Cas {
        int n, preneur, appeleConnu, gagnant, pile;
    };
    const Cas cas[] = {
        // The taker's own tricks, and the defence's pile: the seat after him
        // with three players, the seat facing him with four.
        {3, 2, 0, 2, 2}, {3, 2, 0, 1, 3}, {3, 3, 0, 2, 1}, {4, 1, 0, 1, 1}, {4, 1, 0, 2, 3},
        {4, 1, 0, 3, 3}, {4, 3, 0, 4, 1}, {4, 4, 0, 3, 2},
        // Five players: each his own while the partner is hidden; then the
        // taker's camp and the pile two after the taker (or the seat after it).
        {5, 1, 0, 4, 4}, {5, 1, 0, 1, 1}, {5, 1, 4, 4, 1}, {5, 1, 4, 2, 3}, {5, 1, 3, 2, 4},
        {5, 4, 1, 5, 2}, {5, 2, 2, 5, 4},
    };
    GameState g;
    for (const Cas& c : cas) {
        Geometrie(g, c.n);
        g.ipreneur = static_cast<i16>(c.preneur);
        g.iappeleconnu = static_cast<i16>(c.appeleConnu);
        QCOMPARE(PileDuPli(g, c.gagnant), c.pile);
    }

    struct Decalage {
        int n, pile;
        QPoint d;
    };
    const Decalage decalages[] = {{4, 3, {0, -80}}, {4, 4, {-32, 0}}, {4, 1, {0, 0}}, {4, 2, {0, 0}},
                                  {3, 1, {-32, 0}}, {3, 2, {0, 0}},   {3, 3, {0, -80}}, {5, 1, {-32, 0}},
                                  {5, 4, {-32, 0}}, {5, 5, {0, 0}},   {5, 2, {0, 0}}};
    for (const Decalage& c : decalages) {
        Geometrie(g, c.n);
        QCOMPARE(DecalageDernierPli(g, c.pile), c.d);
    }
}

void DealDisplayTest::thumbnailPointsByCount()
{
    const QPoint points[3][5] = {{{43, 20}, {1, 20}, {22, 60}, {}, {}},
                                 {{22, 21}, {1, 41}, {22, 61}, {43, 41}, {}},
                                 {{11, 10}, {1, 50}, {22, 70}, {43, 50}, {33, 10}}};
    GameState g;
    for (int n = 3; n <= 5; ++n) {
        Geometrie(g, n);
        QCOMPARE(TaillePetiteCarte(g), QSize(19, 38));
        for (int s = 1; s <= n; ++s) {
            QCOMPARE(PointVignette(g, s), points[n - 3][s - 1]);
            // The small cards never overlap.
            for (int t = 1; t < s; ++t)
                QVERIFY(!QRect(PointVignette(g, s), QSize(19, 38)).intersects(QRect(PointVignette(g, t), QSize(19, 38))));
        }
    }
}

void DealDisplayTest::seatOfEachCardOfTheTrick()
{
    struct Cas {
        int n, ijoueur, iposition;
        std::vector<int> sieges;  // positions 1 .. iposition - 1, or all when complete
    };
    const Cas cas[] = {
        {4, 2, 3, {4, 1}},       {4, 3, 5, {4, 1, 2, 3}},    {4, 1, 2, {4}},
        {3, 1, 4, {2, 3, 1}},    {5, 2, 5, {3, 4, 5, 1}},    {5, 5, 6, {1, 2, 3, 4, 5}},
    };
    GameState g;
    for (const Cas& c : cas) {
        Geometrie(g, c.n);
        g.ijoueur = static_cast<i16>(c.ijoueur);
        g.iposition = static_cast<i16>(c.iposition);
        for (std::size_t p = 1; p <= c.sieges.size(); ++p) QCOMPARE(SiegeDuPli(g, static_cast<int>(p)), c.sieges[p - 1]);
    }
}

// ---------------------------------------------------------------------------
// Auction

void DealDisplayTest::auctionBubblesStandBesideTheirSeat()
{
    for (int n = 3; n <= 5; ++n) {
        Table tb(n);
        frmT& w = tb.w;
        for (int s = 1; s <= n; ++s) {
            w.AfficheAnnonce(static_cast<i16>(s), 2);
            const ImageControl* bulle = w.ImgAnnonce(s);
            QVERIFY(tb.Visible(bulle));
            QCOMPARE(bulle->size(), QSize(80, 50));
            QPoint attendu;
            int d = 1;
            switch (CoteDeBulle(n, s)) {
            case CoteBulle::GauchePhoto:
                attendu = w.imgPHOTO(s)->pos() - QPoint(85, 0);
                d = 0;
                break;
            case CoteBulle::DroitePhoto: attendu = w.imgPHOTO(s)->pos() + QPoint(85 + 5, 0); break;
            case CoteBulle::AuDessusMain: attendu = QPoint(397 - 40, 540 - 120 - 50 - 50); break;
            }
            QCOMPARE(bulle->pos(), attendu);
            // The table shows wherever the mask is white; the bubble inside.
            const QImage& masque = w.ImgContrat[static_cast<std::size_t>(11 + d)];
            const QImage& dessin = w.ImgContrat[static_cast<std::size_t>(2 * 2 + d + 1)];
            const QImage& fond = w.zone->Picture();
            int dehors = 0, dedans = 0;
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 80; ++x) {
                    const QRgb vu = bulle->Picture().pixel(x, y) & 0xFFFFFF;
                    if ((masque.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                        ++dehors;
                        QCOMPARE(vu, (fond.pixel(attendu.x() + x, attendu.y() + y) | dessin.pixel(x, y)) & 0xFFFFFF);
                    } else if ((masque.pixel(x, y) & 0xFFFFFF) == 0) {
                        ++dedans;
                        QCOMPARE(vu, dessin.pixel(x, y) & 0xFFFFFF);
                    }
                }
            }
            QVERIFY(dehors > 0 && dedans > 0);
        }
    }
}

void DealDisplayTest::auctionStepBubbleVoiceLampAndButtons()
{
    Table tb(4);
    frmT& w = tb.w;
    GameState& g = tb.g;

    // The auction starts with the user: no bubble, no voice, every bid open.
    g.idonneur = 2;
    g.iposition = 1;
    g.ijoueur = 3;
    g.icontrat = 0;
    g.ipreneur = 0;
    w.AfficheEnchere();
    QVERIFY(tb.t.son->journal.empty());
    for (int s = 1; s <= 4; ++s) QVERIFY(!tb.Visible(w.ImgAnnonce(s)));
    QCOMPARE(w.ImgVoyant->pos(), tb.Design(109, 471));
    for (int i = 0; i <= 4; ++i) {
        QVERIFY(tb.Visible(w.CONTRAT(i)));
        QVERIFY(w.CONTRAT(i)->isEnabled());
        // Five buttons of 80 with gaps of 10, centred, on the bottom edge.
        QCOMPARE(w.CONTRAT(i)->pos(), QPoint(397 - 220 + 90 * i, 540 - 30));
    }

    // Garde contre already bid by seat 2: only Passe is left to the user.
    g.idonneur = 1;
    g.iposition = 2;
    g.ijoueur = 3;
    g.ipreneur = 2;
    g.icontrat = GardeContre;
    w.AfficheEnchere();
    QCOMPARE(tb.t.son->Fichiers().back(), tb.Voix(2, "GardeContre.wav"));
    QVERIFY(tb.Visible(w.ImgAnnonce(2)));
    QVERIFY(w.CONTRAT(0)->isEnabled());
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(tb.Visible(w.CONTRAT(i)));
        QVERIFY(!w.CONTRAT(i)->isEnabled());
    }

    // Prise so far: Passe and the bids above it.
    g.icontrat = Prise;
    w.AfficheEnchere();
    for (int i = 0; i <= 4; ++i) QCOMPARE(w.CONTRAT(i)->isEnabled(), i != 1);

    // The user passed after a taker: his Passe bubble above his hand, and the
    // buttons go away for the next (computer) bidder.
    g.iposition = 3;
    g.ijoueur = 4;
    tb.t.son->journal.clear();
    w.AfficheEnchere();
    QCOMPARE(tb.t.son->Fichiers(), std::vector<std::string>({tb.Voix(3, "Passe.wav")}));
    QCOMPARE(w.ImgAnnonce(3)->pos(), QPoint(357, 320));
    QCOMPARE(w.ImgVoyant->pos(), tb.Design(727, 339));
    for (int i = 0; i <= 4; ++i) QVERIFY(!tb.Visible(w.CONTRAT(i)));

    // The dealer (the user) has spoken: his bubble and voice, no buttons.
    g.idonneur = 3;
    g.iposition = 5;
    g.ijoueur = 3;
    g.ipreneur = 3;
    g.icontrat = Garde;
    tb.t.son->journal.clear();
    w.AfficheEnchere();
    QCOMPARE(tb.t.son->Fichiers(), std::vector<std::string>({tb.Voix(3, "Garde.wav")}));
    for (int i = 0; i <= 4; ++i) QVERIFY(!tb.Visible(w.CONTRAT(i)));
}

void DealDisplayTest::auctionViewLaysOnlyTheUsersHand()
{
    for (int n = 3; n <= 5; ++n) {
        Table tb(n, 2);
        frmT& w = tb.w;
        GameState& g = tb.g;
        // What the last deal left on the table.
        w.CARTEM(1)->show();
        w.DOSM(1)->show();
        w.PLIJ(1)->show();
        g.ipreneur = 1;
        w.AffichePreneur();
        QCOMPARE(g.imarquepreneur, 1);

        g.iphase = PhaseEncheres;
        const int lectures = static_cast<int>(tb.horloge.t);
        tb.JeuEnchere();
        for (int slot = 1; slot <= g.ncartes; ++slot) {
            const int c = g.tmains(3, slot);
            QVERIFY(tb.Visible(w.CARTEM(c)));
            QCOMPARE(tb.Pos(c), QPoint(XMain(g, slot), 370));
        }
        // Laid card by card, each later one over the one before.
        QVERIFY(static_cast<int>(tb.horloge.t) - lectures >= g.ncartes);
        QVERIFY(w.zone->children().indexOf(w.CARTEM(g.tmains(3, 2))) >
                w.zone->children().indexOf(w.CARTEM(g.tmains(3, 1))));
        QVERIFY(!tb.Visible(w.CARTEM(1)));
        QVERIFY(!tb.Visible(w.DOSM(1)));
        for (int s = 1; s <= n; ++s) {
            QVERIFY(!tb.Visible(w.PLIJ(s)));
            QVERIFY(tb.Visible(w.NOM_JOUEUR(s)));
        }
        QVERIFY(!tb.Visible(w.ImgPreneur));
        QCOMPARE(g.imarquepreneur, 0);

        // Outside the auction it lays nothing.
        for (int i = 1; i <= 78; ++i) w.CARTEM(i)->hide();
        g.iphase = PhaseJeu;
        tb.JeuEnchere();
        for (int i = 1; i <= 78; ++i) QVERIFY(!tb.Visible(w.CARTEM(i)));
    }
}

// ---------------------------------------------------------------------------
// Dog, discard, handful, taker

void DealDisplayTest::dogIsLaidFaceUp()
{
    for (int n : {4, 5}) {
        Table tb(n);
        tb.w.AfficheChien();
        for (int i = 1; i <= tb.g.nchien; ++i) {
            QVERIFY(tb.Visible(tb.w.CARTEM(tb.g.tchien(i))));
            QCOMPARE(tb.Pos(tb.g.tchien(i)), PlaceChien(tb.g, i));
        }
    }
}

void DealDisplayTest::discardScreenBuildsTheRowAndRaisesTheChoice()
{
    Table tb(4);
    frmT& w = tb.w;
    GameState& g = tb.g;
    g.ipreneur = 3;
    g.ijoueur = 1;
    // The dog's cards fall among the hand's once sorted.
    g.tchien(1) = 1;
    g.tchien(2) = 20;
    g.tmains(3, 1) = 78;
    for (int slot = 2; slot <= 18; ++slot) g.tmains(3, slot) = static_cast<i16>(56 - slot);

    // Not in the discard phase: nothing is built.
    g.iphase = PhaseChienMontre;
    w.AfficheEcart();
    QCOMPARE(g.tmainchien(1), 0);

    g.iphase = PhaseEcart;
    g.nbecart = 0;
    w.CARTEM(5)->show();
    tb.SansPlaque();
    w.AfficheEcart();
    QCOMPARE(g.ijoueur, 3);
    QVERIFY(!tb.Visible(w.CARTEM(5)));
    for (int k = 1; k <= 24; ++k) {
        if (k > 1) QVERIFY(g.tmainchien(k - 1) > g.tmainchien(k));
        const int c = g.tmainchien(k);
        QVERIFY(tb.Visible(w.CARTEM(c)));
        QVERIFY(w.CARTEM(c)->isEnabled());
        QCOMPARE(tb.Pos(c), QPoint(64 + 27 * (k - 1), 370));
    }
    QCOMPARE(g.tmainchien(1), 78);
    QCOMPARE(g.tmainchien(24), 1);

    // Chosen cards rise by a quarter of a card; put back, they come down.
    g.nbecart = 2;
    g.tecart(1) = 20;
    g.tecart(2) = 1;
    w.MAJEcart();
    QCOMPARE(tb.Pos(20).y(), 340);
    QCOMPARE(tb.Pos(1), QPoint(64 + 27 * 23, 340));
    QCOMPARE(tb.Pos(39).y(), 370);
    g.nbecart = 1;
    w.MAJEcart();
    QCOMPARE(tb.Pos(1).y(), 370);
    QCOMPARE(tb.Pos(20).y(), 340);

    // Laid again with a choice already made, the choice stays up.
    w.AfficheEcart();
    QCOMPARE(tb.Pos(20).y(), 340);
}

void DealDisplayTest::handfulScreenKeepsTheDiscardSpacing()
{
    struct Cas {
        int n, pas;
    };
    for (const Cas& c : {Cas{4, 27}, Cas{5, 37}, Cas{3, 22}}) {
        Table tb(c.n);
        frmT& w = tb.w;
        GameState& g = tb.g;
        g.ijoueur = 3;
        g.nbpoignee = 2;
        g.tpoignee(1) = g.tmains(3, 2);
        g.tpoignee(2) = g.tmains(3, 5);
        g.iphase = PhaseJeu;
        w.AfficheChoixPoignee();
        QVERIFY(!tb.Visible(w.CARTEM(g.tmains(3, 1))));

        g.iphase = PhasePoigneeChoix;
        tb.SansPlaque();
        w.AfficheChoixPoignee();
        for (int k = 1; k <= g.ncartes; ++k) {
            const int raise = k == 2 || k == 5 ? 30 : 0;
            QCOMPARE(tb.Pos(g.tmains(3, k)), QPoint(64 + c.pas * (k - 1), 370 - raise));
        }
    }
}

void DealDisplayTest::rowsAndTheShownDiscardClearTheUsersPlate()
{
    // The discard row, the handful screen and the discard beside the shown
    // tricks: on the table, clear of the user's name, score and lamp, for
    // every count, in the window and full screen; the row still ends about
    // where it always ended.
    for (const int n : {3, 4, 5}) {
        for (const bool pleinEcran : {false, true}) {
            Table tb(n);
            frmT& w = tb.w;
            GameState& g = tb.g;
            const QString quoi = QStringLiteral("%1 players%2").arg(n).arg(pleinEcran ? ", full screen" : "");
            g.tnomjoueur(3) = "ABCDEFGHIJKL";
            w.AffichePhoto(3, 1);
            g.tscore(3) = -12345;
            w.AfficheScore();
            const int finPrevue = XRangeeEcart(g, g.ncartes + g.nchien);
            if (pleinEcran) {
                PleinEcran(g);
                for (QWidget* c : {static_cast<QWidget*>(w.NOM_JOUEUR(3)), static_cast<QWidget*>(w.LblScore(3)),
                                   static_cast<QWidget*>(w.ImgVoyantE(3))})
                    c->move(c->pos() + QPoint(115, 70));
            }
            const QRect plaque =
                w.NOM_JOUEUR(3)->geometry() | w.LblScore(3)->geometry() | w.ImgVoyantE(3)->geometry();
            const QRect table(g.ixgauche, g.iyhaut, g.ixdroite - g.ixgauche, g.iybas - g.iyhaut);
            const auto cartesVues = [&] {
                std::vector<int> vues;
                for (int c = 1; c <= 78; ++c)
                    if (tb.Visible(w.CARTEM(c))) vues.push_back(c);
                return vues;
            };
            const auto verifie = [&](const char* ecran, std::size_t attendues) {
                const std::vector<int> vues = cartesVues();
                QVERIFY2(vues.size() == attendues, qPrintable(quoi + " " + ecran));
                for (const int c : vues) {
                    const QRect r = w.CARTEM(c)->geometry();
                    QVERIFY2(table.contains(r), qPrintable(quoi + " " + ecran + " card " + QString::number(c)));
                    QVERIFY2(!r.intersects(plaque), qPrintable(quoi + " " + ecran + " card " + QString::number(c)));
                }
            };

            g.ipreneur = 3;
            g.iphase = PhaseEcart;
            g.nbecart = 1;
            g.tecart(1) = g.tmains(3, 1);
            w.AfficheEcart();
            verifie("discard row", static_cast<std::size_t>(g.ncartes + g.nchien));
            // The first card just right of the plate, the last where it stood,
            // every card still showing its corner.
            const int premier = w.CARTEM(g.tmainchien(1))->x();
            QVERIFY2(premier > plaque.right() && premier <= plaque.right() + 8, qPrintable(quoi));
            const int pas = w.CARTEM(g.tmainchien(2))->x() - premier;
            QVERIFY2(pas >= 18, qPrintable(quoi + " step " + QString::number(pas)));
            // (A whole-pixel step: short of the old place by less than a pixel a card.)
            const int dernier = w.CARTEM(g.tmainchien(g.ncartes + g.nchien))->x() - (pleinEcran ? 115 : 0);
            QVERIFY2(dernier <= finPrevue && dernier > finPrevue - (g.ncartes + g.nchien - 1), qPrintable(quoi));

            g.iphase = PhasePoigneeChoix;
            g.ijoueur = 3;
            g.nbpoignee = 0;
            w.AfficheChoixPoignee();
            verifie("handful screen", static_cast<std::size_t>(g.ncartes));
            QCOMPARE(w.CARTEM(g.tmains(3, 2))->x() - w.CARTEM(g.tmains(3, 1))->x(), pas);

            g.iphase = PhasePlisMontres;
            for (int t = 1; t <= g.ncartes; ++t)
                for (int p = 1; p <= n; ++p) g.tplis(p, t) = static_cast<i16>((t - 1) * n + p);
            for (int k = 1; k <= g.nchien; ++k) g.tecart(k) = static_cast<i16>(79 - k);
            w.AffichePlis();
            verifie("shown tricks", static_cast<std::size_t>(g.nchien));
            for (int k = 1; k <= g.nchien; ++k) {
                const QRect r = w.CARTEM(g.tecart(k))->geometry();
                QCOMPARE(r.bottom(), g.iybas - 6);
                for (int t = 1; t <= g.ncartes; ++t)
                    QVERIFY2(!r.intersects(w.DOSM(t + 1)->geometry()), qPrintable(quoi));
            }

            // Nothing at the bottom left: the discard keeps its first place.
            tb.SansPlaque();
            w.AffichePlis();
            QCOMPARE(w.CARTEM(g.tecart(1))->pos(), QPoint(g.ixgauche + 70, g.iybas - 125));
        }
    }
}

void DealDisplayTest::shownHandfulAnnouncedAndFanned()
{
    struct Cas {
        int n, taille;
        const char* texte;  // nullptr: no text and no voice
        const char* voix;
    };
    const Cas cas[] = {
        {4, 10, "une poignée", "Poignee.wav"},        {4, 13, "une double poignée", "DoublePoignee.wav"},
        {4, 15, "une triple poignée", "TriplePoignee.wav"}, {4, 11, nullptr, nullptr},
        {3, 13, "une poignée", "Poignee.wav"},        {3, 18, "une triple poignée", "TriplePoignee.wav"},
        {5, 8, "une poignée", "Poignee.wav"},         {5, 10, "une double poignée", "DoublePoignee.wav"},
    };
    for (const Cas& c : cas) {
        Table tb(c.n);
        frmT& w = tb.w;
        GameState& g = tb.g;
        g.ijoueur = 2;
        g.tnomjoueur(2) = "  Tessaly ";
        // Selected in any order: shown from the highest.
        g.nbpoignee = static_cast<i16>(c.taille);
        for (int i = 1; i <= c.taille; ++i) g.tpoignee(i) = static_cast<i16>(57 + i);
        w.ImgAnnonce(1)->show();
        w.CARTEM(3)->show();
        w.AffichePoignee();

        QCOMPARE(w.StatusText(), QStringLiteral("Tessaly présente ") + QString::fromUtf8(c.texte ? c.texte : ""));
        if (c.voix)
            QCOMPARE(tb.t.son->Fichiers(), std::vector<std::string>({tb.Voix(2, c.voix)}));
        else
            QVERIFY(tb.t.son->journal.empty());
        QVERIFY(!tb.Visible(w.ImgAnnonce(1)));
        QVERIFY(!tb.Visible(w.CARTEM(3)));
        for (int i = 1; i <= c.taille; ++i) {
            QCOMPARE(g.tpoignee(i), 57 + c.taille + 1 - i);
            QCOMPARE(tb.Pos(g.tpoignee(i)), PlacePoignee(g, 2, c.taille, i));
            QVERIFY(tb.Visible(w.CARTEM(g.tpoignee(i))));
        }
    }
}

void DealDisplayTest::handfulColumnStaysOnTheTable()
{
    // The longest handfuls are taller than the table; the 13 trumps of a
    // single handful with three players fit and keep their centred column.
    struct Cas {
        int n, taille, haut, pas;  // haut: first card's top below iyhaut
    };
    const Cas cas[] = {{3, 18, 0, 24}, {4, 15, 0, 28}, {5, 13, 15, 30}, {3, 13, 15, 30}};
    for (const Cas& c : cas) {
        Table tb(c.n);
        frmT& w = tb.w;
        GameState& g = tb.g;
        for (const bool pleinEcran : {false, true}) {
            if (pleinEcran) PleinEcran(g);
            for (const int siege : {2, c.n == 3 ? 1 : 4}) {
                const QString quoi = QStringLiteral("%1 players, seat %2, %3 cards%4")
                                         .arg(c.n)
                                         .arg(siege)
                                         .arg(c.taille)
                                         .arg(pleinEcran ? ", full screen" : "");
                g.ijoueur = static_cast<i16>(siege);
                g.nbpoignee = static_cast<i16>(c.taille);
                for (int i = 1; i <= c.taille; ++i) g.tpoignee(i) = static_cast<i16>(57 + i);
                w.AffichePoignee();

                const int x = siege == 2 ? g.ixgauche + 32 : g.ixdroite - 96;
                for (int i = 1; i <= c.taille; ++i) {
                    const QRect r = w.CARTEM(57 + c.taille + 1 - i)->geometry();
                    QVERIFY2(r.topLeft() == QPoint(x, g.iyhaut + c.haut + c.pas * (i - 1)), qPrintable(quoi));
                    QVERIFY2(r.top() >= g.iyhaut && r.bottom() < g.iybas, qPrintable(quoi));
                    QVERIFY2(r.left() >= g.ixgauche && r.right() < g.ixdroite, qPrintable(quoi));
                }
            }
        }
    }
}

void DealDisplayTest::takerMarkAndRedFrame()
{
    Table tb(4);
    frmT& w = tb.w;
    GameState& g = tb.g;
    // A computer taker: his photograph shows through the frame's black inside.
    g.ipreneur = 4;
    w.AffichePreneur();
    QCOMPARE(g.imarquepreneur, 4);
    QCOMPARE(w.ImgPreneur->pos(), tb.Design(729, 214));
    QVERIFY(tb.Visible(w.ImgPreneur));
    const QImage& photo = w.imgPHOTO(4)->Picture();
    for (int y = 0; y < 108; y += 7) {
        for (int x = 0; x < 85; x += 5) {
            const QRgb cadre = w.ImgRouge.pixel(x, y) & 0xFFFFFF;
            if (cadre == 0)
                QVERIFY(std::abs(qBlue(photo.pixel(x, y)) - kCouleurs[3].blue()) < 30 &&
                        std::abs(qRed(photo.pixel(x, y)) - kCouleurs[3].red()) < 30);
            else
                QCOMPARE(photo.pixel(x, y) & 0xFFFFFF, cadre);
        }
    }
    // The next auction puts the plain photograph back.
    w.Efface_Preneur();
    QVERIFY(std::abs(qGreen(w.imgPHOTO(4)->Picture().pixel(0, 0)) - kCouleurs[3].green()) < 30);

    // The user as taker: a mark, no photograph to frame.
    g.ipreneur = 3;
    w.AffichePreneur();
    QCOMPARE(g.imarquepreneur, 3);
    QCOMPARE(w.ImgPreneur->pos(), tb.Design(38, 467));
}

// ---------------------------------------------------------------------------
// Hands and tricks

void DealDisplayTest::handsInPlayLaidBySlots()
{
    for (int n = 3; n <= 5; ++n) {
        Table tb(n);
        frmT& w = tb.w;
        GameState& g = tb.g;
        w.OK->show();
        w.CONTRAT(2)->show();
        w.CONTRAT(2)->setEnabled(true);
        w.CARTEM(g.tchien(1))->show();
        // A card already played keeps its slot empty.
        g.tmains(3, 5) = static_cast<i16>(-g.tmains(3, 5));
        tb.Mains();
        QVERIFY(!tb.Visible(w.OK));
        QVERIFY(!tb.Visible(w.CONTRAT(2)));
        QVERIFY(!w.CONTRAT(2)->isEnabled());
        QVERIFY(!tb.Visible(w.CARTEM(g.tchien(1))));
        QVERIFY(!tb.Visible(w.CARTEM(-g.tmains(3, 5))));
        for (int s = 1; s <= g.ncartes; ++s) {
            if (s == 5) continue;
            QCOMPARE(tb.Pos(g.tmains(3, s)), QPoint(XMain(g, s), 370));
            QVERIFY(tb.Visible(w.CARTEM(g.tmains(3, s))));
        }
        QCOMPARE(tb.Pos(g.tmains(3, 6)).x() - tb.Pos(g.tmains(3, 4)).x(), 42);
    }
}

void DealDisplayTest::aTrickIsLaidCardByCard()
{
    Table tb(4, 2);
    frmT& w = tb.w;
    GameState& g = tb.g;
    g.tnomjoueur(1) = "Orbel";
    w.AfficheMains4();
    tb.DebutJeu(1, Garde, 1);
    std::vector<QPoint> vus;

    // Seat 1 leads: his card enters above the table and glides to the top spot.
    tb.Joue(g.tmains(1, 3));
    const int c1 = -g.tmains(1, 3);
    tb.horloge.aChaqueLecture = [&] { vus.push_back(tb.Pos(c1)); };
    w.AffichePli4();
    tb.horloge.aChaqueLecture = nullptr;
    QCOMPARE(vus.front(), PlaceEntree(g, 1));
    QCOMPARE(tb.Pos(c1), PlacePli(g, 1));
    QCOMPARE(tb.t.son->Fichiers(), std::vector<std::string>({tb.Son("carte.wav")}));
    QCOMPARE(w.ImgVoyant->pos(), tb.Design(109, 283));
    for (int i = 1; i <= 78; ++i) QVERIFY(!w.CARTEM(i)->isEnabled());
    QCOMPARE(w.StatusText(), QStringLiteral("Orbel a fait une GARDE - Pli  1"));

    // Seat 2: now the user is to play; only his held cards answer, and the
    // card the assistant raised is back in line.
    tb.Joue(g.tmains(2, 1));
    g.icartchoisie = g.tmains(3, 4);
    w.CARTEM(g.icartchoisie)->move(tb.Pos(g.icartchoisie) - QPoint(0, 30));
    w.AffichePli4();
    QCOMPARE(tb.Pos(c1), PlacePli(g, 1));
    QCOMPARE(tb.Pos(-g.tmains(2, 1)), PlacePli(g, 2));
    for (int s = 1; s <= 18; ++s) QVERIFY(w.CARTEM(g.tmains(3, s))->isEnabled());
    QVERIFY(!w.CARTEM(c1)->isEnabled());
    QCOMPARE(tb.Pos(g.icartchoisie).y(), 370);
    QVERIFY(w.StatusText().endsWith(QStringLiteral(" - Pli  1 - A vous de jouer.. ")));

    // The user plays his 7th card: it glides from his hand, the row closes up.
    const int c3 = g.tmains(3, 7);
    const QPoint depart = tb.Pos(c3);
    tb.Joue(c3);
    vus.clear();
    tb.horloge.aChaqueLecture = [&] { vus.push_back(tb.Pos(c3)); };
    w.AffichePli4();
    tb.horloge.aChaqueLecture = nullptr;
    QCOMPARE(vus.front(), depart);
    QCOMPARE(tb.Pos(c3), PlacePli(g, 3));
    int k = 0;
    for (int s = 1; s <= 18; ++s) {
        if (g.tmains(3, s) < 0) continue;
        ++k;
        QCOMPARE(tb.Pos(g.tmains(3, s)), QPoint(397 - 202 + 21 * (k - 1), 370));
        QVERIFY(!w.CARTEM(g.tmains(3, s))->isEnabled());
    }
    QCOMPARE(k, 17);
    QCOMPARE(w.ImgVoyant->pos(), tb.Design(727, 339));

    // Seat 4 completes the trick: four cards at their spots, the lamp stays.
    tb.Joue(g.tmains(4, 18));
    QCOMPARE(g.iposition, 5);
    w.AffichePli4();
    QCOMPARE(tb.Pos(-g.tmains(4, 18)), PlacePli(g, 4));
    for (int p = 1; p <= 4; ++p) QVERIFY(tb.Visible(w.CARTEM(g.tplis(p, 1))));
    QCOMPARE(w.ImgVoyant->pos(), tb.Design(727, 339));
    QCOMPARE(w.StatusText(), QStringLiteral("Orbel a fait une GARDE - Pli  1"));
}

void DealDisplayTest::glidesTakeSpeedDependentSteps()
{
    // Seat 2's card with four players crosses 323 pixels; a gathered trick
    // from the middle to seat 2's pile is shorter than the fastest step.
    struct Cas {
        int vitesse, etapes;
    };
    for (const Cas& c : {Cas{50, 6}, Cas{100, 3}, Cas{150, 2}}) {
        Table tb(4, 2);
        GameState& g = tb.g;
        g.ivitesseanim = static_cast<i16>(c.vitesse);
        tb.DebutJeu(2, Prise, 2);
        tb.Joue(g.tmains(2, 1));
        const int carte = g.tplis(1, 1);
        std::vector<QPoint> vus;
        tb.horloge.aChaqueLecture = [&] {
            if (vus.empty() || vus.back() != tb.Pos(carte)) vus.push_back(tb.Pos(carte));
        };
        tb.w.AffichePli4();
        const QPoint a = PlaceEntree(g, 2), b = PlacePli(g, 2);
        QCOMPARE(static_cast<int>(vus.size()), c.etapes + 1);
        for (int i = 0; i <= c.etapes; ++i)
            QCOMPARE(vus[static_cast<std::size_t>(i)],
                     QPoint(a.x() + ((b.x() - a.x()) * i) / c.etapes, a.y() + ((b.y() - a.y()) * i) / c.etapes));
    }

    // Animation off: the card is placed at once, with its sound.
    Table tb(4, 0);
    GameState& g = tb.g;
    tb.DebutJeu(2, Prise, 2);
    tb.Joue(g.tmains(2, 1));
    const float avant = tb.horloge.t;
    tb.w.AffichePli4();
    QCOMPARE(tb.horloge.t, avant);
    QCOMPARE(tb.Pos(g.tplis(1, 1)), PlacePli(g, 2));
    QCOMPARE(tb.t.son->Fichiers(), std::vector<std::string>({tb.Son("carte.wav")}));
}

void DealDisplayTest::gatheredTrickFliesToTheRightPile()
{
    struct Cas {
        int n, preneur, ouvreur, gagnant, pile, anim;
        QPoint lampe;  // the winner leads
    };
    const Cas cas[] = {
        {4, 1, 2, 3, 3, 2, {109, 471}},  // a defender wins: the pile facing the taker
        {4, 1, 2, 1, 1, 0, {583, 182}},  // the taker's own, animation off
        {3, 2, 1, 3, 3, 2, {109, 471}},  // three players: the seat after the taker
        {5, 1, 3, 4, 4, 2, {726, 359}},  // five players, partner hidden: the winner's own
    };
    for (const Cas& c : cas) {
        Table tb(c.n, c.anim);
        frmT& w = tb.w;
        GameState& g = tb.g;
        tb.DebutJeu(c.preneur, Prise, c.ouvreur);
        for (int p = 1; p <= c.n; ++p) tb.Joue(g.tmains(g.ijoueur, p));
        tb.Pli();
        w.DOSM(0)->show();
        const int derniere = g.tplis(c.n, 1);
        std::vector<QPoint> vol;
        tb.horloge.aChaqueLecture = [&] {
            if (!w.DOSM(derniere)->isHidden()) vol.push_back(w.DOSM(derniere)->pos());
        };
        tb.PliSuivant(c.gagnant);
        tb.t.son->journal.clear();
        tb.Pli();
        tb.horloge.aChaqueLecture = nullptr;

        for (int p = 1; p <= c.n; ++p) QVERIFY(!tb.Visible(w.CARTEM(g.tplis(p, 1))));
        QVERIFY(!tb.Visible(w.DOSM(0)));
        QVERIFY(!tb.Visible(w.DOSM(derniere)));
        for (int s = 1; s <= c.n; ++s) QCOMPARE(tb.Visible(w.PLIJ(s)), s == c.pile);
        QCOMPARE(tb.t.son->Fichiers(), std::vector<std::string>({tb.Son("RAMASSE.WAV")}));
        if (c.anim > 0) {
            QCOMPARE(vol.front(), QPoint(397 - 32, 270 - 120));
            QCOMPARE(vol.back(), w.PLIJ(c.pile)->pos());
        } else {
            QVERIFY(vol.empty());
        }
        QCOMPARE(w.ImgVoyant->pos(), tb.Design(c.lampe.x(), c.lampe.y()));
    }
}

void DealDisplayTest::petitAuBoutOnlyInTheLastTrick()
{
    for (int pli : {17, 18}) {
        Table tb(4, 2);
        frmT& w = tb.w;
        GameState& g = tb.g;
        tb.DebutJeu(1, Prise, 1);
        g.ipli = static_cast<i16>(pli);
        g.touvreur(pli) = 1;
        g.tmains(2, 1) = kPetit;
        tb.Joue(g.tmains(1, 1));
        tb.Joue(kPetit);
        w.AffichePli4();
        if (pli == 18)
            QCOMPARE(tb.t.son->Fichiers(),
                     std::vector<std::string>({tb.Son("petit.wav"), tb.Voix(2, "PetitAuBout.wav")}));
        else
            QCOMPARE(tb.t.son->Fichiers(), std::vector<std::string>({tb.Son("petit.wav")}));
        QCOMPARE(tb.Pos(kPetit), PlacePli(g, 2));
    }
}

void DealDisplayTest::statusLineOfThePlay()
{
    struct Cas {
        int n, ijoueur, appeleConnu, pli, phase;
        const char* texte;  // nullptr: the line is left as it was
    };
    const Cas cas[] = {
        {4, 2, 0, 7, PhaseJeu, "Orbel a fait une GARDE SANS - Pli  7"},
        {4, 3, 0, 18, PhaseJeu, "Orbel a fait une GARDE SANS - Pli  18 - A vous de jouer.. "},
        {4, 3, 0, 19, PhaseJeu, nullptr},
        {3, 3, 0, 24, PhasePoigneeMontree, "Orbel a fait une GARDE SANS - Pli  24 - A vous de jouer.. "},
        {5, 2, 0, 3, PhaseJeu, "Orbel ( GS) - Roi de COEUR   appelé - Pli  3"},
        {5, 3, 4, 3, PhaseJeu, "Orbel ( GS) Vandrine appelé  - Pli  3 - A vous de jouer.. "},
    };
    for (const Cas& c : cas) {
        Table tb(c.n);
        GameState& g = tb.g;
        g.tnomjoueur(1) = "Orbel";
        g.tnomjoueur(4) = "Vandrine";
        g.ipreneur = 1;
        g.icontrat = GardeSans;
        g.iroiappele = 28;
        g.iappeleconnu = static_cast<i16>(c.appeleConnu);
        g.ipli = static_cast<i16>(c.pli);
        g.ijoueur = static_cast<i16>(c.ijoueur);
        g.iposition = 1;
        g.iphase = static_cast<i16>(c.phase);
        tb.w.MAJP("avant");
        tb.Pli();
        QCOMPARE(tb.w.StatusText(), c.texte ? QString::fromUtf8(c.texte) : QStringLiteral("avant"));
    }
}

// ---------------------------------------------------------------------------
// Last trick and thumbnails

void DealDisplayTest::thumbnailIsDrawnWithoutMovingTheImage()
{
    Table tb(4);
    frmT& w = tb.w;
    GameState& g = tb.g;
    const QColor teintes[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int p = 1; p <= 4; ++p) {
        g.tplis(p, 5) = static_cast<i16>(10 * p);
        w.CARTEM(10 * p)->SetPicture(Uni(QSize(64, 120), teintes[p - 1]));
    }
    g.touvreur(5) = 2;
    w.ImgVoyant->SetPicture(Uni(QSize(17, 12), Qt::magenta));
    w.DOSM(78)->SetPicture(Uni(QSize(64, 120), Qt::gray));
    w.DOSM(6)->move(11, 12);
    w.DOSM(6)->hide();

    w.BuildPli(5, 6);
    QCOMPARE(w.DOSM(6)->pos(), QPoint(11, 12));
    QVERIFY(!tb.Visible(w.DOSM(6)));
    const QImage vignette = w.DOSM(6)->Picture();
    QCOMPARE(vignette.size(), QSize(64, 120));
    // Position p of the trick was played by seat 2 + p - 1.
    const int sieges[4] = {2, 3, 4, 1};
    for (int p = 1; p <= 4; ++p) {
        const QPoint coin = PointVignette(g, sieges[p - 1]);
        QCOMPARE(QColor(vignette.pixel(coin + QPoint(9, 19))), teintes[p - 1]);
    }
    // The lamp in the lower left corner of the leader's small card (seat 2).
    QCOMPARE(QColor(vignette.pixel(1, 67)), QColor(Qt::magenta));
    QCOMPARE(QColor(vignette.pixel(17, 78)), QColor(Qt::magenta));
    QCOMPARE(QColor(vignette.pixel(1, 66)), teintes[0]);
    QCOMPARE(QColor(vignette.pixel(40, 2)), QColor(Qt::gray));
}

void DealDisplayTest::lastTrickToggles()
{
    Table tb(4);
    frmT& w = tb.w;
    GameState& g = tb.g;
    // Taker 1; trick 1 won by the user, a defender.
    tb.DebutJeu(1, Garde, 2);
    for (int p = 1; p <= 4; ++p) tb.Joue(g.tmains(g.ijoueur, p));
    tb.PliSuivant(3);
    w.AffichePli4();

    // Trick 1: shown above the user's pile.
    w.AfficheDernierPli();
    QVERIFY(tb.Visible(w.DOSM(0)));
    QCOMPARE(w.DOSM(0)->pos(), w.PLIJ(3)->pos() - QPoint(0, 80));
    w.AfficheDernierPli();
    QVERIFY(!tb.Visible(w.DOSM(0)));
    w.AfficheDernierPli();
    QVERIFY(tb.Visible(w.DOSM(0)));

    // Trick 2 complete, won by seat 1, waiting for OK (pause 0): ipli names
    // the trick on the table, the view shows the one before it.
    for (int p = 1; p <= 4; ++p) tb.Joue(g.tmains(g.ijoueur, 10 + p));
    w.AffichePli4();
    w.DOSM(0)->hide();
    g.tgagnant(2) = 1;
    w.AfficheDernierPli();
    QCOMPARE(w.DOSM(0)->pos(), w.PLIJ(3)->pos() - QPoint(0, 80));
    w.AfficheDernierPli();

    // OK: trick 3 starts; trick 2 was the taker's, at his pile.
    tb.PliSuivant(1);
    w.DOSM(0)->show();
    w.AffichePli4();
    QVERIFY(!tb.Visible(w.DOSM(0)));
    w.AfficheDernierPli();
    QCOMPARE(w.DOSM(0)->pos(), w.PLIJ(1)->pos());

    // Nothing to show in trick 1.
    w.DOSM(0)->hide();
    g.ipli = 1;
    w.AfficheDernierPli();
    QVERIFY(!tb.Visible(w.DOSM(0)));
}

QTEST_MAIN(DealDisplayTest)
#include "display_test.moc"
