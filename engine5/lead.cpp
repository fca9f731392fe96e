// The lead of a five-player trick, one tree for every seat: the camps come
// in through the questions. Each leaf names its play in the game's words;
// that name keys the leaf's counter.
#include "engine5/engine5.h"
#include "engine5/predicates.h"
#include "engine5/trees.h"

namespace belvorix {

namespace {

// A side-suit opening finds nothing in a hand whose side cards are all of
// the called suit; a trump lead none without a trump above the petit.
constexpr unsigned kVide = Feuilles::Vide;

// The first trick's tree. A hand without trumps opens a side suit before any petit or control
// question is asked.
void PremierPli(GameState& g, Feuilles& f)
{
    if (!TientAtout5(g)) {
        Feuille(g, f, "lead, trick 1, no trump: open a side suit", kVide);
        EntameCouleur5(g, 0);
    } else if (TientPetit5(g)) {
        // Here either a missing trump draw or too few tricks is enough to open any side suit.
        if (!(PeutPurgerAtouts5(g) && AssezDePlisContrat5(g))) {
            Feuille(g, f, "lead, trick 1, petit, no draw or too few tricks: open a side suit, any", kVide);
            EntameCouleur5(g, 1);
        } else if (!ControleAtout5(g)) {
            Feuille(g, f, "lead, trick 1, petit, draw: open a side suit", kVide);
            EntameCouleur5(g, 0);
        } else if (CouleursCouvertes5(g)) {
            Feuille(g, f, "lead, trick 1, petit, draw, control, covered: highest card");
            EntamePlusHaute5(g);
        } else {
            Feuille(g, f, "lead, trick 1, petit, draw, control: open a side suit", kVide);
            EntameCouleur5(g, -1);
        }
    } else if (ControleAtout5(g)) {
        Feuille(g, f, "lead, trick 1, control: highest card");
        EntamePlusHaute5(g);
    } else if (!PeutPurgerAtouts5(g) && !AssezDePlisContrat5(g)) {
        Feuille(g, f, "lead, trick 1, no draw, too few tricks: open a side suit, any", kVide);
        EntameCouleur5(g, 1);
    } else if (EntameAtoutRentable5(g)) {
        Feuille(g, f, "lead, trick 1, trump lead pays: trump");
        EntameAtout5(g);
    } else {
        Feuille(g, f, "lead, trick 1: open a side suit", kVide);
        EntameCouleur5(g, 0);
    }
}

// Nothing but trumps and the Excuse left.
void QueDesAtouts(GameState& g, Feuilles& f)
{
    // The opponents' remaining trumps decide first. Then control, the petit held, the petit fallen
    // and the top trump presumed are tried in that order.
    if (AdversairesOntAtouts5(g)) {
        if (ControleAtout5(g)) {
            Feuille(g, f, "lead, only trumps, opponents' trumps, control: highest card");
            EntamePlusHaute5(g);
        } else if (TientPetit5(g)) {
            if (AtoutsAdverseConnus5(g)) {
                Feuille(g, f, "lead, only trumps, opponents' trumps, petit, an opponent as long: petit");
                JouePetit5(g);
            } else {
                Feuille(g, f, "lead, only trumps, opponents' trumps, petit: trump by the codes", kVide);
                EntameAtoutCodes5(g);
            }
        } else if (PetitTombe5(g)) {
            Feuille(g, f, "lead, only trumps, opponents' trumps, petit fallen: trump by the codes", kVide);
            EntameAtoutCodes5(g);
        } else if (AtoutPlusHautPresume5(g)) {
            Feuille(g, f, "lead, only trumps, opponents' trumps, top trump presumed: highest card");
            EntamePlusHaute5(g);
        } else {
            Feuille(g, f, "lead, only trumps, opponents' trumps: trump by the codes", kVide);
            EntameAtoutCodes5(g);
        }
    } else if (TientExcuse5(g) && g.nbplispreneur != 0 && g.nbplispreneur != g.ipli - 1) {
        if (ChoisitCouleurSansMaitre5(g)) {
            Feuille(g, f, "lead, only trumps, tricks on both sides, a suit for an ally: its highest card");
            JoueHauteCouleur5(g);
        } else {
            Feuille(g, f, "lead, only trumps, tricks on both sides: Excuse");
            JoueExcuse5(g);
        }
    } else {
        Feuille(g, f, "lead, only trumps: highest card");
        EntamePlusHaute5(g);
    }
}

void AvecPetit(GameState& g, Feuilles& f)
{
    // Without opposing trumps, the petit is kept and a suit is opened with no switch.
    if (!AdversairesOntAtouts5(g)) {
        Feuille(g, f, "lead, petit, no opponent's trump: open a suit, no switch");
        OuvreCouleur5(g, 1);
    } else if (ControleAtout5(g)) {
        if (CouleursCouvertes5(g)) {
            Feuille(g, f, "lead, petit, control, covered: highest card");
            EntamePlusHaute5(g);
        } else {
            Feuille(g, f, "lead, petit, control: open a suit, no switch");
            OuvreCouleur5(g, 1);
        }
    } else if (CouperMaintenant5(g)) {
        Feuille(g, f, "lead, petit, more trumps than any opponent: open a suit, no switch");
        OuvreCouleur5(g, 1);
    } else if (!FautEntamerAtout5(g)) {
        Feuille(g, f, "lead, petit, keep it: open a suit, no switch");
        OuvreCouleur5(g, 1);
    } else if (AllieAtoutPlusHaut5(g)) {
        Feuille(g, f, "lead, petit to play, an ally holds the top trump: petit");
        JouePetit5(g);
    } else {
        Feuille(g, f, "lead, petit to play: open a suit");
        OuvreCouleur5(g, 0);
    }
}

void PetitTombe(GameState& g, Feuilles& f)
{
    // All three conditions are needed for a top-card lead. Failing any one opens a suit.
    if (TientAtout5(g) && ControleAtout5(g) && CouleursCouvertes5(g)) {
        if (AdversairesOntAtouts5(g)) {
            Feuille(g, f, "lead, petit fallen, control, covered, opponents' trumps: highest card");
            EntamePlusHaute5(g);
        } else {
            Feuille(g, f, "lead, petit fallen, control, covered: open a suit, no switch");
            OuvreCouleur5(g, 1);
        }
    } else {
        Feuille(g, f, "lead, petit fallen: open a suit");
        OuvreCouleur5(g, 0);
    }
}

void PetitAllie(GameState& g, Feuilles& f)
{
    if (!AdversairesOntAtouts5(g)) {
        Feuille(g, f, "lead, petit with an ally, no opponent's trump: open a suit, no switch");
        OuvreCouleur5(g, 1);
    } else if (!ChassePetitCamp5(g)) {
        Feuille(g, f, "lead, petit with an ally, out of reach: open a suit");
        OuvreCouleur5(g, 0);
    } else if (AtoutPlusHautPresume5(g)) {
        Feuille(g, f, "lead, petit with an ally, hunted, top trump presumed: highest card");
        EntamePlusHaute5(g);
    } else {
        // Mode 2 makes OuvreCouleur5 skip its honour and allied-ruff leads, and for a defender
        // without the called king every special lead.
        Feuille(g, f, "lead, petit with an ally, hunted: open a suit, special leads off");
        OuvreCouleur5(g, 2);
    }
}

void PetitAdverse(GameState& g, Feuilles& f)
{
    // Whether an ally has already led trumps splits the tree. Before that, the observer leads
    // trumps only with control or a paying trump lead.
    if (!PartenaireAEntameAtout5(g)) {
        if (ControleAtout5(g) || EntameAtoutRentable5(g)) {
            Feuille(g, f, "lead, petit with an opponent, control or trump lead pays: trump", kVide);
            EntameAtout5(g);
        } else {
            Feuille(g, f, "lead, petit with an opponent: open a suit, no switch");
            OuvreCouleur5(g, 1);
        }
    } else if (TientAtout5(g)) {
        Feuille(g, f, "lead, petit with an opponent, an ally led trumps: trump");
        EntameAtout5(g);
    } else if (CouleurCoupable5(g)) {
        Feuille(g, f, "lead, petit with an opponent, an ally led trumps, both camps ruff a suit: that suit");
        OuvreSelonCoupesAllies5(g);
    } else if (VoisinAllie5(g) && TientExcuse5(g) && VoisinAAtouts5(g)) {
        Feuille(g, f, "lead, petit with an opponent, an ally led trumps, ally next with trumps: Excuse");
        JoueExcuse5(g);
    } else {
        Feuille(g, f, "lead, petit with an opponent, an ally led trumps: open a suit");
        OuvreCouleur5(g, 0);
    }
}

void AllieAEntameAtout(GameState& g, Feuilles& f)
{
    if (AtoutPlusHautPresume5(g)) {
        // A presumed top trump is cashed only when the camp is known or the observer has control.
        // Otherwise a suit is opened without switching.
        if (CampConnuOuAppel5(g) || ControleAtout5(g)) {
            Feuille(g, f, "lead, an ally led trumps, top trump presumed, camp known or control: highest card");
            EntamePlusHaute5(g);
        } else {
            Feuille(g, f, "lead, an ally led trumps, top trump presumed: open a suit, no switch");
            OuvreCouleur5(g, 1);
        }
    } else if (SequenceAtouts5(g)) {
        Feuille(g, f, "lead, an ally led trumps, trump sequence: highest card");
        EntamePlusHaute5(g);
    } else if (TientAtout5(g) && EntameAtoutRentable5(g)) {
        Feuille(g, f, "lead, an ally led trumps, trump lead pays: trump");
        EntameAtout5(g);
    } else {
        Feuille(g, f, "lead, an ally led trumps: open a suit");
        OuvreCouleur5(g, 0);
    }
}

void AtoutLePlusHaut(GameState& g, Feuilles& f)
{
    // A known camp also accepts a paying trump lead as a reason to cash the top card. Without it,
    // only control does.
    if (CampConnuOuAppel5(g)) {
        if (ControleAtout5(g) || EntameAtoutRentable5(g)) {
            Feuille(g, f, "lead, top trump presumed, camp known, control or trump lead pays: highest card");
            EntamePlusHaute5(g);
        } else {
            Feuille(g, f, "lead, top trump presumed, camp known: open a suit");
            OuvreCouleur5(g, 0);
        }
    } else if (ControleAtout5(g)) {
        Feuille(g, f, "lead, top trump presumed, control: highest card");
        EntamePlusHaute5(g);
    } else {
        Feuille(g, f, "lead, top trump presumed: open a suit");
        OuvreCouleur5(g, 0);
    }
}

} // namespace

void EnTete5(Moteur5& m)
{
    // Each leaf name below keys its own counter in f, so editing the text of a leaf starts a
    // separate count.
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    // No card in the trick counts yet.
    g.irangmaitre = 0;
    g.ijmaitre = 0;
    g.irelmaitre = 0;

    // At trick 14, with 13 tricks done, the Excuse goes first when the taker has won some but not
    // all of them. This test comes ahead of every other.
    if (g.ipli == 14 && g.nbplispreneur != 0 && g.nbplispreneur != 13 && TientExcuse5(g)) {
        Feuille(g, f, "lead, trick 14, tricks on both sides: Excuse");
        JoueExcuse5(g);
    } else if (g.ipli == 1) {
        PremierPli(g, f);
    } else if (NAQueAtouts5(g)) {
        QueDesAtouts(g, f);
    } else if (TientPetit5(g)) {
        AvecPetit(g, f);
    } else if (PetitTombe5(g)) {
        PetitTombe(g, f);
    } else if (PetitChezAllie5(g)) {
        PetitAllie(g, f);
    } else if (PetitChezAdversaire5(g)) {
        PetitAdverse(g, f);
    } else if (PartenaireAEntameAtout5(g)) {
        AllieAEntameAtout(g, f);
    } else if (AtoutPlusHautPresume5(g)) {
        AtoutLePlusHaut(g, f);
    } else if (EntameAtoutRentable5(g)) {
        Feuille(g, f, "lead, trump lead pays: trump", kVide);
        EntameAtout5(g);
    } else {
        Feuille(g, f, "lead: open a suit");
        OuvreCouleur5(g, 0);
    }
}

} // namespace belvorix
