// A computer defender's lead. Each leaf names its play in the game's
// words; that name keys the leaf's counter.
#include "engine4/defender.h"
#include "engine4/defender_trees.h"
#include "engine4/predicates.h"
#include "engine4/taker.h"

namespace belvorix {

namespace {

// Chooses the card a computer defender leads by walking a decision tree of tests on the GameState,
// where each leaf first records its name through Feuille and then calls one play helper.
// EnTeteDefense4 is the entry point: it zeroes three fields of g, handles the Excuse on trick 17,
// and then sends trick 1 to PremierPli and later tricks to one of five subtrees split on the petit
// and on whether only trumps remain. On the same call two further passes may follow that subtree:
// ApresExcusePreneur at position 2 once the taker has played, and ExcusePreneurAuPli17 on trick
// 17.
constexpr unsigned kVide = Feuilles::Vide;

// The first trick: nothing is known yet but the hand and the dog.
void PremierPli(GameState& g, Feuilles& f)
{
    // With no trump at all nothing else on the first trick matters, because every later case here
    // runs only when TientAtout4 is true, so the side suit is led with argument 0 before the petit
    // is looked at.
    if (!TientAtout4(g)) {
        Feuille(g, f, "defence lead, trick 1, no trumps: side suit");
        EntameCouleur4(g, 0);
    } else if (TientPetit4(g)) {
        if (APlusDeNeufAtouts4(g)) {
            // With ten trumps or more, a void suit outranks everything and low trumps come next.
            // Only high trumps with no void reach a trump lead.
            if (ACoupeFranche4(g)) {
                Feuille(g, f, "defence lead, trick 1, ten trumps or more, a void suit: side suit");
                EntameCouleur4(g, 0);
            } else if (!AtoutsHauts4(g)) {
                Feuille(g, f, "defence lead, trick 1, ten trumps or more, low trumps: side suit");
                EntameCouleur4(g, 0);
            } else if (PreneurJoueApres4(g)) {
                Feuille(g, f, "defence lead, trick 1, ten trumps or more, taker next: middle trump");
                JoueAtoutMilieuDefense4(g);
            } else {
                Feuille(g, f, "defence lead, trick 1, petit, ten trumps or more: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (!LongueurAtoutDefense4(g)) {
            Feuille(g, f, "defence lead, trick 1, petit, no trump length: side suit");
            EntameCouleur4(g, 0);
        } else if (ASingleton4(g)) {
            Feuille(g, f, "defence lead, trick 1, petit, a singleton: singleton");
            EntameSingleton4(g);
        } else if (ADoubleton4(g)) {
            Feuille(g, f, "defence lead, trick 1, petit, a doubleton: king second");
            EntameRoiSecond4(g);
        } else {
            Feuille(g, f, "defence lead, trick 1, petit: side suit");
            EntameCouleur4(g, 0);
        }
    } else if (PetitAuChien4(g)) {
        if (AtoutsAgressifs4(g)) {
            Feuille(g, f, "defence lead, trick 1, petit in the dog, trumps to attack: trump by parity");
            EntameAtoutParite4(g);
        } else if (ChienSansGrosAtout4(g) && !ACoupeFranche4(g)) {
            Feuille(g, f, "defence lead, trick 1, petit in the dog, no big trump in the dog and no void suit: trump by parity");
            EntameAtoutParite4(g);
        } else {
            Feuille(g, f, "defence lead, trick 1, petit in the dog: side suit");
            EntameCouleur4(g, 0);
        }
    } else if (AtoutsAgressifs4(g) && MaitresSelonAgressivite4(g)) {
        Feuille(g, f, "defence lead, trick 1, trumps to attack and enough master trumps: trump by parity");
        EntameAtoutParite4(g);
    } else if (TientVingtEtUn4(g)) {
        Feuille(g, f, "defence lead, trick 1, the 21: the 21");
        JoueVingtEtUn4(g);
    } else if (!AtoutsAgressifs4(g) && MaitresSelonAgressivite4(g)) {
        Feuille(g, f, "defence lead, trick 1, no trumps to attack and enough master trumps: trump by parity");
        EntameAtoutParite4(g);
    } else {
        // Reached with trumps but no petit, no petit in the dog, no 21 and not enough masters for
        // either aggressiveness case.
        Feuille(g, f, "defence lead, trick 1: side suit");
        EntameCouleur4(g, 0);
    }
}

// A suit with a master card: led from the shortest such suit, or from
// the one richest in masters never led yet. False when neither is found,
// and the lead goes to a suit without master.
bool MeneCouleurMaitresse(GameState& g, Feuilles& f)
{
    // ChoisitCouleurMaitre4 gates both choices below. A false return here records no leaf.
    if (!ChoisitCouleurMaitre4(g)) return false;
    // The shortest master suit is tried before the suit richest in masters, so a short master suit
    // is led from its top card even when another suit holds more masters.
    if (ChoisitCouleurCourte4(g)) {
        Feuille(g, f, "defence lead, petit gone, a master suit, short master suit: highest of the suit");
        JoueHauteCouleur4(g);
        return true;
    }
    if (ChoisitCouleurPlusMaitres4(g)) {
        // From the suit richest in masters, the lead goes by masters only when both
        // CouleurPreneurSure4 and LongueurDemandee4 are true. Failing either test, the top card of
        // the suit is played.
        if (CouleurPreneurSure4(g) && LongueurDemandee4(g)) {
            Feuille(g, f, "defence lead, petit gone, suit richest in masters, taker's suit safe and long in the suit: by masters");
            FournitSelonMaitres4(g);
        } else {
            Feuille(g, f, "defence lead, petit gone, a master suit, suit richest in masters: highest of the suit");
            JoueHauteCouleur4(g);
        }
        return true;
    }
    // Also reached when a master suit exists but neither choice picks one. Neither false return
    // records a leaf, so the caller records its own.
    return false;
}

// Later tricks, the petit played or out of play.
void PetitTombe(GameState& g, Feuilles& f)
{
    // Holding trumps and nothing else: a taker out of trumps, or master trumps against him, leads
    // high. Failing that, a fellow with trumps gets a low trump, and the last resort leads trump
    // by count.
    if (TientAtout4(g) && NAQueAtouts4(g)) {
        if (!PreneurAAtouts4(g)) {
            Feuille(g, f, "defence lead, petit gone, only trumps, taker out of trumps: high trump");
            JoueAtoutHaut4(g);
        } else if (AtoutsMaitresContrePreneur4(g)) {
            Feuille(g, f, "defence lead, petit gone, only trumps, master trumps against the taker: high trump");
            JoueAtoutHaut4(g);
        } else if (PartenaireAAtouts4(g)) {
            Feuille(g, f, "defence lead, petit gone, only trumps, a fellow has trumps: low trump");
            JoueAtoutBasOuPetit4(g);
        } else {
            Feuille(g, f, "defence lead, petit gone, only trumps: trump by count");
            EntameAtoutCodes4(g);
        }
    } else if (TientAtout4(g) && PreneurAAtouts4(g) && AtoutsPreneurContreMiens4(g)) {
        if (!CouleurPreneurSure4(g)) {
            if (CouleurCoupePartenaires4(g, 0)) {
                Feuille(g, f, "defence lead, petit gone, taker's suit unsafe, suit for the fellows' ruff: lead for the fellows' ruff");
                EntamePourCoupePartenaire4(g, 0);
            } else {
                Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps over mine, taker's suit unsafe: default lead, taker void first");
                EntameParDefaut4(g, 1);
            }
        } else if (PartenaireAAtouts4(g)) {
            if (CouleurCoupePartenaires4(g, 0)) {
                // This leaf makes two calls in this order, the ruff lead and then the count lead,
                // with no test between them, as its name says.
                Feuille(g, f, "defence lead, petit gone, a fellow has trumps, suit for the fellows' ruff: lead for the fellows' ruff then trump by count");
                EntamePourCoupePartenaire4(g, 0);
                EntameAtoutCodes4(g);
            } else {
                Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps over mine, a fellow has trumps: trump by count");
                EntameAtoutCodes4(g);
            }
        } else if (AtoutPlusHautPresume4(g)) {
            Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps over mine, highest trump: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps over mine: trump by count");
            EntameAtoutCodes4(g);
        }
    } else if (TientAtout4(g) && PreneurAAtouts4(g)) {
        if (CouleurPreneurSure4(g) && PartenaireAAtouts4(g)) {
            if (CouleurCoupePartenaires4(g, 0)) {
                Feuille(g, f, "defence lead, petit gone, taker's suit safe and a fellow has trumps, suit for the fellows' ruff: lead for the fellows' ruff");
                EntamePourCoupePartenaire4(g, 0);
            } else {
                Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps, taker's suit safe and a fellow has trumps: trump by count");
                EntameAtoutCodes4(g);
            }
        } else if (CouleurPreneurSure4(g)) {
            // CouleurPreneurSure4 is true and no fellow has trumps. A presumed highest trump leads
            // high, a won trump race leads by count, and anything else takes the default lead.
            if (AtoutPlusHautPresume4(g)) {
                Feuille(g, f, "defence lead, petit gone, taker's suit safe, highest trump: high trump");
                JoueAtoutHaut4(g);
            } else if (GagneCourseAtout4(g)) {
                Feuille(g, f, "defence lead, petit gone, taker's suit safe, wins the trump race: trump by count");
                EntameAtoutCodes4(g);
            } else {
                Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps, taker's suit safe: default lead");
                EntameParDefaut4(g, 0);
            }
        } else if (GagneCourseAtout4(g)) {
            Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps, wins the trump race: trump by count");
            EntameAtoutCodes4(g);
        } else if (CouleurCoupePartenaires4(g, 0)) {
            Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps, suit for the fellows' ruff: lead for the fellows' ruff");
            EntamePourCoupePartenaire4(g, 0);
        } else {
            Feuille(g, f, "defence lead, petit gone, trumps, taker has trumps: default lead, taker void first");
            EntameParDefaut4(g, 1);
        }
    } else if (TientAtout4(g)) {
        if (CouleursTenues4(g)) {
            Feuille(g, f, "defence lead, petit gone, trumps, suits held: highest master");
            JoueHauteCouleurMaitresse4(g);
        } else if (PartenaireAAtouts4(g)) {
            if (CouleurPourCoupePartenaire4(g)) {
                Feuille(g, f, "defence lead, petit gone, a fellow has trumps, suit for a fellow's ruff: chosen suit");
                EntameChoixCouleur4(g);
            } else {
                Feuille(g, f, "defence lead, petit gone, trumps, a fellow has trumps: default lead");
                EntameParDefaut4(g, 0);
            }
        } else if (CouleurPourPartenaires4(g)) {
            // Three separate tests lead to the same high trump: a suit for the fellows, a suit
            // without master, or three trumps together with a fellow's signal. Each records its
            // own leaf.
            Feuille(g, f, "defence lead, petit gone, trumps, suit for the fellows: high trump");
            JoueAtoutHaut4(g);
        } else if (ChoisitCouleurSansMaitre4(g)) {
            Feuille(g, f, "defence lead, petit gone, trumps, suit without master: high trump");
            JoueAtoutHaut4(g);
        } else if (ATroisAtouts4(g) && PartenaireASignale4(g)) {
            Feuille(g, f, "defence lead, petit gone, trumps, three trumps and a fellow signalled: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence lead, petit gone, trumps: default lead");
            EntameParDefaut4(g, 0);
        }
    } else if (PreneurAAtouts4(g)) {
        if (PartenaireAAtouts4(g)) {
            if (CouleurCoupePartenaires4(g, 0)) {
                Feuille(g, f, "defence lead, petit gone, a fellow has trumps, suit for the fellows' ruff: lead for the fellows' ruff");
                EntamePourCoupePartenaire4(g, 0);
            } else {
                Feuille(g, f, "defence lead, petit gone, no trumps, taker has trumps, a fellow has trumps: default lead");
                EntameParDefaut4(g, 0);
            }
        } else {
            Feuille(g, f, "defence lead, petit gone, no trumps, taker has trumps: default lead, taker void first");
            EntameParDefaut4(g, 1);
        }
    } else if (PartenaireAAtouts4(g)) {
        if (CouleurPourPartenaires4(g)) {
            Feuille(g, f, "defence lead, petit gone, no trumps, a fellow has trumps, suit for the fellows: chosen suit");
            EntameChoixCouleur4(g);
        } else {
            Feuille(g, f, "defence lead, petit gone, no trumps, a fellow has trumps: default lead");
            EntameParDefaut4(g, 0);
        }
    } else if (CouleursTenues4(g)) {
        Feuille(g, f, "defence lead, petit gone, no trumps, suits held: highest master");
        JoueHauteCouleurMaitresse4(g);
    } else if (!MeneCouleurMaitresse(g, f)) {
        if (ChoisitCouleurSansMaitre4(g)) {
            Feuille(g, f, "defence lead, petit gone, suit without master: weak suit");
            EntameCouleurFaible4(g);
        } else {
            Feuille(g, f, "defence lead, petit gone: default lead");
            EntameParDefaut4(g, 0);
        }
    }
}

// Later tricks, the petit still out, nothing left but trumps.
void QueDesAtouts(GameState& g, Feuilles& f)
{
    // Only trumps are left and the petit is not gone. When holding it, the tree weighs the taker's
    // trumps, whether our top trump is presumed highest, and the fellows' trumps before letting
    // the petit go.
    if (TientPetit4(g)) {
        if (!PreneurAAtouts4(g)) {
            Feuille(g, f, "defence lead, petit out, only trumps, petit, taker out of trumps: high trump");
            JoueAtoutHaut4(g);
        } else if (AtoutPlusHautPresume4(g)) {
            if (AtoutsMaitresContrePreneur4(g)) {
                Feuille(g, f, "defence lead, petit out, only trumps, highest trump, master trumps against the taker: high trump");
                JoueAtoutHaut4(g);
            } else if (PreneurNAQueAtouts4(g)) {
                if (!PartenaireAAtouts4(g)) {
                    Feuille(g, f, "defence lead, petit out, only trumps, highest trump, taker has only trumps, fellows out of trumps: petit");
                    JouePetitDefense4(g);
                } else if (PartenaireAtoutPlusHaut4(g)) {
                    Feuille(g, f, "defence lead, petit out, only trumps, highest trump, taker has only trumps, a fellow above the taker: petit");
                    JouePetitDefense4(g);
                } else if (g.ipli == 17) {
                    Feuille(g, f, "defence lead, petit out, only trumps, taker has only trumps, trick 17: petit");
                    JouePetitDefense4(g);
                } else {
                    Feuille(g, f, "defence lead, petit out, only trumps, highest trump, taker has only trumps: high trump");
                    JoueAtoutHaut4(g);
                }
            } else if (PartenaireAAtouts4(g)) {
                Feuille(g, f, "defence lead, petit out, only trumps, highest trump, a fellow has trumps: trump again");
                RelanceAtout4(g);
            } else {
                Feuille(g, f, "defence lead, petit out, only trumps, petit, highest trump: high trump");
                JoueAtoutHaut4(g);
            }
        } else if (PreneurNAQueAtouts4(g)) {
            if (!PartenaireAAtouts4(g)) {
                Feuille(g, f, "defence lead, petit out, only trumps, petit, taker has only trumps, fellows out of trumps: petit");
                JouePetitDefense4(g);
            } else if (PartenaireAtoutPlusHaut4(g)) {
                Feuille(g, f, "defence lead, petit out, only trumps, petit, taker has only trumps, a fellow above the taker: petit");
                JouePetitDefense4(g);
            } else {
                Feuille(g, f, "defence lead, petit out, only trumps, petit, taker has only trumps: middle trump");
                JoueAtoutMilieuDefense4(g);
            }
        } else {
            Feuille(g, f, "defence lead, petit out, only trumps, petit: trump by count");
            EntameAtoutCodes4(g);
        }
    } else if (AtoutPlusHautPresume4(g)) {
        Feuille(g, f, "defence lead, petit out, only trumps, highest trump: high trump");
        JoueAtoutHaut4(g);
    } else if (PreneurAAtouts4(g) && PreneurAtoutPlusHaut4(g)) {
        Feuille(g, f, "defence lead, petit out, only trumps, taker has trumps and taker's trump highest: trump by count");
        EntameAtoutCodes4(g);
    } else {
        Feuille(g, f, "defence lead, petit out, only trumps: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// Later tricks, holding the petit.
void PetitTenu(GameState& g, Feuilles& f)
{
    // Holding the petit along with side cards, the taker's trumps are checked first. Master trumps
    // against him lead high, while trump length gives up the petit only when a fellow is above the
    // taker.
    if (PreneurAAtouts4(g)) {
        if (AtoutsMaitresContrePreneur4(g)) {
            Feuille(g, f, "defence lead, petit, taker has trumps, master trumps against the taker: high trump");
            JoueAtoutHaut4(g);
        } else if (LongueurAtoutDefense4(g)) {
            if (PartenaireAtoutPlusHaut4(g)) {
                Feuille(g, f, "defence lead, petit, trump length, a fellow above the taker: petit");
                JouePetitDefense4(g);
            } else if (PreneurAEntameAtout4(g) && ASingleton4(g)) {
                Feuille(g, f, "defence lead, petit, trump length, taker led trumps and a singleton: singleton");
                EntameSingleton4(g);
            } else {
                Feuille(g, f, "defence lead, petit, taker has trumps, trump length: default lead, taker void first");
                EntameParDefaut4(g, 1);
            }
        } else if (CouleurCoupePartenaires4(g, 0)) {
            Feuille(g, f, "defence lead, petit, taker has trumps, suit for the fellows' ruff: lead for the fellows' ruff");
            EntamePourCoupePartenaire4(g, 0);
        } else {
            Feuille(g, f, "defence lead, petit, taker has trumps: default lead");
            EntameParDefaut4(g, 0);
        }
    } else if (PartenaireAAtouts4(g) && CouleursTenues4(g) && AtoutsMaitresDominent4(g)) {
        Feuille(g, f, "defence lead, petit, a fellow has trumps and suits held and master trumps dominate: high trump");
        JoueAtoutHaut4(g);
    } else if (PartenaireAAtouts4(g) && CouleurCoupePartenaires4(g, 1)) {
        // Argument 1 and kVide travel together. Each of the three call sites that pass 1 to
        // CouleurCoupePartenaires4 and EntamePourCoupePartenaire4 also passes kVide to Feuille.
        Feuille(g, f, "defence lead, petit, a fellow has trumps and suit for the fellows' ruff, any card: lead for the fellows' ruff", kVide);
        EntamePourCoupePartenaire4(g, 1);
    } else if (CouleursTenues4(g)) {
        Feuille(g, f, "defence lead, petit, suits held: highest master");
        JoueHauteCouleurMaitresse4(g);
    } else if (ChoisitCouleurMaitre4(g)) {
        Feuille(g, f, "defence lead, petit, a master suit: highest master");
        JoueHauteCouleurMaitresse4(g);
    } else {
        Feuille(g, f, "defence lead, petit: default lead");
        EntameParDefaut4(g, 0);
    }
}

// Later tricks, the petit elsewhere and its holder known or presumed.
void PorteurPetitConnu(GameState& g, Feuilles& f)
{
    // The petit is known to be elsewhere. The first five cases all need PreneurPeutAvoirPetit4 and
    // go from narrowest to widest: highest trump with a fellow in trumps, highest trump alone, a
    // fellow in trumps with our own trumps, a fellow in trumps alone, and then the taker alone.
    if (PreneurPeutAvoirPetit4(g) && AtoutPlusHautPresume4(g) && PartenaireAAtouts4(g)) {
        if (AtoutsMaitresContrePreneur4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, highest trump, fellow trumps, master trumps against the taker: high trump");
            JoueAtoutHaut4(g);
        } else if (AtoutsPartenairesContrePreneur4(g) || AtoutsContrePreneur4(g)) {
            // Later seats that can overtrump the master, with ExcuseOuPoints4 false, keep the lead
            // to a low trump. This test comes before GarderAtouts4, so it wins even when trumps
            // should be kept.
            if (SuivantsSurcoupentMaitre4(g) && !ExcuseOuPoints4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, our trumps against the taker, later seats overtrump and Excuse at risk: low trump");
                JoueAtoutBasOuPetit4(g);
            } else if (GarderAtouts4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, highest trump, fellow trumps, our trumps against the taker, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else if (AtoutsDehorsPreneur4(g)) {
                // The middle trump is played only when GarderAtouts4 is false and
                // AtoutsDehorsPreneur4 is true. Otherwise this subcase leads a high trump.
                Feuille(g, f, "defence lead, petit's holder known, our trumps against the taker, many trumps out: middle trump");
                JoueAtoutMilieuDefense4(g);
            } else {
                Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, highest trump, fellow trumps, our trumps against the taker: high trump");
                JoueAtoutHaut4(g);
            }
        } else if (PartenaireAEntameAtout4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, highest trump, fellow trumps, a fellow led trumps: low trump");
            JoueAtoutBasOuPetit4(g);
        } else if (CouleurCoupePartenaires4(g, 1)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, highest trump, fellow trumps, suit for the fellows' ruff, any card: lead for the fellows' ruff", kVide);
            EntamePourCoupePartenaire4(g, 1);
        } else {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, highest trump, fellow trumps: default lead");
            EntameParDefaut4(g, 0);
        }
    } else if (PreneurPeutAvoirPetit4(g) && AtoutPlusHautPresume4(g)) {
        if (AtoutsMaitresContrePreneur4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and highest trump, master trumps against the taker: high trump");
            JoueAtoutHaut4(g);
        } else if (ExcuseOuPoints4(g) && g.ipli < 17) {
            if (CoupeFrancheContrePreneur4(g) && CouleurPreneurSure4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, Excuse safe or points and before trick 17, void where the taker follows and taker's suit safe: high trump");
                JoueAtoutHaut4(g);
            } else if (AtoutsContrePreneur4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, Excuse safe or points and before trick 17, trumps against the taker: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and highest trump, Excuse safe or points and before trick 17: default lead");
                EntameParDefaut4(g, 0);
            }
        } else {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and highest trump: default lead, taker void first");
            EntameParDefaut4(g, 1);
        }
    } else if (PreneurPeutAvoirPetit4(g) && PartenaireAAtouts4(g) && TientAtout4(g)) {
        if (AtoutsPartenairesContrePreneur4(g) || AtoutsContrePreneur4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, fellow trumps, trumps, our trumps against the taker, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else if (AtoutsContrePreneur4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, our trumps against the taker, trumps against the taker: trump again");
                RelanceAtout4(g);
            } else {
                Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, fellow trumps, trumps, our trumps against the taker: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (PartenaireAEntameAtout4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, a fellow led trumps, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, fellow trumps, trumps, a fellow led trumps: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, fellow trumps, trumps: default lead");
            EntameParDefaut4(g, 0);
        }
    } else if (PreneurPeutAvoirPetit4(g) && PartenaireAAtouts4(g)) {
        if (!PartenaireAEntameAtout4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and a fellow has trumps, no fellow led trumps: default lead");
            EntameParDefaut4(g, 0);
        } else if (CouleurCoupePartenaires4(g, 1)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and a fellow has trumps, suit for the fellows' ruff, any card: lead for the fellows' ruff", kVide);
            EntamePourCoupePartenaire4(g, 1);
        } else if (!AtoutsPartenairesContrePreneur4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and a fellow has trumps, no fellows' trumps against the taker: default lead");
            EntameParDefaut4(g, 0);
        } else if (TientExcuse4(g) && !PreneurJoueApres4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and a fellow has trumps, Excuse and taker not next: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit and a fellow has trumps: small lead");
            EntamePetite4(g);
        }
    } else if (PreneurPeutAvoirPetit4(g)) {
        if (AtoutsContrePreneur4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, trumps against the taker: middle trump");
            JoueAtoutMilieuDefense4(g);
        } else if (TientAtout4(g)) {
            if (CoupeFrancheContrePreneur4(g) && CouleurPreneurSure4(g)) {
                Feuille(g, f, "defence lead, petit's holder known, trumps, void where the taker follows and taker's suit safe: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit, trumps: default lead");
                EntameParDefaut4(g, 0);
            }
        } else {
            Feuille(g, f, "defence lead, petit's holder known, taker may hold the petit: default lead, taker void first");
            EntameParDefaut4(g, 1);
        }
    } else if (AtoutPlusHautPresume4(g)) {
        if (AtoutsContrePorteurPetit4(g) || PreneurAtoutsPeuMaitres4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, highest trump, trumps against the petit's holder or taker's trumps weak: high trump");
            JoueAtoutHaut4(g);
        } else if (CouleurPetitConnu4(g)) {
            Feuille(g, f, "defence lead, petit's holder known, highest trump, suit toward the petit: suit the taker ruffs");
            EntameCoupePreneur4(g);
        } else {
            Feuille(g, f, "defence lead, petit's holder known, highest trump: high trump");
            JoueAtoutHaut4(g);
        }
    } else if (AtoutsContrePorteurPetit4(g)) {
        Feuille(g, f, "defence lead, petit's holder known, trumps against the petit's holder: small lead");
        EntamePetite4(g);
    } else if (CouleurPetitConnu4(g)) {
        Feuille(g, f, "defence lead, petit's holder known, suit toward the petit: suit the taker ruffs");
        EntameCoupePreneur4(g);
    } else {
        Feuille(g, f, "defence lead, petit's holder known: side suit, unled last");
        // This is the only EntameCouleur4 call in the file that passes 1, and its leaf reads unled
        // last.
        EntameCouleur4(g, 1);
    }
}

// Later tricks, the petit elsewhere and nobody known to hold it.
void PorteurPetitInconnu(GameState& g, Feuilles& f)
{
    // Nobody is known to hold the petit, so the tree leans on our presumed highest trump and on
    // whether a fellow has already led trumps. Such a lead is answered with a low trump unless the
    // taker's trumps are weak.
    if (AtoutPlusHautPresume4(g)) {
        if (PartenaireAEntameAtout4(g)) {
            if (PreneurAtoutsPeuMaitres4(g)) {
                Feuille(g, f, "defence lead, petit's holder unknown, a fellow led trumps, taker's trumps weak: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence lead, petit's holder unknown, highest trump, a fellow led trumps: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (AtoutsPartenairesContrePreneur4(g) || AtoutsContrePreneur4(g)) {
            if (PreneurAtoutsPeuMaitres4(g)) {
                Feuille(g, f, "defence lead, petit's holder unknown, our trumps against the taker, taker's trumps weak: high trump");
                JoueAtoutHaut4(g);
            } else if (AtoutsContrePreneur4(g)) {
                Feuille(g, f, "defence lead, petit's holder unknown, our trumps against the taker, trumps against the taker: high trump");
                JoueAtoutHaut4(g);
            } else {
                // Our trumps against the taker but neither weak taker trumps nor
                // AtoutsContrePreneur4 true: trump by parity rather than the top card.
                Feuille(g, f, "defence lead, petit's holder unknown, highest trump, our trumps against the taker: trump by parity");
                EntameAtoutParite4(g);
            }
        } else if (PreneurAtoutsPeuMaitres4(g)) {
            Feuille(g, f, "defence lead, petit's holder unknown, highest trump, taker's trumps weak: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence lead, petit's holder unknown, highest trump: default lead");
            EntameParDefaut4(g, 0);
        }
    } else if (TientAtout4(g)) {
        if (PartenaireAEntameAtout4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence lead, petit's holder unknown, a fellow led trumps, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence lead, petit's holder unknown, trumps, a fellow led trumps: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (AtoutsPartenairesContrePreneur4(g) || AtoutsContrePreneur4(g)) {
            Feuille(g, f, "defence lead, petit's holder unknown, trumps, our trumps against the taker: trump by parity");
            EntameAtoutParite4(g);
        } else if (CouleurCoupePartenaires4(g, 0)) {
            Feuille(g, f, "defence lead, petit's holder unknown, trumps, suit for the fellows' ruff: lead for the fellows' ruff");
            EntamePourCoupePartenaire4(g, 0);
        } else {
            Feuille(g, f, "defence lead, petit's holder unknown, trumps: default lead, taker void first");
            EntameParDefaut4(g, 1);
        }
    } else if (PartenaireAEntameAtout4(g)) {
        Feuille(g, f, "defence lead, petit's holder unknown, a fellow led trumps: small lead");
        EntamePetite4(g);
    } else {
        Feuille(g, f, "defence lead, petit's holder unknown: default lead");
        EntameParDefaut4(g, 0);
    }
}

// Second after the taker's Excuse: he has played, so nobody can overtrump the
// defence in this trick.
void ApresExcusePreneur(GameState& g, Feuilles& f)
{
    // This pass runs after the main tree has already recorded a leaf. Without trumps, the lead is
    // a suit with points.
    if (!TientAtout4(g)) {
        Feuille(g, f, "defence lead, after the taker's Excuse, no trumps: suit with points");
        EntameCouleurPoints4(g);
    } else if (NAQueAtouts4(g)) {
        if (TientPetit4(g)) {
            if (PreneurAAtouts4(g) && LongueurAtoutDefense4(g)) {
                Feuille(g, f, "defence lead, after the taker's Excuse, only trumps, petit, taker has trumps and trump length: petit");
                JouePetitDefense4(g);
            } else {
                Feuille(g, f, "defence lead, after the taker's Excuse, only trumps, petit: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (PetitTombe4(g)) {
            Feuille(g, f, "defence lead, after the taker's Excuse, only trumps, petit gone: low trump");
            JoueAtoutBasOuPetit4(g);
        } else if (PorteurPetitConnu4(g) && (PreneurPeutAvoirPetit4(g) || !PreneurAAtouts4(g))) {
            Feuille(g, f, "defence lead, after the taker's Excuse, only trumps, petit's holder known and taker may hold the petit or taker out of trumps: low trump");
            JoueAtoutBasOuPetit4(g);
        } else if (AtoutPlusHautPresume4(g)) {
            Feuille(g, f, "defence lead, after the taker's Excuse, only trumps, highest trump: high trump");
            JoueAtoutHaut4(g);
        } else if (PetitChezVoisinPrenable4(g)) {
            Feuille(g, f, "defence lead, after the taker's Excuse, only trumps, petit catchable: trump over the petit's holder");
            CoupeConnaissance4(g);
        } else {
            Feuille(g, f, "defence lead, after the taker's Excuse, only trumps: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (TientPetit4(g)) {
        if (PreneurAAtouts4(g) && LongueurAtoutDefense4(g)) {
            Feuille(g, f, "defence lead, after the taker's Excuse, petit, taker has trumps and trump length: petit");
            JouePetitDefense4(g);
        } else {
            Feuille(g, f, "defence lead, after the taker's Excuse, petit: suit with points");
            EntameCouleurPoints4(g);
        }
    } else if (PorteurPetitConnu4(g) && PreneurPeutAvoirPetit4(g)) {
        Feuille(g, f, "defence lead, after the taker's Excuse, petit's holder known and taker may hold the petit: suit with points");
        EntameCouleurPoints4(g);
    } else if (PorteurPetitConnu4(g) && !PreneurAAtouts4(g)) {
        Feuille(g, f, "defence lead, after the taker's Excuse, petit's holder known and taker out of trumps: low trump");
        JoueAtoutBasOuPetit4(g);
    } else if (AtoutPlusHautPresume4(g)) {
        Feuille(g, f, "defence lead, after the taker's Excuse, highest trump: high trump");
        JoueAtoutHaut4(g);
    } else if (PetitChezVoisinPrenable4(g)) {
        Feuille(g, f, "defence lead, after the taker's Excuse, petit catchable: trump over the petit's holder");
        CoupeConnaissance4(g);
    } else {
        Feuille(g, f, "defence lead, after the taker's Excuse: suit with points");
        EntameCouleurPoints4(g);
    }
}

// Trick 17 with the taker holding the Excuse: the petit goes now or never.
void ExcusePreneurAuPli17(GameState& g, Feuilles& f)
{
    // This petit case is tested before the only-trumps case. A hand of only trumps holding the
    // petit, with the taker in trumps, therefore leads the petit rather than a high trump.
    if (TientPetit4(g) && PreneurAAtouts4(g)) {
        Feuille(g, f, "defence lead, trick 17, taker's Excuse, petit and taker has trumps: petit");
        JouePetitDefense4(g);
    } else if (NAQueAtouts4(g)) {
        Feuille(g, f, "defence lead, trick 17, taker's Excuse, only trumps: high trump");
        JoueAtoutHaut4(g);
    } else {
        Feuille(g, f, "defence lead, trick 17, taker's Excuse: suit with points");
        EntameCouleurPoints4(g);
    }
}

} // namespace

void EnTeteDefense4(GameState& g, Feuilles& f)
{
    // These three fields are zeroed on every call before any test or play, including when the
    // early Excuse return below is taken.
    g.irangmaitre = 0;
    g.ijmaitre = 0;
    g.irelmaitre = 0;

    // Kept to the last trick the Excuse would be lost.
    if (g.ipli == 17 && TientExcuse4(g)) {
        Feuille(g, f, "defence lead, trick 17: Excuse");
        JoueExcuse4(g);
        return;
    }

    // Exactly one subtree runs, chosen in this order: trick 1, petit gone, only trumps, petit in
    // hand, holder known, holder unknown. For example, a hand of only trumps on trick 5 with the
    // petit gone goes to PetitTombe, not QueDesAtouts, because the petit-gone test comes first.
    if (g.ipli == 1)
        PremierPli(g, f);
    else if (PetitTombe4(g))
        PetitTombe(g, f);
    else if (NAQueAtouts4(g))
        QueDesAtouts(g, f);
    else if (TientPetit4(g))
        PetitTenu(g, f);
    else if (PorteurPetitConnu4(g))
        PorteurPetitConnu(g, f);
    else
        PorteurPetitInconnu(g, f);

    // Second after the Excuse: only the taker's lays the trick open.
    if (g.iposition == 2 && PreneurAJoue4(g)) {
        // icartchoisie is zeroed between the two passes, so ApresExcusePreneur starts from zero
        // instead of the value the subtree left.
        g.icartchoisie = 0;
        ApresExcusePreneur(g, f);
    }
    // This runs independently of the pass above. On trick 17 with the taker holding the Excuse, it
    // follows both the subtree and, at position 2, ApresExcusePreneur, so up to three leaves can
    // be counted for one lead. icartchoisie is not zeroed before it.
    if (g.ipli == 17 && PreneurTientExcuse4(g)) ExcusePreneurAuPli17(g, f);
}

} // namespace belvorix
