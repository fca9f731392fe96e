// The three-player defenders' follow plays in the suit led and their trump
// plays. An action either replaces the card chosen (Remplace) or chooses
// only while none is chosen (ChoisitSiAucune); which one is part of each
// play's rule, and it matters after the lead tree has run on an Excuse lead.
#include <algorithm>

#include "engine3/defender.h"
#include "engine3/defender_detail.h"

namespace belvorix {

using namespace defense3;

namespace {

// The code below every card of plain suit s, and the code of its rank r.
int SousCouleur(int s) { return 14 * s - 15; }

// His n-th highest trump above the petit; the highest when n is 0 or 1.
i16 NiemeAtout(const GameState& g, int n)
{
    return MainDuJoueur(g).NiemeDepuisHaut(std::max(n, 1), AtoutsAuDessus(1));
}
i16 PlusBasAtout(const GameState& g) { return MainDuJoueur(g).PlusBasse(AtoutsAuDessus(1)); }
i16 PlusHautAtout(const GameState& g) { return MainDuJoueur(g).PlusHaute(AtoutsAuDessus(1)); }

// The taker's bit in a presumed exclusion mask.
int BitPreneur(const GameState& g) { return T(g) == 1 ? 1 : 2; }

// The walk over the trumps from the 21 down to the 2 that both trump leads
// share: his own trumps against those the taker may hold. A trump of his is
// taken once his count passes the taker's by the rule given.
template <class Prend>
i16 MarcheAtouts(const GameState& g, Prend prend)
{
    if (g.nbsuratout(g.iobs) < 2) return 0;
    int mien = 0, sien = 0;
    for (int t = 21; t >= 2; --t) {
        const int lieu = IPAT(g, t);
        if (lieu == 1) {
            ++mien;
            if (prend(mien, sien)) return static_cast<i16>(57 + t);
        } else if (lieu == 0) {
            if (g.IPNAT(g.iobs, t) == BitPreneur(g))
                ++mien;
            else
                ++sien;
        } else if (lieu == -T(g)) {
            ++sien;
        }
    }
    return 0;
}

// The highest card of s from his hand; 0 when void.
i16 Haute(const GameState& g, int s) { return CouleurSimple(s) ? PlusHauteDe(g, s) : i16{0}; }

} // namespace

// ---- Follow plays ----

void HauteurFourniture3(GameState& g, const i16& mode)
{
    const int o = g.iobs, s = Demandee(g), t = T(g), p = P(g);
    if (!CouleurSimple(s)) return;
    const int preneurHaut = pcmax(g, s, t);
    const int preneurLong = maxcoul(g, s, t);
    const int H = CodeHonneurs(g.ict, o, s, true);
    // His cards of the suit above anything the taker may hold there.
    int N = 0;
    for (int r = 1; r <= 14; ++r)
        if (ict(g, s, r) == 1 && r > preneurHaut) ++N;

    // How much the defence stands to lose by waiting in this suit.
    int L = 0;
    if (g.iniveau >= 3) {
        if (preneurLong == 0) {
            L = 3;
        } else {
            int vivantes = 0;
            for (int u = 1; u <= 4; ++u) {
                if (u == s) continue;
                const bool ouverte = entameesPreneur(g, u) >= 1 || entamees(g, u) >= 1;
                const bool morte = maxcoul(g, u, t) <= 0 || g.nct(o, u) >= 14;
                if (ouverte && !morte) ++vivantes;
            }
            L = vivantes <= 1 ? 0 : vivantes - 1;
            if (g.NBATOUT(o) == 0 && NBMAX(g, t) > 0 && NBMAX(g, p) > 0 && 22 - g.NAT(o) >= nbreste(g, t) / 2) ++L;
            if (L == 1 && N == 0) L = 2;
            if (entameesPreneur(g, s) > 1 && L == 2 && mcoul(g, s) > 0) L = 1;
        }
    }
    if (preneurHaut < 11 && N > 1 && H > 0) L = 2;
    if (NBMAX(g, t) < 1 && L == 1) L = 0;

    const bool preneurMaitre = g.ijmaitre == g.ipreneur;
    const int seuil = preneurMaitre && (mode == 1 || g.iptspli > 2 || H > 1) ? 14 * s + g.irangmaitre - 15
                                                                                : SousCouleur(s);
    const Main main = MainDuJoueur(g);
    auto audessus = [&] { return Genre{static_cast<i16>(seuil + 1), 78, static_cast<i16>(s), 99}; };

    if (pcmax(g, s, 0) > 10) {
        if (N > preneurLong || g.iniveau == 1) {
            RemplaceSiCarte(g, main.PlusHaute(DeCouleur(s)));
        } else if (surcoul(g, s) > preneurLong) {
            if (preneurLong > 0) RemplaceSiCarte(g, main.NiemeDepuisBas(preneurLong, audessus()));
        } else if (entamees(g, s) == 1 && g.icontrat < GardeSans && L < 2) {
            if (H == 111 || H == 11 || H == 110 || (L > 0 && N > 1))
                RemplaceSiCarte(g, main.PlusHaute(audessus()));
            else
                RemplaceSiCarte(g, main.PlusBasse(audessus()));
        } else {
            for (int r = 14; r >= 11; --r) {
                if (ipct(g, s, r) != 1) continue;
                int c = 0, u = r - 1;
                for (; u >= 1 && ipct(g, s, u) != 1; --u)
                    if (ipct(g, s, u) < 1) ++c;
                const int bas = u >= 1 ? 1 : 0;
                if ((maxcoul(g, s, p) > 0 && entamees(g, s) > 1 && L > 0 && c == bas) ||
                    (c == 0 && r > g.irangmaitre)) {
                    Remplace(g, static_cast<i16>(CodeCarte(s, r)));
                    return;
                }
            }
        }
    }

    if (AucuneChoisie(g)) {
        if (g.icoulmaitre != Atout) {
            const int r0 = g.irangmaitre > 10 && g.irelmaitre == t ? g.irangmaitre : 1;
            // Each card out is covered by his nearest card above it; what
            // is left over can go.
            bool prise[15] = {};
            for (int r = std::max(r0, 1); r <= 14; ++r) {
                if (ipct(g, s, r) >= 1) continue;
                for (int u = r + 1; u <= 14; ++u)
                    if (ipct(g, s, u) == 1 && !prise[u]) {
                        prise[u] = true;
                        break;
                    }
            }
            for (int r = std::max<int>(g.irangmaitre + 1, 1); r <= 14; ++r)
                if (ipct(g, s, r) == 1 && !prise[r]) Remplace(g, static_cast<i16>(CodeCarte(s, r)));
        }
        if (AucuneChoisie(g) && (mode == 1 || g.iptspli > 2) && g.irelmaitre == t)
            RemplaceSiCarte(g, main.PlusBasse(DeCouleurAuDessus(s, g.irangmaitre)));
        if (AucuneChoisie(g) && N == acoul(g, s)) RemplaceSiCarte(g, main.PlusHaute(DeCouleur(s)));
        if (AucuneChoisie(g)) RemplaceSiCarte(g, main.PlusBasse(DeCouleur(s)));
    }

    // Raise to the top of the run of his cards it belongs to.
    const i16 choisie = g.icartchoisie;
    if (choisie < 1 || choisie > 56 || g.tcouleur(choisie) != s) return;
    int r = Rang(g, choisie);
    if (r >= 14) return;
    for (int u = r + 1; u <= 14; ++u) {
        if (ict(g, s, u) == 1)
            r = u;
        else if (ict(g, s, u) < 1)
            break;
    }
    if (r >= 10) Remplace(g, static_cast<i16>(CodeCarte(s, r)));
}

void FournitMoyenneOuBasse3(GameState& g)
{
    const int s = Demandee(g), t = T(g);
    if (!CouleurSimple(s)) return;
    const Main main = MainDuJoueur(g);
    const bool preneurVide = maxcoul(g, s, t) < 1;
    const bool court = dessus(g, s) >= 3 || surcoul(g, s) <= 0;
    if (g.ioption1 == 2 && g.ioption2 == 2) {
        if (entameesPreneur(g, s) == 1 && entamees(g, s) == 1) {
            if (preneurVide)
                RemplaceSiCarte(g, acoul(g, s) == 2 ? main.PlusHaute(DeCouleur(s)) : main.PlusBasse(DeCouleur(s)));
            else if (court || (acoul(g, s) != nbreste(g, 0) && acoul(g, s) < 4))
                RemplaceSiCarte(g, main.PlusBasse(DeCouleur(s)));
            else
                RemplaceSiCarte(g, HautePetiteDe(g, s));
        }
        ChoisitSiAucune(g, main.PlusBasse(DeCouleur(s)));
    } else if (g.ioption1 == 1 && g.ioption2 == 1) {
        if (entamees(g, s) == 1) {
            if (preneurVide) {
                RemplaceSiCarte(g, main.PlusBasse(DeCouleur(s)));
            } else if (court || (acoul(g, s) != nbreste(g, 0) && acoul(g, s) < 6)) {
                const Genre moyenne{static_cast<i16>(CodeCarte(s, 6)), static_cast<i16>(CodeCarte(s, 10)),
                                    static_cast<i16>(s), 99};
                const i16 c = main.PlusBasse(moyenne);
                RemplaceSiCarte(g, c != 0 ? c : HautePetiteDe(g, s));
            } else {
                RemplaceSiCarte(g, main.PlusBasse(DeCouleur(s)));
            }
        }
        ChoisitSiAucune(g, main.PlusBasse(DeCouleur(s)));
    } else {
        RemplaceSiCarte(g, main.PlusBasse(DeCouleur(s)));
    }
}

void FournitDeuxiemeGagnante3(GameState& g)
{
    const int s = Demandee(g);
    if (!CouleurSimple(s)) return;
    const Main main = MainDuJoueur(g);
    const Genre gagnantes = DeCouleurAuDessus(s, g.irangmaitre);
    const int n = main.Compte(gagnantes);
    if (n >= 2)
        Remplace(g, main.PlusBasse(gagnantes));
    else if (n == 1)
        Remplace(g, main.PlusBasse(DeCouleur(s)));
}

void FournitSelonHonneurs3(GameState& g)
{
    const int s = Demandee(g);
    if (!CouleurSimple(s)) return;
    const int m = mcoul(g, s), nb = acoul(g, s);
    int n = 1;
    if (m == 1) {
        if (signal(g, s, P(g)) == 1 && (ict(g, s, 11) == 1 || ict(g, s, 12) == 1) && nb >= 4) n = 2;
    } else if (nb >= 5) {
        n = m;
    } else if (g.ioption2 <= 0) {
        n = (m + 1) / 2;
    }
    if (n == 0) return;
    RemplaceSiCarte(g, MainDuJoueur(g).NiemeDepuisHaut(n, DeCouleur(s)));
}

void FournitCarteVoisine3(GameState& g)
{
    const int s = Demandee(g);
    if (!CouleurSimple(s)) return;
    DepuisHaut(g, s, [&](i16 c) {
        if (g.icartchoisie == 0 || g.icartchoisie == c + 1) g.icartchoisie = c;
    });
}

void JoueBasHonneurDemandee3(GameState& g)
{
    const int s = Demandee(g);
    if (!CouleurSimple(s)) return;
    RemplaceSiCarte(g, MainDuJoueur(g).PlusBasse(DeCouleurAuDessus(s, 10)));
}

void JoueHauteDemandeeDefense3(GameState& g) { RemplaceSiCarte(g, Haute(g, Demandee(g))); }

void FournitGagnanteDefense3(GameState& g)
{
    const int s = Demandee(g);
    if (!CouleurSimple(s)) return;
    const Main main = MainDuJoueur(g);
    const Genre gagnantes = DeCouleurAuDessus(s, g.irangmaitre);
    const int n = std::min(main.Compte(gagnantes), static_cast<int>(mcoul(g, s)));
    if (n >= 1) Remplace(g, main.NiemeDepuisHaut(n, gagnantes));
}

void CoupeJusteDefense3(GameState& g)
{
    ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(CodesAuDessus(g.irangmaitre + 56)));
}

