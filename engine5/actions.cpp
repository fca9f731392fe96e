#include "engine5/knowledge.h"
#include "engine5/predicates.h"
#include "engine5/trees.h"
#include "engines/hand_scan.h"

namespace belvorix {

namespace {

// The suit of the trick as a scan reads it: a plain suit, or the trumps
// with the Excuse (suit 5). A stale 0 matches no card.
Genre DeLaCouleur(int s)
{
    if (s < 1 || s > Atout) return {1, 0, 0, 99};
    return DeCouleur(s);
}

void Stocke(GameState& g, i16 carte)
{
    if (carte != 0) Remplace(g, carte);
}

int SommeSures(const GameState& g)
{
    int n = g.nbsuratout(g.iobs);
    for (int s = 1; s <= 4; ++s) n += g.nbsurcoul(g.iobs, s);
    return n;
}

} // namespace

void JoueExcuse5(GameState& g) { Remplace(g, kExcuse); }
void JouePetit5(GameState& g) { Remplace(g, kPetit); }
void EntamePlusHaute5(GameState& g) { Stocke(g, MainDuJoueur(g).PlusHaute(Toutes())); }
void JouePlusHaute5(GameState& g) { ChoisitSiAucune(g, MainDuJoueur(g).PlusHaute(Toutes())); }

void JoueHauteDemandee5(GameState& g)
{
    ChoisitSiAucune(g, MainDuJoueur(g).PlusHaute(DeLaCouleur(g.icouldemandee)));
}

void JoueBasseDemandee5(GameState& g)
{
    ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(DeLaCouleur(g.icouldemandee)));
}

void JoueHauteCouleur5(GameState& g) { JoueHauteDemandee5(g); }

void CoupeJuste5(GameState& g) { ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(AtoutsAuDessus(g.irangmaitre))); }

void JoueRangMaitres5(GameState& g)
{
    const int n = ParCouleur(g.nbmcoul, g.iobs, g.icouldemandee);
    Stocke(g, MainDuJoueur(g).NiemeDepuisBas(n, DeLaCouleur(g.icouldemandee)));
}

void JoueBasAtout5(GameState& g)
{
    const int o = g.iobs;
    // Masters enough to draw every trump out, and the rest of the hand sure:
    // take the trick at once.
    if (g.NBMATOUT(o) > g.NBDATOUT(o) && g.NBMATOUT(o) > 0 && g.iposition < 4 && SommeSures(g) >= g.nbreste(o, 0) - 2)
        EntamePlusHaute5(g);
    ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(AtoutsAuDessus(1)));
    if (AucuneChoisie(g) && g.IAT(o, 1) == 1 && g.IAT(o, 0) == 1) Remplace(g, kPetit);
}

void JoueAtoutMoyen5(GameState& g)
{
    const int o = g.iobs;
    int k = g.NBATOUT(o) / 2;
    if (g.NBMATOUT(o) == 0 && k == 1) k = g.NBATOUT(o);
    ChoisitSiAucune(g, MainDuJoueur(g).NiemeDepuisHaut(k, AtoutsAuDessus(0)));
    if ((g.NBATOUT(o) == 2 && g.NBMATOUT(o) == 0) || AucuneChoisie(g)) EntamePlusHaute5(g);
}

void FournitPetiteGagnante5(GameState& g)
{
    const int s = g.icouldemandee;
    if (JoueDernier5(g)) {
        JoueHauteDemandee5(g);
    } else if (CouleurSimple(s)) {
        // The highest plain card that still beats the trick.
        Stocke(g, MainDuJoueur(g).PlusHaute(DeCouleurAuDessus(s, g.irangmaitre).Sous(1)));
    }
    if (AucuneChoisie(g)) JoueBasseDemandee5(g);
}

void CoupeSelonPosition5(GameState& g)
{
    const Main main = MainDuJoueur(g);
    // The cards above the best trump; over no trump at all the Excuse counts.
    const Genre dessus = CodesAuDessus(56 + g.irangmaitre);
    const int c = main.Compte(dessus);
    const int k = JoueDernier5(g) ? c : c / 2 + 1;
    if (c > 0) Stocke(g, main.NiemeDepuisHaut(k, dessus));
}

void CoupeFenetre5(GameState& g, i16 a)
{
    const int o = g.iobs, s = g.icouldemandee;
    const int haut = g.NAMAX(o, 0) - (a == 1 ? 1 : 0);
    const int bas = g.icoulmaitre == Atout ? g.irangmaitre : 0;
    auto vide = [&](int p) { return ParCouleur(g.nbmaxcoul, o, s, p); };
    auto npamax = [&](int p) { return static_cast<int>(g.NPAMAX(o, p)); };
    const int suivants = SuivantsDansPli5(g);
    auto menace = [&](int p) { return p <= suivants && !EstAllie5(g, static_cast<i16>(p)); };

    // The highest trump the opponents still to play may overruff with.
    int f = 0;
    if (menace(1) && vide(1) == 0 && npamax(1) > 0) f = npamax(1);
    if (menace(2) && (vide(2) == 0 || (vide(2) == 1 && vide(1) == 1)) && npamax(2) > 0 && npamax(2) > f)
        f = npamax(2);
    if (menace(3) && (vide(3) == 0 || (vide(2) <= 2 && vide(1) <= 2)) && npamax(3) > 0 && npamax(3) > f)
        f = npamax(3);

    const Main main = MainDuJoueur(g);
    auto fenetre = [&](int dessus) {
        Genre genre = AtoutsAuDessus(dessus);
        genre.codeMax = static_cast<i16>(57 + haut);
        return genre;
    };
    ChoisitSiAucune(g, main.PlusBasse(fenetre(bas > f ? bas : f)));
    ChoisitSiAucune(g, main.PlusHaute(fenetre(bas)));
    ChoisitSiAucune(g, main.PlusHaute(AtoutsAuDessus(bas)));
}

} // namespace belvorix
