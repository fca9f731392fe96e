/*
 * Scores a four-player deal of 18 tricks with a six-card chien. FinPli4 runs after each trick: it
 * credits the trick's card points to the taker or the defence, follows who holds each bout and
 * moves Excuse points between the sides. MarqueDonne4 runs once the deal is over and turns those
 * totals into a score line, seat scores and statistics. DecideChelem4 and MontrePoignee4 decide
 * whether to announce a slam and whether to show a handful. All state lives in the engine's
 * GameState, and the first trick must pass through FinPli4 because that is where the counters are
 * reset.
 */
#include <cmath>
#include <cstdlib>

#include "engine4/engine4.h"
#include "state/card_rules.h"
#include "state/cards.h"
#include "state/discard.h"
#include "state/statistics.h"

namespace belvorix {

namespace {

constexpr int kPlis4 = 18;
constexpr int kChien4 = 6;

// Wraps any seat sum back into 1..4 (siege must be at least 1): opener 3 at position 3 gives
// 3+3-1=5, and (5-1)%4+1 = 1.
int Siege4(int siege) { return (siege - 1) % 4 + 1; }

} // namespace

void FinPli4(Moteur4& m)
{
    GameState& g = m.g;
    const int pli = g.ipli;
    auto carte = [&](int position) { return static_cast<int>(g.tplis(position, pli)); };

    // On the first trick the counters are reset and the six set-aside cards are counted: below
    // GardeContre they go to the taker, with any bout among them marked as his, and otherwise they
    // go to the defence.
    if (pli == 1) {
        g.ipexcuse = g.nbplispreneur = g.ippetit = g.ip21 = g.ipetitbout = 0;
        g.ptpreneur = g.ptdefense = 0;
        for (int k = 1; k <= kChien4; ++k) {
            const int c = g.tecart(k);
            if (g.icontrat < GardeContre) {
                g.ptpreneur += g.ptcarte(c);
                if (c == k21) g.ip21 = g.ipreneur;
                if (c == kPetit) g.ippetit = g.ipreneur;
                if (c == kExcuse) g.ipexcuse = g.ipreneur;
            } else {
                g.ptdefense += g.ptcarte(c);
            }
        }
    }

    // The taker's Excuse led to the last trick of a slam wins it.
    const bool excuseChelem = carte(1) == kExcuse && pli == kPlis4 && g.nbplispreneur == kPlis4 - 1;
    // A led Excuse sets no suit, so the suit comes from the second card and the winner search
    // starts at position 2, unless it closes the taker's slam.
    int couleur;
    int premier;
    if (carte(1) != kExcuse) {
        couleur = g.tcouleur(carte(1));
        premier = 1;
    } else if (excuseChelem) {
        couleur = Atout;
        premier = 1;
        // Making the taker the opener lets the forced w = 1 map back to the taker's seat.
        g.iouvreur = g.ipreneur;
    } else {
        couleur = g.tcouleur(carte(2));
        premier = 2;
    }

    int w = PositionGagnante(g, pli, 4, premier, couleur);
    if (excuseChelem) w = 1;

    // w is a position in play order, so it is shifted from the opener's seat.
    g.igagnant = static_cast<i16>(Siege4(g.iouvreur + w - 1));
    float points = 0;
    for (int i = 1; i <= 4; ++i) points += g.ptcarte(carte(i));
    if (g.igagnant == g.ipreneur) {
        g.ptpreneur += points;
        g.tgagnant(pli) = g.ipreneur;
        ++g.nbplispreneur;
    } else {
        g.ptdefense += points;
        g.tgagnant(pli) = g.igagnant;
    }

    // Read after tgagnant is set, so it reflects this trick's winner.
    const bool preneurGagne = g.tgagnant(pli) == g.ipreneur;
    for (int i = 1; i <= 4; ++i) {
        const int joueur = Siege4(g.iouvreur + i - 1);
        const int c = carte(i);
        // A bout goes to whoever wins its trick, and a Petit in trick 18 also marks petit au bout
        // for that winner.
        if (c == kPetit) {
            g.ippetit = g.tgagnant(pli);
            if (pli == kPlis4) g.ipetitbout = g.tgagnant(kPlis4);
        } else if (c == k21) {
            g.ip21 = g.tgagnant(pli);
        } else if (c == kExcuse && pli < kPlis4) {
            // The Excuse stays with its side, for a half-point card.
            if (joueur == g.ipreneur) {
                g.ptpreneur += 4;
                g.ptdefense -= 4;
                g.ipexcuse = g.ipreneur;
            } else {
                g.ipexcuse = static_cast<i16>(joueur);
                // A defender's Excuse taken in a trick won by the taker hands 4 points back to the
                // defence.
                if (preneurGagne) {
                    g.ptpreneur -= 4;
                    g.ptdefense += 4;
                }
            }
        } else if (c == kExcuse) {
            // On the last trick the Excuse changes sides, unless it closes a slam.
            if (joueur == g.ipreneur) {
                // The taker's Excuse on the last trick stays his only if he has taken all 18
                // tricks, and then a Petit led in trick 17 counts as at the end. Otherwise
                // ipexcuse becomes 0, so neither side counts it as a bout.
                if (g.nbplispreneur == kPlis4) {
                    g.ipexcuse = g.ipreneur;
                    if (g.tplis(1, kPlis4 - 1) == kPetit) g.ipetitbout = g.ipreneur;
                } else {
                    g.ipexcuse = 0;
                }
            } else {
                g.ipexcuse = g.ipreneur;
                if (!preneurGagne) {
                    g.ptpreneur += 4;
                    g.ptdefense -= 4;
                }
            }
        }
    }
}

void MarqueDonne4(Moteur4& m, i16 mode)
{
    GameState& g = m.g;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 18; ++k) g.tmains(s, k) = static_cast<i16>(std::abs(g.tmains(s, k)));

