/*
 * Computes where the table's pieces stand: trick cards and their entry points, the user's hand,
 * the dog, the discard row, handfuls, thumbnails and last-trick offsets, plus which seat played a
 * trick position and which pile takes a trick. Every function reads the GameState only and keeps
 * no state of its own. Layouts branch on njoueurs, and any count other than three or five takes
 * the four-player layout. PlaceEntree builds on PlacePli, and RangeeEcart on XRangeeEcart and
 * YRangee. Seat numbers from arithmetic are brought back into 1..njoueurs by Enroule.
 */
#include "table/frm_t_display_places.h"

#include <algorithm>

namespace belvorix {

namespace {

// Seats wrap after the player count, one round at most.
int Enroule(int siege, int n)
{
    // A seat more than one round away stays out of range: for example, siege 12 with n 5 gives 7.
    if (siege > n) return siege - n;
    if (siege < 1) return siege + n;
    return siege;
}

} // namespace

int YRangee(const GameState& g)
{
    return g.iybas - g.ihauteurcarte - 50;
}

int XMain(const GameState& g, int slot)
{
    const int w = g.ilargeurcarte;
    const int X = g.ixcentre;
    // With w 90 and four players, slot 1 starts at X - 300 and each later slot is 30 pixels to the
    // right; the three- and five-player starts shift the row for those counts.
    int x0 = X - (10 * w) / 3;
    if (g.njoueurs == 3) x0 = X - (13 * w) / 3;
    if (g.njoueurs == 5) x0 = X - 3 * w;
    return x0 + (slot - 1) * (w / 3);
}

int XMainResserree(const GameState& g, int k)
{
    const int w = g.ilargeurcarte;
    // Five players keep 18, not 17: the short row stands a little left of the centre.
    int c = 20;
    if (g.njoueurs == 3) c = 26;
    if (g.njoueurs == 5) c = 18;
    // Each trick lowers c - ipli by one, so the start moves right by w/6, half a step, as one card
    // leaves. With four players, w 90 and ipli 2, the row starts at X - 270.
    return g.ixcentre - ((c - g.ipli) * w) / 6 + (k - 1) * (w / 3);
}

QPoint PlacePli(const GameState& g, int siege)
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    const int X = g.ixcentre;
    const int Y = g.iycentre;
    // C is the top of a card centred vertically on iycentre; seat 3 and any unlisted seat fall to
    // each inner default.
    const int C = Y - h / 2;
    switch (g.njoueurs) {
    case 3:
        switch (siege) {
        case 1: return {X + w + 10, C - h / 2 - 5};
        case 2: return {X - 2 * w - 10, C - h / 2 - 5};
        default: return {X - w / 2, C};
        }
    case 5:
        switch (siege) {
        case 1: return {X - w - 10, Y - (3 * h) / 2 - 10};
        case 2: return {X - (3 * w) / 2 - 15, Y - h / 2 + 5};
        case 4: return {X + w / 2 + 15, Y - h / 2 + 5};
        case 5: return {X + 10, Y - (3 * h) / 2 - 10};
        default: return {X - w / 2, Y - h / 3};
        }
    default:
        switch (siege) {
        case 1: return {X - w / 2, C - h + 5};
        case 2: return {X - 2 * w - 10, C - h / 2 - 10};
        case 4: return {X + w + 10, C - h / 2 + 30};
        default: return {X - w / 2, C + 10};
        }
    }
}

QPoint PlaceEntree(const GameState& g, int siege)
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    const QPoint p = PlacePli(g, siege);
    const int x = p.x();
    const int y = p.y();
    switch (g.njoueurs) {
    case 3:
        // Each computer seat enters from outside the play area on the left, right or top edge,
        // keeping one coordinate of its trick place so the glide runs straight.
        if (siege == 1) return {g.ixdroite, y - h};
        if (siege == 2) return {g.ixgauche - w, y - h};
        break;
    case 5:
        if (siege == 1) return {x - 3 * w, g.iyhaut - h};
        if (siege == 2) return {g.ixgauche - w, y};
        if (siege == 4) return {g.ixdroite, y};
        if (siege == 5) return {x + 3 * w, g.iyhaut - h};
        break;
    default:
        if (siege == 1) return {x + 2 * w, g.iyhaut - h};
        if (siege == 2) return {g.ixgauche - w, y};
        if (siege == 4) return {g.ixdroite, y};
        break;
    }
    // The user's card glides from his hand: no entry spot of its own.
    return p;
}

