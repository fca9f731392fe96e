/*
 * Checks the three-player engine's knowledge record against the true card places, and plays cards
 * into a trick without the game flow. VerifieConnaissance3 rebuilds where every card really is
 * from the hands and the discard. For each of the three observers, counted from the taker, it
 * compares both layers of card places and masks, the suit and trump bounds and the counters with
 * that truth, giving one text per disagreement. JoueCarte3 plays one card: EtatDuPli3 sets the
 * trick state before Bilan3 updates the knowledge, then the card is placed and negated in the
 * hand, and a full trick is closed by GagnantPli3 and reopened by its winner.
 */
#include "tests/support/knowledge_oracle3.h"

#include <array>

namespace belvorix::testing {

namespace {

// Written apart from the engine on purpose: the oracle must not share its faults.
struct Carte3 {
    bool atout;  // a trump or the Excuse
    int s;       // suit 1..4, or 5
    int k;       // rank 1..14, or trump index 0..21
};

Carte3 Vue(int c)
{
    // Cards from 57 up are trumps with index c−57, 0 being the Excuse; below that, 14 ranks per
    // suit, so 30 is suit 3, rank 2.
    if (c >= 57) return {true, 5, c - 57};
    return {false, (c - 1) / 14 + 1, (c - 1) % 14 + 1};
}

std::string Nom(int c)
{
    const Carte3 v = Vue(c);
    if (v.atout) return v.k == 0 ? "Excuse" : "trump " + std::to_string(v.k);
    return "suit " + std::to_string(v.s) + " rank " + std::to_string(v.k);
}

// connu picks between the two layers the oracle compares: the plain accessors when true, the
// p-prefixed ones otherwise.
int Lieu(const GameState& g, int o, int c, bool connu)
{
    const Carte3 v = Vue(c);
    if (v.atout) return connu ? g.IAT(o, v.k) : g.IPAT(o, v.k);
    return connu ? g.ict(o, v.s, v.k) : g.ipct(o, v.s, v.k);
}

int Masque(const GameState& g, int o, int c, bool connu)
{
    const Carte3 v = Vue(c);
    if (v.atout) return connu ? g.INAT(o, v.k) : g.IPNAT(o, v.k);
    return connu ? g.inct(o, v.s, v.k) : g.ipnct(o, v.s, v.k);
}

struct Reel {
    int siege = 0;  // holder or player, 0 when in the dog or discard
    bool joue = false;
    bool ecart = false;
};

} // namespace

std::vector<std::string> VerifieConnaissance3(const GameState& g, i16 enCours)
{
    std::vector<std::string> fautes;
    auto faute = [&](int o, const std::string& texte) {
        fautes.push_back("observer " + std::to_string(o) + ": " + texte);
    };

    // reel holds each card's true place; vues counts how often each card was found, to reject a
    // deal that lost or doubled a card.
    std::array<Reel, 79> reel{};
    std::array<int, 79> vues{};
    for (int siege = 1; siege <= 3; ++siege) {
        for (int slot = 1; slot <= 24; ++slot) {
            const int c = g.tmains(siege, slot);
            const int a = c < 0 ? -c : c;
            if (a == 0 || a > 78) continue;
            // A negative slot is a played card; the enCours card, still positive in the playing
            // seat's hand, counts as played too, since the update concerns it.
            reel[a] = {siege, c < 0 || (c == enCours && siege == g.ijoueur), false};
            ++vues[a];
        }
    }
    for (int i = 1; i <= 6; ++i) {
        const int c = g.tecart(i);
        if (c <= 0 || c > 78) continue;
        reel[c] = {0, false, true};
        ++vues[c];
    }
    for (int c = 1; c <= 78; ++c)
        if (vues[c] != 1) fautes.push_back("deal: " + Nom(c) + " found " + std::to_string(vues[c]) + " times");
    // With a broken deal the per-observer checks would only add noise, so they are skipped.
    if (!fautes.empty()) return fautes;

    for (int o = 0; o <= 2; ++o) {
        // Observer o sits o seats after the taker: taker 3 and o 1 give seat 1.
        const int siegeObs = ((g.ipreneur - 1 + o) % 3 + 3) % 3 + 1;
        // relatif gives a seat's distance after the observer, where 0 is the observer.
        auto relatif = [&](int siege) { return ((siege - siegeObs) % 3 + 3) % 3; };

        std::array<int, 3> restes{}, atoutsJoues{};
        int atoutsPropres = 0;
        std::array<int, 5> couleurPropre{};
        for (int c = 1; c <= 78; ++c) {
            const Reel& r = reel[c];
            const Carte3 v = Vue(c);
            const int lieu = Lieu(g, o, c, true);
            const int masque = Masque(g, o, c, true);
            const std::string nom = Nom(c);
            // Place codes the checks expect: 0 unknown, 1 own hand, 2+q played by relative seat q,
            // −q held by q, and 0 or 20 for a card in the dog.
            if (r.ecart) {
                if (lieu != 0 && lieu != 20) faute(o, nom + " is in the dog but known at " + std::to_string(lieu));
            } else if (r.joue) {
                const int q = relatif(r.siege);
                if (v.atout) ++atoutsJoues[q];
                if (lieu != 2 + q)
                    faute(o, nom + " played by " + std::to_string(q) + " but known at " + std::to_string(lieu));
            } else {
                const int q = relatif(r.siege);
                ++restes[q];
                if (q == 0) {
                    if (v.atout)
                        ++atoutsPropres;
                    else
                        ++couleurPropre[v.s];
                    if (lieu != 1) faute(o, "own " + nom + " known at " + std::to_string(lieu));
                } else if (lieu != 0 && lieu != -q) {
                    faute(o, nom + " held by " + std::to_string(q) + " but known at " + std::to_string(lieu));
                } else if (lieu == 0 && (masque < 0 || (masque & q) != 0)) {
                    faute(o, nom + " held by " + std::to_string(q) + " but its known mask is " +
                                 std::to_string(masque));
                }
                // The card's rank or trump index must lie within the bounds kept for its holder in
                // that suit or in trumps.
                const int mini = v.atout ? g.NAMIN(o, q) : g.ncmin(o, v.s, q);
                const int maxi = v.atout ? g.NAMAX(o, q) : g.ncmax(o, v.s, q);
                if (v.k < mini || v.k > maxi)
                    faute(o, nom + " held by " + std::to_string(q) + " outside its known bounds " +
                                 std::to_string(mini) + ".." + std::to_string(maxi));
            }
            // Once the known layer places a card, the other layer must agree on both place and
            // mask.
            if (lieu != 0 && (Lieu(g, o, c, false) != lieu || Masque(g, o, c, false) != masque))
                faute(o, nom + " differs between the layers");
        }

        // Per relative seat, the remaining cards and trumps played must match; for the other two
        // seats the second layer's bounds must lie inside the known ones.
        for (int q = 0; q <= 2; ++q) {
            const std::string qui = " of " + std::to_string(q);
            if (g.nbreste(o, q) != restes[q])
                faute(o, "nbreste" + qui + " is " + std::to_string(g.nbreste(o, q)) + " for " +
                             std::to_string(restes[q]) + " cards");
            if (g.natjoues(o, q) != atoutsJoues[q])
                faute(o, "natjoues" + qui + " is " + std::to_string(g.natjoues(o, q)) + " for " +
                             std::to_string(atoutsJoues[q]));
            if (q == 0) continue;
            if (g.NPAMAX(o, q) > g.NAMAX(o, q)) faute(o, "NPAMAX" + qui + " above NAMAX");
            if (g.NPAMIN(o, q) < g.NAMIN(o, q)) faute(o, "NPAMIN" + qui + " below NAMIN");
            for (int s = 1; s <= 4; ++s) {
                if (g.npcmax(o, s, q) > g.ncmax(o, s, q))
                    faute(o, "npcmax" + qui + " in suit " + std::to_string(s) + " above ncmax");
                if (g.npcmin(o, s, q) < g.ncmin(o, s, q))
                    faute(o, "npcmin" + qui + " in suit " + std::to_string(s) + " below ncmin");
            }
        }
        if (g.NBATOUT(o) != atoutsPropres)
            faute(o, "NBATOUT " + std::to_string(g.NBATOUT(o)) + " for " + std::to_string(atoutsPropres));
        for (int s = 1; s <= 4; ++s)
            if (g.nbacoul(o, s) != couleurPropre[s])
                faute(o, "nbacoul of suit " + std::to_string(s) + " is " + std::to_string(g.nbacoul(o, s)) +
                             " for " + std::to_string(couleurPropre[s]));

        // A trump counts as settled when the known layer has it played, or when it is unknown
        // there but played in the other layer with a non-negative mask.
        int regles = 0;
        for (int t = 0; t <= 21; ++t)
            if (g.IAT(o, t) >= 2 || (g.IAT(o, t) == 0 && g.IPAT(o, t) >= 2 && g.IPNAT(o, t) >= 0)) ++regles;
        if (g.NAT(o) != regles)
            faute(o, "NAT " + std::to_string(g.NAT(o)) + " for " + std::to_string(regles) + " settled trumps");
        for (int s = 1; s <= 4; ++s) {
            int n = 0;
            // A suit card counts as settled from place 2 up in the second layer, that is, once
            // played.
            for (int r = 1; r <= 14; ++r)
                if (g.ipct(o, s, r) >= 2) ++n;
            if (g.nct(o, s) != n)
                faute(o, "nct of suit " + std::to_string(s) + " is " + std::to_string(g.nct(o, s)) + " for " +
                             std::to_string(n) + " settled cards");
        }
    }
    return fautes;
}

void EtatDuPli3(GameState& g)
{
    // n is the number of cards already in the trick.
    const int n = g.iposition - 1;
    auto siege = [&](int i) { return (g.touvreur(g.ipli) + i - 2) % 3 + 1; };
    auto relatif = [&](int s) { return static_cast<i16>(((s - g.ijoueur) % 3 + 3) % 3); };
    g.iptspli = 0;
    if (n <= 0 || (n == 1 && g.tplis(1, g.ipli) == kExcuse)) {
        // The seat leads, or plays second after the Excuse: the lead tree's start.
        g.irangmaitre = g.ijmaitre = g.irelmaitre = 0;
        return;
    }
    const int premiere = g.tplis(1, g.ipli);
    // After an Excuse lead the second card sets the suit.
    g.icouldemandee = g.tcouleur(premiere == kExcuse ? g.tplis(2, g.ipli) : premiere);
    for (int i = 1; i <= n; ++i) {
        const int c = g.tplis(i, g.ipli);
        // Each card other than the Excuse adds its ptcarte less a half, cut to an int: a card
        // worth 4.5 adds 4, one worth 0.5 adds 0.
        if (c != kExcuse) g.iptspli = static_cast<i16>(g.iptspli + static_cast<int>(g.ptcarte(c) - 0.5f));
    }
    // A trump lead starts the master at trump 0, so that any trump beats it.
    g.irangmaitre = 0;
    // The master starts as the led suit at rank 0, so the first card of that suit or the first
    // trump becomes master.
    g.icoulmaitre = g.icouldemandee;
    for (int i = 1; i <= n; ++i) {
        const int c = g.tplis(i, g.ipli);
        bool maitre = false;
        if (c > kExcuse) {
            // A trump masters when no trump leads yet, or when its index c−57 is higher.
            maitre = g.icoulmaitre != Atout || c - 57 > g.irangmaitre;
            if (maitre) {
                g.icoulmaitre = Atout;
                g.irangmaitre = static_cast<i16>(c - 57);
            }
        } else if (c != kExcuse && g.tcouleur(c) == g.icouldemandee && g.icoulmaitre != Atout) {
            // Rank within the suit block: in suit 2, card 20 has rank 6; it can master only while
            // no trump has.
            const int rang = c - 14 * (g.icouldemandee - 1);
            maitre = rang > g.irangmaitre;
            if (maitre) g.irangmaitre = static_cast<i16>(rang);
        }
        if (maitre) {
            g.ijmaitre = static_cast<i16>(siege(i));
            // irelmaitre is counted from the seat about to play.
            g.irelmaitre = relatif(g.ijmaitre);
        }
    }
}

i16 GagnantPli3(const GameState& g)
{
    const int premier = g.tplis(1, g.ipli);
    const int demandee = g.tcouleur(premier == kExcuse ? g.tplis(2, g.ipli) : premier);
    // Trumps score 100+c and so beat every suit card, which go up to 56; off-suit cards and the
    // Excuse score −1 and never win.
    int meilleur = 0, valeur = -1;
    for (int i = 1; i <= 3; ++i) {
        const int c = g.tplis(i, g.ipli);
        int v = -1;
        if (c > kExcuse)
            v = 100 + c;
        else if (c != kExcuse && g.tcouleur(c) == demandee)
            v = c;
        if (v > valeur) {
            valeur = v;
            meilleur = i;
        }
    }
    // Turns the winning position back into a seat, counted from the opener.
    return static_cast<i16>((g.touvreur(g.ipli) + meilleur - 2) % 3 + 1);
}

void JoueCarte3(GameState& g, Connaissance3& k, i16 carte)
{
    // EtatDuPli3 runs before Bilan3 and before the card is placed, so the update sees the trick as
    // it was when the player chose.
    EtatDuPli3(g);
    Bilan3(g, k, carte);
    g.tplis(g.iposition, g.ipli) = carte;
    for (int slot = 1; slot <= 24; ++slot)
        if (g.tmains(g.ijoueur, slot) == carte) g.tmains(g.ijoueur, slot) = static_cast<i16>(-carte);
    if (g.iposition < 3) {
        ++g.iposition;
        g.ijoueur = static_cast<i16>(g.ijoueur % 3 + 1);
        return;
    }
    g.igagnant = g.tgagnant(g.ipli) = GagnantPli3(g);
    // After the 24th trick the state stays on it, and no new trick is opened.
    if (g.ipli >= 24) return;
    ++g.ipli;
    g.iposition = 1;
    g.ijoueur = g.iouvreur = g.touvreur(g.ipli) = g.igagnant;
}

} // namespace belvorix::testing
