// The computer taker's lead. Each leaf names its play in the game's words;
// that name keys the leaf's counter.
#include "engine4/predicates.h"
#include "engine4/taker.h"

namespace belvorix {

namespace {

// kVide is the single Feuilles::Vide bit passed as Feuille's optional fourth argument; leaves
// called with three arguments take whatever that form of Feuille does.
constexpr unsigned kVide = Feuilles::Vide;
// kVideOuHorsMain ORs the Vide and HorsMain bits; only the 'high card or trump' leaf of
// QueDesAtouts passes it.
constexpr unsigned kVideOuHorsMain = Feuilles::Vide | Feuilles::HorsMain;

// The taker has lost a trick and can still save the Excuse by leading it.
bool ExcuseASauver(const GameState& g) { return g.nbplispreneur < g.ipli - 1 && TientExcuse4(g); }

// Chooses the very first lead; EnTete4 calls it only when ipli is 1. The tests run in a fixed
// priority: an announced slam, then holding the petit, then trump control, then whether the trumps
// can be drawn, and last whether every card is master. The first test that holds picks the
// subtree. Every leaf first records its name with Feuille and then makes exactly one play call.
void PremierPli(GameState& g, Feuilles& f, const EvaluationMain4& evalue)
{
    // ichelem equal to 1 outranks everything else on trick one, so even a hand holding the petit
    // leads its highest card.
    if (g.ichelem == 1) {
        Feuille(g, f, "lead, trick 1: slam announced, highest card");
        EntamePlusHaute4(g);
    } else if (TientPetit4(g)) {
        // Drawing the trumps and having the contract's tricks are both needed here; if either
        // fails, the petit hand only asks whether all is master, and otherwise opens a suit with
        // flag 1.
        if (PeutPurgerAtouts4(g) && AssezDePlisContrat4(g)) {
            if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, trick 1, petit, draw, contract: all masters, long suit");
                EntameLongue4(g);
            } else if (ControleAtout4(g)) {
                // Covered side suits let the taker spend his lowest master trump; with a suit
                // still exposed, a suit is opened instead.
                if (CouleursCouvertes4(g)) {
                    Feuille(g, f, "lead, trick 1, petit, draw, contract, control, covered: lowest master trump");
                    JoueMaitreLePlusBas4(g);
                } else {
                    Feuille(g, f, "lead, trick 1, petit, draw, contract, control: open a suit", kVide);
                    // Throughout this file OuvreCouleur4 gets 1 in the leaves labelled 'no switch'
                    // and 0 in all the others.
                    OuvreCouleur4(g, 0);
                }
            } else if (CouleursCouvertes4(g)) {
                Feuille(g, f, "lead, trick 1, petit, draw, contract, covered: placed trump", kVide);
                EntameAtoutPlace4(g);
            } else {
                Feuille(g, f, "lead, trick 1, petit, draw, contract: open a suit", kVide);
                OuvreCouleur4(g, 0);
            }
        } else if (ToutEstMaitre4(g)) {
            Feuille(g, f, "lead, trick 1, petit: all masters, long suit");
            EntameLongue4(g);
        } else {
            Feuille(g, f, "lead, trick 1, petit: open a suit, no switch", kVide);
            OuvreCouleur4(g, 1);
        }
    } else if (ControleAtout4(g)) {
        Feuille(g, f, "lead, trick 1, control: lowest master trump");
        JoueMaitreLePlusBas4(g);
    } else if (PeutPurgerAtouts4(g)) {
        // A weak hand, judged by MainAffaiblie4 from the evaluator's bouts and points, leads
        // trumps only when AssezDePlisSurs4 also holds; the contract test below is reached only by
        // hands that are not weakened.
        if (MainAffaiblie4(g, evalue)) {
            if (AssezDePlisSurs4(g)) {
                Feuille(g, f, "lead, trick 1, draw, weakened, sure tricks: trump", kVide);
                EntameAtout4(g);
            } else if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, trick 1, draw, weakened: all masters, long suit");
                EntameLongue4(g);
            } else {
                Feuille(g, f, "lead, trick 1, draw, weakened: open a suit", kVide);
                OuvreCouleur4(g, 0);
            }
        } else if (AssezDePlisContrat4(g)) {
            // With the contract in hand, a badly covered suit turns the lead from trumps to a
            // small card.
            if (CouleurMalCouverte4(g)) {
                Feuille(g, f, "lead, trick 1, draw, contract, badly covered: small card");
                EntamePetiteCarte4(g);
            } else {
                Feuille(g, f, "lead, trick 1, draw, contract: trump", kVide);
                EntameAtout4(g);
            }
        } else if (ToutEstMaitre4(g)) {
            Feuille(g, f, "lead, trick 1, draw: all masters, long suit");
            EntameLongue4(g);
        } else {
            Feuille(g, f, "lead, trick 1, draw: open a suit", kVide);
            OuvreCouleur4(g, 0);
        }
    } else if (ToutEstMaitre4(g)) {
        Feuille(g, f, "lead, trick 1: all masters, long suit");
        EntameLongue4(g);
    } else {
        Feuille(g, f, "lead, trick 1: open a suit, no switch", kVide);
        OuvreCouleur4(g, 1);
    }
}