int SiegeDuPli(const GameState& g, int p)
{
    const int n = g.njoueurs;
    // While the trick is open, ijoueur is about to play position iposition; once it is complete
    // (iposition > n), ijoueur played position n. Example: n 4, ijoueur 2, iposition 3, p 1 gives
    // 0, which wraps to seat 4.
    const int s = g.iposition <= n ? g.ijoueur - (g.iposition - p) : g.ijoueur - (n - p);
    return Enroule(s, n);
}

int PileDuPli(const GameState& g, int gagnant)
{
    const int n = g.njoueurs;
    const int preneur = g.ipreneur;
    if (n == 5) {
        // With five players and no called partner known, every winner keeps its own pile; once the
        // partner is known, the attack's tricks all go to the taker.
        if (g.iappeleconnu == 0) return gagnant;
        if (gagnant == preneur || gagnant == g.iappeleconnu) return preneur;
        int q = Enroule(preneur + 2, 5);
        // The defence's pile is two seats after the taker, moved one seat on if that is the
        // partner. Example: taker 4, partner 1 gives 1, then 2.
        if (q == g.iappeleconnu) q = Enroule(q + 1, 5);
        return q;
    }
    if (gagnant == preneur) return preneur;
    // The defence keeps one pile: the seat after the taker with three players,
    // the seat facing him with four.
    return Enroule(preneur + (n == 3 ? 1 : 2), n);
}

QPoint PlaceChien(const GameState& g, int i)
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    // The first dog card starts 3w/2 + 10 left of centre with five players, 3w + 25 otherwise;
    // with steps of w + 10, three or six cards end the same distance right of centre.
    const int x0 = g.njoueurs == 5 ? g.ixcentre - (3 * w) / 2 - 10 : g.ixcentre - 3 * w - 25;
    return {x0 + (w + 10) * (i - 1), g.iycentre - h / 2};
}

int XRangeeEcart(const GameState& g, int k, int gaucheLibre)
{
    const int w = g.ilargeurcarte;
    const int n = g.ncartes + g.nchien;
    // Example: ixgauche 0, ixdroite 1000, w 90 and n 24 give a step of 34, first card at 90 and
    // last at 872; n 0 gives a step of 0 instead of a division by zero.
    const int pas = n > 0 ? (g.ixdroite - 2 * w - g.ixgauche) / n : 0;
    const int debut = g.ixgauche + w;
    // n < 2 also keeps the division by n - 1 below from dividing by zero.
    if (gaucheLibre <= debut || n < 2) return debut + pas * (k - 1);
    // About the same last card, reached by a tighter whole-pixel step from
    // the free edge.
    const int dernier = debut + pas * (n - 1);
    // Continuing the example with gaucheLibre 200: (872 - 200) / 23 = 29, so the last card lands
    // at 867. The max keeps the step from going negative when gaucheLibre lies past the last card.
    const int serre = std::max(0, (dernier - gaucheLibre) / (n - 1));
    return gaucheLibre + serre * (k - 1);
}

QRect RangeeEcart(const GameState& g)
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    // At least 1, so the last card asked for is never card 0.
    const int n = std::max(1, g.ncartes + g.nchien);
    const int gauche = XRangeeEcart(g, 1);
    // The top is a quarter card above the row, leaving room for raised cards.
    const int haut = YRangee(g) - h / 4;
    return {gauche, haut, XRangeeEcart(g, n) + w - gauche, YRangee(g) + h - haut};
}

QPoint PlaceEcartVu(const GameState& g, int k, int gaucheLibre)
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    // Wholly on the table, its bottom as high as the end-of-deal buttons'.
    const int x0 = std::max(g.ixgauche + 70, gaucheLibre);
    return {x0 + (w / 3) * (k - 1), g.iybas - h - 5};
}

