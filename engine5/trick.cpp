/*
 * Closes each trick of a five-player deal and scores the finished deal. FinPli5 runs once per
 * trick, in trick order. On the first trick it resets the counters and credits the three discarded
 * cards. On every trick it finds the winner, gives the trick's points to the taker's camp or to
 * the defense, and records who now holds the 21, the petit and the Excuse. MarqueDonne5 then reads
 * those holders, the points and the trick count to compute the deal total, its summary text and
 * each seat's score.
 */
#include <cmath>
#include <cstdlib>

#include "engine5/engine5.h"
#include "state/card_rules.h"
#include "state/cards.h"
#include "state/statistics.h"

namespace belvorix {

namespace {

// Fifteen cards per hand, three in the discard and fifteen tricks: 5 × 15 + 3 = 78 cards.
constexpr int kMain5 = 15;
constexpr int kChien5 = 3;
constexpr int kPlis5 = 15;

// Wraps a seat number back into 1..5. With leader 4 and winning position 4, 4 + 4 − 1 = 7, and (7
// − 1) % 5 + 1 = 2.
int Siege5(int siege) { return (siege - 1) % 5 + 1; }

// The taker's camp as it truly is: the taker and the called king's holder,
// who is the taker himself when he plays alone.
bool DuCampPreneur(const GameState& g, int siege)
{
    // Seat 0 stands for no holder and is never counted in the camp.
    return siege > 0 && (siege == g.ipreneur || siege == g.iappele);
}

} // namespace

void FinPli5(Moteur5& m)
{
    GameState& g = m.g;
    const int pli = g.ipli;
    auto carte = [&](int position) { return static_cast<int>(g.tplis(position, pli)); };

    // Only on the first trick. Under GardeContre the discard's points go to the defense. Otherwise
    // they go to the taker, and any bout in the discard is recorded as the taker's.
    if (pli == 1) {
        g.ipexcuse = g.nbplispreneur = g.ippetit = g.ip21 = g.ipetitbout = 0;
        g.ptpreneur = g.ptdefense = 0;
        for (int k = 1; k <= kChien5; ++k) {
            const int c = g.tecart(k);
            if (g.icontrat == GardeContre) {
                g.ptdefense += g.ptcarte(c);
            } else {
                g.ptpreneur += g.ptcarte(c);
                if (c == k21) g.ip21 = g.ipreneur;
                if (c == kPetit) g.ippetit = g.ipreneur;
                if (c == kExcuse) g.ipexcuse = g.ipreneur;
            }
        }
    }

    // The Excuse led to the last trick after the taker's camp took all the
    // others wins it, for the taker.
    const bool excuseChelem = carte(1) == kExcuse && pli == kPlis5 && g.nbplispreneur == kPlis5 - 1;
    int couleur;
    int premier;
    if (carte(1) != kExcuse) {
        couleur = g.tcouleur(carte(1));
        premier = 1;
    } else if (excuseChelem) {
        couleur = Atout;
        premier = 1;
        g.iouvreur = g.ipreneur;
    } else {
        couleur = g.tcouleur(carte(2));
        premier = 2;
    }

    int f = PositionGagnante(g, pli, 5, premier, couleur);
    // In the slam case the Excuse, now led by the taker since iouvreur was set to him, wins
    // whatever else fell.
    if (excuseChelem) f = 1;

    // Turns the winning position into a seat: leader 3 and position 5 give 3 + 5 − 1 = 7, which
    // wraps to seat 2.
    g.igagnant = static_cast<i16>(Siege5(g.iouvreur + f - 1));
    g.tgagnant(pli) = g.igagnant;
    float points = 0;
    for (int i = 1; i <= 5; ++i) points += g.ptcarte(carte(i));
    // nbplispreneur already counts this trick before the Excuse checks below, so on the last trick
    // a value of 15 means the taker's camp took every trick.
    const bool campGagne = DuCampPreneur(g, g.igagnant);
    if (campGagne) {
        g.ptpreneur += points;
        ++g.nbplispreneur;
    } else {
        g.ptdefense += points;
    }

    for (int i = 1; i <= 5; ++i) {
        const int c = carte(i);
        if (c == kPetit) {
            g.ippetit = g.tgagnant(pli);
            if (pli == kPlis5) g.ipetitbout = g.tgagnant(kPlis5);
        } else if (c == k21) {
            g.ip21 = g.tgagnant(pli);
        } else if (c == kExcuse) {
            const int joueur = Siege5(g.iouvreur + i - 1);
            const bool duCamp = DuCampPreneur(g, joueur);
            // Before the last trick the Excuse stays with the seat that played it. When the other
            // camp won the trick, 4 points move back to the player's camp.
            if (pli < kPlis5) {
                // The Excuse stays with its camp, for a half-point card.
                g.ipexcuse = static_cast<i16>(joueur);
                if (duCamp && !campGagne) {
                    g.ptpreneur += 4;
                    g.ptdefense -= 4;
                } else if (!duCamp && campGagne) {
                    g.ptpreneur -= 4;
                    g.ptdefense += 4;
                }
            } else if (duCamp) {
                // On the last trick the Excuse changes camps, unless it closes a slam.
                if (g.nbplispreneur == kPlis5) {
                    g.ipexcuse = static_cast<i16>(joueur);
                    if (g.tplis(1, kPlis5 - 1) == kPetit) g.ipetitbout = g.ipreneur;
                } else {
                    g.ipexcuse = 0;
                }
            } else {
                // A defender's Excuse on the last trick goes to the taker. When the defense won
                // that trick, 4 points move from the defense to the taker.
                g.ipexcuse = g.ipreneur;
                if (!campGagne) {
                    g.ptpreneur += 4;
                    g.ptdefense -= 4;
                }
            }
        }
    }
}

void MarqueDonne5(Moteur5& m, i16 mode)
{
    GameState& g = m.g;
    for (int s = 1; s <= 5; ++s)
        for (int k = 1; k <= kMain5; ++k) g.tmains(s, k) = static_cast<i16>(std::abs(g.tmains(s, k)));

    // Counts the bouts in the taker's camp, 0 to 3, which picks the points needed. With two bouts
    // and 45.5 points, floor 45 − 41 gives a margin of 4.
    const int bouts = DuCampPreneur(g, g.ip21) + DuCampPreneur(g, g.ippetit) + DuCampPreneur(g, g.ipexcuse);
    static constexpr int kBesoin[4] = {56, 51, 41, 36};
    g.imarge = static_cast<i16>(static_cast<int>(std::floor(g.ptpreneur)) - kBesoin[bouts]);
    const int s = g.imarge >= 0 ? 1 : -1;
    static constexpr int kMultiplicateur[5] = {0, 1, 2, 4, 6};
    // A contract outside 0..4 gives multiplier 0. With margin 4 and icontrat 2 the total is (4 +
    // 25) × 2 = 58, negated when the margin is below zero.
    const int mult = kMultiplicateur[g.icontrat >= 0 && g.icontrat <= 4 ? g.icontrat : 0];
    int total = (std::abs(g.imarge) + 25) * mult * s;

    // The handle bonus takes its sign from the deal's outcome s, not from the side that showed the
    // handle.
    switch (g.ipoignee) {
    case 1:
    case -1: total += 20 * s; break;
    case 2:
    case -2: total += 30 * s; break;
    case 3:
    case -3:
    case 4: total += 40 * s; break;
    default: break;
    }

    // A petit au bout is worth 10 times the multiplier, added when the taker's camp won it and
    // subtracted when any other seat did.
    const bool petitBoutCamp = DuCampPreneur(g, g.ipetitbout);
    if (petitBoutCamp)
        total += 10 * mult;
    else if (g.ipetitbout > 0)
        total -= 10 * mult;

    // Fifteen tricks to the taker adds 200 and none subtracts 200. ichelem is written only in
    // these two cases.
    if (g.nbplispreneur == kPlis5) {
        g.ichelem = ChelemNonAnnonce;
        total += 200;
    } else if (g.nbplispreneur == 0) {
        g.ichelem = ChelemDefense;
        total -= 200;
    }

    std::string st = Trim(g.tnomjoueur(g.ipreneur)) + " (" + Trim(g.tnomjoueur(g.iappele)) + ") " +
                     g.tsiglecontrat(g.icontrat);
    st += s > 0 ? " passée de " : " chutée de ";
    st += Str(std::abs(g.imarge));
    if (petitBoutCamp)
        st += " + petit au bout ";
    else if (g.ipetitbout > 0)
        st += " - petit au bout ";
    switch (g.ipoignee) {
    case 1:
    case -1: st += s > 0 ? " + poignée " : " - poignée"; break;
    case 2:
    case -2: st += s > 0 ? " + db poignée " : " - db poignée"; break;
    case 3:
    case -3: st += s > 0 ? " + tr poignée " : " - tr poignée"; break;
    case 4: st += s > 0 ? " + 2 poignées " : " - 2 poignées"; break;
    default: break;
    }
    if (g.ichelem == ChelemNonAnnonce)
        st += " + chelem non annoncé ";
    else if (g.ichelem == ChelemDefense)
        st += " + chelem ";
    st += " : Total = " + Str(total);
    g.stscore = st;

    const bool seul = g.iappele == g.ipreneur;
    // The scores sum to zero. Alone, the taker gets 4 × total against four seats that each lose
    // total. With a partner, he gets 2 × total and the partner gets total, against three losing
    // seats.
    for (int siege = 1; siege <= 5; ++siege) {
        if (siege == g.ipreneur)
            g.tscore(siege) += (seul ? 4 : 2) * total;
        else if (siege == g.iappele)
            g.tscore(siege) += total;
        else
            g.tscore(siege) -= total;
    }

    i16 totalDonne = static_cast<i16>(total);
    MajStatistiques(g, totalDonne);

    // Only mode 1 counts the game and refreshes the display.
    if (mode == 1) {
        ++g.nbparties;
        g.ui->PLAY_RES();
        g.ui->MAJP(g.stscore);
        g.ui->MAJSCORE(g.stscore);
    }
}

// Slam decisions do nothing for five players, and the handle question always answers true.
void DecideChelem5(Moteur5&, i16) {}

bool MontrePoignee5(Moteur5&) { return true; }

} // namespace belvorix