// A slam announced and every trick won so far.
void Chelem(GameState& g, Feuilles& f)
{
    // Reached only while an announced slam is intact, since EnTete4 checks that every earlier
    // trick went to the taker. The highest card is led whenever trumps are controlled, the highest
    // trump is presumed, only trumps are left, or trumps are held with suits not covered.
    if (AtoutsDehors4(g)) {
        if (ControleAtout4(g)) {
            Feuille(g, f, "lead, slam, trumps out, control: highest card");
            EntamePlusHaute4(g);
        } else if (AtoutPlusHautPresume4(g)) {
            Feuille(g, f, "lead, slam, trumps out, highest trump presumed: highest card");
            EntamePlusHaute4(g);
        } else {
            // With trumps out and neither control nor the top trump presumed, a suit is opened
            // with 0 instead of leading high.
            Feuille(g, f, "lead, slam, trumps out: open a suit", kVide);
            OuvreCouleur4(g, 0);
        }
    } else if (NAQueAtouts4(g)) {
        Feuille(g, f, "lead, slam, only trumps left: highest card");
        EntamePlusHaute4(g);
    } else if (CouleursCouvertes4(g)) {
        Feuille(g, f, "lead, slam, covered: open a suit");
        OuvreCouleur4(g, 0);
    } else if (TientAtout4(g)) {
        Feuille(g, f, "lead, slam, trumps held: highest card");
        EntamePlusHaute4(g);
    } else {
        Feuille(g, f, "lead, slam: open a suit, no switch");
        OuvreCouleur4(g, 1);
    }
}

// Handles a hand with nothing but trumps; AutresEntames calls it when NAQueAtouts4 holds. With
// trumps still out it picks among highest card, petit, placed trump or plain trump, according to
// control and the petit. With none out it saves the Excuse when a trick is already lost, and
// otherwise leads the highest card.
void QueDesAtouts(GameState& g, Feuilles& f)
{
    if (AtoutsDehors4(g)) {
        if (ControleAtout4(g)) {
            Feuille(g, f, "lead, only trumps, trumps out, control: highest card");
            EntamePlusHaute4(g);
        } else if (TientPetit4(g)) {
            // Holding the petit, the taker leads it when AtoutsAdverseConnus4 holds; that test
            // comes before the long-suit count of PlisLonguesCouleurs4 with n 0.
            if (AtoutsAdverseConnus4(g)) {
                Feuille(g, f, "lead, only trumps, trumps out, petit, opponent as long: petit");
                JouePetit4(g);
            } else if (PlisLonguesCouleurs4(g, 0)) {
                Feuille(g, f, "lead, only trumps, trumps out, petit, long suits: high card or trump", kVideOuHorsMain);
                EntameHauteOuAtout4(g);
            } else if (AtoutPlusHautPresume4(g)) {
                Feuille(g, f, "lead, only trumps, trumps out, petit, highest trump presumed: highest card");
                EntamePlusHaute4(g);
            } else {
                Feuille(g, f, "lead, only trumps, trumps out, petit: placed trump", kVide);
                EntameAtoutPlace4(g);
            }
        } else if (PetitTombe4(g)) {
            Feuille(g, f, "lead, only trumps, trumps out, petit fallen: placed trump", kVide);
            EntameAtoutPlace4(g);
        } else {
            Feuille(g, f, "lead, only trumps, trumps out: trump", kVide);
            EntameAtout4(g);
        }
    } else if (ExcuseASauver(g)) {
        Feuille(g, f, "lead, only trumps, a trick lost: Excuse");
        JoueExcuse4(g);
    } else {
        Feuille(g, f, "lead, only trumps: highest card");
        EntamePlusHaute4(g);
    }
}

