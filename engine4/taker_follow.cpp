// The computer taker's follow. Each leaf names its play in the game's words;
// that name keys the leaf's counter.
#include "engine4/predicates.h"
#include "engine4/taker.h"

namespace belvorix {

namespace {

// The trick holds points, or a player still to come may throw an honour on it.
bool PliChargeable(const GameState& g) { return PliAvecPoints4(g) || SuivantsPeuventCharger4(g); }

// Void in the suit led with trumps and the Excuse, a later player may
// overruff: ruff, or keep the trick cheap with the Excuse.
void RegleA(GameState& g, Feuilles& f)
{
    // RegleA is reached only from CoupePliCoupe and CoupeDemandee. In both callers TientExcuse4,
    // PliChargeable and SuivantsCoupentDemandee4 already hold, so every JoueExcuse4 leaf here has
    // the Excuse in hand. The first split, on AtoutPlusHautPresume4, separates the deep ruffing
    // tree from the three flat fallbacks at the end.
    if (AtoutPlusHautPresume4(g)) {
        // With several master trumps the taker ruffs unless each later test passes: control,
        // covered suits, a cheap trick, and the petit question. The first test that fails drops to
        // its own ruff leaf, so a longer label means more tests passed before the ruff.
        if (PlusieursAtoutsMaitres4(g)) {
            if (ControleAtout4(g) && CouleursCouvertes4(g)) {
                if (ValeurPli4(g)) {
                    // PetitTombe4 is tried before TientPetit4, and either one is enough for the
                    // Excuse. If both fail, PetitSelonPosition4 can still give the Excuse. Only
                    // when all three fail does the taker ruff in the window.
                    if (PetitTombe4(g) || TientPetit4(g)) {
                        // Each leaf pairs one Feuille label with one play call, and the words
                        // after the colon name the play. Changing the call without changing the
                        // label would count the new play under the old name.
                        Feuille(g, f, "follow, ruff or Excuse, top trump, masters, control, covered, cheap, petit safe: Excuse");
                        JoueExcuse4(g);
                    } else if (PetitSelonPosition4(g)) {
                        Feuille(g, f, "follow, ruff or Excuse, top trump, masters, control, covered, cheap, petit placed: Excuse");
                        JoueExcuse4(g);
                    } else {
                        Feuille(g, f, "follow, ruff or Excuse, top trump, masters, control, covered, cheap: ruff in the window");
                        // CoupeFenetre4 gets 0 on every leaf labelled "ruff in the window" and 1
                        // on every leaf labelled "ruff in a lower window", here and in the ruffing
                        // trees below. Keep that pairing when adding leaves.
                        CoupeFenetre4(g, 0);
                    }
                } else {
                    Feuille(g, f, "follow, ruff or Excuse, top trump, masters, control, covered: ruff in the window");
                    CoupeFenetre4(g, 0);
                }
            } else {
                Feuille(g, f, "follow, ruff or Excuse, top trump, masters: ruff in the window");
                CoupeFenetre4(g, 0);
            }
        } else if (ValeurPli4(g)) {
            Feuille(g, f, "follow, ruff or Excuse, top trump, cheap: Excuse");
            JoueExcuse4(g);
        } else if (PetitTombe4(g) || TientPetit4(g)) {
            Feuille(g, f, "follow, ruff or Excuse, top trump, petit safe: ruff in the window");
            CoupeFenetre4(g, 0);
        } else {
            Feuille(g, f, "follow, ruff or Excuse, top trump: ruff in a lower window");
            CoupeFenetre4(g, 1);
        }
    } else if (SuivantsCoupentPlusHaut4(g)) {
        Feuille(g, f, "follow, ruff or Excuse, overruff feared: Excuse");
        JoueExcuse4(g);
    } else if (ValeurPli4(g)) {
        Feuille(g, f, "follow, ruff or Excuse, cheap: Excuse");
        JoueExcuse4(g);
    } else {
        Feuille(g, f, "follow, ruff or Excuse: ruff in the window");
        CoupeFenetre4(g, 0);
    }
}

// Trumps led, the taker's trump wins the trick and his trumps are enough.
void RegleB(GameState& g, Feuilles& f)
{
    // RegleB is reached from AtoutPetitTenu and AtoutPetitTombe, and only when AtoutsSuffisent4(g,
    // 1) and AtoutGagnant4 both hold. The split is on holding the Excuse, because only then can
    // the taker give up the trick without spending a trump.
    if (TientExcuse4(g)) {
        // With the Excuse, a loaded trick is overtrumped unless it is cheap and masters are not
        // few. An unloaded trick gets the Excuse unless masters are few. So PeuDeMaitres4 leads to
        // the overtrump in both halves.
        if (PliChargeable(g)) {
            if (ValeurPli4(g)) {
                if (PeuDeMaitres4(g)) {
                    Feuille(g, f, "follow, winning trump to spare, Excuse, loaded, cheap, few masters: overtrump the bar");
                    CoupeAuDessus4(g);
                } else {
                    Feuille(g, f, "follow, winning trump to spare, Excuse, loaded, cheap: Excuse");
                    JoueExcuse4(g);
                }
            } else {
                Feuille(g, f, "follow, winning trump to spare, Excuse, loaded: overtrump the bar");
                CoupeAuDessus4(g);
            }
        } else if (PeuDeMaitres4(g)) {
            Feuille(g, f, "follow, winning trump to spare, Excuse, few masters: overtrump the bar");
            CoupeAuDessus4(g);
        } else {
            Feuille(g, f, "follow, winning trump to spare, Excuse: Excuse");
            JoueExcuse4(g);
        }
    } else if (PliAvecPoints4(g)) {
        Feuille(g, f, "follow, winning trump to spare, points: overtrump the bar");
        CoupeAuDessus4(g);
    } else if (!SuivantsPeuventCharger4(g)) {
        if (ControleAtout4(g)) {
            Feuille(g, f, "follow, winning trump to spare, nothing to come, control: overtrump the bar");
            CoupeAuDessus4(g);
        } else {
            Feuille(g, f, "follow, winning trump to spare, nothing to come: trump by position");
            CoupeSelonPosition4(g);
        }
    } else {
        Feuille(g, f, "follow, winning trump to spare: overtrump the bar");
        CoupeAuDessus4(g);
    }
}

// Trumps led and the taker cannot beat the trick.
void RegleC(GameState& g, Feuilles& f)
{
    // RegleC is called from AtoutPetitTombe and AtoutDemande only after AtoutGagnant4 and
    // AtoutBatMaitre4 have both failed, so no leaf here tries to win. The Excuse is preferred
    // whenever it is held, whether or not trumps remain.
    if (TientAtout4(g)) {
        if (TientExcuse4(g)) {
            Feuille(g, f, "follow, trumps led, beaten, trumps and Excuse: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "follow, trumps led, beaten: lowest trump over the petit");
            JoueAtoutSurPetit4(g);
        }
    } else if (TientExcuse4(g)) {
        Feuille(g, f, "follow, trumps led, beaten, Excuse alone: Excuse");
        JoueExcuse4(g);
    } else {
        // TientAtout4 and TientExcuse4 are both false here, so the card must come from another
        // suit. DefausseMoinsChere4 picks it, not the DefausseSansHonneur4 used by CouleurDemandee
        // when a plain suit is led.
        Feuille(g, f, "follow, trumps led, no trump: cheapest discard");
        DefausseMoinsChere4(g);
    }
}

// Trumps led, the taker's trump wins the trick, the petit elsewhere.
void RegleD(GameState& g, Feuilles& f)
{
    // RegleD is reached from AtoutDemande when the petit is neither held nor fallen and
    // AtoutGagnant4 holds. That happens either with trumps short, or with trumps enough but no
    // petit to catch and no control. Its two halves mirror each other: where the Excuse half plays
    // the Excuse, the half without it trumps by position.
    if (TientExcuse4(g)) {
        if (PetitSelonPosition4(g)) {
            // Only a trick without points gets the low play under PetitSelonPosition4. Any points
            // already in the trick switch the play to overtrumping the bar.
            if (!PliAvecPoints4(g)) {
                Feuille(g, f, "follow, winning trump, Excuse, petit placed, empty trick: Excuse");
                JoueExcuse4(g);
            } else {
                Feuille(g, f, "follow, winning trump, Excuse, petit placed: overtrump the bar");
                CoupeAuDessus4(g);
            }
        } else if (PorteurPetitSurcoupe4(g)) {
            Feuille(g, f, "follow, winning trump, Excuse, petit holder overtrumps: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "follow, winning trump, Excuse: overtrump the bar");
            CoupeAuDessus4(g);
        }
    } else if (PetitSelonPosition4(g)) {
        if (!PliAvecPoints4(g)) {
            Feuille(g, f, "follow, winning trump, petit placed, empty trick: trump by position");
            CoupeSelonPosition4(g);
        } else {
            Feuille(g, f, "follow, winning trump, petit placed: overtrump the bar");
            CoupeAuDessus4(g);
        }
    } else if (PorteurPetitSurcoupe4(g)) {
        Feuille(g, f, "follow, winning trump, petit holder overtrumps: trump by position");
        CoupeSelonPosition4(g);
    } else {
        Feuille(g, f, "follow, winning trump: overtrump the bar");
        CoupeAuDessus4(g);
    }
}

// FournitDemandee is chosen by CouleurDemandee when TientDemandee4 holds, so every leaf follows
// suit or plays the Excuse. The tests run in a fixed order: a trump in the trick or a later ruff,
// then a master held, then a possible win, then the plain lowest card.
void FournitDemandee(GameState& g, Feuilles& f)
{
    if (AtoutDansPli4(g) || SuivantsCoupentDemandee4(g)) {
        // The Excuse goes into a trick that may be trumped only when three tests all hold. These
        // are AtoutsSuffisent4 with 0 (the only call here passing 0; the others pass 1), the
        // Excuse in hand, and a master in the suit led. Failing any one of them, the lowest of the
        // suit is played.
        if (AtoutsSuffisent4(g, 0) && TientExcuse4(g) && MaitreDansDemandee4(g)) {
            Feuille(g, f, "follow suit, trick may be trumped, trumps enough, Excuse, master held: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "follow suit, trick may be trumped: lowest of the suit");
            JoueBasseDemandee4(g);
        }
    } else if (MaitreDansDemandee4(g)) {
        // With a master held, FautCouper4 selects the inner tree, which mostly follows with
        // honours. There only a beatable master together with points already in the trick plays
        // the highest card. Without FautCouper4 the highest of the suit goes straight away.
        if (FautCouper4(g)) {
            if (MaitreBattable4(g)) {
                if (PliAvecPoints4(g)) {
                    Feuille(g, f, "follow suit, master held, go up, master beatable, points: highest of the suit");
                    JoueHauteDemandee4(g);
                } else {
                    Feuille(g, f, "follow suit, master held, go up, master beatable: follow with honours");
                    FournitCouleurPreneur4(g);
                }
            } else {
                Feuille(g, f, "follow suit, master held, go up: follow with honours");
                FournitCouleurPreneur4(g);
            }
        } else {
            Feuille(g, f, "follow suit, master held: highest of the suit");
            JoueHauteDemandee4(g);
        }
    } else if (GagneDemandee4(g)) {
        // JoueDernier4 is checked before CompteSurDemandee4, so a taker playing last always plays
        // the highest of the suit. Earlier in the trick, CompteSurDemandee4 picks between playing
        // under the gap and a small winner.
        if (JoueDernier4(g)) {
            Feuille(g, f, "follow suit, can win, last: highest of the suit");
            JoueHauteDemandee4(g);
        } else if (CompteSurDemandee4(g)) {
            Feuille(g, f, "follow suit, can win, sure of the suit: under the gap");
            FournitSousTrou4(g);
        } else {
            Feuille(g, f, "follow suit, can win: small winner");
            FournitPetiteGagnante4(g);
        }
    } else {
        Feuille(g, f, "follow suit: lowest of the suit");
        JoueBasseDemandee4(g);
    }
}

// Void in the suit led, holding trumps, and the trick already trumped.
void CoupePliCoupe(GameState& g, Feuilles& f)
{
    // CoupePliCoupe is reached from CouleurDemandee only with the suit led missing, trumps held
    // and AtoutDansPli4 true. A petit in the trick is checked first. If AtoutBatMaitre4 holds the
    // taker ruffs in the window; otherwise the Excuse goes if held, else the lowest trump over the
    // petit.
    if (PetitDansPli4(g)) {
        if (AtoutBatMaitre4(g)) {
            Feuille(g, f, "follow, void, trick trumped with the petit, can overtrump: ruff in the window");
            CoupeFenetre4(g, 0);
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "follow, void, trick trumped with the petit: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "follow, void, trick trumped with the petit: lowest trump over the petit");
            JoueAtoutSurPetit4(g);
        }
    } else if (AtoutBatMaitre4(g)) {
        // With the Excuse, a trick that is loaded and may be ruffed later is handed to RegleA.
        // RegleA's labels lack "trick trumped", so the counters of those leaves mix this caller
        // with CoupeDemandee.
        if (TientExcuse4(g)) {
            if (PliChargeable(g)) {
                if (SuivantsCoupentDemandee4(g)) {
                    RegleA(g, f);
                } else if (ValeurPli4(g)) {
                    Feuille(g, f, "follow, void, trick trumped, can overtrump, Excuse, loaded, cheap: Excuse");
                    JoueExcuse4(g);
                } else {
                    Feuille(g, f, "follow, void, trick trumped, can overtrump, Excuse, loaded: ruff in the window");
                    CoupeFenetre4(g, 0);
                }
            } else {
                Feuille(g, f, "follow, void, trick trumped, can overtrump, Excuse: Excuse");
                JoueExcuse4(g);
            }
        } else if (PliChargeable(g)) {
            if (SuivantsCoupentDemandee4(g)) {
                // Without the Excuse, RegleA's questions are asked inline with other leaves. The
                // top-trump side never plays the Excuse and has no petit test. An overruff fear
                // leads to the second-lowest overtrump rather than the Excuse.
                if (AtoutPlusHautPresume4(g)) {
                    if (PlusieursAtoutsMaitres4(g)) {
                        Feuille(g, f, "follow, void, trick trumped, can overtrump, loaded, may be overruffed, top trump, masters: ruff in the window");
                        CoupeFenetre4(g, 0);
                    } else if (ValeurPli4(g)) {
                        Feuille(g, f, "follow, void, trick trumped, can overtrump, loaded, may be overruffed, top trump, cheap: ruff in the window");
                        CoupeFenetre4(g, 0);
                    } else {
                        Feuille(g, f, "follow, void, trick trumped, can overtrump, loaded, may be overruffed, top trump: ruff in a lower window");
                        CoupeFenetre4(g, 1);
                    }
                } else if (SuivantsCoupentPlusHaut4(g)) {
                    Feuille(g, f, "follow, void, trick trumped, can overtrump, loaded, overruff feared: second-lowest overtrump");
                    SurcoupeDeuxieme4(g);
                } else {
                    Feuille(g, f, "follow, void, trick trumped, can overtrump, loaded, may be overruffed: ruff in the window");
                    CoupeFenetre4(g, 0);
                }
            } else {
                Feuille(g, f, "follow, void, trick trumped, can overtrump, loaded: ruff in the window");
                CoupeFenetre4(g, 0);
            }
        } else if (SuivantsCoupentDemandee4(g)) {
            Feuille(g, f, "follow, void, trick trumped, can overtrump, may be overruffed: second-lowest overtrump");
            SurcoupeDeuxieme4(g);
        } else {
            Feuille(g, f, "follow, void, trick trumped, can overtrump: just overtrump");
            CoupeJuste4(g);
        }
    } else if (TientExcuse4(g)) {
        Feuille(g, f, "follow, void, trick trumped higher: Excuse");
        JoueExcuse4(g);
    } else {
        Feuille(g, f, "follow, void, trick trumped higher: lowest trump over the petit");
        JoueAtoutSurPetit4(g);
    }
}

// Void in the suit led, holding trumps, the trick not trumped yet.
void CoupeDemandee(GameState& g, Feuilles& f)
{
    // CoupeDemandee is reached with trumps held, the suit led missing and no trump in the trick
    // yet. Whether a later player may ruff the suit decides the whole tree. If one may, the
    // branches resemble CoupePliCoupe; if not, holding the petit is the first question.
    if (SuivantsCoupentDemandee4(g)) {
        if (TientExcuse4(g)) {
            // With the Excuse, a loaded trick goes to RegleA, while an unloaded one takes the
            // Excuse at once.
            if (PliChargeable(g)) {
                RegleA(g, f);
            } else {
                Feuille(g, f, "follow, void, may be overruffed, Excuse: Excuse");
                JoueExcuse4(g);
            }
        } else if (PliChargeable(g)) {
            if (AtoutPlusHautPresume4(g)) {
                if (PlusieursAtoutsMaitres4(g)) {
                    Feuille(g, f, "follow, void, may be overruffed, loaded, top trump, masters: ruff in the window");
                    CoupeFenetre4(g, 0);
                } else if (ValeurPli4(g)) {
                    Feuille(g, f, "follow, void, may be overruffed, loaded, top trump, cheap: ruff in a lower window");
                    CoupeFenetre4(g, 1);
                } else if (PetitTombe4(g) || TientPetit4(g)) {
                    Feuille(g, f, "follow, void, may be overruffed, loaded, top trump, petit safe: ruff in the window");
                    CoupeFenetre4(g, 0);
                } else {
                    Feuille(g, f, "follow, void, may be overruffed, loaded, top trump: ruff in a lower window");
                    CoupeFenetre4(g, 1);
                }
            } else if (SuivantsCoupentPlusHaut4(g)) {
                Feuille(g, f, "follow, void, may be overruffed, loaded, overruff feared: middle trump");
                JoueAtoutMoyen4(g);
            } else {
                Feuille(g, f, "follow, void, may be overruffed, loaded: ruff in the window");
                CoupeFenetre4(g, 0);
            }
        } else if (ControleAtout4(g)) {
            Feuille(g, f, "follow, void, may be overruffed, control: ruff in the window");
            CoupeFenetre4(g, 0);
        } else {
            Feuille(g, f, "follow, void, may be overruffed: middle trump");
            JoueAtoutMoyen4(g);
        }
    } else if (TientPetit4(g)) {
        if (AtoutsSuffisent4(g, 1)) {
            if (CouleurVierge4(g) || PlisLonguesCouleurs4(g, 1)) {
                if (PliChargeable(g)) {
                    if (TientExcuse4(g)) {
                        // On a loaded trick the Excuse goes only if the trick is cheap or
                        // PetitEtExcuseSeuls4 holds. Otherwise a low trump is played and the
                        // Excuse stays in hand.
                        if (ValeurPli4(g) || PetitEtExcuseSeuls4(g)) {
                            Feuille(g, f, "follow, void, petit, trumps enough, suits to come, loaded, Excuse, cheap: Excuse");
                            JoueExcuse4(g);
                        } else {
                            Feuille(g, f, "follow, void, petit, trumps enough, suits to come, loaded, Excuse: low trump");
                            JoueBasAtout4(g);
                        }
                    } else {
                        Feuille(g, f, "follow, void, petit, trumps enough, suits to come, loaded: low trump");
                        JoueBasAtout4(g);
                    }
                } else if (TientExcuse4(g)) {
                    Feuille(g, f, "follow, void, petit, trumps enough, suits to come, Excuse: Excuse");
                    JoueExcuse4(g);
                } else {
                    Feuille(g, f, "follow, void, petit, trumps enough, suits to come: low trump");
                    JoueBasAtout4(g);
                }
            } else if (DemandeeEntameeUneFois4(g)) {
                Feuille(g, f, "follow, void, petit, trumps enough, suit led once: petit");
                JouePetit4(g);
            } else if (DernierDuPli4(g)) {
                Feuille(g, f, "follow, void, petit, trumps enough, last: petit");
                JouePetit4(g);
            } else if (AutreCouleurPlusLongue4(g)) {
                Feuille(g, f, "follow, void, petit, trumps enough, another suit longer: low trump");
                JoueBasAtout4(g);
            } else {
                Feuille(g, f, "follow, void, petit, trumps enough: petit");
                JouePetit4(g);
            }
        } else {
            Feuille(g, f, "follow, void, petit: petit");
            JouePetit4(g);
        }
    } else if (TientExcuse4(g)) {
        if (PliChargeable(g)) {
            if (ValeurPli4(g)) {
                Feuille(g, f, "follow, void, Excuse, loaded, cheap: Excuse");
                JoueExcuse4(g);
            } else {
                Feuille(g, f, "follow, void, Excuse, loaded: low trump");
                JoueBasAtout4(g);
            }
        } else {
            Feuille(g, f, "follow, void, Excuse: Excuse");
            JoueExcuse4(g);
        }
    } else {
        Feuille(g, f, "follow, void: low trump");
        JoueBasAtout4(g);
    }
}

// When a plain suit is led, the order is fixed: follow suit if possible, else ruff, else the
// Excuse, else a discard. AtoutDansPli4 picks between the two ruffing trees, so overtrumping and a
// first ruff keep separate leaves and counters.
void CouleurDemandee(GameState& g, Feuilles& f)
{
    if (TientDemandee4(g)) {
        FournitDemandee(g, f);
    } else if (TientAtout4(g)) {
        if (AtoutDansPli4(g))
            CoupePliCoupe(g, f);
        else
            CoupeDemandee(g, f);
    } else if (TientExcuse4(g)) {
        Feuille(g, f, "follow, void without trumps, Excuse: Excuse");
        JoueExcuse4(g);
    } else {
        Feuille(g, f, "follow, void without trumps: discard without honour");
        DefausseSansHonneur4(g);
    }
}

// AtoutPetitTenu handles trumps led with the petit in hand. It splits first on AtoutsSuffisent4(g,
// 1), then on AtoutGagnant4 and, failing that, on AtoutBatMaitre4. The case with enough trumps and
// a winning trump goes to RegleB, shared with AtoutPetitTombe.
void AtoutPetitTenu(GameState& g, Feuilles& f)
{
    if (AtoutsSuffisent4(g, 1)) {
        if (AtoutGagnant4(g)) {
            RegleB(g, f);
        } else if (AtoutBatMaitre4(g)) {
            if (TientExcuse4(g)) {
                if (PliChargeable(g)) {
                    if (ValeurPli4(g)) {
                        Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, Excuse, loaded, cheap: Excuse");
                        JoueExcuse4(g);
                    } else {
                        // Here a loaded trick that is not cheap takes the second-lowest overtrump,
                        // where AtoutPetitTombe plays the highest card in the same spot.
                        Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, Excuse, loaded: second-lowest overtrump");
                        SurcoupeDeuxieme4(g);
                    }
                } else {
                    Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, Excuse: Excuse");
                    JoueExcuse4(g);
                }
            } else if (!PliAvecPoints4(g)) {
                if (!SuivantsPeuventCharger4(g)) {
                    Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, empty, nothing to come: trump by position");
                    CoupeSelonPosition4(g);
                } else {
                    Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, empty: second-lowest overtrump");
                    SurcoupeDeuxieme4(g);
                }
            } else {
                // A beatable trick with points draws the highest card. A trick without points is
                // trumped by position when nobody can load it, and otherwise takes the
                // second-lowest overtrump.
                Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat: highest card");
                JouePlusHaute4(g);
            }
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "follow, trumps led, petit, trumps enough: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit, trumps enough: lowest trump over the petit");
            JoueAtoutSurPetit4(g);
        }
    } else if (AtoutGagnant4(g)) {
        // With trumps short but a winning trump, the Excuse is played only on a pointless trick
        // that nobody can load. Even then it needs the petit unthreatened or a sure overtrump;
        // otherwise the bar is overtrumped.
        if (TientExcuse4(g)) {
            if (!PliAvecPoints4(g)) {
                if (!SuivantsPeuventCharger4(g)) {
                    if (PetitMenace4(g)) {
                        if (SurcoupeSure4(g)) {
                            Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse, empty, nothing to come, petit threatened, sure overtrump: Excuse");
                            JoueExcuse4(g);
                        } else {
                            Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse, empty, nothing to come, petit threatened: overtrump the bar");
                            CoupeAuDessus4(g);
                        }
                    } else {
                        Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse, empty, nothing to come: Excuse");
                        JoueExcuse4(g);
                    }
                } else {
                    Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse, empty: overtrump the bar");
                    CoupeAuDessus4(g);
                }
            } else {
                Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse: overtrump the bar");
                CoupeAuDessus4(g);
            }
        } else if (PliAvecPoints4(g)) {
            Feuille(g, f, "follow, trumps led, petit, winning trump, points: overtrump the bar");
            CoupeAuDessus4(g);
        } else if (!SuivantsPeuventCharger4(g)) {
            Feuille(g, f, "follow, trumps led, petit, winning trump, nothing to come: trump by position");
            CoupeSelonPosition4(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit, winning trump: overtrump the bar");
            CoupeAuDessus4(g);
        }
    } else if (AtoutBatMaitre4(g)) {
        if (TientExcuse4(g)) {
            if (!PliAvecPoints4(g)) {
                if (!SuivantsPeuventCharger4(g)) {
                    Feuille(g, f, "follow, trumps led, petit, can beat, Excuse, empty, nothing to come: Excuse");
                    JoueExcuse4(g);
                } else {
                    Feuille(g, f, "follow, trumps led, petit, can beat, Excuse, empty: trump by position");
                    CoupeSelonPosition4(g);
                }
            } else {
                Feuille(g, f, "follow, trumps led, petit, can beat, Excuse: highest card");
                JouePlusHaute4(g);
            }
        } else if (!PliAvecPoints4(g)) {
            if (!SuivantsPeuventCharger4(g)) {
                Feuille(g, f, "follow, trumps led, petit, can beat, empty, nothing to come: just overtrump");
                CoupeJuste4(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit, can beat, empty: trump by position");
                CoupeSelonPosition4(g);
            }
        } else {
            Feuille(g, f, "follow, trumps led, petit, can beat: highest card");
            JouePlusHaute4(g);
        }
    } else if (TientExcuse4(g)) {
        Feuille(g, f, "follow, trumps led, petit, Excuse: Excuse");
        JoueExcuse4(g);
    } else if (AtoutsAdverseConnus4(g)) {
        Feuille(g, f, "follow, trumps led, petit, opponent as long: petit");
        JouePetit4(g);
    } else {
        Feuille(g, f, "follow, trumps led, petit: lowest trump over the petit");
        JoueAtoutSurPetit4(g);
    }
}

// AtoutPetitTombe is reached when trumps are led and the petit has already fallen. Its shape
// matches AtoutPetitTenu, but several beat-the-master leaves play the highest card where
// AtoutPetitTenu overtrumps second-lowest. The last fallback, neither winning nor beating with
// trumps short, is RegleC.
void AtoutPetitTombe(GameState& g, Feuilles& f)
{
    if (AtoutsSuffisent4(g, 1)) {
        if (AtoutGagnant4(g)) {
            RegleB(g, f);
        } else if (AtoutBatMaitre4(g)) {
            if (TientExcuse4(g)) {
                if (PliChargeable(g)) {
                    if (ValeurPli4(g)) {
                        Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, Excuse, loaded, cheap: Excuse");
                        JoueExcuse4(g);
                    } else {
                        Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, Excuse, loaded: highest card");
                        JouePlusHaute4(g);
                    }
                } else {
                    Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, Excuse: Excuse");
                    JoueExcuse4(g);
                }
            } else if (!PliAvecPoints4(g)) {
                if (!SuivantsPeuventCharger4(g)) {
                    Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, empty, nothing to come: trump by position");
                    CoupeSelonPosition4(g);
                } else {
                    Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, empty: highest card");
                    JouePlusHaute4(g);
                }
            } else {
                Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat: highest card");
                JouePlusHaute4(g);
            }
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "follow, trumps led, petit fallen, trumps enough: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit fallen, trumps enough: lowest trump over the petit");
            JoueAtoutSurPetit4(g);
        }
    } else if (AtoutGagnant4(g)) {
        // With a winning trump but trumps short, the Excuse goes on an unloaded trick or on a
        // loaded cheap one. A loaded trick that is not cheap is overtrumped at the bar.
        if (TientExcuse4(g)) {
            if (PliChargeable(g)) {
                if (ValeurPli4(g)) {
                    Feuille(g, f, "follow, trumps led, petit fallen, winning trump, Excuse, loaded, cheap: Excuse");
                    JoueExcuse4(g);
                } else {
                    Feuille(g, f, "follow, trumps led, petit fallen, winning trump, Excuse, loaded: overtrump the bar");
                    CoupeAuDessus4(g);
                }
            } else {
                Feuille(g, f, "follow, trumps led, petit fallen, winning trump, Excuse: Excuse");
                JoueExcuse4(g);
            }
        } else if (PliAvecPoints4(g)) {
            Feuille(g, f, "follow, trumps led, petit fallen, winning trump, points: overtrump the bar");
            CoupeAuDessus4(g);
        } else if (!SuivantsPeuventCharger4(g)) {
            Feuille(g, f, "follow, trumps led, petit fallen, winning trump, nothing to come: trump by position");
            CoupeSelonPosition4(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit fallen, winning trump: overtrump the bar");
            CoupeAuDessus4(g);
        }
    } else if (AtoutBatMaitre4(g)) {
        if (TientExcuse4(g)) {
            if (PliChargeable(g)) {
                if (ValeurPli4(g)) {
                    Feuille(g, f, "follow, trumps led, petit fallen, can beat, Excuse, loaded, cheap: Excuse");
                    JoueExcuse4(g);
                } else {
                    // This matches the winning-trump case above, except that a loaded trick that
                    // is not cheap is trumped by position instead of overtrumped at the bar.
                    Feuille(g, f, "follow, trumps led, petit fallen, can beat, Excuse, loaded: trump by position");
                    CoupeSelonPosition4(g);
                }
            } else {
                Feuille(g, f, "follow, trumps led, petit fallen, can beat, Excuse: Excuse");
                JoueExcuse4(g);
            }
        } else if (!PliAvecPoints4(g)) {
            if (!SuivantsPeuventCharger4(g)) {
                Feuille(g, f, "follow, trumps led, petit fallen, can beat, empty, nothing to come: trump by position");
                CoupeSelonPosition4(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit fallen, can beat, empty: highest card");
                JouePlusHaute4(g);
            }
        } else {
            Feuille(g, f, "follow, trumps led, petit fallen, can beat: highest card");
            JouePlusHaute4(g);
        }
    } else {
        // Every remaining case goes to RegleC: trumps short, with the trick neither won nor
        // beatable by the taker's trump.
        RegleC(g, f);
    }
}

// For trumps led, the petit held is checked before the petit fallen, so a hand holding it never
// reaches AtoutPetitTombe. Only when neither holds are trumps weighed here, with RegleD for a
// winning trump and RegleC for the rest.
void AtoutDemande(GameState& g, Feuilles& f)
{
    if (TientPetit4(g)) {
        AtoutPetitTenu(g, f);
    } else if (PetitTombe4(g)) {
        AtoutPetitTombe(g, f);
    } else if (AtoutsSuffisent4(g, 1)) {
        if (AtoutGagnant4(g)) {
            // With enough trumps and a winning trump, a catchable petit or trump control goes
            // straight to overtrumping the bar. Otherwise RegleD chooses from the petit's position
            // and its holder.
            if (PetitPrenable4(g) || ControleAtout4(g)) {
                Feuille(g, f, "follow, trumps led, trumps enough, winning trump, petit to catch or control: overtrump the bar");
                CoupeAuDessus4(g);
            } else {
                RegleD(g, f);
            }
        } else if (AtoutBatMaitre4(g)) {
            if (TientExcuse4(g)) {
                if (PetitSelonPosition4(g)) {
                    if (!PliAvecPoints4(g)) {
                        Feuille(g, f, "follow, trumps led, trumps enough, can beat, Excuse, petit placed, empty: Excuse");
                        JoueExcuse4(g);
                    } else {
                        Feuille(g, f, "follow, trumps led, trumps enough, can beat, Excuse, petit placed: highest card");
                        JouePlusHaute4(g);
                    }
                } else if (PliAvecPoints4(g)) {
                    Feuille(g, f, "follow, trumps led, trumps enough, can beat, Excuse, points: highest card");
                    JouePlusHaute4(g);
                } else {
                    Feuille(g, f, "follow, trumps led, trumps enough, can beat, Excuse: trump by position");
                    CoupeSelonPosition4(g);
                }
            } else if (PliAvecPoints4(g)) {
                Feuille(g, f, "follow, trumps led, trumps enough, can beat, points: highest card");
                JouePlusHaute4(g);
            } else {
                Feuille(g, f, "follow, trumps led, trumps enough, can beat: trump by position");
                CoupeSelonPosition4(g);
            }
        } else if (TientExcuse4(g)) {
            Feuille(g, f, "follow, trumps led, trumps enough: Excuse");
            JoueExcuse4(g);
        } else {
            Feuille(g, f, "follow, trumps led, trumps enough: lowest trump over the petit");
            JoueAtoutSurPetit4(g);
        }
    } else if (AtoutGagnant4(g)) {
        RegleD(g, f);
    } else if (AtoutBatMaitre4(g)) {
        if (TientExcuse4(g)) {
            if (!PliAvecPoints4(g)) {
                Feuille(g, f, "follow, trumps led, can beat, Excuse, empty: Excuse");
                JoueExcuse4(g);
            } else {
                Feuille(g, f, "follow, trumps led, can beat, Excuse: trump by position");
                CoupeSelonPosition4(g);
            }
        } else if (PliAvecPoints4(g)) {
            Feuille(g, f, "follow, trumps led, can beat, points: highest card");
            JouePlusHaute4(g);
        } else {
            Feuille(g, f, "follow, trumps led, can beat: just overtrump");
            CoupeJuste4(g);
        }
    } else {
        RegleC(g, f);
    }
}

} // namespace

// Fournit4 is the public entry for the taker following to a trick. It reads g.ipli and
// g.icouldemandee directly, and every helper takes the same g. Exactly one Feuille label is
// recorded per call, because each path ends in a single leaf.
void Fournit4(GameState& g, Feuilles& f)
{
    // The next-to-last trick: the Excuse must go now or be lost with the last.
    if (g.ipli == 17 && TientExcuse4(g)) {
        // With both petit and Excuse on this trick, the petit goes only when all three conditions
        // hold: trumps are not led, no trump is in or may come to the trick, and AtoutsDehors4
        // holds. Every other case plays the Excuse.
        if (TientPetit4(g)) {
            if (g.icouldemandee == Atout) {
                Feuille(g, f, "follow, next-to-last trick, petit and Excuse, trumps led: Excuse");
                JoueExcuse4(g);
            } else if (AtoutDansPli4(g) || SuivantsCoupentDemandee4(g)) {
                Feuille(g, f, "follow, next-to-last trick, petit and Excuse, trick may be trumped: Excuse");
                JoueExcuse4(g);
            } else if (AtoutsDehors4(g)) {
                Feuille(g, f, "follow, next-to-last trick, petit and Excuse, trumps out: petit");
                JouePetit4(g);
            } else {
                Feuille(g, f, "follow, next-to-last trick, petit and Excuse: Excuse");
                JoueExcuse4(g);
            }
        } else {
            Feuille(g, f, "follow, next-to-last trick: Excuse");
            JoueExcuse4(g);
        }
        // This return stops the PliForce4 test and a second leaf from following the leaf already
        // recorded for this trick.
        return;
    }
    // The Excuse test above runs first, so on that trick the Excuse is played even when PliForce4
    // is false. When PliForce4 is false, only the "forced card" leaf is recorded and no play
    // routine runs here.
    if (!PliForce4(g)) {
        Feuille(g, f, "follow: forced card");
        return;
    }
    // Any suit other than Atout goes through CouleurDemandee; trumps led go through AtoutDemande.
    if (g.icouldemandee != Atout)
        CouleurDemandee(g, f);
    else
        AtoutDemande(g, f);
}

} // namespace belvorix