void FournitBasseGagnante3(GameState& g)
{
    const int s = Demandee(g);
    if (!CouleurSimple(s) || !AucuneChoisie(g)) return;
    const i16 c = MainDuJoueur(g).PlusBasse(DeCouleurAuDessus(s, g.irangmaitre));
    if (c == 0) return;
    // Up the run of his own cards above it: the cards gone between do not
    // break it, a card that may be out does.
    int choisi = Rang(g, c);
    for (int r = choisi + 1; r <= 14; ++r) {
        const int lieu = ipct(g, s, r);
        if (lieu == 1)
            choisi = r;
        else if (lieu < 1)
            break;
    }
    g.icartchoisie = static_cast<i16>(CodeCarte(s, choisi));
}

void JouePetiteDemandee3(GameState& g)
{
    const int s = Demandee(g);
    if (!CouleurSimple(s)) return;
    ChoisitSiAucune(g, HautePetiteDe(g, s));
}

// ---- Trump plays ----

void JoueExcuseDefense3(GameState& g) { Remplace(g, kExcuse); }

void JouePetitDefense3(GameState& g) { Remplace(g, kPetit); }

void JoueVingtEtUn3(GameState& g) { Remplace(g, k21); }

void JoueAtoutHaut3(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const i16 c = PlusHautAtout(g);
    if (c != 0)
        g.icartchoisie = c;
    else if (IAT(g, 0) == 1 && IAT(g, 1) == 1)
        g.icartchoisie = kPetit;
}