// The taker holds the petit, can draw the trumps and has the tricks for his
// contract, and the long suits bring the rest.
void PetitContratLongues(GameState& g, Feuilles& f)
{
    // The badly covered test splits the tree first. Inside it, AtoutsMaitresCouvrent4 outranks
    // every trumps-out test and leads a small card when master trumps alone cover.
    if (CouleurMalCouverte4(g)) {
        if (AtoutsMaitresCouvrent4(g)) {
            Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, master trumps cover: small card");
            EntamePetiteCarte4(g);
        } else if (AtoutsDehors4(g)) {
            if (ControleAtout4(g)) {
                // Under control, a suit an opponent can trump sends the highest card first; only
                // without such a suit does the all-master test apply.
                if (CouleurCoupable4(g)) {
                    Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, control, ruffable: highest card");
                    EntamePlusHaute4(g);
                } else if (ToutEstMaitre4(g)) {
                    Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, control: all masters, long suit");
                    EntameLongue4(g);
                } else {
                    Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, control: open a suit");
                    OuvreCouleur4(g, 0);
                }
            } else if (CouleurCoupable4(g)) {
                // Without control, a ruffable suit whose lowest card is under 11
                // (PetiteCouleurCoupable4) is opened; when the ruffable suit is not a small one, a
                // placed trump is led instead.
                if (PetiteCouleurCoupable4(g)) {
                    Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, small ruffable: open a suit");
                    OuvreCouleur4(g, 0);
                } else {
                    Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, ruffable: placed trump", kVide);
                    EntameAtoutPlace4(g);
                }
            } else if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out: all masters, long suit");
                EntameLongue4(g);
            } else {
                Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out: open a suit");
                OuvreCouleur4(g, 0);
            }
        } else {
            Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered: open a suit");
            OuvreCouleur4(g, 0);
        }
    } else if (AtoutsDehors4(g)) {
        if (ControleAtout4(g)) {
            if (CouleursCouvertes4(g)) {
                // The Excuse is led only if a trick is already lost and no small ruffable suit
                // needs opening first; with every trick won the highest card is led.
                if (ExcuseASauver(g)) {
                    if (PetiteCouleurCoupable4(g)) {
                        Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out, control, covered, Excuse to save, small ruffable: open a suit");
                        OuvreCouleur4(g, 0);
                    } else {
                        Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out, control, covered: Excuse");
                        JoueExcuse4(g);
                    }
                } else {
                    Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out, control, covered: highest card");
                    EntamePlusHaute4(g);
                }
            } else {
                Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out, control: open a suit");
                OuvreCouleur4(g, 0);
            }
        } else if (CouleursCouvertes4(g)) {
            Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out, covered: placed trump", kVide);
            EntameAtoutPlace4(g);
        } else {
            Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out: open a suit");
            OuvreCouleur4(g, 0);
        }
    } else if (CouleursCouvertes4(g)) {
        if (ExcuseASauver(g)) {
            Feuille(g, f, "lead, petit, contract, draw, long suits, covered: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "lead, petit, contract, draw, long suits, covered: open a suit");
            OuvreCouleur4(g, 0);
        }
    } else {
        Feuille(g, f, "lead, petit, contract, draw, long suits: open a suit");
        OuvreCouleur4(g, 0);
    }
}

