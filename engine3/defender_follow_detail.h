// The small decisions the three-player defender's follow tree reaches from
// many places. Each takes the labels of its leaves, the first for its first
// outcome as the tree reads, so that every leaf keeps the name of the path
// that led to it.
#pragma once

#include "engine3/defender.h"
#include "engine3/predicates.h"

namespace belvorix::defense3 {

using Labels2 = const char* const (&)[2];
using Labels3 = const char* const (&)[3];

// Feuille is called before action, so the leaf is recorded against g as it stood when the branch
// was chosen, not after the card has gone. tolere defaults to Feuilles::Aucun unless a caller
// passes another value.
inline void Joue(GameState& g, Feuilles& f, const char* label, void (*action)(GameState&),
                 unsigned tolere = Feuilles::Aucun)
{
    Feuille(g, f, label, tolere);
    action(g);
}

// The plays the tree reaches most.
inline void MoyenneOuBasse(GameState& g) { FournitMoyenneOuBasse3(g); }
inline void HauteDemandee(GameState& g) { JoueHauteDemandeeDefense3(g); }
inline void Excuse(GameState& g) { JoueExcuseDefense3(g); }
// Hauteur and HauteurPressee differ only in the second argument to HauteurFourniture3, 0 or 1.
// Like the other one-line wrappers here, they let a play fit the single-argument pointer that Joue
// takes.
inline void Hauteur(GameState& g) { HauteurFourniture3(g, 0); }
inline void HauteurPressee(GameState& g) { HauteurFourniture3(g, 1); }
inline void BasOuPetit(GameState& g) { JoueAtoutBasOuPetit3(g); }
inline void Haut(GameState& g) { JoueAtoutHaut3(g); }
inline void Juste(GameState& g) { CoupeJusteDefense3(g); }

// ---- Following the suit led ----

// The next seat may beat the card: follow by height, not pressing.
inline void HauteurSelonSuivant(GameState& g, Feuilles& f, Labels2 l)
{
    // SuivantsBattentDemandee3 true records l[0] and calls HauteurFourniture3(g, 0); false records
    // l[1] and calls HauteurFourniture3(g, 1).
    if (SuivantsBattentDemandee3(g))
        Joue(g, f, l[0], Hauteur);
    else
        Joue(g, f, l[1], HauteurPressee);
}
inline void BasseGagnanteSiSeul(GameState& g, Feuilles& f, Labels2 l)
{
    // This is the same test as HauteurSelonSuivant, but the winning low card is played only on the
    // false side, under l[1]; when the test holds, l[0] gets FournitMoyenneOuBasse3.
    if (SuivantsBattentDemandee3(g))
        Joue(g, f, l[0], MoyenneOuBasse);
    else
        Joue(g, f, l[1], FournitBasseGagnante3);
}
inline void SecondeGagnanteSiSeul(GameState& g, Feuilles& f, Labels2 l)
{
    // This choice is keyed on SeulAPrendre3 rather than on the next-seat test. l[0] gives the
    // second winner and l[1] gives the pressed height play.
    if (SeulAPrendre3(g))
        Joue(g, f, l[0], FournitDeuxiemeGagnante3);
    else
        Joue(g, f, l[1], HauteurPressee);
}
inline void HauteSansAtout(GameState& g, Feuilles& f, Labels2 l)
{
    // SansAtoutDecision3 chooses between the card asked for high (l[0]) and FournitMoyenneOuBasse3
    // (l[1]). PetiteSansAtout and HauteurSansAtout use the same test with a different first play.
    if (SansAtoutDecision3(g))
        Joue(g, f, l[0], HauteDemandee);
    else
        Joue(g, f, l[1], MoyenneOuBasse);
}
inline void HauteSiHonneursOuCoupe(GameState& g, Feuilles& f, Labels3 l)
{
    // HauteDemandee is reached from both l[0] and l[2], so one card is counted under two leaves.
    // The honours-or-ruff test runs first, so SuivantsBattentDemandee3 matters only when it fails.
    if (HonneursDemandee3(g) || PartenairesCoupent3(g))
        Joue(g, f, l[0], HauteDemandee);
    else if (SuivantsBattentDemandee3(g))
        Joue(g, f, l[1], MoyenneOuBasse);
    else
        Joue(g, f, l[2], HauteDemandee);
}
inline void PetiteSansAtout(GameState& g, Feuilles& f, Labels2 l)
{
    if (SansAtoutDecision3(g))
        Joue(g, f, l[0], JouePetiteDemandee3);
    else
        Joue(g, f, l[1], MoyenneOuBasse);
}
inline void HauteurOuExcuse(GameState& g, Feuilles& f, Labels2 l)
{
    // LongueurDemandee3 true keeps following by height under l[0]; false plays the Excuse under
    // l[1].
    if (LongueurDemandee3(g))
        Joue(g, f, l[0], Hauteur);
    else
        Joue(g, f, l[1], Excuse);
}
inline void HauteurSansAtout(GameState& g, Feuilles& f, Labels2 l)
{
    if (SansAtoutDecision3(g))
        Joue(g, f, l[0], Hauteur);
    else
        Joue(g, f, l[1], MoyenneOuBasse);
}
inline void BasseGagnanteSiTenue(GameState& g, Feuilles& f, Labels2 l)
{
    // TenueDemandee3 true gives the low winner under l[0]; otherwise the high card asked for goes
    // under l[1].
    if (TenueDemandee3(g))
        Joue(g, f, l[0], FournitBasseGagnante3);
    else
        Joue(g, f, l[1], HauteDemandee);
}
inline void BasHonneurSiTenu(GameState& g, Feuilles& f, Labels2 l)
{
    // HonneursTenusDemandee3 true plays the low honour under l[0]; false gives
    // FournitMoyenneOuBasse3 under l[1].
    if (HonneursTenusDemandee3(g))
        Joue(g, f, l[0], JoueBasHonneurDemandee3);
    else
        Joue(g, f, l[1], MoyenneOuBasse);
}
// The Excuse can go: nothing elsewhere asks to keep it.
inline bool ExcusePeutPartir(const GameState& g) { return TientExcuse3(g) && !ExcuseEtCoupes3(g); }

// ---- Trumping or following trumps ----

inline void ExcuseSiFinie(GameState& g, Feuilles& f, Labels2 l)
{
    // DemandeeFinie3 true plays the Excuse under l[0]; otherwise a low trump or the petit goes
    // under l[1].
    if (DemandeeFinie3(g))
        Joue(g, f, l[0], Excuse);
    else
        Joue(g, f, l[1], BasOuPetit);
}
inline void ExcuseOuAtoutBas(GameState& g, Feuilles& f, Labels3 l)
{
    // The braced list makes a temporary two-element array that lives until ExcuseSiFinie returns.
    // l[2] names the case without the Excuse, so l[1] and l[2] reach the same play under different
    // names.
    if (TientExcuse3(g))
        ExcuseSiFinie(g, f, {l[0], l[1]});
    else
        Joue(g, f, l[2], BasOuPetit);
}
inline void ExcuseOuJuste(GameState& g, Feuilles& f, Labels2 l)
{
    // The Excuse needs both tests to hold. Holding it while DemandeeFinie3 is false falls to the
    // just-over trump under l[1], the same leaf as not holding it.
    if (TientExcuse3(g) && DemandeeFinie3(g))
        Joue(g, f, l[0], Excuse);
    else
        Joue(g, f, l[1], Juste);
}
inline void HautOuJuste(GameState& g, Feuilles& f, Labels2 l)
{
    if (GarderAtouts3(g))
        Joue(g, f, l[0], Haut);
    else
        Joue(g, f, l[1], Juste);
}
inline void HautExcuseOuJuste(GameState& g, Feuilles& f, Labels3 l)
{
    // GarderAtouts3 is tested first, so it sends a high trump even when DemandeeFinie3 would free
    // the Excuse. For example, GarderAtouts3 false with DemandeeFinie3 true records l[1].
    if (GarderAtouts3(g))
        Joue(g, f, l[0], Haut);
    else if (DemandeeFinie3(g))
        Joue(g, f, l[1], Excuse);
    else
        Joue(g, f, l[2], Juste);
}
inline void HautOuJusteSelonSuivant(GameState& g, Feuilles& f, Labels3 l)
{
    // The labels follow the callers' wording, not the order of the tests. l[2] is the case where
    // GarderAtouts3 is false, and it is checked first. Of the two cases where it holds,
    // SuivantsCoupentDemandee3 true gives l[0] with Juste, and false gives l[1] with Haut.
    if (!GarderAtouts3(g))
        Joue(g, f, l[2], Juste);
    else if (SuivantsCoupentDemandee3(g))
        Joue(g, f, l[0], Juste);
    else
        Joue(g, f, l[1], Haut);
}
inline void HautOuBasSelonSuivant(GameState& g, Feuilles& f, Labels3 l)
{
    // The label layout matches HautOuJusteSelonSuivant, with a low trump or the petit in place of
    // Juste on both l[0] and l[2].
    if (!GarderAtouts3(g))
        Joue(g, f, l[2], BasOuPetit);
    else if (SuivantsCoupentDemandee3(g))
        Joue(g, f, l[0], BasOuPetit);
    else
        Joue(g, f, l[1], Haut);
}
inline void HautOuExcuse(GameState& g, Feuilles& f, Labels2 l)
{
    if (GarderAtouts3(g))
        Joue(g, f, l[0], Haut);
    else
        Joue(g, f, l[1], Excuse);
}
// Asked holding the petit, which may be his only trump: then no high trump.
inline void PetitEtExcuseOuHaut(GameState& g, Feuilles& f, Labels2 l)
{
    // Only the high-trump leaf passes Feuilles::Vide as its tolerance; the Excuse leaf keeps the
    // default.
    if (PetitEtExcuseSeuls3(g))
        Joue(g, f, l[0], Excuse);
    else
        Joue(g, f, l[1], Haut, Feuilles::Vide);
}
inline void HautOuPetit(GameState& g, Feuilles& f, Labels2 l)
{
    // AtoutBatMaitre3 true plays a high trump under l[0]; false plays the petit itself under l[1].
    if (AtoutBatMaitre3(g))
        Joue(g, f, l[0], Haut);
    else
        Joue(g, f, l[1], JouePetitDefense3);
}
inline void BasOuExcuse(GameState& g, Feuilles& f, Labels2 l)
{
    // PreneurBatDemandee3 true plays a low trump under l[0]; false plays the Excuse under l[1].
    // Its one caller reaches it only inside TientExcuse3.
    if (PreneurBatDemandee3(g))
        Joue(g, f, l[0], BasOuPetit);
    else
        Joue(g, f, l[1], Excuse);
}
inline void ExcuseJusteOuBas(GameState& g, Feuilles& f, Labels3 l)
{
    // Nothing here tests TientExcuse3, so callers must reach this only when the Excuse is held, as
    // both shown callers do. DemandeeFinie3 outranks the overtrump test.
    if (DemandeeFinie3(g))
        Joue(g, f, l[0], Excuse);
    else if (AtoutBatMaitre3(g))
        Joue(g, f, l[1], Juste);
    else
        Joue(g, f, l[2], BasOuPetit);
}
inline void HautOuMilieu(GameState& g, Feuilles& f, Labels2 l)
{
    // PetitSignale3 true plays a high trump under l[0]; otherwise a middle trump goes under l[1].
    if (PetitSignale3(g))
        Joue(g, f, l[0], Haut);
    else
        Joue(g, f, l[1], JoueAtoutMilieuDefense3);
}
inline void RelanceOuHaut(GameState& g, Feuilles& f, Labels3 l)
{
    // PeuDAtoutsSurs3 true leads trump again under l[0]; otherwise HautOuMilieu takes l[1] and
    // l[2] as its own pair.
    if (PeuDAtoutsSurs3(g))
        Joue(g, f, l[0], RelanceAtout3);
    else
        HautOuMilieu(g, f, {l[1], l[2]});
}
inline void JusteOuExcuse(GameState& g, Feuilles& f, Labels3 l)
{
    // As in the SelonSuivant helpers, l[2] is tested first: without the Excuse the play is Juste.
    // With the Excuse, PreneurMaitreDuPli3 true gives Juste under l[0], and false gives the Excuse
    // under l[1].
    if (!TientExcuse3(g))
        Joue(g, f, l[2], Juste);
    else if (PreneurMaitreDuPli3(g))
        Joue(g, f, l[0], Juste);
    else
        Joue(g, f, l[1], Excuse);
}
inline void ExcuseOuCoupeJuste(GameState& g, Feuilles& f, Labels2 l)
{
    // When the Excuse is held it is always played here, with no check that the suit is finished.
    if (TientExcuse3(g))
        Joue(g, f, l[0], Excuse);
    else
        Joue(g, f, l[1], Juste);
}

// ---- Discarding ----

inline void Defausse1(GameState& g) { DefausseDefense3(g, 1); }
// Defausse1 and Defausse0 differ only in the argument to DefausseDefense3. The trump leaves label
// 1 as "discard, points" and 0 as "discard, no points".
inline void Defausse0(GameState& g) { DefausseDefense3(g, 0); }

inline void ExcuseOuDefausse(GameState& g, Feuilles& f, Labels2 l)
{
    if (TientExcuse3(g))
        Joue(g, f, l[0], Excuse);
    else
        Joue(g, f, l[1], Defausse1);
}
inline void ChargeOuDefausse(GameState& g, Feuilles& f, Labels3 l)
{
    // PreneurAAtouts3 true plays Charge3 under l[0]; otherwise ExcuseOuDefausse takes l[1] and
    // l[2], so a held Excuse goes before any discard.
    if (PreneurAAtouts3(g))
        Joue(g, f, l[0], Charge3);
    else
        ExcuseOuDefausse(g, f, {l[1], l[2]});
}
inline void DefausseSansPoints(GameState& g, Feuilles& f, Labels2 l)
{
    // PreneurPlusDAtouts3 true plays DefausseBasse3 under l[0]; false plays Defausse0 under l[1].
    if (PreneurPlusDAtouts3(g))
        Joue(g, f, l[0], DefausseBasse3);
    else
        Joue(g, f, l[1], Defausse0);
}
inline void ChargeOuDonne(GameState& g, Feuilles& f, Labels2 l)
{
    // Charge3 needs both taker tests to hold; if either fails, Defausse1 goes under l[1].
    if (PreneurAAtouts3(g) && PreneurPlusDAtouts3(g))
        Joue(g, f, l[0], Charge3);
    else
        Joue(g, f, l[1], Defausse1);
}

// ---- The branches of the follow tree ----

// A plain suit led and the defender holds it.
void FournitCouleur(GameState& g, Feuilles& f);
// A plain suit led, the defender void in it, holding a trump.
void CoupeCouleur(GameState& g, Feuilles& f);
// A plain suit led, the defender void in it and without a trump.
void DefausseCouleur(GameState& g, Feuilles& f);
// Trumps led.
void FournitAtout(GameState& g, Feuilles& f);

} // namespace belvorix::defense3
