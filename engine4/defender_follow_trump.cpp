// A computer defender on a trump lead: he saves or protects the petit,
// overtrumps, plays under, gives the Excuse, or discards. Each leaf names
// its play in the game's words; that name keys the leaf's counter.
#include "engine4/defender.h"
#include "engine4/defender_trees.h"
#include "engine4/predicates.h"

namespace belvorix {

namespace {

// The taker led trumps, able to overtrump him.
void SurcoupeSurEntamePreneur(GameState& g, Feuilles& f)
{
    // Holding the petit is tested first. PetitPresumeHorsPreneur4 and then PreneurPeutAvoirPetit4
    // come next. Only when all three fail does the plain Excuse cascade at the end run, so
    // reordering these tests changes which leaf is counted.
    if (TientPetit4(g)) {
        // With the petit, PreneurJoueApres4 is tested before PreneurJoueAvant4, so a position
        // matching both takes this branch.
        if (PreneurJoueApres4(g)) {
            // Trump length wins over the Excuse here: with LongueurAtoutDefense4 true, the high
            // trump is played even while holding the Excuse.
            if (LongueurAtoutDefense4(g)) {
                Feuille(g, f, "defence follow trumps, taker next, trump length: high trump");
                JoueAtoutHaut4(g);
            } else if (TientExcuse4(g)) {
                if (PreneurMaitreDuPli4(g)) {
                    Feuille(g, f, "defence follow trumps, taker next, Excuse, taker winning: just overtrump");
                    CoupeJusteDefense4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, petit, taker next, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow trumps, petit, taker next: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (PreneurJoueAvant4(g)) {
            Feuille(g, f, "defence follow trumps, petit, taker just before: just overtrump");
            CoupeJusteDefense4(g);
        } else if (LongueurAtoutDefense4(g)) {
            Feuille(g, f, "defence follow trumps, petit, trump length: high trump");
            JoueAtoutHaut4(g);
        } else if (TientExcuse4(g)) {
            if (PreneurMaitreDuPli4(g)) {
                Feuille(g, f, "defence follow trumps, petit, Excuse, taker winning: just overtrump");
                CoupeJusteDefense4(g);
            } else {
                Feuille(g, f, "defence follow trumps, taker led, petit, Excuse: Excuse");
                JoueExcuseDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow trumps, taker led, petit: just overtrump");
            CoupeJusteDefense4(g);
        }
    } else if (PetitPresumeHorsPreneur4(g)) {
        // When PetitSelonEntameur4 is false only the Excuse question remains. When it is true,
        // PetitChezVoisinPrenable4 is tried before the Excuse.
        if (!PetitSelonEntameur4(g)) {
            if (TientExcuse4(g)) {
                if (PreneurMaitreDuPli4(g)) {
                    Feuille(g, f, "defence follow trumps, petit not by the leader, Excuse, taker winning: just overtrump");
                    CoupeJusteDefense4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, petit not by the leader, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow trumps, petit away from the taker, petit not by the leader: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (PetitChezVoisinPrenable4(g)) {
            Feuille(g, f, "defence follow trumps, petit away from the taker, petit catchable: trump over the petit's holder");
            CoupeConnaissance4(g);
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow trumps, taker led, petit away from the taker, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow trumps, taker led, petit away from the taker: just overtrump");
            CoupeJusteDefense4(g);
        }
    } else if (PreneurPeutAvoirPetit4(g)) {
        if (TientExcuse4(g)) {
            if (PreneurMaitreDuPli4(g)) {
                Feuille(g, f, "defence follow trumps, taker may hold the petit, Excuse, taker winning: just overtrump");
                CoupeJusteDefense4(g);
            } else {
                Feuille(g, f, "defence follow trumps, taker may hold the petit, Excuse: Excuse");
                JoueExcuseDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow trumps, taker led, taker may hold the petit: just overtrump");
            CoupeJusteDefense4(g);
        }
    } else if (!TientExcuse4(g)) {
        Feuille(g, f, "defence follow trumps, petit out, trumps, can overtrump, taker led, no Excuse: just overtrump");
        CoupeJusteDefense4(g);
    } else if (PreneurMaitreDuPli4(g)) {
        Feuille(g, f, "defence follow trumps, taker led, taker winning: just overtrump");
        CoupeJusteDefense4(g);
    } else if (AtoutEntameUneFois4(g)) {
        Feuille(g, f, "defence follow trumps, taker led, trumps led once: just overtrump");
        CoupeJusteDefense4(g);
    } else {
        Feuille(g, f, "defence follow trumps, can overtrump, taker led: Excuse");
        JoueExcuseDefense4(g);
    }
}

// Able to overtrump, the taker maybe holding the petit.
void SurcoupePetitChezPreneur(GameState& g, Feuilles& f)
{
    // Reached from SurcoupePetitEnJeu only when the taker did not lead, the observer lacks the
    // petit, it is not presumed away from the taker, and PreneurPeutAvoirPetit4 holds.
    if (PetitSelonEntameur4(g)) {
        // The AtoutPlusHautPresume4 branch plays the high trump in most of its leaves. It reaches
        // the Excuse or a smaller overtrump only when the second player next can overtrump, or
        // when neither neighbour can and the Excuse is held.
        if (AtoutPlusHautPresume4(g)) {
            if (!PreneurJoueApres4(g)) {
                Feuille(g, f, "defence follow trumps, highest trump, taker not next: high trump");
                JoueAtoutHaut4(g);
            } else if (!JoueSecond4(g)) {
                Feuille(g, f, "defence follow trumps, highest trump, not second: high trump");
                JoueAtoutHaut4(g);
            } else if (SecondVoisinSurcoupe4(g)) {
                if (TientExcuse4(g)) {
                    // GarderAtouts4 beats the Excuse: when trumps are to be kept, the high trump
                    // is played even with the Excuse in hand.
                    if (GarderAtouts4(g)) {
                        Feuille(g, f, "defence follow trumps, second next overtrumps, Excuse, keep trumps: high trump");
                        JoueAtoutHaut4(g);
                    } else {
                        Feuille(g, f, "defence follow trumps, second next overtrumps, Excuse: Excuse");
                        JoueExcuseDefense4(g);
                    }
                } else if (GarderAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, second next overtrumps, keep trumps: high trump");
                    JoueAtoutHaut4(g);
                } else if (ExcuseDejaJouee4(g)) {
                    Feuille(g, f, "defence follow trumps, second next overtrumps, Excuse gone: overtrump by count");
                    SurcoupeConnaissance4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, highest trump, second next overtrumps: just overtrump");
                    CoupeJusteDefense4(g);
                }
            } else if (VoisinSurcoupe4(g)) {
                Feuille(g, f, "defence follow trumps, highest trump, next overtrumps: high trump");
                JoueAtoutHaut4(g);
            } else if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow trumps, highest trump, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow trumps, petit by the leader, highest trump: high trump");
                JoueAtoutHaut4(g);
            }
        } else if (PreneurJoueApres4(g)) {
            if (!JoueSecond4(g)) {
                Feuille(g, f, "defence follow trumps, taker next, not second: high trump");
                JoueAtoutHaut4(g);
            } else if (!SecondVoisinSurcoupe4(g)) {
                Feuille(g, f, "defence follow trumps, taker next, second next cannot overtrump: high trump");
                JoueAtoutHaut4(g);
            } else if (TientExcuse4(g)) {
                if (GarderAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, taker next, Excuse, keep trumps: high trump");
                    JoueAtoutHaut4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, petit by the leader, taker next, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, taker next, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else if (AtoutsContrePreneur4(g)) {
                Feuille(g, f, "defence follow trumps, taker next, trumps against the taker: just overtrump");
                CoupeJusteDefense4(g);
            } else if (ExcuseDejaJouee4(g)) {
                Feuille(g, f, "defence follow trumps, taker next, Excuse gone: overtrump by count");
                SurcoupeConnaissance4(g);
            } else {
                Feuille(g, f, "defence follow trumps, petit by the leader, taker next: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (VoisinSurcoupe4(g)) {
            if (TientExcuse4(g)) {
                if (GarderAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, next overtrumps, Excuse, keep trumps: high trump");
                    JoueAtoutHaut4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, next overtrumps, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, next overtrumps, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow trumps, petit by the leader, next overtrumps: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (TientExcuse4(g)) {
            if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, petit by the leader, Excuse, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow trumps, taker may hold the petit, petit by the leader, Excuse: Excuse");
                JoueExcuseDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow trumps, taker may hold the petit, petit by the leader: high trump");
            JoueAtoutHaut4(g);
        }
    } else if (!TientExcuse4(g)) {
        Feuille(g, f, "defence follow trumps, taker may hold the petit, no Excuse: just overtrump");
        CoupeJusteDefense4(g);
    } else if (PreneurMaitreDuPli4(g)) {
        Feuille(g, f, "defence follow trumps, taker may hold the petit, taker winning: just overtrump");
        CoupeJusteDefense4(g);
    } else {
        Feuille(g, f, "defence follow trumps, can overtrump, taker may hold the petit: Excuse");
        JoueExcuseDefense4(g);
    }
}

// The petit still out, able to overtrump.
void SurcoupePetitEnJeu(GameState& g, Feuilles& f)
{
    // A taker's lead goes wholly to SurcoupeSurEntamePreneur before the petit is looked at.
    // PreneurEntame4 compares the opener of trick ipli with ipreneur.
    if (PreneurEntame4(g)) {
        SurcoupeSurEntamePreneur(g, f);
    } else if (TientPetit4(g)) {
        if (TientExcuse4(g)) {
            Feuille(g, f, "defence follow trumps, can overtrump, petit, Excuse: Excuse");
            JoueExcuseDefense4(g);
        } else if (PeuDAtoutsDessus4(g)) {
            Feuille(g, f, "defence follow trumps, petit, few trumps above: just overtrump");
            CoupeJusteDefense4(g);
        } else {
            Feuille(g, f, "defence follow trumps, can overtrump, petit: high trump");
            JoueAtoutHaut4(g);
        }
    } else if (PetitPresumeHorsPreneur4(g)) {
        // Here PetitSelonEntameur4 true brings in the catchable-petit test. Unlike the taker-led
        // tree, a false result goes to the taker-next test.
        if (PetitSelonEntameur4(g)) {
            if (PetitChezVoisinPrenable4(g)) {
                Feuille(g, f, "defence follow trumps, petit by the leader, petit catchable: trump over the petit's holder");
                CoupeConnaissance4(g);
            } else if (TientExcuse4(g)) {
                if (PreneurMaitreDuPli4(g)) {
                    Feuille(g, f, "defence follow trumps, petit by the leader, Excuse, taker winning: just overtrump");
                    CoupeJusteDefense4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, petit away from the taker, petit by the leader, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow trumps, petit away from the taker, petit by the leader: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (PreneurJoueApres4(g)) {
            Feuille(g, f, "defence follow trumps, petit away from the taker, taker next: high trump");
            JoueAtoutHaut4(g);
        } else if (TientExcuse4(g)) {
            if (PreneurMaitreDuPli4(g)) {
                Feuille(g, f, "defence follow trumps, petit away from the taker, Excuse, taker winning: just overtrump");
                CoupeJusteDefense4(g);
            } else {
                Feuille(g, f, "defence follow trumps, can overtrump, petit away from the taker, Excuse: Excuse");
                JoueExcuseDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow trumps, can overtrump, petit away from the taker: just overtrump");
            CoupeJusteDefense4(g);
        }
    } else if (PreneurPeutAvoirPetit4(g)) {
        SurcoupePetitChezPreneur(g, f);
    } else if (PreneurAJoue4(g)) {
        if (PreneurMaitreDuPli4(g)) {
            Feuille(g, f, "defence follow trumps, petit out, trumps, can overtrump, taker played, taker winning: just overtrump");
            CoupeJusteDefense4(g);
        } else if (!TientExcuse4(g)) {
            Feuille(g, f, "defence follow trumps, taker played, no Excuse: just overtrump");
            CoupeJusteDefense4(g);
        } else if (AtoutEntameUneFois4(g)) {
            Feuille(g, f, "defence follow trumps, taker played, trumps led once: just overtrump");
            CoupeJusteDefense4(g);
        } else {
            Feuille(g, f, "defence follow trumps, can overtrump, taker played: Excuse");
            JoueExcuseDefense4(g);
        }
    } else if (AtoutPlusHautPresume4(g)) {
        Feuille(g, f, "defence follow trumps, petit out, trumps, can overtrump, highest trump: high trump");
        JoueAtoutHaut4(g);
    } else if (TientExcuse4(g)) {
        if (AtoutEntameUneFois4(g)) {
            Feuille(g, f, "defence follow trumps, Excuse, trumps led once: just overtrump");
            CoupeJusteDefense4(g);
        } else {
            Feuille(g, f, "defence follow trumps, can overtrump, Excuse: Excuse");
            JoueExcuseDefense4(g);
        }
    } else {
        Feuille(g, f, "defence follow trumps, trumps, can overtrump: just overtrump");
        CoupeJusteDefense4(g);
    }
}

// The petit still out, holding trumps.
void PetitEnJeuAvecAtouts(GameState& g, Feuilles& f)
{
    // When AtoutBatMaitre4 is false the observer cannot take the trick. The petit branch then
    // picks among the petit, a low trump and the high trump.
    if (AtoutBatMaitre4(g)) {
        SurcoupePetitEnJeu(g, f);
    } else if (TientPetit4(g)) {
        // The taker has played and is winning. AtoutsSuivantsHauts4 comes first: it compares the
        // later seats' NAMAX and counts free trump ranks, and a true result plays the petit.
        if (PreneurAJoue4(g)) {
            if (PreneurMaitreDuPli4(g)) {
                if (AtoutsSuivantsHauts4(g)) {
                    Feuille(g, f, "defence follow trumps, taker winning, later trumps high: petit");
                    JouePetitDefense4(g);
                } else if (PetitEtExcuseSeuls4(g)) {
                    if (PartenaireAAtouts4(g)) {
                        Feuille(g, f, "defence follow trumps, petit and Excuse alone, a fellow has trumps: Excuse");
                        JoueExcuseDefense4(g);
                    } else {
                        Feuille(g, f, "defence follow trumps, taker winning, petit and Excuse alone: petit");
                        JouePetitDefense4(g);
                    }
                } else if (!PartenaireAAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, taker winning, fellows out of trumps: low trump");
                    JoueAtoutBasOuPetit4(g);
                } else if (TientExcuse4(g)) {
                    Feuille(g, f, "defence follow trumps, taker winning, Excuse: Excuse");
                    JoueExcuseDefense4(g);
                } else if (ChassePetit4(g)) {
                    Feuille(g, f, "defence follow trumps, taker winning, hunt the petit: high trump");
                    JoueAtoutHaut4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, taker played, taker winning: low trump");
                    JoueAtoutBasOuPetit4(g);
                }
            } else if (CouperMaintenant4(g)) {
                Feuille(g, f, "defence follow trumps, taker played, trump now: low trump");
                JoueAtoutBasOuPetit4(g);
            } else {
                Feuille(g, f, "defence follow trumps, petit, taker played: petit");
                JouePetitDefense4(g);
            }
        } else if (PreneurSurcoupe4(g)) {
            if (PetitEtExcuseSeuls4(g)) {
                Feuille(g, f, "defence follow trumps, taker may overtrump, petit and Excuse alone: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow trumps, petit, taker may overtrump: high trump");
                JoueAtoutHaut4(g);
            }
        } else if (CouperMaintenant4(g)) {
            Feuille(g, f, "defence follow trumps, petit, trump now: low trump");
            JoueAtoutBasOuPetit4(g);
        } else {
            Feuille(g, f, "defence follow trumps, trumps, petit: petit");
            JouePetitDefense4(g);
        }
    } else if (GarderAtouts4(g)) {
        Feuille(g, f, "defence follow trumps, trumps, keep trumps: high trump");
        JoueAtoutHaut4(g);
    } else if (!TientExcuse4(g)) {
        Feuille(g, f, "defence follow trumps, trumps, no Excuse: low trump");
        JoueAtoutBasOuPetit4(g);
    } else if (AtoutEntameUneFois4(g)) {
        Feuille(g, f, "defence follow trumps, trumps, trumps led once: low trump");
        JoueAtoutBasOuPetit4(g);
    } else {
        Feuille(g, f, "defence follow trumps, petit out, trumps: Excuse");
        JoueExcuseDefense4(g);
    }
}

// The petit still out.
void PetitEnJeu(GameState& g, Feuilles& f)
{
    // Below this test the observer has no trumps, so every leaf is a discard, Charge4 or the
    // Excuse. DefausseDefense4 takes 1 in the leaves named giving and 0 in those named keeping.
    if (TientAtout4(g)) {
        PetitEnJeuAvecAtouts(g, f);
    } else if (PreneurAJoue4(g)) {
        if (PreneurMaitreDuPli4(g)) {
            // Later seats able to overtrump a winning taker lead to the giving discard. The
            // exception is a taker with more trumps, which gets Charge4.
            if (SuivantsSurcoupentMaitre4(g)) {
                if (!PreneurAAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, petit out, taker played, taker winning, later seats overtrump, taker out of trumps: discard, giving");
                    DefausseDefense4(g, 1);
                } else if (PreneurPlusDAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, petit out, taker played, taker winning, later seats overtrump, taker longer in trumps: load points");
                    Charge4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, petit out, taker played, taker winning, later seats overtrump: discard, giving");
                    DefausseDefense4(g, 1);
                }
            } else if (TientExcuse4(g)) {
                // ExcuseEtCoupes4 false lets the Excuse go now. True keeps it and falls to the
                // discard choices.
                if (!ExcuseEtCoupes4(g)) {
                    Feuille(g, f, "defence follow trumps, Excuse, Excuse free: Excuse");
                    JoueExcuseDefense4(g);
                } else if (!PreneurAAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, Excuse, taker out of trumps: discard, keeping");
                    DefausseDefense4(g, 0);
                } else if (PreneurPlusDAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, Excuse, taker longer in trumps: low discard");
                    DefausseBasse4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, taker winning, Excuse: discard, keeping");
                    DefausseDefense4(g, 0);
                }
            } else if (!PreneurAAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, taker winning, taker out of trumps: discard, keeping");
                DefausseDefense4(g, 0);
            } else if (PreneurPlusDAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, taker winning, taker longer in trumps: low discard");
                DefausseBasse4(g);
            } else {
                Feuille(g, f, "defence follow trumps, petit out, taker played, taker winning: discard, keeping");
                DefausseDefense4(g, 0);
            }
        } else if (!PreneurAAtouts4(g)) {
            Feuille(g, f, "defence follow trumps, petit out, taker played, taker out of trumps: discard, giving");
            DefausseDefense4(g, 1);
        } else if (PreneurPlusDAtouts4(g)) {
            Feuille(g, f, "defence follow trumps, petit out, taker played, taker longer in trumps: load points");
            Charge4(g);
        } else {
            Feuille(g, f, "defence follow trumps, petit out, taker played: discard, giving");
            DefausseDefense4(g, 1);
        }
    } else if (PreneurSurcoupe4(g)) {
        if (!TientExcuse4(g)) {
            if (PreneurPlusDAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, no Excuse, taker longer in trumps: low discard");
                DefausseBasse4(g);
            } else {
                Feuille(g, f, "defence follow trumps, taker may overtrump, no Excuse: discard, keeping");
                DefausseDefense4(g, 0);
            }
        } else if (ExcuseEtCoupes4(g)) {
            if (PreneurPlusDAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, Excuse for later, taker longer in trumps: low discard");
                DefausseBasse4(g);
            } else {
                Feuille(g, f, "defence follow trumps, taker may overtrump, Excuse for later: discard, keeping");
                DefausseDefense4(g, 0);
            }
        } else {
            Feuille(g, f, "defence follow trumps, petit out, taker may overtrump: Excuse");
            JoueExcuseDefense4(g);
        }
    } else if (!PreneurAAtouts4(g)) {
        Feuille(g, f, "defence follow trumps, petit out, taker out of trumps: discard, giving");
        DefausseDefense4(g, 1);
    } else if (PreneurPlusDAtouts4(g)) {
        Feuille(g, f, "defence follow trumps, petit out, taker longer in trumps: load points");
        Charge4(g);
    } else {
        Feuille(g, f, "defence follow trumps, petit out: discard, giving");
        DefausseDefense4(g, 1);
    }
}

// The petit gone, holding trumps.
void PetitTombeAvecAtouts(GameState& g, Feuilles& f)
{
    // With the petit gone, holding trumps splits first on beating the winning card; otherwise the
    // Excuse or a low trump.
    if (AtoutBatMaitre4(g)) {
        // On the taker's lead, a missing Excuse overtrumps at once. Otherwise ExcuseEtCoupes4 true
        // keeps the Excuse and overtrumps instead, both when the taker is not winning and when
        // later seats can overtrump.
        if (PreneurEntame4(g)) {
            if (!TientExcuse4(g)) {
                Feuille(g, f, "defence follow trumps, trumps, can overtrump, taker led, no Excuse: just overtrump");
                CoupeJusteDefense4(g);
            } else if (!PreneurMaitreDuPli4(g)) {
                if (ExcuseEtCoupes4(g)) {
                    Feuille(g, f, "defence follow trumps, taker not winning, Excuse for later: just overtrump");
                    CoupeJusteDefense4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, taker led, taker not winning: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else if (SuivantsSurcoupentMaitre4(g)) {
                if (ExcuseEtCoupes4(g)) {
                    Feuille(g, f, "defence follow trumps, later seats overtrump, Excuse for later: just overtrump");
                    CoupeJusteDefense4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, taker led, later seats overtrump: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow trumps, can overtrump, taker led: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (PreneurAJoue4(g)) {
            if (PreneurMaitreDuPli4(g)) {
                if (GarderAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, taker winning, keep trumps: high trump");
                    JoueAtoutHaut4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, trumps, can overtrump, taker played, taker winning: just overtrump");
                    CoupeJusteDefense4(g);
                }
            } else if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow trumps, taker played, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, taker played, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow trumps, can overtrump, taker played: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else if (AtoutPlusHautPresume4(g)) {
            Feuille(g, f, "defence follow trumps, trumps, can overtrump, highest trump: high trump");
            JoueAtoutHaut4(g);
        } else if (SecondSurcoupable4(g)) {
            if (TientExcuse4(g)) {
                Feuille(g, f, "defence follow trumps, second overtrumpable, Excuse: Excuse");
                JoueExcuseDefense4(g);
            } else if (GarderAtouts4(g)) {
                Feuille(g, f, "defence follow trumps, second overtrumpable, keep trumps: high trump");
                JoueAtoutHaut4(g);
            } else {
                Feuille(g, f, "defence follow trumps, can overtrump, second overtrumpable: just overtrump");
                CoupeJusteDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow trumps, trumps, can overtrump: high trump");
            JoueAtoutHaut4(g);
        }
    } else if (TientExcuse4(g)) {
        Feuille(g, f, "defence follow trumps, trumps, Excuse: Excuse");
        JoueExcuseDefense4(g);
    } else {
        Feuille(g, f, "defence follow trumps, trumps: low trump");
        JoueAtoutBasOuPetit4(g);
    }
}

} // namespace

// Entry point for a trump lead. PetitTombe4 picks the branch first and then TientAtout4, so the
// two helpers above cover every case where the observer holds trumps. The no-trump branch here
// matches PetitEnJeu's except that it has no Excuse leaves. Each path calls Feuille once, then one
// play.
void FournitDefenseAtout4(GameState& g, Feuilles& f)
{
    if (!PetitTombe4(g)) {
        PetitEnJeu(g, f);
    } else if (TientAtout4(g)) {
        PetitTombeAvecAtouts(g, f);
    } else if (PreneurAJoue4(g)) {
        if (PreneurMaitreDuPli4(g)) {
            if (SuivantsSurcoupentMaitre4(g)) {
                if (!PreneurAAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, taker played, taker winning, later seats overtrump, taker out of trumps: discard, giving");
                    DefausseDefense4(g, 1);
                } else if (PreneurPlusDAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, taker played, taker winning, later seats overtrump, taker longer in trumps: load points");
                    Charge4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, taker played, taker winning, later seats overtrump: discard, giving");
                    DefausseDefense4(g, 1);
                }
            } else if (PreneurAAtouts4(g)) {
                if (PreneurPlusDAtouts4(g)) {
                    Feuille(g, f, "defence follow trumps, taker has trumps, taker longer in trumps: low discard");
                    DefausseBasse4(g);
                } else {
                    Feuille(g, f, "defence follow trumps, taker winning, taker has trumps: discard, keeping");
                    DefausseDefense4(g, 0);
                }
            } else {
                Feuille(g, f, "defence follow trumps, taker played, taker winning: discard, keeping");
                DefausseDefense4(g, 0);
            }
        } else if (!PreneurAAtouts4(g)) {
            Feuille(g, f, "defence follow trumps, taker played, taker out of trumps: discard, giving");
            DefausseDefense4(g, 1);
        } else if (PreneurPlusDAtouts4(g)) {
            Feuille(g, f, "defence follow trumps, taker played, taker longer in trumps: load points");
            Charge4(g);
        } else {
            Feuille(g, f, "defence follow trumps, taker played: discard, giving");
            DefausseDefense4(g, 1);
        }
    } else if (PreneurSurcoupe4(g)) {
        if (PreneurPlusDAtouts4(g)) {
            Feuille(g, f, "defence follow trumps, taker may overtrump, taker longer in trumps: low discard");
            DefausseBasse4(g);
        } else {
            Feuille(g, f, "defence follow trumps, taker may overtrump: discard, keeping");
            DefausseDefense4(g, 0);
        }
    } else if (!PreneurAAtouts4(g)) {
        Feuille(g, f, "defence follow trumps, taker out of trumps: discard, giving");
        DefausseDefense4(g, 1);
    } else if (PreneurPlusDAtouts4(g)) {
        Feuille(g, f, "defence follow trumps, taker longer in trumps: load points");
        Charge4(g);
    } else {
        Feuille(g, f, "defence follow trumps: discard, keeping");
        DefausseDefense4(g, 0);
    }
}

} // namespace belvorix
