// The side suit that opens the first trick, and the card led in it.
#include <array>

#include "engine5/trees.h"
#include "engines/hand_scan.h"

namespace belvorix {

// Reads the called card's suit only when iroiappele is a card code in 1..56, so tcouleur is never
// read out of range. A suit that CouleurSimple rejects gives 0, the same as no called card.
int CouleurAppelee5(const GameState& g)
{
    const int s = g.iroiappele >= 1 && g.iroiappele <= 56 ? g.tcouleur(g.iroiappele) : 0;
    return CouleurSimple(s) ? s : 0;
}

namespace {

// Runs a series of filters over the held suits and stops at the first that yields one. Prise and
// Garde, where the dog is seen, use one series; garde sans and garde contre use another; mode 1
// then takes the last held suit. The last two passes test the taker's top card, then accept any
// held suit. The result is 0 only when the observer holds no suit other than the called one.
int ChoisitCouleurEntame(const GameState& g, i16 mode)
{
    const int o = g.iobs;
    const int appelee = CouleurAppelee5(g);
    const bool chienVu = g.icontrat == Prise || g.icontrat == Garde;
    // The dog as dealt, seen or not: unseen at garde sans and garde contre,
    // its cards still weigh on the first passes.
    std::array<int, 5> chien{}, rois{};
    // Dog slots holding no card code in 1..56 are skipped. chien counts the dog's cards per suit
    // code, and rois counts those whose ptcarte is above 4.
    for (int i = 1; i <= 3; ++i) {
        const int c = g.tchien(i);
        if (c < 1 || c > 56) continue;
        ++chien[g.tcouleur(c)];
        if (g.ptcarte(c) > 4) ++rois[g.tcouleur(c)];
    }
    // With ioption2 0 every rank passes; with 1 or 2 only ranks below 6 pass; any other option
    // value rejects every rank.
    auto basse = [&](int rang) { return g.ioption2 == 0 || ((g.ioption2 == 1 || g.ioption2 == 2) && rang < 6); };
    auto nbm = [&](int s) { return g.nbmcoul(o, s); };
    auto nba = [&](int s) { return g.nbacoul(o, s); };
    // tordrejeu(0) is the deciding seat, so this is true when the taker plays right after the
    // observer.
    const bool preneurSuit = g.tordrejeu(1) == g.ipreneur;

    // One pass: among the suits held other than the called one that qualify,
    // the best score; a tie keeps the earlier suit unless `plutot` says so.
    auto passe = [&](auto qualifie, auto plutot, bool compteChien) {
        // choisie 0 means nothing chosen yet, so the first qualifying suit is taken whatever its
        // score. With compteChien, 5 cards held and 2 of them in the dog score 3.
        int choisie = 0, meilleur = 0;
        for (int s = 1; s <= 4; ++s) {
            if (s == appelee || nba(s) <= 0 || !qualifie(s)) continue;
            const int score = nba(s) - (compteChien ? chien[s] : 0);
            // When suits 2 and 3 both score 3, premiere keeps suit 2. plusDeMaitres switches to
            // suit 3 when its master count is at least suit 2's.
            if (choisie == 0 || score > meilleur || (score == meilleur && plutot(s, choisie))) {
                choisie = s;
                meilleur = score;
            }
        }
        return choisie;
    };
    auto premiere = [](int, int) { return false; };
    auto plusDeMaitres = [&](int s, int c) { return nbm(s) >= nbm(c); };

    // The caller supplies the rank that basse tests: ncmin when the dog is seen, ncmax at garde
    // sans and garde contre.
    auto longueSansMaitre = [&](int s, int bas) {
        return rois[s] == 0 && chien[s] <= 2 && nbm(s) == 0 && nba(s) >= 4 && g.nbsurcoul(o, s) >= 1 &&
               g.ncouldessus(o, s) == 2 && basse(bas);
    };
    // Same guards as longueSansMaitre, but needs six cards and at least three ncouldessus, with no
    // rank test.
    auto tresLongue = [&](int s) {
        return rois[s] == 0 && chien[s] <= 2 && nbm(s) == 0 && nba(s) >= 6 && g.nbsurcoul(o, s) >= 1 &&
               g.ncouldessus(o, s) >= 3;
    };
    auto sansRoi = [&](int s) { return rois[s] == 0; };

    int c = 0;
    if (chienVu) {
        c = passe([&](int s) { return longueSansMaitre(s, g.ncmin(o, s, 0)); }, premiere, true);
        if (c == 0) c = passe(tresLongue, premiere, true);
        if (c == 0)
            c = passe([&](int s) { return rois[s] == 0 && chien[s] <= 2 && !preneurSuit && nbm(s) >= 1 && nba(s) >= 4 &&
                                          basse(g.ncmin(o, s, 0)); },
                      premiere, true);
        // On equal scores the later suit wins if it has at least as many masters, unless
        // irelpreneur is 4.
        if (c == 0)
            c = passe(sansRoi, [&](int s, int ch) { return plusDeMaitres(s, ch) && g.irelpreneur != 4; }, true);
    } else if (g.icontrat == GardeSans || g.icontrat == GardeContre) {
        c = passe([&](int s) { return longueSansMaitre(s, g.ncmax(o, s, 0)); }, premiere, true);
        if (c == 0) c = passe(tresLongue, premiere, true);
        // Asks for two masters first and drops to one only when that pass found nothing.
        for (int maitres : {2, 1})
            if (c == 0)
                c = passe([&](int s) { return chien[s] <= 2 && !preneurSuit && nbm(s) >= maitres && nba(s) >= 4; },
                          premiere, true);
        if (c == 0) c = passe(sansRoi, plusDeMaitres, true);
    }
    // In mode 1 the loop overwrites c, so the highest-numbered held suit other than the called one
    // wins.
    if (c == 0 && mode == 1)
        for (int s = 1; s <= 4; ++s)
            if (s != appelee && nba(s) > 0) c = s;
    if (c == 0) {
        const int rT = g.irelpreneur;
        // Rejects a suit only when the taker's top card there beats both irelpart1's and
        // irelpart2's and the observer holds no master in it. The dog is counted only when it was
        // seen.
        c = passe([&](int s) {
                      const int haut = g.npcmax(o, s, rT);
                      return !(haut > g.npcmax(o, s, g.irelpart1) && haut > g.npcmax(o, s, g.irelpart2) && nbm(s) <= 0);
                  },
                  plusDeMaitres, chienVu);
    }
    if (c == 0) c = passe([](int) { return true; }, plusDeMaitres, chienVu);
    return c;
}

} // namespace

void EntameCouleur5(GameState& g, i16 mode)
{
    const int o = g.iobs;
    const int c = ChoisitCouleurEntame(g, mode);
    // No suit was found, so g is left unchanged and no card is set.
    if (c == 0) return;

    const Main main = MainDuJoueur(g);
    const Genre couleur = DeCouleur(c);
    const i16 basse = main.PlusBasse(couleur);
    const int maitres = g.nbmcoul(o, c);
    // The card that is maitres places from the top. It is used only when the suit has at least one
    // master.
    const i16 maitreBas = main.NiemeDepuisHaut(maitres, couleur);
    auto ouBasse = [&](i16 carte) { return carte != 0 ? carte : basse; };

    i16 carte = 0;
    // With no master, the lowest card is led when ioption2 is 0, or when the top card is rank 13
    // and the lowest is below 6. Otherwise the highest card of couleur.Sous(1) is led, or the
    // lowest card when that lookup gives 0.
    if (maitres <= 0) {
        if (g.ioption2 == 0 || (g.npcmax(o, c, 0) == 13 && g.npcmin(o, c, 0) < 6))
            carte = basse;
        else
            carte = ouBasse(main.PlusHaute(couleur.Sous(1)));
    } else if ((g.icontrat == GardeSans || g.icontrat == GardeContre) && g.iniveau > 1) {
        carte = main.PlusHaute(couleur);
    } else {
        // The dog showed the knight or the queen of the suit.
        int marque = 0;
        for (int i = 1; i <= 3; ++i)
            if (g.tchien(i) == CodeCarte(c, 12) || g.tchien(i) == CodeCarte(c, 13)) ++marque;
        // Four or more cards with one or two masters, for an observer other than 0, at level 1 or
        // with no dog card marked: lead low. When the chosen card comes back 0, maitreBas is used
        // instead.
        if (g.nbacoul(o, c) >= 4 && maitres <= 2 && o != 0 && (g.iniveau == 1 || marque == 0)) {
            if (g.ioption2 == 0 || g.npcmin(o, c, 0) < 6)
                carte = basse;
            else
                carte = main.PlusHaute(couleur.Sous(2));
            if (carte == 0) carte = maitreBas;
        } else {
            carte = maitreBas;
        }
    }
    // Remplace is called only when some card was found.
    if (carte != 0) Remplace(g, carte);
}

} // namespace belvorix