QPoint PlacePoignee(const GameState& g, int siege, int n, int i)
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    const int N = g.njoueurs;
    int x0 = 0, y0 = 0, dx = 0, dy = 0;
    if (siege == 3) {
        // A row stepped by w/2 from X - (n+1)w/4 ends its last card at X + (n+1)w/4, so it is
        // centred.
        x0 = g.ixcentre - ((n + 1) * w) / 4;
        y0 = YRangee(g);
        dx = w / 2;
    } else if (siege == 1 && N == 4) {
        x0 = g.ixcentre - ((n + 1) * w) / 4;
        y0 = g.iyhaut + h / 2;
        dx = w / 2;
    } else if (siege == 1 && N == 5) {
        // Seats 1 and 5 with five players fan their cards at w/3 around the midpoint between their
        // side edge and the centre.
        x0 = (g.ixgauche + g.ixcentre) / 2 - ((n + 1) * w) / 6;
        y0 = g.iyhaut + h / 2;
        dx = w / 3;
    } else if (siege == 5 && N == 5) {
        x0 = (g.ixdroite + g.ixcentre) / 2 - ((n + 1) * w) / 6;
        y0 = g.iyhaut + h / 2;
        dx = w / 3;
    } else {
        // The left column is seat 2's; the right one seat 1's with three
        // players, seat 4's with four or five.
        x0 = siege == 2 ? g.ixgauche + w / 2 : g.ixdroite - (3 * w) / 2;
        y0 = g.iyhaut + (g.ihauteurtable - (h * (n + 4)) / 4) / 2;
        dy = h / 4;
        if (y0 < g.iyhaut) {
            // The longest handfuls are taller than the table: start at its top
            // and close the cards up, ending no lower than the centred column
            // would and never below the table.
            const int fin = std::min(y0 + dy * (n - 1) + h, static_cast<int>(g.iybas));
            y0 = g.iyhaut;
            // Example: iyhaut 0, table 600, h 120 and n 18 give y0 -30; fin is min(600, iybas),
            // and with iybas 600 the step becomes (600 - 120) / 17 = 28, so the last card ends at
            // 596.
            dy = n > 1 ? std::max(0, (fin - h - y0) / (n - 1)) : 0;
        }
    }
    return {x0 + dx * (i - 1), y0 + dy * (i - 1)};
}

CoteBulle CoteDeBulle(int njoueurs, int siege)
{
    if (siege == 3) return CoteBulle::AuDessusMain;
    if (njoueurs == 5) return siege == 1 || siege == 2 ? CoteBulle::DroitePhoto : CoteBulle::GauchePhoto;
    return siege == 2 ? CoteBulle::DroitePhoto : CoteBulle::GauchePhoto;
}

QPoint PointMarque(int njoueurs, int siege)
{
    static constexpr int kMarques[3][6][2] = {
        {{0, 0}, {728, 62}, {103, 62}, {38, 467}, {0, 0}, {0, 0}},
        {{0, 0}, {517, 59}, {103, 159}, {38, 467}, {729, 214}, {0, 0}},
        {{0, 0}, {222, 59}, {104, 237}, {38, 467}, {729, 239}, {604, 59}},
    };
    // Counts and seats outside the table give (0, 0); column 0 is unused so a seat indexes its
    // column directly.
    if (njoueurs < 3 || njoueurs > 5 || siege < 1 || siege > 5) return {0, 0};
    const auto& p = kMarques[njoueurs - 3][siege];
    return {p[0], p[1]};
}

QSize TaillePetiteCarte(const GameState& g)
{
    // A third of a card less 2 pixels, leaving a gap between thumbnails laid w/3 apart.
    return {g.ilargeurcarte / 3 - 2, g.ihauteurcarte / 3 - 2};
}

QPoint PointVignette(const GameState& g, int siege)
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    switch (g.njoueurs) {
    case 3:
        switch (siege) {
        case 1: return {(2 * w) / 3 + 1, h / 6};
        case 2: return {1, h / 6};
        default: return {w / 3 + 1, h / 2};
        }
    case 5:
        switch (siege) {
        case 1: return {w / 6 + 1, h / 12};
        case 2: return {1, h / 3 + h / 12};
        case 4: return {(2 * w) / 3 + 1, h / 3 + h / 12};
        case 5: return {w / 2 + 1, h / 12};
        default: return {w / 3 + 1, h / 2 + h / 12};
        }
    default:
        switch (siege) {
        case 1: return {w / 3 + 1, h / 6 + 1};
        case 2: return {1, h / 3 + 1};
        case 4: return {(2 * w) / 3 + 1, h / 3 + 1};
        default: return {w / 3 + 1, h / 2 + 1};
        }
    }
}

QPoint DecalageDernierPli(const GameState& g, int pile)
{
    const int N = g.njoueurs;
    QPoint d(0, 0);
    // Pile 3 moves up two thirds of a card; the piles named below move left half a card.
    if (pile == 3) d.setY(-(2 * g.ihauteurcarte) / 3);
    if ((N == 3 && pile == 1) || (N == 4 && pile == 4) || (N == 5 && (pile == 1 || pile == 4)))
        d.setX(-g.ilargeurcarte / 2);
    return d;
}

} // namespace belvorix