// Chooses a lead while the taker holds the petit and still has cards other than trumps, since
// AutresEntames tested NAQueAtouts4 first. The contract-trick count splits the tree first, then
// the ability to draw trumps. With both, and enough long-suit tricks (PlisLonguesCouleurs4 with n
// 1), it hands over to PetitContratLongues.
void PetitTenu(GameState& g, Feuilles& f)
{
    if (AssezDePlisContrat4(g)) {
        if (PeutPurgerAtouts4(g)) {
            if (PlisLonguesCouleurs4(g, 1)) {
                PetitContratLongues(g, f);
            } else if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, petit, contract, draw: all masters, long suit");
                EntameLongue4(g);
            } else if (ControleAtout4(g)) {
                if (PetiteCouleurCoupable4(g)) {
                    Feuille(g, f, "lead, petit, contract, draw, control, small ruffable: open a suit, no switch");
                    OuvreCouleur4(g, 1);
                } else {
                    Feuille(g, f, "lead, petit, contract, draw, control: highest card");
                    EntamePlusHaute4(g);
                }
            } else {
                Feuille(g, f, "lead, petit, contract, draw: open a suit, no switch");
                OuvreCouleur4(g, 1);
            }
        } else if (ToutEstMaitre4(g)) {
            Feuille(g, f, "lead, petit, contract: all masters, long suit");
            EntameLongue4(g);
        } else {
            Feuille(g, f, "lead, petit, contract: open a suit, no switch");
            OuvreCouleur4(g, 1);
        }
    } else if (PeutPurgerAtouts4(g)) {
        if (AtoutsDehors4(g)) {
            if (ControleAtout4(g)) {
                if (CouleursCouvertes4(g)) {
                    if (ExcuseASauver(g)) {
                        if (PetiteCouleurCoupable4(g)) {
                            Feuille(g, f, "lead, petit, draw, trumps out, control, covered, Excuse to save, small ruffable: open a suit");
                            OuvreCouleur4(g, 0);
                        } else {
                            Feuille(g, f, "lead, petit, draw, trumps out, control, covered: Excuse");
                            JoueExcuse4(g);
                        }
                    } else {
                        Feuille(g, f, "lead, petit, draw, trumps out, control, covered: highest card");
                        EntamePlusHaute4(g);
                    }
                } else if (AtoutsMaitresCouvrent4(g)) {
                    Feuille(g, f, "lead, petit, draw, trumps out, control, master trumps cover: small card");
                    EntamePetiteCarte4(g);
                } else if (CouleurCoupable4(g)) {
                    Feuille(g, f, "lead, petit, draw, trumps out, control, ruffable: highest card");
                    EntamePlusHaute4(g);
                } else if (ToutEstMaitre4(g)) {
                    Feuille(g, f, "lead, petit, draw, trumps out, control: all masters, long suit");
                    EntameLongue4(g);
                } else {
                    Feuille(g, f, "lead, petit, draw, trumps out, control: open a suit, no switch");
                    OuvreCouleur4(g, 1);
                }
            } else if (CouleursCouvertes4(g)) {
                Feuille(g, f, "lead, petit, draw, trumps out, covered: placed trump", kVide);
                EntameAtoutPlace4(g);
            } else if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, petit, draw, trumps out: all masters, long suit");
                EntameLongue4(g);
            } else {
                Feuille(g, f, "lead, petit, draw, trumps out: open a suit");
                OuvreCouleur4(g, 0);
            }
        } else if (CouleurMalCouverte4(g)) {
            if (AtoutsMaitresCouvrent4(g)) {
                Feuille(g, f, "lead, petit, draw, badly covered, master trumps cover: small card");
                EntamePetiteCarte4(g);
            } else {
                Feuille(g, f, "lead, petit, draw, badly covered: open a suit");
                OuvreCouleur4(g, 0);
            }
        } else {
            Feuille(g, f, "lead, petit, draw: open a suit");
            OuvreCouleur4(g, 0);
        }
    } else if (PlisLonguesCouleurs4(g, 1)) {
        if (ToutEstMaitre4(g)) {
            Feuille(g, f, "lead, petit, long suits: all masters, long suit");
            EntameLongue4(g);
        } else {
            Feuille(g, f, "lead, petit, long suits: open a suit, no switch");
            OuvreCouleur4(g, 1);
        }
    } else {
        Feuille(g, f, "lead, petit: open a suit, no switch");
        OuvreCouleur4(g, 1);
    }
}