    // The number of bouts held (0..3) selects the points needed: 2 bouts and 47.5 points give
    // floor 47 - 41 = margin 6.
    const int bouts = (g.ipexcuse == g.ipreneur) + (g.ippetit == g.ipreneur) + (g.ip21 == g.ipreneur);
    static constexpr int kBesoin[4] = {56, 51, 41, 36};
    g.imarge = static_cast<i16>(static_cast<int>(std::floor(g.ptpreneur)) - kBesoin[bouts]);
    const int s = g.imarge >= 0 ? 1 : -1;
    static constexpr int kMultiplicateur[5] = {0, 1, 2, 4, 6};
    const int mult = kMultiplicateur[g.icontrat >= 0 && g.icontrat <= 4 ? g.icontrat : 0];
    // A margin of 6 under contract 2 gives (6+25)*2 = 62. A contract outside 0..4 gives multiplier
    // 0.
    int total = (std::abs(g.imarge) + 25) * mult * s;

    // The handful bonus goes to whichever side won the contract, since it takes the sign s.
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

    // An ipetitbout of 0 means nobody took the Petit at the end, so nothing changes.
    if (g.ipetitbout == g.ipreneur)
        total += 10 * mult;
    else if (g.ipetitbout > 0)
        total -= 10 * mult;

    // An unannounced slam by the defence, with no trick for the taker, costs 200.
    if (g.ichelem == ChelemAnnonce) {
        if (g.nbplispreneur == kPlis4) {
            g.ichelem = ChelemAnnonceReussi;
            total += 400;
        } else {
            g.ichelem = ChelemAnnonceChute;
            total -= 200;
        }
    } else if (g.nbplispreneur == kPlis4) {
        g.ichelem = ChelemNonAnnonce;
        total += 200;
    } else if (g.nbplispreneur == 0) {
        g.ichelem = ChelemDefense;
        total -= 200;
    }

    std::string st = Trim(g.tnomjoueur(g.ipreneur)) + " " + g.tsiglecontrat(g.icontrat);
    st += s > 0 ? " passée de " : " chutée de ";
    st += Str(std::abs(g.imarge));
    if (g.ipetitbout == g.ipreneur)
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
    switch (g.ichelem) {
    case ChelemAnnonceReussi: st += " + chelem annoncé "; break;
    case ChelemAnnonceChute: st += " + chelem chuté "; break;
    case ChelemNonAnnonce: st += " + schelem non annoncé "; break;
    case ChelemDefense: st += " + schelem "; break;
    default: break;
    }
    st += " : Total = " + Str(total);
    g.stscore = st;

    // The taker gets three times the total and each defender pays it once, so the four changes sum
    // to zero: total 62 gives +186 and -62 three times.
    for (int siege = 1; siege <= 4; ++siege) {
        if (siege == g.ipreneur)
            g.tscore(siege) += 3 * total;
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

void DecideChelem4(Moteur4& m, i16 demande)
{
    GameState& g = m.g;
    g.iobs = 0;
    // Rounds a third upward: tiers(7) = 3.
    auto tiers = [](int n) { return (n + 2) / 3; };
    // All trumps count as sure when the master trumps reach a third of NBDATOUT, and otherwise
    // only the masters count.
    int surs = g.NBMATOUT(0) >= tiers(g.NBDATOUT(0)) ? g.NBATOUT(0) : g.NBMATOUT(0);
    for (int s = 1; s <= 4; ++s) {
        const int miennes = g.nbacoul(0, s);
        const int maitres = g.nbmcoul(0, s);
        if (miennes < 1 || maitres < 1) continue;
        if (maitres == miennes)
            surs += miennes;
        else
            surs += maitres > tiers(g.nbdcoul(0, s)) ? miennes : maitres;
    }
    // Ten or fewer sure tricks never lead to a slam. Seat 3 asks the user when demande is set, and
    // any other case announces only above 16.
    if (surs <= 10) return;
    if (demande != 0 && g.ipreneur == 3) {
        g.stmessage = "Voulez-vous tenter le chelem ?";
        if (g.ui->MessageBox(g.stmessage, "Chelem", Icone::Question, Boutons::OuiNon, kAideChelem) == Reponse::Oui)
            g.ichelem = ChelemAnnonce;
    } else if (surs > 16) {
        g.ichelem = ChelemAnnonce;
    }
}

bool MontrePoignee4(Moteur4& m)
{
    GameState& g = m.g;
    // The taker shows his handful when Enchere4 in mode 1 values the hand at 60 points or more.
    if (g.ijoueur == g.ipreneur) {
        i16 bouts = 0, points = 0, contrat = 0;
        Enchere4(m, bouts, points, contrat, 1);
        return points >= 60;
    }
    const int petit = g.IAT(g.iobs, 1);
    // A defender needs more than 3 sure trumps. The extra natdessus check is skipped when IAT
    // gives 1 or the taker's negated relative seat.
    if (petit == 1 || petit == -g.irelpreneur) return g.nbsuratout(g.iobs) > 3;
    return g.nbsuratout(g.iobs) > 3 && g.natdessus(g.iobs) < 3;
}

} // namespace belvorix