void JoueAtoutBasOuPetit3(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const i16 c = PlusBasAtout(g);
    if (c != 0)
        g.icartchoisie = c;
    else if (IAT(g, 1) == 1)
        g.icartchoisie = kPetit;
}

void JoueAtoutMilieuDefense3(GameState& g)
{
    const int n = g.NBATOUT(g.iobs);
    ChoisitSiAucune(g, MainDuJoueur(g).NiemeDepuisHaut(n / 2 + 1, CodesAuDessus(56)));
}

void EntameAtoutParite3(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    // With few trumps an even trump, with many an odd one.
    const int reste = g.NBATOUT(g.iobs) < 9 ? 1 : 0;
    const Main main = MainDuJoueur(g);
    for (int k = g.ncartes; k >= 1; --k) {
        const i16 c = main.Case(k);
        if (c > kPetit && c % 2 == reste) {
            g.icartchoisie = c;
            return;
        }
    }
    g.icartchoisie = PlusBasAtout(g);
}

void EntameAtoutCodes3(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    i16 c = MarcheAtouts(g, [](int mien, int sien) { return mien > sien; });
    if (c == 0) c = NBMAX(g, P(g)) > 0 ? PlusBasAtout(g) : NiemeAtout(g, g.NBATOUT(g.iobs) / 2);
    g.icartchoisie = c;
}