// Chooses a lead once the petit has fallen and the taker lacks it; AutresEntames tested
// TientPetit4 before PetitTombe4. Drawing ability splits the tree first, then control or trumps
// held, trumps out and coverage. CouleurSure4 and TropDePerdantes4 decide whether a sure suit is
// cashed with EntameCoupeFranche4.
void PetitTombe(GameState& g, Feuilles& f)
{
    if (PeutPurgerAtouts4(g)) {
        if (ControleAtout4(g)) {
            if (CouleursCouvertes4(g)) {
                if (AtoutsDehors4(g)) {
                    if (ExcuseASauver(g)) {
                        if (PetiteCouleurCoupable4(g)) {
                            Feuille(g, f, "lead, petit fallen, draw, control, covered, trumps out, Excuse to save, small ruffable: open a suit");
                            OuvreCouleur4(g, 0);
                        } else {
                            Feuille(g, f, "lead, petit fallen, draw, control, covered, trumps out: Excuse");
                            JoueExcuse4(g);
                        }
                    } else {
                        Feuille(g, f, "lead, petit fallen, draw, control, covered, trumps out: highest card");
                        EntamePlusHaute4(g);
                    }
                } else if (ExcuseASauver(g)) {
                    Feuille(g, f, "lead, petit fallen, draw, control, covered: Excuse");
                    JoueExcuse4(g);
                } else {
                    Feuille(g, f, "lead, petit fallen, draw, control, covered: highest plain card");
                    JoueHauteHorsAtout4(g);
                }
            } else if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, petit fallen, draw, control: all masters, long suit");
                EntameLongue4(g);
            } else if (AtoutsDehors4(g) && CouleurCoupable4(g)) {
                if (PetiteCouleurCoupable4(g)) {
                    Feuille(g, f, "lead, petit fallen, draw, control, trumps out, ruffable, small ruffable: open a suit");
                    OuvreCouleur4(g, 0);
                } else {
                    Feuille(g, f, "lead, petit fallen, draw, control, trumps out, ruffable: highest card");
                    EntamePlusHaute4(g);
                }
            } else {
                Feuille(g, f, "lead, petit fallen, draw, control: open a suit");
                OuvreCouleur4(g, 0);
            }
        } else if (CouleursCouvertes4(g)) {
            // Even with suits covered, too few sure trumps (AtoutsSursInsuffisants4) open a suit
            // with flag 1 instead of leading a placed trump.
            if (AtoutsSursInsuffisants4(g)) {
                Feuille(g, f, "lead, petit fallen, draw, covered, few sure trumps: open a suit, no switch");
                OuvreCouleur4(g, 1);
            } else {
                Feuille(g, f, "lead, petit fallen, draw, covered: placed trump", kVide);
                EntameAtoutPlace4(g);
            }
        } else if (ToutEstMaitre4(g)) {
            Feuille(g, f, "lead, petit fallen, draw: all masters, long suit");
            EntameLongue4(g);
        } else if (AtoutsSursInsuffisants4(g)) {
            Feuille(g, f, "lead, petit fallen, draw, few sure trumps: open a suit, no switch");
            OuvreCouleur4(g, 1);
        } else {
            Feuille(g, f, "lead, petit fallen, draw: open a suit");
            OuvreCouleur4(g, 0);
        }
    } else if (TientAtout4(g)) {
        if (AtoutsSursInsuffisants4(g)) {
            if (TropDePerdantes4(g)) {
                Feuille(g, f, "lead, petit fallen, trumps held, few sure trumps, many losers: open a suit, no switch");
                OuvreCouleur4(g, 1);
            } else if (CouleurSure4(g)) {
                Feuille(g, f, "lead, petit fallen, trumps held, few sure trumps, sure suit: cash it");
                EntameCoupeFranche4(g);
            } else {
                Feuille(g, f, "lead, petit fallen, trumps held, few sure trumps: open a suit, no switch");
                OuvreCouleur4(g, 1);
            }
        } else if (ToutEstMaitre4(g)) {
            Feuille(g, f, "lead, petit fallen, trumps held: all masters, long suit");
            EntameLongue4(g);
        } else {
            Feuille(g, f, "lead, petit fallen, trumps held: open a suit, no switch");
            OuvreCouleur4(g, 1);
        }
    } else if (AtoutsDehors4(g)) {
        if (TropDePerdantes4(g)) {
            Feuille(g, f, "lead, petit fallen, trumps out, many losers: open a suit, no switch");
            OuvreCouleur4(g, 1);
        } else if (CouleurSure4(g)) {
            Feuille(g, f, "lead, petit fallen, trumps out, sure suit: cash it");
            EntameCoupeFranche4(g);
        } else {
            Feuille(g, f, "lead, petit fallen, trumps out: open a suit, no switch");
            OuvreCouleur4(g, 1);
        }
    } else if (CouleursCouvertes4(g)) {
        Feuille(g, f, "lead, petit fallen, covered: open a suit");
        OuvreCouleur4(g, 0);
    } else if (CouleurSure4(g)) {
        if (TropDePerdantes4(g)) {
            Feuille(g, f, "lead, petit fallen, sure suit, many losers: open a suit");
            OuvreCouleur4(g, 0);
        } else {
            Feuille(g, f, "lead, petit fallen, sure suit: cash it");
            EntameCoupeFranche4(g);
        }
    } else {
        Feuille(g, f, "lead, petit fallen: open a suit");
        OuvreCouleur4(g, 0);
    }
}

