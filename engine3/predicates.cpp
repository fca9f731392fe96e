/*
 * Reads the trick under way and answers the yes/no questions a three-player decision asks about
 * it. EtatPli3 derives the led suit, the trick's points and the master card, seat and relative
 * position from tplis; the tests that read icouldemandee, irangmaitre, icoulmaitre or iptspli rely
 * on it having run for the current trick. The others read observer iobs's known and presumed
 * tables, with relative player k as seat tordrejeu(k).
 */
#include "engine3/predicates.h"

#include <algorithm>

namespace belvorix {

namespace {

// The cards already in the trick, positions 1 .. iposition - 1.
template <class F>
bool UneCarteDuPli(const GameState& g, F f)
{
    for (int i = 1; i < g.iposition && i <= 3; ++i)
        if (f(g.tplis(i, g.ipli))) return true;
    return false;
}

// k = 0 gives the observer's own presumed top trump.
i16 NPAMAX(const GameState& g, int k) { return g.NPAMAX(g.iobs, k); }

// Only the trumps beating the one that wins the trick, when there is exactly
// one of them, leave no choice.
bool SurcoupeForcee(GameState& g)
{
    // His top presumed trump does not beat the master rank: true, nothing picked.
    if (NPAMAX(g, 0) <= g.irangmaitre) return true;
    const Main main = MainDuJoueur(g);
    const Genre gagnants = AtoutsAuDessus(g.irangmaitre);
    if (main.Compte(gagnants) != 1) return true;
    ChoisitSiAucune(g, main.PlusHaute(gagnants));
    return false;
}

// A single trump left, which the rules make him play.
bool AtoutUnique(GameState& g)
{
    // Reached only with one trump held and no Excuse, so the highest code above kExcuse is that
    // trump.
    ChoisitSiAucune(g, MainDuJoueur(g).PlusHaute(CodesAuDessus(kExcuse)));
    return false;
}

} // namespace

Place3 PlaceDansPli3(const GameState& g)
{
    const i16 meneur = g.touvreur(g.ipli);
    // tordrejeu(1) and (2) are the seats after the player: an opener one seat on makes him last,
    // two seats on makes him second.
    if (meneur == g.tordrejeu(1)) return Place3::Dernier;
    if (meneur == g.tordrejeu(2)) return Place3::Second;
    return Place3::Premier;
}

bool ExcuseEnTete3(const GameState& g) { return g.iposition == 2 && g.tplis(1, g.ipli) == kExcuse; }

void EtatPli3(GameState& g)
{
    auto carte = [&](int position) { return static_cast<int>(g.tplis(position, g.ipli)); };
    const int n = g.iposition - 1;

    // An Excuse lead lets the second card set the suit; with the Excuse alone icouldemandee keeps
    // its earlier value.
    if (carte(1) != kExcuse)
        g.icouldemandee = g.tcouleur(carte(1));
    else if (g.iposition >= 3)
        g.icouldemandee = g.tcouleur(carte(2));

    int points = 0;
    // The cast drops the fraction, so a card valued 4.5 adds 4 and one valued 0.5 adds 0; the
    // Excuse adds nothing.
    for (int i = 1; i <= n; ++i)
        if (carte(i) != kExcuse) points += static_cast<int>(g.ptcarte(carte(i)) - 0.5f);
    g.iptspli = static_cast<i16>(points);

    auto devientMaitre = [&](int i, int rang) {
        g.irangmaitre = static_cast<i16>(rang);
        // Seat of the card at position i: opener seat 3, position 2 gives (3 + 0) % 3 + 1 = seat
        // 1.
        g.ijmaitre = static_cast<i16>((g.touvreur(g.ipli) + i - 2) % 3 + 1);
        for (int k = 1; k <= 2; ++k)
            if (g.tordrejeu(k) == g.ijmaitre) g.irelmaitre = static_cast<i16>(k);
    };
    g.irangmaitre = 0;
    const int s = g.icouldemandee;
    if (s == Atout) {
        g.icoulmaitre = Atout;
        // Trump rank is code minus 57, so the Excuse, rank 0, never beats the starting 0.
        for (int i = 1; i <= n; ++i)
            if (carte(i) - 57 > g.irangmaitre) devientMaitre(i, carte(i) - 57);
        return;
    }
    // The first trump takes over from the cards of the suit; after it only a
    // higher trump does.
    bool coupe = false;
    for (int i = 1; i <= n; ++i) {
        const int c = carte(i);
        if (c != kExcuse && g.tcouleur(c) == s) {
            if (coupe) continue;
            g.icoulmaitre = static_cast<i16>(s);
            // Rank within the suit: suit 2, code 20 gives 20 - 28 + 14 = 6.
            const int rang = c - 14 * s + 14;
            if (rang > g.irangmaitre) devientMaitre(i, rang);
        } else if (c > kExcuse && (c - 57 > g.irangmaitre || !coupe)) {
            g.icoulmaitre = Atout;
            coupe = true;
            devientMaitre(i, c - 57);
        }
    }
}

bool PetitEtExcuseSeuls3(const GameState& g)
{
    const int o = g.iobs;
    // NBATOUT counts the Excuse, so two trumps here are the Petit and the Excuse only.
    return g.NBATOUT(o) == 2 && g.IPAT(o, 1) == 1 && g.IPAT(o, 0) == 1;
}

bool TientVingtEtUn3(const GameState& g) { return g.IPAT(g.iobs, 21) == 1; }

bool TientExcuse3(const GameState& g) { return g.IPAT(g.iobs, 0) == 1; }

bool TientPetit3(const GameState& g) { return g.IPAT(g.iobs, 1) == 1; }

bool TientAtout3(const GameState& g)
{
    const int o = g.iobs;
    return g.NBATOUT(o) > 0 && !(g.NBATOUT(o) == 1 && g.IPAT(o, 0) == 1);
}

bool PetitTombe3(const GameState& g) { return g.IPAT(g.iobs, 1) > 1; }

bool NAQueAtouts3(const GameState& g) { return g.NBATOUT(g.iobs) == g.nbreste(g.iobs, 0); }

bool AtoutPlusHautPresume3(const GameState& g)
{
    const i16 moi = NPAMAX(g, 0);
    return moi > 0 && moi > NPAMAX(g, 1) && moi > NPAMAX(g, 2);
}

bool PlusieursAtoutsMaitres3(const GameState& g) { return g.NBMATOUT(g.iobs) > 1; }

bool PetitAuChien3(const GameState& g)
{
    for (int i = 1; i <= 6; ++i)
        if (g.tchien(i) == kPetit) return true;
    return false;
}

bool ChienSansGrosAtout3(const GameState& g)
{
    for (int i = 1; i <= 6; ++i)
        if (g.tchien(i) > kPetit) return false;
    return true;
}

bool GardeSansOuContre3(const GameState& g) { return g.icontrat > 2; }

bool PetitSelonPosition3(const GameState& g)
{
    // When second, only relative player 1 plays after him; the Petit presumed there makes this
    // false.
    switch (PlaceDansPli3(g)) {
    case Place3::Dernier: return true;
    case Place3::Second: return g.IPAT(g.iobs, 1) != -1;
    default: return false;
    }
}

bool PreneurAJoue3(const GameState& g)
{
    return !(PlaceDansPli3(g) == Place3::Second && g.ipreneur == g.tordrejeu(1));
}

bool JoueDernier3(const GameState& g) { return PlaceDansPli3(g) == Place3::Dernier; }

bool PetitDansPli3(const GameState& g)
{
    return UneCarteDuPli(g, [](i16 c) { return c == kPetit; });
}

bool AtoutDansPli3(const GameState& g)
{
    return UneCarteDuPli(g, [](i16 c) { return c > kExcuse; });
}

bool PliAvecPoints3(const GameState& g) { return g.iptspli > 0; }

bool SuivantsCoupentDemandee3(const GameState& g)
{
    // Second to play, with the player after him presumed void in the led suit yet holding a trump.
    return PlaceDansPli3(g) == Place3::Second && ParCouleur(g.nbmaxcoul, g.iobs, g.icouldemandee, 1) == 0 &&
           NPAMAX(g, 1) > 0;
}

bool SuivantsCoupentPlusHaut3(const GameState& g)
{
    return SuivantsCoupentDemandee3(g) && NPAMAX(g, 1) > g.NAMAX(g.iobs, 0);
}

bool PorteurPetitSurcoupe3(const GameState& g)
{
    // Petit presumed with a player: true when that player's top trump beats the master; otherwise
    // true.
    switch (g.IPAT(g.iobs, 1)) {
    case -1: return NPAMAX(g, 1) > g.irangmaitre;
    case -2: return NPAMAX(g, 2) > g.irangmaitre;
    default: return true;
    }
}

bool TientDemandee3(const GameState& g) { return ParCouleur(g.nbacoul, g.iobs, g.icouldemandee) > 0; }

bool MaitreDansDemandee3(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    return ParCouleur(g.npcmax, o, s, 0) > g.irangmaitre && ParCouleur(g.nbmcoul, o, s) > 0;
}

bool GagneDemandee3(const GameState& g)
{
    const int s = g.icouldemandee;
    return ParCouleur(g.npcmax, g.iobs, s, 0) > g.irangmaitre && g.icoulmaitre == s;
}

bool PetiteGagnanteDemandee3(const GameState& g)
{
    // Master rank 7 checks his ranks 7 to 10; a negative master rank starts at 0.
    for (int r = std::max<int>(g.irangmaitre, 0); r <= 10; ++r)
        if (ParCouleur(g.ipct, g.iobs, g.icouldemandee, r) == 1) return true;
    return false;
}

bool AtoutBatMaitre3(const GameState& g) { return NPAMAX(g, 0) >= g.irangmaitre; }

bool AtoutEntameUneFois3(const GameState& g) { return g.nbentameatout(g.iobs) == 1; }

bool DemandeeEntameeUneFois3(const GameState& g) { return ParCouleur(g.nbentamecoul, g.iobs, g.icouldemandee) == 1; }

bool PorteurPetitConnu3(const GameState& g)
{
    const int o = g.iobs, T = g.irelpreneur, P = g.irelpart1;
    if (g.IAT(o, 1) == -T) return true;
    const i16 lieu = g.IPAT(o, 1);
    // Presumed with the taker: true when the taker may hold at least as many trumps as the
    // partner.
    if (lieu == -T) return g.NBMAX(o, T) >= 0 && g.NBMAX(o, T) >= g.NBMAX(o, P);
    if (lieu > 1) return false;
    bool r = false;
    if (lieu == 1 || lieu == -P)
        r = true;
    else if (lieu == 0)
        r = g.IPETITANNONCE(o, P) == 1 || g.IPETITANNONCE(o, P) == 2;
    // The taker is presumed not to hold it: then it is with the defence.
    const i16 masque = g.IPNAT(o, 1);
    return r || (masque == 1 && T == 1) || (masque == 2 && T == 2);
}

bool PliForce3(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // The Excuse can always be played.
    if (g.IPAT(o, 0) == 1) return true;
    const i16 atouts = g.NBATOUT(o);
    // false follows a card handed to ChoisitSiAucune; true means none was picked here.
    if (s == Atout) {
        if (atouts == 0) return true;
        if (atouts == 1) return AtoutUnique(g);
        return SurcoupeForcee(g);
    }
    const i16 tenues = ParCouleur(g.nbacoul, o, s);
    if (tenues == 1) {
        ChoisitSiAucune(g, MainDuJoueur(g).PlusHaute(DeCouleur(s)));
        return false;
    }
    if (tenues >= 2) return true;
    // Void in the led suit: with no trump in the trick any trump wins, so the choice stays open.
    if (atouts == 0) return true;
    if (atouts == 1) return AtoutUnique(g);
    if (!AtoutDansPli3(g)) return true;
    return SurcoupeForcee(g);
}

} // namespace belvorix
