// The computer taker's lead in the three-player game. Each leaf names its
// play in the game's words; that name keys the leaf's counter.
#include "engine3/predicates.h"
#include "engine3/taker.h"

namespace belvorix {

namespace {

// Chooses the computer taker's lead for each trick by walking a fixed tree of GameState
// predicates. EnTete3 is the entry point. It clears three master fields, sends trick 1 to
// PremierPli, and sends later tricks to one of four trees: only trumps, petit held, petit fallen
// or petit still out. Every leaf first records its name with Feuille on m.feuilles and then makes
// exactly one play call on g. LongueOuOuvre and HauteOuExcuse hold two endings that several trees
// share. Leaves that lead a trump pass kVide as Feuille's extra argument, and the others pass
// none.
constexpr unsigned kVide = Feuilles::Vide;

// The taker has lost a trick and holds the Excuse, which he can no longer
// keep for the last trick.
bool ExcuseASauver(const GameState& g) { return TientExcuse3(g) && g.nbplispreneur < g.ipli - 1; }

// Two endings that recur: every remaining trick a winner, lead the long
// suit; otherwise open a side suit (mode 0 may switch suits, 1 never).
void LongueOuOuvre(Moteur3& m, i16 mode, const char* longue, const char* ouvre)
{
    GameState& g = m.g;
    // The long-suit lead is tested first, so a suit is opened only when not every remaining trick
    // is a winner; mode is passed unchanged to OuvreCouleur3.
    if (ToutEstMaitre3(g)) {
        Feuille(g, m.feuilles, longue);
        EntameLongue3(g);
    } else {
        Feuille(g, m.feuilles, ouvre);
        OuvreCouleur3(g, mode);
    }
}

// The trumps drawn and the side suits held: cash the highest card, or first
// get rid of the Excuse once a trick is lost.
void HauteOuExcuse(Moteur3& m, const char* haute, const char* ouvre, const char* excuse)
{
    GameState& g = m.g;
    // ExcuseASauver is false both when the Excuse is not held and when no trick is lost yet;
    // either way the highest card is cashed.
    if (!ExcuseASauver(g)) {
        Feuille(g, m.feuilles, haute);
        EntamePlusHaute3(g);
    } else if (PetiteCouleurCoupable3(g)) {
        Feuille(g, m.feuilles, ouvre);
        OuvreCouleur3(g, 0);
    } else {
        Feuille(g, m.feuilles, excuse);
        JoueExcuse3(g);
    }
}

// Decides the lead of trick 1, which EnTete3 handles before the hand-status split. The first test
// is whether the petit is held. With the petit, a trump-based lead needs both the ability to draw
// trumps and the tricks for the contract; otherwise the taker falls back to mode 1. Without the
// petit, trump control is checked before drawing, and a weakened hand needs sure tricks before
// leading a trump.
void PremierPli(Moteur3& m)
{
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    if (TientPetit3(g)) {
        if (PeutPurgerAtouts3(g) && AssezDePlisContrat3(g)) {
            if (ToutEstMaitre3(g)) {
                Feuille(g, f, "lead, trick 1, petit, draw, contract: all masters, long suit");
                EntameLongue3(g);
            } else if (ControleAtout3(g)) {
                if (CouleursCouvertes3(g)) {
                    Feuille(g, f, "lead, trick 1, petit, draw, contract, control, covered: lowest master trump");
                    JoueMaitreLePlusBas3(g);
                } else {
                    LongueOuOuvre(m, 0, "lead, trick 1, petit, draw, contract, control: all masters, long suit",
                                  "lead, trick 1, petit, draw, contract, control: open a suit");
                }
            } else if (CouleursCouvertes3(g)) {
                Feuille(g, f, "lead, trick 1, petit, draw, contract, covered: placed trump", kVide);
                EntameAtoutPlace3(g);
            } else {
                LongueOuOuvre(m, 0, "lead, trick 1, petit, draw, contract, not covered: all masters, long suit",
                              "lead, trick 1, petit, draw, contract, not covered: open a suit");
            }
        } else {
            LongueOuOuvre(m, 1, "lead, trick 1, petit: all masters, long suit",
                          "lead, trick 1, petit: open a suit, no switch");
        }
    } else if (ControleAtout3(g)) {
        Feuille(g, f, "lead, trick 1, control: lowest master trump");
        JoueMaitreLePlusBas3(g);
    } else if (PeutPurgerAtouts3(g)) {
        // MainAffaiblie3 is the only predicate here that takes the whole Moteur3 rather than g.
        if (MainAffaiblie3(m)) {
            if (AssezDePlisSurs3(g)) {
                Feuille(g, f, "lead, trick 1, draw, weakened, sure tricks: trump", kVide);
                EntameAtout3(g);
            } else {
                LongueOuOuvre(m, 0, "lead, trick 1, draw, weakened: all masters, long suit",
                              "lead, trick 1, draw, weakened: open a suit");
            }
        } else if (AssezDePlisContrat3(g)) {
            // Even with the contract's tricks, a badly covered suit makes the taker lead a small
            // card rather than a trump.
            if (CouleurMalCouverte3(g)) {
                Feuille(g, f, "lead, trick 1, draw, contract, badly covered: small card");
                EntamePetiteCarte3(g);
            } else {
                Feuille(g, f, "lead, trick 1, draw, contract: trump", kVide);
                EntameAtout3(g);
            }
        } else {
            LongueOuOuvre(m, 0, "lead, trick 1, draw: all masters, long suit", "lead, trick 1, draw: open a suit");
        }
    } else {
        LongueOuOuvre(m, 1, "lead, trick 1: all masters, long suit", "lead, trick 1: open a suit, no switch");
    }
}

// Used from trick 2 onward when NAQueAtouts3 holds, before the petit is looked at. The first split
// is whether trumps are still out. If they are, control wins outright; the petit is led only when
// the opponent's trumps are known; long suits, then a presumed highest trump, come next; and a
// placed trump is the last resort. With no trumps out, the Excuse comes before the highest card.
void QueDesAtouts(Moteur3& m)
{
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    if (AtoutsDehors3(g)) {
        if (ControleAtout3(g)) {
            Feuille(g, f, "lead, only trumps, trumps out, control: highest card");
            EntamePlusHaute3(g);
        } else if (TientPetit3(g)) {
            // The order of these tests sets the priority: playing the petit comes first, then the
            // high card or trump, then the highest card, and only then a placed trump.
            if (AtoutsAdverseConnus3(g)) {
                Feuille(g, f, "lead, only trumps, trumps out, petit, opponent as long: petit");
                JouePetit3(g);
            } else if (PlisLonguesCouleurs3(g, 0)) {
                Feuille(g, f, "lead, only trumps, trumps out, petit, long suits: high card or trump");
                EntameHauteOuAtout3(g);
            } else if (AtoutPlusHautPresume3(g)) {
                Feuille(g, f, "lead, only trumps, trumps out, petit, highest trump presumed: highest card");
                EntamePlusHaute3(g);
            } else {
                Feuille(g, f, "lead, only trumps, trumps out, petit: placed trump", kVide);
                EntameAtoutPlace3(g);
            }
        } else if (PetitTombe3(g)) {
            Feuille(g, f, "lead, only trumps, trumps out, petit fallen: placed trump", kVide);
            EntameAtoutPlace3(g);
        } else {
            Feuille(g, f, "lead, only trumps, trumps out: trump", kVide);
            EntameAtout3(g);
        }
    } else if (ExcuseASauver(g)) {
        Feuille(g, f, "lead, only trumps, a trick lost: Excuse");
        JoueExcuse3(g);
    } else {
        Feuille(g, f, "lead, only trumps: highest card");
        EntamePlusHaute3(g);
    }
}

// The taker holds the petit, has the tricks for his contract, can draw the
// trumps and his long suits bring tricks.
void PetitContratLongues(Moteur3& m)
{
    // The top split is CouleurMalCouverte3. A badly covered suit goes through master trumps,
    // trumps out, control and ruffability; otherwise the choice rests on trumps out and coverage.
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    if (CouleurMalCouverte3(g)) {
        // When the master trumps cover the weak suit, a small card is led before anything else is
        // checked.
        if (AtoutsMaitresCouvrent3(g)) {
            Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, master trumps cover: small card");
            EntamePetiteCarte3(g);
        } else if (!AtoutsDehors3(g)) {
            Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered: open a suit");
            OuvreCouleur3(g, 0);
        } else if (ControleAtout3(g)) {
            if (CouleurCoupable3(g)) {
                Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, control, ruffable: highest card");
                EntamePlusHaute3(g);
            } else {
                LongueOuOuvre(m, 0, "lead, petit, contract, draw, long suits, badly covered, trumps out, control: all masters, long suit",
                              "lead, petit, contract, draw, long suits, badly covered, trumps out, control: open a suit");
            }
        } else if (CouleurCoupable3(g)) {
            if (PetiteCouleurCoupable3(g)) {
                Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, small ruffable: open a suit");
                OuvreCouleur3(g, 0);
            } else {
                Feuille(g, f, "lead, petit, contract, draw, long suits, badly covered, trumps out, ruffable: placed trump", kVide);
                EntameAtoutPlace3(g);
            }
        } else {
            LongueOuOuvre(m, 0, "lead, petit, contract, draw, long suits, badly covered, trumps out: all masters, long suit",
                          "lead, petit, contract, draw, long suits, badly covered, trumps out: open a suit");
        }
    } else if (AtoutsDehors3(g)) {
        if (ControleAtout3(g)) {
            if (CouleursCouvertes3(g)) {
                HauteOuExcuse(m, "lead, petit, contract, draw, long suits, trumps out, control, covered: highest card",
                              "lead, petit, contract, draw, long suits, trumps out, control, covered, Excuse to save, small ruffable: open a suit",
                              "lead, petit, contract, draw, long suits, trumps out, control, covered, Excuse to save: Excuse");
            } else {
                Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out, control: open a suit");
                OuvreCouleur3(g, 0);
            }
        } else if (CouleursCouvertes3(g)) {
            Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out, covered: placed trump", kVide);
            EntameAtoutPlace3(g);
        } else {
            Feuille(g, f, "lead, petit, contract, draw, long suits, trumps out: open a suit");
            OuvreCouleur3(g, 0);
        }
    } else if (CouleursCouvertes3(g) && ExcuseASauver(g)) {
        Feuille(g, f, "lead, petit, contract, draw, long suits, covered, a trick lost: Excuse");
        JoueExcuse3(g);
    } else {
        Feuille(g, f, "lead, petit, contract, draw, long suits: open a suit");
        OuvreCouleur3(g, 0);
    }
}

// Used from trick 2 onward when the hand is not only trumps and the petit is held. The outer split
// is the contract's tricks, then the ability to draw. With the contract and drawing, long suits
// delegate to PetitContratLongues; otherwise every master is tested before control. Without
// drawing, long suits only change whether the long suit is tried before a no-switch opening.
void PetitTenu(Moteur3& m)
{
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    if (AssezDePlisContrat3(g)) {
        if (!PeutPurgerAtouts3(g)) {
            // If the trumps cannot be drawn, the taker never switches suits, even with the
            // contract's tricks.
            LongueOuOuvre(m, 1, "lead, petit, contract: all masters, long suit", "lead, petit, contract: open a suit, no switch");
        } else if (PlisLonguesCouleurs3(g, 1)) {
            // All preconditions that PetitContratLongues relies on (petit held, contract, draw,
            // long suits) are true at this call.
            PetitContratLongues(m);
        } else if (ToutEstMaitre3(g)) {
            Feuille(g, f, "lead, petit, contract, draw: all masters, long suit");
            EntameLongue3(g);
        } else if (!ControleAtout3(g)) {
            Feuille(g, f, "lead, petit, contract, draw: open a suit, no switch");
            OuvreCouleur3(g, 1);
        } else if (PetiteCouleurCoupable3(g)) {
            Feuille(g, f, "lead, petit, contract, draw, control, small ruffable: open a suit, no switch");
            OuvreCouleur3(g, 1);
        } else {
            Feuille(g, f, "lead, petit, contract, draw, control: highest card");
            EntamePlusHaute3(g);
        }
    } else if (PeutPurgerAtouts3(g)) {
        if (AtoutsDehors3(g)) {
            if (ControleAtout3(g)) {
                if (CouleursCouvertes3(g)) {
                    HauteOuExcuse(m, "lead, petit, draw, trumps out, control, covered: highest card",
                                  "lead, petit, draw, trumps out, control, covered, Excuse to save, small ruffable: open a suit",
                                  "lead, petit, draw, trumps out, control, covered, Excuse to save: Excuse");
                } else if (AtoutsMaitresCouvrent3(g)) {
                    Feuille(g, f, "lead, petit, draw, trumps out, control, master trumps cover: small card");
                    EntamePetiteCarte3(g);
                } else if (CouleurCoupable3(g)) {
                    Feuille(g, f, "lead, petit, draw, trumps out, control, ruffable: highest card");
                    EntamePlusHaute3(g);
                } else {
                    LongueOuOuvre(m, 1, "lead, petit, draw, trumps out, control: all masters, long suit",
                                  "lead, petit, draw, trumps out, control: open a suit, no switch");
                }
            } else if (CouleursCouvertes3(g)) {
                Feuille(g, f, "lead, petit, draw, trumps out, covered: placed trump", kVide);
                EntameAtoutPlace3(g);
            } else {
                LongueOuOuvre(m, 0, "lead, petit, draw, trumps out: all masters, long suit",
                              "lead, petit, draw, trumps out: open a suit");
            }
        } else if (CouleurMalCouverte3(g) && AtoutsMaitresCouvrent3(g)) {
            Feuille(g, f, "lead, petit, draw, badly covered, master trumps cover: small card");
            EntamePetiteCarte3(g);
        } else {
            Feuille(g, f, "lead, petit, draw: open a suit");
            OuvreCouleur3(g, 0);
        }
    } else if (PlisLonguesCouleurs3(g, 1)) {
        LongueOuOuvre(m, 1, "lead, petit, long suits: all masters, long suit", "lead, petit, long suits: open a suit, no switch");
    } else {
        Feuille(g, f, "lead, petit: open a suit, no switch");
        OuvreCouleur3(g, 1);
    }
}

// The petit fallen: nothing left to fear for it.
void PetitTombe(Moteur3& m)
{
    // With the petit fallen, the first split is whether trumps can be drawn, and the second is
    // control.
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    if (PeutPurgerAtouts3(g)) {
        if (ControleAtout3(g)) {
            if (CouleursCouvertes3(g)) {
                if (AtoutsDehors3(g)) {
                    HauteOuExcuse(m, "lead, petit fallen, draw, control, covered, trumps out: highest card",
                                  "lead, petit fallen, draw, control, covered, trumps out, Excuse to save, small ruffable: open a suit",
                                  "lead, petit fallen, draw, control, covered, trumps out, Excuse to save: Excuse");
                } else if (ExcuseASauver(g)) {
                    Feuille(g, f, "lead, petit fallen, draw, control, covered, a trick lost: Excuse");
                    JoueExcuse3(g);
                } else {
                    Feuille(g, f, "lead, petit fallen, draw, control, covered: highest side card");
                    JoueHauteHorsAtout3(g);
                }
            } else if (ToutEstMaitre3(g)) {
                Feuille(g, f, "lead, petit fallen, draw, control: all masters, long suit");
                EntameLongue3(g);
            } else if (!(CouleurCoupable3(g) && AtoutsDehors3(g))) {
                Feuille(g, f, "lead, petit fallen, draw, control: open a suit");
                OuvreCouleur3(g, 0);
            } else if (PetiteCouleurCoupable3(g)) {
                Feuille(g, f, "lead, petit fallen, draw, control, ruffable, small ruffable: open a suit");
                OuvreCouleur3(g, 0);
            } else {
                Feuille(g, f, "lead, petit fallen, draw, control, ruffable: highest card");
                EntamePlusHaute3(g);
            }
        } else if (CouleursCouvertes3(g)) {
            // A shortage of sure trumps changes the lead from a placed trump to a no-switch
            // opening.
            if (AtoutsSursInsuffisants3(g)) {
                Feuille(g, f, "lead, petit fallen, draw, covered, sure trumps short: open a suit, no switch");
                OuvreCouleur3(g, 1);
            } else {
                Feuille(g, f, "lead, petit fallen, draw, covered: placed trump", kVide);
                EntameAtoutPlace3(g);
            }
        } else if (ToutEstMaitre3(g)) {
            Feuille(g, f, "lead, petit fallen, draw: all masters, long suit");
            EntameLongue3(g);
        } else if (AtoutsSursInsuffisants3(g)) {
            Feuille(g, f, "lead, petit fallen, draw, sure trumps short: open a suit, no switch");
            OuvreCouleur3(g, 1);
        } else {
            Feuille(g, f, "lead, petit fallen, draw: open a suit");
            OuvreCouleur3(g, 0);
        }
    } else if (TientAtout3(g)) {
        if (!AtoutsSursInsuffisants3(g)) {
            LongueOuOuvre(m, 1, "lead, petit fallen, trumps, enough sure trumps: all masters, long suit",
                          "lead, petit fallen, trumps, enough sure trumps: open a suit, no switch");
        } else if (TropDePerdantes3(g)) {
            Feuille(g, f, "lead, petit fallen, trumps, many losers: open a suit, no switch");
            OuvreCouleur3(g, 1);
        } else if (CouleurSure3(g)) {
            Feuille(g, f, "lead, petit fallen, trumps, sure suit: cash it");
            EntameCoupeFranche3(g);
        } else {
            Feuille(g, f, "lead, petit fallen, trumps: open a suit, no switch");
            OuvreCouleur3(g, 1);
        }
    } else if (AtoutsDehors3(g)) {
        if (TropDePerdantes3(g)) {
            Feuille(g, f, "lead, petit fallen, no trump, trumps out, many losers: open a suit, no switch");
            OuvreCouleur3(g, 1);
        } else if (CouleurSure3(g)) {
            Feuille(g, f, "lead, petit fallen, no trump, trumps out, sure suit: cash it");
            EntameCoupeFranche3(g);
        } else {
            Feuille(g, f, "lead, petit fallen, no trump, trumps out: open a suit, no switch");
            OuvreCouleur3(g, 1);
        }
    } else if (CouleursCouvertes3(g)) {
        Feuille(g, f, "lead, petit fallen, no trump, covered: open a suit");
        OuvreCouleur3(g, 0);
    } else if (!CouleurSure3(g)) {
        Feuille(g, f, "lead, petit fallen, no trump: open a suit");
        OuvreCouleur3(g, 0);
    } else if (TropDePerdantes3(g)) {
        Feuille(g, f, "lead, petit fallen, no trump, sure suit, many losers: open a suit");
        OuvreCouleur3(g, 0);
    } else {
        Feuille(g, f, "lead, petit fallen, no trump, sure suit: cash it");
        EntameCoupeFranche3(g);
    }
}

// The petit still out with the defence.
void PetitDehors(Moteur3& m)
{
    // Used when the petit is neither held nor fallen. Control comes first and leads the lowest
    // master trump. If trumps cannot be drawn, the taker never switches suits. A weakened hand
    // needs sure tricks before a trump lead. Otherwise the contract's tricks decide between the
    // long suit, a trump or an opening.
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    if (ControleAtout3(g)) {
        Feuille(g, f, "lead, control: lowest master trump");
        JoueMaitreLePlusBas3(g);
    } else if (!PeutPurgerAtouts3(g)) {
        LongueOuOuvre(m, 1, "lead: all masters, long suit", "lead: open a suit, no switch");
    } else if (MainAffaiblie3(m)) {
        if (AssezDePlisSurs3(g)) {
            Feuille(g, f, "lead, draw, weakened, sure tricks: trump", kVide);
            EntameAtout3(g);
        } else {
            LongueOuOuvre(m, 0, "lead, draw, weakened: all masters, long suit", "lead, draw, weakened: open a suit");
        }
    } else if (AssezDePlisContrat3(g)) {
        // When every remaining trick is a winner, the long suit takes priority even over a trump
        // lead with sure tricks.
        if (ToutEstMaitre3(g)) {
            Feuille(g, f, "lead, draw, contract: all masters, long suit");
            EntameLongue3(g);
        } else if (AssezDePlisSurs3(g)) {
            Feuille(g, f, "lead, draw, contract, sure tricks: trump", kVide);
            EntameAtout3(g);
        } else {
            Feuille(g, f, "lead, draw, contract: open a suit");
            OuvreCouleur3(g, 0);
        }
    } else {
        LongueOuOuvre(m, 0, "lead, draw: all masters, long suit", "lead, draw: open a suit");
    }
}

} // namespace

// Entry point for the taker's lead. It resets irangmaitre, ijmaitre and irelmaitre to zero. On
// trick 1 it runs PremierPli and returns, so the later check never runs on that trick. From trick
// 2 it dispatches in the order only trumps, petit held, petit fallen, petit out. That order means
// a hand of only trumps that holds the petit goes to QueDesAtouts. At trick 23, a taker holding
// the Excuse with fewer than 22 tricks adds an Excuse leaf after the branch has chosen.
void EnTete3(Moteur3& m)
{
    GameState& g = m.g;
    // These are cleared before any branch runs, so each lead starts from zero whichever leaf is
    // reached.
    g.irangmaitre = 0;
    g.ijmaitre = 0;
    g.irelmaitre = 0;

    if (g.ipli == 1) {
        PremierPli(m);
        return;
    }
    if (NAQueAtouts3(g))
        QueDesAtouts(m);
    else if (TientPetit3(g))
        PetitTenu(m);
    else if (PetitTombe3(g))
        PetitTombe(m);
    else
        PetitDehors(m);
    // With a trick lost the Excuse can no longer wait for the last trick.
    if (g.ipli == 23 && g.nbplispreneur < 22 && TientExcuse3(g)) {
        // Worked case: at trick 23, 22 tricks have been played, so nbplispreneur of 21 means one
        // was lost. This Feuille and JoueExcuse3 run after the branch's own leaf and play call.
        Feuille(g, m.feuilles, "lead, next-to-last trick, a trick lost: Excuse");
        JoueExcuse3(g);
    }
}

} // namespace belvorix
