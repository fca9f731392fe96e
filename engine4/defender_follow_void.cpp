// A computer defender void in the plain suit led: he ruffs, overtrumps,
// saves the petit or the Excuse, or discards. Each leaf names its play in
// the game's words; that name keys the leaf's counter.
#include "engine4/defender.h"
#include "engine4/defender_trees.h"
#include "engine4/predicates.h"

namespace belvorix {

namespace {

// The taker led, holding the petit.
void SurEntamePreneurAvecPetit(GameState& g, Feuilles& f)
{
    // The first split is whether AtoutDansPli4 holds. Inside it, AtoutBatMaitre4 and then
    // CouperMaintenant4 decide between overtrumping and keeping back. For example, with the trick
    // already trumped, AtoutBatMaitre4 true and CouperMaintenant4 false, the high-trump leaf is
    // taken before the Excuse is ever tested.
    if (AtoutDansPli4(g)) {
        if (AtoutBatMaitre4(g)) {
            // CouperMaintenant4 is negated here, so a high trump is chosen only when it is false.
            // When it is true, TientExcuse4 and then DemandeeFinie4 choose between the Excuse and
            // CoupeJusteDefense4, and a hand without the Excuse always gets CoupeJusteDefense4.
            if (!CouperMaintenant4(g)) {
                Feuille(g, f, "defence follow void, can overtrump, trump later: high trump");
                JoueAtoutHaut4(g);
            } else if (TientExcuse4(g)) {
                if (DemandeeFinie4(g)) {
                    Feuille(g, f, "defence follow void, petit, trick trumped, can overtrump, Excuse, suit finished: Excuse");
                    JoueExcuseDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, petit, trick trumped, can overtrump, Excuse: just overtrump");
                    CoupeJusteDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow void, petit, trick trumped, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (CouperMaintenant4(g)) {
            Feuille(g, f, "defence follow void, taker led, petit, trick trumped, trump now: low trump");
            JoueAtoutBasOuPetit4(g);
        } else {
            Feuille(g, f, "defence follow void, taker led, petit, trick trumped: petit");
            JouePetitDefense4(g);
        }
    } else if (!CouperMaintenant4(g)) {
        Feuille(g, f, "defence follow void, taker led, petit, trump later: petit");
        JouePetitDefense4(g);
    } else if (!TientExcuse4(g)) {
        Feuille(g, f, "defence follow void, petit, no Excuse: low trump");
        JoueAtoutBasOuPetit4(g);
    } else if (!PreneurMaitreDuPli4(g)) {
        if (DemandeeFinie4(g)) {
            Feuille(g, f, "defence follow void, taker not winning, suit finished: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, petit, taker not winning: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (SuivantsCoupentDemandee4(g) || SuivantsBattentMaitre4(g)) {
        if (DemandeeFinie4(g)) {
            Feuille(g, f, "defence follow void, later seats may ruff or later seats beat the master, suit finished: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, petit, later seats may ruff or later seats beat the master: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else {
        Feuille(g, f, "defence follow void, taker led, petit: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// The taker led, the petit with a seat still to play.
void SurEntamePreneurPetitSuivants(GameState& g, Feuilles& f)
{
    // SurEntamePreneur selects this routine only when TientPetit4 is false and PetitChezSuivants4
    // is true. No leaf here calls JouePetitDefense4: the plays are CoupeConnaissance4, the Excuse,
    // CoupeJusteDefense4, a high trump or a low trump.
    if (AtoutDansPli4(g)) {
        if (AtoutBatMaitre4(g)) {
            // PorteurPetitSurcoupe4 is tested before the Excuse. When it holds, CoupeConnaissance4
            // is preferred if PetitChezVoisinPrenable4 is also true. Otherwise the Excuse is
            // played if held, and otherwise a just-overtrump.
            if (PorteurPetitSurcoupe4(g)) {
                if (PetitChezVoisinPrenable4(g)) {
                    Feuille(g, f, "defence follow void, petit's holder overtrumps, petit catchable: trump over the petit's holder");
                    CoupeConnaissance4(g);
                } else if (TientExcuse4(g)) {
                    Feuille(g, f, "defence follow void, petit's holder overtrumps, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, can overtrump, petit's holder overtrumps: just overtrump");
                    CoupeJusteDefense4(g);
                }
            } else if (TientExcuse4(g)) {
                // GarderAtouts4 ranks above DemandeeFinie4 here. A hand holding the Excuse that
                // should keep trumps plays high even when the led suit is finished.
                if (GarderAtouts4(g)) {
                    Feuille(g, f, "defence follow void, can overtrump, Excuse, keep trumps: high trump");
                    JoueAtoutHaut4(g);
                } else if (DemandeeFinie4(g)) {
                    Feuille(g, f, "defence follow void, petit with later seats, trick trumped, can overtrump, Excuse, suit finished: Excuse");
                    JoueExcuseDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, petit with later seats, trick trumped, can overtrump, Excuse: just overtrump");
                    CoupeJusteDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow void, petit with later seats, trick trumped, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (TientExcuse4(g)) {
            if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, petit with later seats, trick trumped, Excuse, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, petit with later seats, trick trumped, Excuse: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else {
            Feuille(g, f, "defence follow void, petit with later seats, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (TientExcuse4(g)) {
        if (GarderAtouts4(g)) {
            Feuille(g, f, "defence follow void, petit with later seats, Excuse, keep trumps: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, petit with later seats, Excuse: Excuse");
            JoueExcuseDefense4(g);
        }
    } else if (PetitChezVoisinPrenable4(g)) {
        Feuille(g, f, "defence follow void, taker led, petit with later seats, petit catchable: trump over the petit's holder");
        CoupeConnaissance4(g);
    } else {
        Feuille(g, f, "defence follow void, taker led, petit with later seats: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// The taker led and wins so far.
void SurEntamePreneurMaitre(GameState& g, Feuilles& f)
{
    // This routine is entered when the taker led and PreneurMaitreDuPli4 holds, after both petit
    // cases have been ruled out. The trumped block overtrumps just enough with CoupeJusteDefense4
    // unless the Excuse can go on a finished suit. Without an overtrump it plays low unless the
    // Excuse can go.
    if (AtoutDansPli4(g)) {
        if (AtoutBatMaitre4(g)) {
            if (TientExcuse4(g)) {
                if (DemandeeFinie4(g)) {
                    Feuille(g, f, "defence follow void, taker winning, trick trumped, can overtrump, Excuse, suit finished: Excuse");
                    JoueExcuseDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, taker winning, trick trumped, can overtrump, Excuse: just overtrump");
                    CoupeJusteDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow void, taker winning, trick trumped, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (TientExcuse4(g)) {
            if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, taker winning, trick trumped, Excuse, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, taker winning, trick trumped, Excuse: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else {
            Feuille(g, f, "defence follow void, taker winning, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (TientExcuse4(g)) {
        if (SuivantsCoupentDemandee4(g)) {
            // For example, take SuivantsCoupentDemandee4 true, DemandeeFinie4 true and
            // PliAvecPoints4 true. The negated test fails, the points test matches, and a low
            // trump is played instead of the Excuse.
            if (!DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, later seats may ruff, suit not finished: low trump");
                JoueAtoutBasOuPetit4(g);
            } else if (PliAvecPoints4(g)) {
                Feuille(g, f, "defence follow void, later seats may ruff, points in the trick: low trump");
                JoueAtoutBasOuPetit4(g);
            } else {
                Feuille(g, f, "defence follow void, Excuse, later seats may ruff: Excuse");
                JoueExcuseDefense4(g);
            }
        } else if (SuivantsBattentDemandee4(g)) {
            if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, later seats beat it, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, Excuse, later seats beat it: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else {
            Feuille(g, f, "defence follow void, taker led, taker winning, Excuse: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (GarderAtouts4(g)) {
        Feuille(g, f, "defence follow void, taker winning, keep trumps: high trump");
        JoueAtoutHaut4(g);
    } else {
        Feuille(g, f, "defence follow void, taker led, taker winning: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// The taker led, his lead beaten, holding the Excuse.
void SurEntamePreneurAvecExcuse(GameState& g, Feuilles& f)
{
    // This routine is reached only after TientPetit4, PetitChezSuivants4 and PreneurMaitreDuPli4
    // are all false in SurEntamePreneur and TientExcuse4 is true. When SuivantsCoupentDemandee4
    // holds, a finished suit sends the Excuse at once, before the trick's trumps are examined.
    if (SuivantsCoupentDemandee4(g)) {
        if (DemandeeFinie4(g)) {
            Feuille(g, f, "defence follow void, later seats may ruff, suit finished: Excuse");
            JoueExcuseDefense4(g);
        } else if (AtoutDansPli4(g)) {
            if (AtoutBatMaitre4(g)) {
                if (!GarderAtouts4(g)) {
                    Feuille(g, f, "defence follow void, later seats may ruff, trick trumped, can overtrump, spend trumps: just overtrump");
                    CoupeJusteDefense4(g);
                } else if (SuivantsCoupentDemandee4(g)) {
                    Feuille(g, f, "defence follow void, later seats may ruff, trick trumped, can overtrump, later seats may ruff: just overtrump");
                    CoupeJusteDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, later seats may ruff, trick trumped, can overtrump: high trump");
                    JoueAtoutHaut4(g);
                }
            } else {
                Feuille(g, f, "defence follow void, later seats may ruff, trick trumped: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (!GarderAtouts4(g)) {
            Feuille(g, f, "defence follow void, later seats may ruff, spend trumps: low trump");
            JoueAtoutBasOuPetit4(g);
        } else if (SuivantsCoupentDemandee4(g)) {
            Feuille(g, f, "defence follow void, later seats may ruff, later seats may ruff: low trump");
            JoueAtoutBasOuPetit4(g);
        } else {
            Feuille(g, f, "defence follow void, Excuse, later seats may ruff: high trump");
            JoueAtoutHaut4(g);
        }
    } else if (GarderAtouts4(g)) {
        Feuille(g, f, "defence follow void, taker led, Excuse, keep trumps: high trump");
        JoueAtoutHaut4(g);
    } else if (DemandeeFinie4(g)) {
        Feuille(g, f, "defence follow void, taker led, Excuse, suit finished: Excuse");
        JoueExcuseDefense4(g);
    } else if (PeuDAtoutsDessus4(g) && AtoutsPreneurContreMiens4(g)) {
        Feuille(g, f, "defence follow void, Excuse, few trumps above and taker's trumps over mine: Excuse");
        JoueExcuseDefense4(g);
    } else if (!AtoutDansPli4(g)) {
        Feuille(g, f, "defence follow void, Excuse, trick not trumped: low trump");
        JoueAtoutBasOuPetit4(g);
    } else if (AtoutBatMaitre4(g)) {
        Feuille(g, f, "defence follow void, taker led, Excuse, can overtrump: just overtrump");
        CoupeJusteDefense4(g);
    } else {
        Feuille(g, f, "defence follow void, taker led, Excuse: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// Holding trumps, the taker led the suit.
void SurEntamePreneur(GameState& g, Feuilles& f)
{
    // The order of dispatch sets priority. Holding the petit comes first, then the petit with a
    // later seat, then the taker winning, then holding the Excuse. For example, a hand with both
    // the petit and the Excuse while the taker wins goes to SurEntamePreneurAvecPetit and never to
    // the Excuse routine.
    if (TientPetit4(g)) {
        SurEntamePreneurAvecPetit(g, f);
    } else if (PetitChezSuivants4(g)) {
        SurEntamePreneurPetitSuivants(g, f);
    } else if (PreneurMaitreDuPli4(g)) {
        SurEntamePreneurMaitre(g, f);
    } else if (TientExcuse4(g)) {
        SurEntamePreneurAvecExcuse(g, f);
    } else if (AtoutDansPli4(g)) {
        if (AtoutBatMaitre4(g)) {
            // A just-overtrump is chosen when trumps need not be kept, or when later seats may
            // ruff. The high trump is played only when neither applies.
            if (!GarderAtouts4(g)) {
                Feuille(g, f, "defence follow void, taker led, trick trumped, can overtrump, spend trumps: just overtrump");
                CoupeJusteDefense4(g);
            } else if (SuivantsCoupentDemandee4(g)) {
                Feuille(g, f, "defence follow void, taker led, trick trumped, can overtrump, later seats may ruff: just overtrump");
                CoupeJusteDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, taker led, trick trumped, can overtrump: high trump");
                JoueAtoutHaut4(g);
            }
        } else {
            Feuille(g, f, "defence follow void, taker led, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (!GarderAtouts4(g)) {
        Feuille(g, f, "defence follow void, taker led, spend trumps: low trump");
        JoueAtoutBasOuPetit4(g);
    } else if (SuivantsCoupentDemandee4(g)) {
        Feuille(g, f, "defence follow void, taker led, later seats may ruff: low trump");
        JoueAtoutBasOuPetit4(g);
    } else {
        Feuille(g, f, "defence follow void, trumps, taker led: high trump");
        JoueAtoutHaut4(g);
    }
}

// Holding the petit, the taker has played.
void AvecPetitPreneurAJoue(GameState& g, Feuilles& f)
{
    // AvecPetit calls this routine when PreneurAJoue4 holds. PreneurACoupe4 is tested first. When
    // it is false, AtoutDansPli4 selects the second block, and a trick with no trump falls to the
    // tail.
    if (PreneurACoupe4(g)) {
        if (PreneurMaitreDuPli4(g)) {
            // When the taker wins and trumping can wait, PetitEtExcuseSeuls4 is the only remaining
            // test. If it holds the Excuse is played; otherwise a high trump is played.
            if (!CouperMaintenant4(g)) {
                if (PetitEtExcuseSeuls4(g)) {
                    Feuille(g, f, "defence follow void, trump later, petit and Excuse alone: Excuse");
                    JoueExcuseDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, taker winning, trump later: high trump");
                    JoueAtoutHaut4(g);
                }
            } else if (AtoutBatMaitre4(g)) {
                Feuille(g, f, "defence follow void, petit, taker played, taker ruffed, taker winning, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            } else if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow void, taker winning, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, petit, taker played, taker ruffed, taker winning: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (!CouperMaintenant4(g)) {
            if (AtoutBatMaitre4(g)) {
                Feuille(g, f, "defence follow void, taker ruffed, trump later, can overtrump: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow void, taker ruffed, trump later: petit");
                JouePetitDefense4(g);
            }
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, taker ruffed, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "defence follow void, petit, taker played, taker ruffed, can overtrump: just overtrump");
            CoupeJusteDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, petit, taker played, taker ruffed: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (AtoutDansPli4(g)) {
        if (!CouperMaintenant4(g)) {
            if (AtoutBatMaitre4(g)) {
                Feuille(g, f, "defence follow void, trick trumped, trump later, can overtrump: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow void, trick trumped, trump later: petit");
                JouePetitDefense4(g);
            }
        } else if (TientExcuse4(g) && DemandeeFinie4(g)) {
            Feuille(g, f, "defence follow void, trick trumped, Excuse and suit finished: Excuse");
            JoueExcuseDefense4(g);
        } else if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "defence follow void, petit, taker played, trick trumped, can overtrump: just overtrump");
            CoupeJusteDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, petit, taker played, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (!CouperMaintenant4(g)) {
        Feuille(g, f, "defence follow void, taker played, trump later: petit");
        JouePetitDefense4(g);
    } else if (!TientExcuse4(g)) {
        Feuille(g, f, "defence follow void, petit, taker played, no Excuse: low trump");
        JoueAtoutBasOuPetit4(g);
    } else if (!PreneurMaitreDuPli4(g)) {
        Feuille(g, f, "defence follow void, taker played, taker not winning: Excuse");
        JoueExcuseDefense4(g);
    } else if (SuivantsCoupentDemandee4(g) || SuivantsBattentMaitre4(g)) {
        Feuille(g, f, "defence follow void, taker played, later seats may ruff or later seats beat the master: Excuse");
        JoueExcuseDefense4(g);
    } else {
        Feuille(g, f, "defence follow void, petit, taker played: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// Holding the petit, the taker did not lead.
void AvecPetit(GameState& g, Feuilles& f)
{
    // CoupeAvecAtouts reaches this routine only when PreneurEntame4 is false. Cases are tried in
    // order: the taker has already played, the fellows overtrump the taker, a trump is in the
    // trick, the taker is void, and then the plain case.
    if (PreneurAJoue4(g)) {
        AvecPetitPreneurAJoue(g, f);
    } else if (PartenairesSurcoupentPreneur4(g)) {
        if (PetitEtExcuseSeuls4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, petit and Excuse alone: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, petit, fellows over the taker: high trump");
            JoueAtoutHaut4(g);
        }
    } else if (AtoutDansPli4(g)) {
        // In a trumped trick where trumping is due, the Excuse is played whenever it is held. This
        // happens before any overtrump is considered and without a DemandeeFinie4 check.
        if (CouperMaintenant4(g)) {
            if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow void, trick trumped, trump now, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else if (AtoutBatMaitre4(g)) {
                Feuille(g, f, "defence follow void, trump now, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, trumps, petit, trick trumped, trump now: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "defence follow void, petit, trick trumped, can overtrump: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, trumps, petit, trick trumped: petit");
            JouePetitDefense4(g);
        }
    } else if (PreneurNeFournitPas4(g)) {
        if (CouperMaintenant4(g)) {
            if (TientExcuse4(g)) {
                if (PreneurBatDemandee4(g)) {
                    Feuille(g, f, "defence follow void, trump now, Excuse, taker beats the suit: low trump");
                    JoueAtoutBasOuPetit4(g);
                } else {
                    Feuille(g, f, "defence follow void, taker void, trump now, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow void, taker void, trump now: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (ChassePetit4(g)) {
            Feuille(g, f, "defence follow void, taker void, hunt the petit: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, petit, taker void: petit");
            JouePetitDefense4(g);
        }
    } else if (!CouperMaintenant4(g)) {
        Feuille(g, f, "defence follow void, trumps, petit, trump later: petit");
        JouePetitDefense4(g);
    } else if (TientExcuse4(g)) {
        if (PreneurBatDemandee4(g)) {
            Feuille(g, f, "defence follow void, petit, Excuse, taker beats the suit: low trump");
            JoueAtoutBasOuPetit4(g);
        } else {
            Feuille(g, f, "defence follow void, petit, Excuse: Excuse");
            JoueExcuseDefense4(g);
        }
    } else {
        Feuille(g, f, "defence follow void, trumps, petit: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// The petit with a seat still to play.
void PetitChezSuivants(GameState& g, Feuilles& f)
{
    // This routine is reached when PreneurEntame4 and TientPetit4 are false and PetitChezSuivants4
    // is true. Several leaves use CoupeConnaissance4 to trump over the petit's holder, and the
    // taker's play is tested before the fellows' overtrump.
    if (PreneurAJoue4(g)) {
        if (AtoutDansPli4(g)) {
            if (AtoutBatMaitre4(g)) {
                // When the hand can overtrump, CoupeConnaissance4 is played at once if
                // PorteurPetitSurcoupe4 is false. It is still played if PetitChezVoisinPrenable4
                // holds. Only when both tests fail do the Excuse and DemandeeFinie4 tests apply.
                if (!PorteurPetitSurcoupe4(g)) {
                    Feuille(g, f, "defence follow void, can overtrump, petit's holder cannot overtrump: trump over the petit's holder");
                    CoupeConnaissance4(g);
                } else if (PetitChezVoisinPrenable4(g)) {
                    Feuille(g, f, "defence follow void, can overtrump, petit catchable: trump over the petit's holder");
                    CoupeConnaissance4(g);
                } else if (TientExcuse4(g)) {
                    if (DemandeeFinie4(g)) {
                        Feuille(g, f, "defence follow void, taker played, trick trumped, can overtrump, Excuse, suit finished: Excuse");
                        JoueExcuseDefense4(g);
                    } else {
                        Feuille(g, f, "defence follow void, taker played, trick trumped, can overtrump, Excuse: just overtrump");
                        CoupeJusteDefense4(g);
                    }
                } else {
                    Feuille(g, f, "defence follow void, petit with later seats, taker played, trick trumped, can overtrump: just overtrump");
                    CoupeJusteDefense4(g);
                }
            } else if (TientExcuse4(g)) {
                if (DemandeeFinie4(g)) {
                    Feuille(g, f, "defence follow void, petit with later seats, taker played, trick trumped, Excuse, suit finished: Excuse");
                    JoueExcuseDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, petit with later seats, taker played, trick trumped, Excuse: low trump");
                    JoueAtoutBasOuPetit4(g);
                }
            } else {
                Feuille(g, f, "defence follow void, petit with later seats, taker played, trick trumped: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, petit with later seats, taker played, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else if (PetitChezVoisinPrenable4(g)) {
            Feuille(g, f, "defence follow void, taker played, petit catchable: trump over the petit's holder");
            CoupeConnaissance4(g);
        } else {
            Feuille(g, f, "defence follow void, petit with later seats, taker played: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (PartenairesSurcoupentPreneur4(g)) {
        if (AtoutPlusHautPresume4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, highest trump: high trump");
            JoueAtoutHaut4(g);
        } else if (!TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, no Excuse: low trump");
            JoueAtoutBasOuPetit4(g);
        } else if (DemandeeFinie4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, suit finished: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, petit with later seats, fellows over the taker: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (TientExcuse4(g)) {
        if (DemandeeFinie4(g)) {
            Feuille(g, f, "defence follow void, petit with later seats, Excuse, suit finished: Excuse");
            JoueExcuseDefense4(g);
        } else if (PetitChezVoisinPrenable4(g)) {
            Feuille(g, f, "defence follow void, Excuse, petit catchable: trump over the petit's holder");
            CoupeConnaissance4(g);
        } else {
            Feuille(g, f, "defence follow void, petit with later seats, Excuse: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (PetitChezVoisinPrenable4(g)) {
        Feuille(g, f, "defence follow void, trumps, petit with later seats, petit catchable: trump over the petit's holder");
        CoupeConnaissance4(g);
    } else {
        Feuille(g, f, "defence follow void, trumps, petit with later seats: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// The taker has played, the petit elsewhere.
void PreneurAJoue(GameState& g, Feuilles& f)
{
    // This routine is reached when TientPetit4 and PetitChezSuivants4 are false and PreneurAJoue4
    // is true, before the fallen-petit case is considered. The blocks, in order, are: the taker
    // ruffed, the taker winning without a ruff, the trick trumped by another seat, and no trump at
    // all.
    if (PreneurACoupe4(g)) {
        if (PreneurMaitreDuPli4(g)) {
            // When the taker ruffed and is winning, overtrumping is tried before the Excuse. The
            // Excuse is played only on a finished suit.
            if (AtoutBatMaitre4(g)) {
                Feuille(g, f, "defence follow void, trumps, taker played, taker ruffed, taker winning, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            } else if (TientExcuse4(g)) {
                if (DemandeeFinie4(g)) {
                    Feuille(g, f, "defence follow void, taker winning, Excuse, suit finished: Excuse");
                    JoueExcuseDefense4(g);
                } else {
                    Feuille(g, f, "defence follow void, taker ruffed, taker winning, Excuse: low trump");
                    JoueAtoutBasOuPetit4(g);
                }
            } else {
                Feuille(g, f, "defence follow void, trumps, taker played, taker ruffed, taker winning: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (TientExcuse4(g)) {
            if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, taker ruffed, Excuse, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else if (AtoutBatMaitre4(g)) {
                Feuille(g, f, "defence follow void, taker ruffed, Excuse, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, taker ruffed, Excuse: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "defence follow void, trumps, taker played, taker ruffed, can overtrump: just overtrump");
            CoupeJusteDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, trumps, taker played, taker ruffed: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (PreneurMaitreDuPli4(g)) {
        if (!GarderAtouts4(g)) {
            Feuille(g, f, "defence follow void, taker winning, spend trumps: low trump");
            JoueAtoutBasOuPetit4(g);
        } else if (SuivantsCoupentDemandee4(g)) {
            Feuille(g, f, "defence follow void, taker winning, later seats may ruff: low trump");
            JoueAtoutBasOuPetit4(g);
        } else {
            Feuille(g, f, "defence follow void, taker played, taker winning: high trump");
            JoueAtoutHaut4(g);
        }
    } else if (AtoutDansPli4(g)) {
        if (TientExcuse4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow void, taker played, trick trumped, Excuse, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, trumps, taker played, trick trumped, Excuse, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else if (AtoutBatMaitre4(g)) {
                Feuille(g, f, "defence follow void, trick trumped, Excuse, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, trumps, taker played, trick trumped, Excuse: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "defence follow void, trumps, taker played, trick trumped, can overtrump: just overtrump");
            CoupeJusteDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, trumps, taker played, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (!TientExcuse4(g)) {
        Feuille(g, f, "defence follow void, trumps, taker played, no Excuse: low trump");
        JoueAtoutBasOuPetit4(g);
    } else if (GarderAtouts4(g)) {
        Feuille(g, f, "defence follow void, taker played, keep trumps: high trump");
        JoueAtoutHaut4(g);
    } else if (DemandeeFinie4(g)) {
        Feuille(g, f, "defence follow void, taker played, suit finished: Excuse");
        JoueExcuseDefense4(g);
    } else {
        Feuille(g, f, "defence follow void, trumps, taker played: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// The same, the fellows able to overtrump the taker.
void PetitTombeOuChezPreneurPartenairesSurcoupent(GameState& g, Feuilles& f)
{
    // PetitTombeOuChezPreneur reaches this routine only when PartenairesSurcoupentPreneur4 holds.
    // Besides the low trump, it uses the Excuse, RelanceAtout4, JoueAtoutHaut4 and
    // JoueAtoutMilieuDefense4, and SuivantPeutCouper4 is tested before everything else.
    if (SuivantPeutCouper4(g)) {
        // When the next seat may ruff and PliAvecPoints4 is false, the Excuse is played if held.
        // Otherwise RelanceAtout4 is played if ExcuseDejaJouee4, and otherwise a low trump. For
        // example, with the Excuse not held and ExcuseDejaJouee4 true, the trump-again leaf is
        // taken.
        if (!PliAvecPoints4(g)) {
            if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow void, empty trick, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else if (ExcuseDejaJouee4(g)) {
                Feuille(g, f, "defence follow void, empty trick, Excuse gone: trump again");
                RelanceAtout4(g);
            } else {
                Feuille(g, f, "defence follow void, next may ruff, empty trick: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else if (AtoutPlusHautPresume4(g)) {
            Feuille(g, f, "defence follow void, next may ruff, highest trump: high trump");
            JoueAtoutHaut4(g);
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, next may ruff, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else if (ExcuseDejaJouee4(g)) {
            Feuille(g, f, "defence follow void, next may ruff, Excuse gone: trump again");
            RelanceAtout4(g);
        } else {
            Feuille(g, f, "defence follow void, fellows over the taker, next may ruff: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (AtoutDansPli4(g)) {
        if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, trick trumped, can overtrump: high trump");
            JoueAtoutHaut4(g);
        } else if (TientExcuse4(g)) {
            if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, fellows over the taker, trick trumped, Excuse, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, fellows over the taker, trick trumped, Excuse: low trump");
                JoueAtoutBasOuPetit4(g);
            }
        } else {
            Feuille(g, f, "defence follow void, fellows over the taker, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (PliAvecPoints4(g)) {
        if (PetitSignale4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, points in the trick, petit signalled: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, fellows over the taker, points in the trick: middle trump");
            JoueAtoutMilieuDefense4(g);
        }
    } else if (HonneurChezSuivant4(g)) {
        if (PetitSignale4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, honour to come, petit signalled: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, fellows over the taker, honour to come: middle trump");
            JoueAtoutMilieuDefense4(g);
        }
    } else if (AtoutPlusHautPresume4(g)) {
        if (PetitSignale4(g)) {
            Feuille(g, f, "defence follow void, fellows over the taker, highest trump, petit signalled: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, fellows over the taker, highest trump: middle trump");
            JoueAtoutMilieuDefense4(g);
        }
    } else if (TientExcuse4(g)) {
        if (!PetitSignale4(g)) {
            Feuille(g, f, "defence follow void, Excuse, petit not signalled: middle trump");
            JoueAtoutMilieuDefense4(g);
        } else if (PartenaireAAtouts4(g)) {
            Feuille(g, f, "defence follow void, Excuse, a fellow has trumps: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, fellows over the taker, Excuse: middle trump");
            JoueAtoutMilieuDefense4(g);
        }
    } else if (ExcuseDejaJouee4(g) && PetitSignale4(g)) {
        Feuille(g, f, "defence follow void, fellows over the taker, Excuse gone and petit signalled: high trump");
        JoueAtoutHaut4(g);
    } else {
        Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, fellows over the taker: trump again");
        RelanceAtout4(g);
    }
}

// The petit gone or maybe with the taker.
void PetitTombeOuChezPreneur(GameState& g, Feuilles& f)
{
    // CoupeAvecAtouts calls this routine when PetitTombe4 or PreneurPeutAvoirPetit4 holds. When
    // the fellows overtrump the taker, the choice is passed to the routine above; otherwise the
    // trick's trumps and GarderAtouts4 decide.
    if (PartenairesSurcoupentPreneur4(g)) {
        PetitTombeOuChezPreneurPartenairesSurcoupent(g, f);
    } else if (AtoutDansPli4(g)) {
        // With the Excuse held, GarderAtouts4 and then DemandeeFinie4 are tested. If neither
        // holds, CoupeJusteDefense4 is played, and this path makes no AtoutBatMaitre4 check.
        if (TientExcuse4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, trick trumped, Excuse, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, trick trumped, Excuse, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, trick trumped, Excuse: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (AtoutBatMaitre4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, trick trumped, can overtrump, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, trick trumped, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (GarderAtouts4(g)) {
        Feuille(g, f, "defence follow void, petit gone or taker may hold the petit, keep trumps: high trump");
        JoueAtoutHaut4(g);
    } else {
        Feuille(g, f, "defence follow void, trumps, petit gone or taker may hold the petit: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

// A trick worth taking before the taker ruffs it.
void PliAPrendre(GameState& g, Feuilles& f)
{
    // CoupeAvecAtouts calls this routine when the taker is void and the trick has points, or when
    // the fellows overtrump the taker. With a trump in the trick, AtoutBatMaitre4 sends a high
    // trump, not the just-overtrump used by the other trumped blocks.
    if (AtoutDansPli4(g)) {
        if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, trick trumped, can overtrump: high trump");
            JoueAtoutHaut4(g);
        } else if (GarderAtouts4(g)) {
            Feuille(g, f, "defence follow void, trick trumped, keep trumps: high trump");
            JoueAtoutHaut4(g);
        } else if (!TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, trick trumped, no Excuse: low trump");
            JoueAtoutBasOuPetit4(g);
        } else if (DemandeeFinie4(g)) {
            Feuille(g, f, "defence follow void, trick trumped, suit finished: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (PliAvecPoints4(g)) {
        if (AtoutPlusHautPresume4(g)) {
            if (PetitSignale4(g)) {
                Feuille(g, f, "defence follow void, points in the trick, highest trump, petit signalled: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow void, points in the trick, highest trump: middle trump");
                JoueAtoutMilieuDefense4(g);
            }
        } else if (PeuDAtoutsDessus4(g)) {
            Feuille(g, f, "defence follow void, points in the trick, few trumps above: trump again");
            RelanceAtout4(g);
        } else if (PetitSignale4(g)) {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, points in the trick, petit signalled: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, points in the trick: middle trump");
            JoueAtoutMilieuDefense4(g);
        }
    } else if (HonneurChezSuivant4(g)) {
        if (AtoutPlusHautPresume4(g)) {
            Feuille(g, f, "defence follow void, honour to come, highest trump: high trump");
            JoueAtoutHaut4(g);
        } else if (PeuDAtoutsDessus4(g)) {
            Feuille(g, f, "defence follow void, honour to come, few trumps above: trump again");
            RelanceAtout4(g);
        } else if (PetitSignale4(g)) {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, honour to come, petit signalled: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, honour to come: middle trump");
            JoueAtoutMilieuDefense4(g);
        }
    } else if (AtoutPlusHautPresume4(g)) {
        if (PlusieursAtoutsMaitres4(g)) {
            Feuille(g, f, "defence follow void, highest trump, several master trumps: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, highest trump: trump again");
            RelanceAtout4(g);
        }
    } else if (!TientExcuse4(g)) {
        if (PeuDAtoutsDessus4(g)) {
            Feuille(g, f, "defence follow void, no Excuse, few trumps above: trump again");
            RelanceAtout4(g);
        } else if (PetitSignale4(g)) {
            Feuille(g, f, "defence follow void, no Excuse, petit signalled: high trump");
            JoueAtoutHaut4(g);
        } else {
            Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, no Excuse: middle trump");
            JoueAtoutMilieuDefense4(g);
        }
    } else if (PetitSignale4(g)) {
        Feuille(g, f, "defence follow void, taker void and points in the trick or fellows over the taker, petit signalled: Excuse");
        JoueExcuseDefense4(g);
    } else {
        Feuille(g, f, "defence follow void, trumps, taker void and points in the trick or fellows over the taker: middle trump");
        JoueAtoutMilieuDefense4(g);
    }
}

// Holding trumps.
void CoupeAvecAtouts(GameState& g, Feuilles& f)
{
    // Dispatch runs in priority order: taker led, petit held, petit with later seats, taker has
    // played, petit fallen or perhaps the taker's, then a taker void with points or fellows over.
    // For example, a hand holding the petit after the taker played fails PreneurEntame4 and
    // matches TientPetit4, so AvecPetit runs and PreneurAJoue is never reached.
    if (PreneurEntame4(g)) {
        SurEntamePreneur(g, f);
    } else if (TientPetit4(g)) {
        AvecPetit(g, f);
    } else if (PetitChezSuivants4(g)) {
        PetitChezSuivants(g, f);
    } else if (PreneurAJoue4(g)) {
        PreneurAJoue(g, f);
    } else if (PetitTombe4(g) || PreneurPeutAvoirPetit4(g)) {
        PetitTombeOuChezPreneur(g, f);
    } else if ((PreneurNeFournitPas4(g) && PliAvecPoints4(g)) || PartenairesSurcoupentPreneur4(g)) {
        PliAPrendre(g, f);
    } else if (AtoutDansPli4(g)) {
        if (TientExcuse4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow void, trumps, trick trumped, Excuse, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else if (DemandeeFinie4(g)) {
                Feuille(g, f, "defence follow void, trumps, trick trumped, Excuse, suit finished: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, trumps, trick trumped, Excuse: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (AtoutBatMaitre4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow void, trumps, trick trumped, can overtrump, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow void, trumps, trick trumped, can overtrump: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow void, trumps, trick trumped: low trump");
            JoueAtoutBasOuPetit4(g);
        }
    } else if (GarderAtouts4(g)) {
        Feuille(g, f, "defence follow void, trumps, keep trumps: high trump");
        JoueAtoutHaut4(g);
    } else {
        Feuille(g, f, "defence follow void, trumps: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

} // namespace

// This is the entry point for a defender who cannot follow the led suit. TientAtout4 sends a hand
// into CoupeAvecAtouts, and the branches below run only when it is false, choosing among Charge4,
// the Excuse, DefausseDefense4 and DefausseBasse4. Each leaf passes its name to Feuille and then
// makes one play call.
void FournitDefenseSansCouleur4(GameState& g, Feuilles& f)
{
    if (TientAtout4(g)) {
        CoupeAvecAtouts(g, f);
    } else if (PreneurAJoue4(g)) {
        // When the taker played and is not winning, PreneurAAtouts4 is tested first and sends
        // Charge4 ahead of the Excuse. Only a taker without trumps lets the Excuse or a giving
        // discard through.
        if (!PreneurMaitreDuPli4(g)) {
            if (PreneurAAtouts4(g)) {
                Feuille(g, f, "defence follow void, taker not winning, taker has trumps: load points");
                Charge4(g);
            } else if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow void, taker not winning, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, taker played, taker not winning: discard, giving");
                DefausseDefense4(g, 1);
            }
        } else if (SuivantsBattentMaitre4(g)) {
            if (PreneurAAtouts4(g)) {
                Feuille(g, f, "defence follow void, later seats beat the master, taker has trumps: load points");
                Charge4(g);
            } else if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow void, later seats beat the master, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow void, taker played, later seats beat the master: discard, giving");
                DefausseDefense4(g, 1);
            }
        } else if (PreneurImbattable4(g)) {
            Feuille(g, f, "defence follow void, taker played, taker unbeatable: load points");
            Charge4(g);
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, taker played, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, taker played: low discard");
            DefausseBasse4(g);
        }
    } else if (PreneurNeFournitPas4(g) || PartenairesSurcoupentPreneur4(g)) {
        if (PreneurAAtouts4(g)) {
            if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow void, taker has trumps, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else if (PreneurImbattable4(g)) {
                Feuille(g, f, "defence follow void, taker has trumps, taker unbeatable: load points");
                Charge4(g);
            } else {
                Feuille(g, f, "defence follow void, taker void or fellows over the taker, taker has trumps: low discard");
                DefausseBasse4(g);
            }
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, taker void or fellows over the taker, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, taker void or fellows over the taker: discard, giving");
            DefausseDefense4(g, 1);
        }
    } else if (PartenaireACoupe4(g)) {
        if (PreneurAAtouts4(g)) {
            Feuille(g, f, "defence follow void, a fellow ruffs, taker has trumps: load points");
            Charge4(g);
        } else {
            Feuille(g, f, "defence follow void, a fellow ruffs: discard, giving");
            DefausseDefense4(g, 1);
        }
    } else if (PreneurBatDemandee4(g)) {
        if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow void, taker beats the suit, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow void, taker beats the suit: low discard");
            DefausseBasse4(g);
        }
    } else if (PreneurAAtouts4(g)) {
        Feuille(g, f, "defence follow void, taker has trumps: load points");
        Charge4(g);
    } else {
        Feuille(g, f, "defence follow void: discard, giving");
        DefausseDefense4(g, 1);
    }
}

} // namespace belvorix