// Chooses every lead after trick one outside an intact announced slam. It dispatches in priority
// order to QueDesAtouts, PetitTenu and PetitTombe, then to trump control. The draw subtree repeats
// PremierPli's without the petit, except that under the contract test ToutEstMaitre4 now comes
// before AssezDePlisSurs4 and a badly covered suit is not tested.
void AutresEntames(GameState& g, Feuilles& f, const EvaluationMain4& evalue)
{
    if (NAQueAtouts4(g)) {
        QueDesAtouts(g, f);
    } else if (TientPetit4(g)) {
        PetitTenu(g, f);
    } else if (PetitTombe4(g)) {
        PetitTombe(g, f);
    } else if (ControleAtout4(g)) {
        Feuille(g, f, "lead, control: lowest master trump");
        JoueMaitreLePlusBas4(g);
    } else if (PeutPurgerAtouts4(g)) {
        if (MainAffaiblie4(g, evalue)) {
            if (AssezDePlisSurs4(g)) {
                Feuille(g, f, "lead, draw, weakened, sure tricks: trump", kVide);
                EntameAtout4(g);
            } else if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, draw, weakened: all masters, long suit");
                EntameLongue4(g);
            } else {
                Feuille(g, f, "lead, draw, weakened: open a suit");
                OuvreCouleur4(g, 0);
            }
        } else if (AssezDePlisContrat4(g)) {
            if (ToutEstMaitre4(g)) {
                Feuille(g, f, "lead, draw, contract: all masters, long suit");
                EntameLongue4(g);
            } else if (AssezDePlisSurs4(g)) {
                Feuille(g, f, "lead, draw, contract, sure tricks: trump", kVide);
                EntameAtout4(g);
            } else {
                Feuille(g, f, "lead, draw, contract: open a suit");
                OuvreCouleur4(g, 0);
            }
        } else if (ToutEstMaitre4(g)) {
            Feuille(g, f, "lead, draw: all masters, long suit");
            EntameLongue4(g);
        } else {
            Feuille(g, f, "lead, draw: open a suit");
            OuvreCouleur4(g, 0);
        }
    } else if (ToutEstMaitre4(g)) {
        Feuille(g, f, "lead: all masters, long suit");
        EntameLongue4(g);
    } else {
        Feuille(g, f, "lead: open a suit, no switch");
        OuvreCouleur4(g, 1);
    }
}

} // namespace

// This is the only function the file exports; it picks the taker's lead from the game state, the
// leaf counters and the hand evaluator that MainAffaiblie4 uses.
void EnTete4(GameState& g, Feuilles& f, const EvaluationMain4& evalue)
{
    // These three fields are cleared before any predicate runs, so a predicate reached from here
    // that reads irangmaitre or irelmaitre, such as AtoutGagnant4 or FautCouper4, sees 0.
    g.irangmaitre = 0;
    g.ijmaitre = 0;
    g.irelmaitre = 0;

    // Trick one always goes to PremierPli, even during a slam. The slam branch applies from trick
    // two on, and only while nbplispreneur equals the tricks played, ipli - 1: at trick 6, five
    // won.
    if (g.ipli == 1) {
        PremierPli(g, f, evalue);
    } else if (g.ichelem == 1 && g.nbplispreneur == g.ipli - 1) {
        Chelem(g, f);
    } else {
        // AutresEntames has already recorded a leaf and made a play when the check below runs; if
        // the check passes, a second leaf is recorded and JoueExcuse4 is called after the first
        // play.
        AutresEntames(g, f, evalue);
        // With a trick lost the Excuse can no longer wait for the last trick.
        if (g.ipli == 17 && g.nbplispreneur < 16 && TientExcuse4(g)) {
            Feuille(g, f, "lead, next-to-last trick, a trick lost: Excuse");
            JoueExcuse4(g);
        }
    }
}

} // namespace belvorix