void RelanceAtout3(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    i16 c = MarcheAtouts(g, [](int mien, int sien) { return mien > sien && sien >= 1; });
    if (c == 0) {
        const int n = g.NBATOUT(g.iobs) / 2, s = Demandee(g);
        const bool secondSurCouleur = g.iposition == 2 && s < Atout;
        // Keep the high trump for when the other defender may not follow.
        if (T(g) == 1 && secondSurCouleur)
            c = NBMAX(g, 2) >= NBMAX(g, 1) && mincoul(g, s, 2) <= 0 ? NiemeAtout(g, n) : PlusHautAtout(g);
        else if (T(g) == 2 && secondSurCouleur)
            c = mincoul(g, s, 1) >= 1 || NBMAX(g, 1) <= 0 ? NiemeAtout(g, n) : PlusHautAtout(g);
        else
            c = NiemeAtout(g, n);
    }
    if (c == 0) c = PlusBasAtout(g);
    g.icartchoisie = c;
}

void CoupeConnaissance3(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs;
    const bool annonce = ParJoueur(g.IPETITANNONCE, o, 1) == 1;
    int a = 0;
    if (annonce || IPAT(g, 1) == -1) {
        a = NPAMAX(g, 1);
        if (annonce && g.ioption3 > 0) a = ParJoueur(g.INIVPETITANNONCE, o, 1);
    }
    a = std::clamp(a, 0, 21);
    // Down to the highest trump that may still be out at or below it.
    while (a >= 1 && IPAT(g, a) != 0) --a;
    const Main main = MainDuJoueur(g);
    if (Demandee(g) == Atout || g.icoulmaitre == Atout)
        g.icartchoisie = main.PlusBasse(AtoutsAuDessus(std::max<int>(g.irangmaitre, a)));
    else
        g.icartchoisie = main.PlusBasse(AtoutsAuDessus(a));
    if (g.icartchoisie != 0) return;
    const int lieu = IPAT(g, 1);
    if (lieu == -1 || lieu == -2) {
        const i16 haut = main.PlusHaute(AtoutsAuDessus(0));
        if (haut > 57 + NPAMAX(g, -lieu)) g.icartchoisie = haut;
    }
}

} // namespace belvorix
