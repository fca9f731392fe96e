// The computer taker's follow in the three-player game. Each leaf names its
// play in the game's words; that name keys the leaf's counter.
#include "engine3/predicates.h"
#include "engine3/taker.h"

namespace belvorix {

namespace {

// The trick holds points, or the player still to come may throw an honour on it.
bool ChargeOuPoints(const GameState& g)
{
    // Both tests run before they are combined. Leaf labels call a true result loaded and a false
    // one empty.
    const bool charge = SuivantPeutCharger3(g);
    const bool points = PliAvecPoints3(g);
    return charge || points;
}

// Beaten: keep the Excuse for the trick, or play the lowest trump over the petit.
void RegleA(GameState& g, Feuilles& f)
{
    // Shared by every branch where his trump cannot beat the trick, so its two leaf counters
    // gather all of them. JoueAtoutSurPetit3 never picks the petit, so it stays in hand.
    if (TientExcuse3(g)) {
        // Feuille logs the leaf's label before the play; since the label keys the counter, callers
        // reaching the same label share one count.
        Feuille(g, f, "follow, beaten: Excuse");
        JoueExcuse3(g);
    } else {
        Feuille(g, f, "follow, beaten: lowest trump over the petit");
        JoueAtoutSurPetit3(g);
    }
}

// Ruff in the window; with the petit still out, keep the top trump back.
void RegleC(GameState& g, Feuilles& f)
{
    // The petit counts as safe when he holds it or it has fallen; only then may the window reach
    // his highest trump. Reached from RegleX and CoupeLibre.
    if (TientPetit3(g) || PetitTombe3(g)) {
        Feuille(g, f, "follow, ruff, petit safe: ruff in the window");
        CoupeFenetre3(g, 0);
    } else {
        Feuille(g, f, "follow, ruff, petit out: ruff in a lower window");
        CoupeFenetre3(g, 1);
    }
}

void RegleD(GameState& g, Feuilles& f)
{
    // ValeurPli3 true means the trick may be let go, so the Excuse is spent on it. Reached from
    // RegleX and CoupeApresAtout.
    if (ValeurPli3(g)) {
        Feuille(g, f, "follow, ruff or Excuse, cheap: Excuse");
        JoueExcuse3(g);
    } else {
        Feuille(g, f, "follow, ruff or Excuse: ruff in the window");
        CoupeFenetre3(g, 0);
    }
}

// The taker's trump wins; where the petit is decides how high to go.
void RegleP(GameState& g, Feuilles& f)
{
    // Reached from AtoutPetitDehors when his trump wins with the petit still out. With the Excuse,
    // a placed petit plays it unless the trick holds points, and a petit holder who may overtrump
    // also draws it; otherwise he overtrumps the bar. Without it, the same tests choose between
    // overtrumping the bar and trumping by position.
    if (TientExcuse3(g)) {
        if (PetitSelonPosition3(g)) {
            if (PliAvecPoints3(g)) {
                Feuille(g, f, "follow, winning trump, Excuse, petit placed, points: overtrump the bar");
                CoupeAuDessus3(g);
            } else {
                Feuille(g, f, "follow, winning trump, Excuse, petit placed: Excuse");
                JoueExcuse3(g);
            }
        } else if (PorteurPetitSurcoupe3(g)) {
            Feuille(g, f, "follow, winning trump, Excuse, petit holder overtrumps: Excuse");
            JoueExcuse3(g);
        } else {
            Feuille(g, f, "follow, winning trump, Excuse: overtrump the bar");
            CoupeAuDessus3(g);
        }
    } else if (PetitSelonPosition3(g)) {
        if (PliAvecPoints3(g)) {
            Feuille(g, f, "follow, winning trump, petit placed, points: overtrump the bar");
            CoupeAuDessus3(g);
        } else {
            Feuille(g, f, "follow, winning trump, petit placed: trump by position");
            CoupeSelonPosition3(g);
        }
    } else if (PorteurPetitSurcoupe3(g)) {
        Feuille(g, f, "follow, winning trump, petit holder overtrumps: trump by position");
        CoupeSelonPosition3(g);
    } else {
        Feuille(g, f, "follow, winning trump: overtrump the bar");
        CoupeAuDessus3(g);
    }
}

// A winning trump with trumps to spare.
void RegleW(GameState& g, Feuilles& f)
{
    // Reached from AtoutPetitTenu and AtoutPetitTombe, so its counters gather both. Without the
    // Excuse, points, a possible honour from the next player or trump control each make him
    // overtrump the bar; only a trick with none of them is trumped by position.
    if (TientExcuse3(g)) {
        // A loaded trick that may not be let go is overtrumped; few masters also lead to an
        // overtrump, and only otherwise is the Excuse played.
        if (ChargeOuPoints(g) && !ValeurPli3(g)) {
            Feuille(g, f, "follow, winning trump to spare, Excuse, loaded: overtrump the bar");
            CoupeAuDessus3(g);
        } else if (PeuDeMaitres3(g)) {
            // The next players' trumps are asked too; either way he overtrumps.
            TestAtoutSuivants3(g);
            Feuille(g, f, "follow, winning trump to spare, Excuse, few masters: overtrump the bar");
            CoupeAuDessus3(g);
        } else {
            Feuille(g, f, "follow, winning trump to spare, Excuse: Excuse");
            JoueExcuse3(g);
        }
    } else if (PliAvecPoints3(g)) {
        Feuille(g, f, "follow, winning trump to spare, points: overtrump the bar");
        CoupeAuDessus3(g);
    } else if (SuivantPeutCharger3(g)) {
        Feuille(g, f, "follow, winning trump to spare, may be loaded: overtrump the bar");
        CoupeAuDessus3(g);
    } else if (ControleAtout3(g)) {
        Feuille(g, f, "follow, winning trump to spare, control: overtrump the bar");
        CoupeAuDessus3(g);
    } else {
        Feuille(g, f, "follow, winning trump to spare: trump by position");
        CoupeSelonPosition3(g);
    }
}

// The Excuse holder, void in the suit led, the next player may ruff it.
void RegleX(GameState& g, Feuilles& f)
{
    // Reached with the Excuse held and the trick loaded, from CoupeApresAtout and CoupeLibre.
    if (AtoutPlusHautPresume3(g)) {
        if (PlusieursAtoutsMaitres3(g)) {
            const bool couvertes = CouleursCouvertes3(g);
            const bool controle = ControleAtout3(g);
            const bool cheap = ValeurPli3(g);
            // The Excuse is played only when the colours are covered, he controls trumps, the
            // trick may be let go and the petit is held, fallen or placed; a missing colour,
            // control or cheap trick ruffs in the full window.
            if (couvertes && controle && cheap) {
                if (TientPetit3(g) || PetitTombe3(g)) {
                    Feuille(g, f, "follow, ruff or Excuse, top trump, masters, covered, control, cheap, petit safe: Excuse");
                    JoueExcuse3(g);
                } else if (PetitSelonPosition3(g)) {
                    Feuille(g, f, "follow, ruff or Excuse, top trump, masters, covered, control, cheap, petit placed: Excuse");
                    JoueExcuse3(g);
                } else {
                    Feuille(g, f, "follow, ruff or Excuse, top trump, masters, covered, control, cheap: ruff in the window");
                    CoupeFenetre3(g, 0);
                }
            } else {
                Feuille(g, f, "follow, ruff or Excuse, top trump, masters: ruff in the window");
                CoupeFenetre3(g, 0);
            }
        } else if (ValeurPli3(g)) {
            // With the top trump but not several masters, a cheap trick takes the Excuse and any
            // other goes to RegleC.
            Feuille(g, f, "follow, ruff or Excuse, top trump, cheap: Excuse");
            JoueExcuse3(g);
        } else {
            RegleC(g, f);
        }
    } else if (SuivantsCoupentPlusHaut3(g)) {
        Feuille(g, f, "follow, ruff or Excuse, overruff feared: Excuse");
        JoueExcuse3(g);
    } else {
        RegleD(g, f);
    }
}

// Trumps led, the taker holds the petit.
void AtoutPetitTenu(GameState& g, Feuilles& f)
{
    // AtoutsSuffisent3 with one trump spent: he has trumps enough. Then a winning trump goes to
    // RegleW, and a trump that can only beat the master plays the Excuse on an empty or cheap
    // trick, the highest card on points, and otherwise the second overtrump or a trump by
    // position.
    if (AtoutsSuffisent3(g, 1)) {
        if (AtoutGagnant3(g)) {
            RegleW(g, f);
        } else if (AtoutBatMaitre3(g)) {
            if (TientExcuse3(g)) {
                if (!ChargeOuPoints(g)) {
                    Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, Excuse, empty: Excuse");
                    JoueExcuse3(g);
                } else if (ValeurPli3(g)) {
                    Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, Excuse, cheap: Excuse");
                    JoueExcuse3(g);
                } else {
                    Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, Excuse: second overtrump");
                    SurcoupeDeuxieme3(g);
                }
            } else if (PliAvecPoints3(g)) {
                Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, points: highest card");
                JouePlusHaute3(g);
            } else if (SuivantPeutCharger3(g)) {
                Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat, may be loaded: second overtrump");
                SurcoupeDeuxieme3(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit, trumps enough, can beat: trump by position");
                CoupeSelonPosition3(g);
            }
        } else {
            RegleA(g, f);
        }
    } else if (AtoutGagnant3(g)) {
        if (TientExcuse3(g)) {
            if (ChargeOuPoints(g)) {
                Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse, loaded: overtrump the bar");
                CoupeAuDessus3(g);
            } else if (!PetitMenace3(g)) {
                Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse, petit safe: Excuse");
                JoueExcuse3(g);
            } else if (SurcoupeSure3(g)) {
                Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse, sure overtrump: Excuse");
                JoueExcuse3(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit, winning trump, Excuse: overtrump the bar");
                CoupeAuDessus3(g);
            }
        } else if (ChargeOuPoints(g)) {
            Feuille(g, f, "follow, trumps led, petit, winning trump, loaded: overtrump the bar");
            CoupeAuDessus3(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit, winning trump: trump by position");
            CoupeSelonPosition3(g);
        }
    } else if (AtoutBatMaitre3(g)) {
        if (PliAvecPoints3(g)) {
            Feuille(g, f, "follow, trumps led, petit, can beat, points: highest card");
            JouePlusHaute3(g);
        } else if (SuivantPeutCharger3(g)) {
            Feuille(g, f, "follow, trumps led, petit, can beat, may be loaded: trump by position");
            CoupeSelonPosition3(g);
        } else if (TientExcuse3(g)) {
            Feuille(g, f, "follow, trumps led, petit, can beat, Excuse: Excuse");
            JoueExcuse3(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit, can beat: just overtrump");
            CoupeJuste3(g);
        }
    } else if (TientExcuse3(g)) {
        // Beaten, the Excuse is played before any trump.
        Feuille(g, f, "follow, trumps led, petit, beaten, Excuse: Excuse");
        JoueExcuse3(g);
    } else if (AtoutsAdverseConnus3(g)) {
        Feuille(g, f, "follow, trumps led, petit, beaten, opponent as long: petit");
        JouePetit3(g);
    } else {
        Feuille(g, f, "follow, trumps led, petit, beaten: lowest trump over the petit");
        JoueAtoutSurPetit3(g);
    }
}

// Trumps led and the taker cannot win, holding no trump to beat: what is left.
void AtoutBattuSansPetit(GameState& g, Feuilles& f)
{
    // Reached from AtoutPetitTombe and AtoutPetitDehors when his trump neither wins nor beats the
    // master. TientAtout3 leaves out the Excuse, so a hand holding the Excuse but no other trump
    // reaches the second branch.
    if (TientAtout3(g)) {
        RegleA(g, f);
    } else if (TientExcuse3(g)) {
        Feuille(g, f, "follow, trumps led, Excuse alone: Excuse");
        JoueExcuse3(g);
    } else {
        Feuille(g, f, "follow, trumps led, no trump: cheapest discard");
        DefausseMoinsChere3(g);
    }
}

// Trumps led, the petit fallen.
void AtoutPetitTombe(GameState& g, Feuilles& f)
{
    // Same ladder as AtoutPetitTenu with no petit to guard: in the branch with trumps enough that
    // can beat the master, where that one plays the second overtrump, this one plays his highest
    // card.
    if (AtoutsSuffisent3(g, 1)) {
        if (AtoutGagnant3(g)) {
            RegleW(g, f);
        } else if (AtoutBatMaitre3(g)) {
            if (TientExcuse3(g)) {
                if (!ChargeOuPoints(g)) {
                    Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, Excuse, empty: Excuse");
                    JoueExcuse3(g);
                } else if (ValeurPli3(g)) {
                    Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, Excuse, cheap: Excuse");
                    JoueExcuse3(g);
                } else {
                    Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, Excuse: highest card");
                    JouePlusHaute3(g);
                }
            } else if (PliAvecPoints3(g)) {
                Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, points: highest card");
                JouePlusHaute3(g);
            } else if (SuivantPeutCharger3(g)) {
                Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat, may be loaded: highest card");
                JouePlusHaute3(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit fallen, trumps enough, can beat: trump by position");
                CoupeSelonPosition3(g);
            }
        } else {
            RegleA(g, f);
        }
    } else if (AtoutGagnant3(g)) {
        // Short of trumps but winning: the Excuse goes on an empty or cheap trick, otherwise he
        // overtrumps the bar.
        if (TientExcuse3(g)) {
            if (!ChargeOuPoints(g)) {
                Feuille(g, f, "follow, trumps led, petit fallen, winning trump, Excuse, empty: Excuse");
                JoueExcuse3(g);
            } else if (ValeurPli3(g)) {
                Feuille(g, f, "follow, trumps led, petit fallen, winning trump, Excuse, cheap: Excuse");
                JoueExcuse3(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit fallen, winning trump, Excuse: overtrump the bar");
                CoupeAuDessus3(g);
            }
        } else if (ChargeOuPoints(g)) {
            Feuille(g, f, "follow, trumps led, petit fallen, winning trump, loaded: overtrump the bar");
            CoupeAuDessus3(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit fallen, winning trump: trump by position");
            CoupeSelonPosition3(g);
        }
    } else if (AtoutBatMaitre3(g)) {
        // Short of trumps and only able to beat the master: with the Excuse it is kept for an
        // empty or cheap trick; without it, a loaded trick takes his highest card.
        if (TientExcuse3(g)) {
            if (!ChargeOuPoints(g)) {
                Feuille(g, f, "follow, trumps led, petit fallen, can beat, Excuse, empty: Excuse");
                JoueExcuse3(g);
            } else if (ValeurPli3(g)) {
                Feuille(g, f, "follow, trumps led, petit fallen, can beat, Excuse, cheap: Excuse");
                JoueExcuse3(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit fallen, can beat, Excuse: trump by position");
                CoupeSelonPosition3(g);
            }
        } else if (ChargeOuPoints(g)) {
            Feuille(g, f, "follow, trumps led, petit fallen, can beat, loaded: highest card");
            JouePlusHaute3(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit fallen, can beat: trump by position");
            CoupeSelonPosition3(g);
        }
    } else {
        AtoutBattuSansPetit(g, f);
    }
}

// Trumps led, the petit still out.
void AtoutPetitDehors(GameState& g, Feuilles& f)
{
    if (AtoutsSuffisent3(g, 1)) {
        if (AtoutGagnant3(g)) {
            // Both tests run; a catchable petit or trump control makes him overtrump the bar,
            // otherwise RegleP weighs where the petit lies.
            const bool prenable = PetitPrenable3(g);
            const bool controle = ControleAtout3(g);
            if (prenable || controle) {
                Feuille(g, f, "follow, trumps led, petit out, trumps enough, winning trump, petit to catch: overtrump the bar");
                CoupeAuDessus3(g);
            } else {
                RegleP(g, f);
            }
        } else if (AtoutBatMaitre3(g)) {
            if (PliAvecPoints3(g)) {
                Feuille(g, f, "follow, trumps led, petit out, trumps enough, can beat, points: highest card");
                JouePlusHaute3(g);
            } else if (TientExcuse3(g) && PetitSelonPosition3(g)) {
                Feuille(g, f, "follow, trumps led, petit out, trumps enough, can beat, Excuse, petit placed: Excuse");
                JoueExcuse3(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit out, trumps enough, can beat: trump by position");
                CoupeSelonPosition3(g);
            }
        } else {
            RegleA(g, f);
        }
    } else if (AtoutGagnant3(g)) {
        // Short of trumps, a winning trump goes straight to RegleP.
        RegleP(g, f);
    } else if (AtoutBatMaitre3(g)) {
        // Short of trumps and only able to beat the master: with the Excuse, points make him trump
        // by position, else the Excuse; without it, points draw his highest card, else the trump
        // just above.
        if (TientExcuse3(g)) {
            if (PliAvecPoints3(g)) {
                Feuille(g, f, "follow, trumps led, petit out, can beat, Excuse, points: trump by position");
                CoupeSelonPosition3(g);
            } else {
                Feuille(g, f, "follow, trumps led, petit out, can beat, Excuse: Excuse");
                JoueExcuse3(g);
            }
        } else if (PliAvecPoints3(g)) {
            Feuille(g, f, "follow, trumps led, petit out, can beat, points: highest card");
            JouePlusHaute3(g);
        } else {
            Feuille(g, f, "follow, trumps led, petit out, can beat: just overtrump");
            CoupeJuste3(g);
        }
    } else {
        AtoutBattuSansPetit(g, f);
    }
}

// Holds the suit led; each leaf plays a card of that suit or the Excuse.
void CouleurTenue(GameState& g, Feuilles& f)
{
    const bool atoutDansPli = AtoutDansPli3(g);
    const bool suivantCoupe = SuivantsCoupentDemandee3(g);
    // With a trump in the trick, or a following player ruffing the suit, he plays low: the Excuse
    // only with a master in the suit and trumps enough with none spent (garde 0), else his lowest
    // card of the suit.
    if (atoutDansPli || suivantCoupe) {
        const bool excuse = TientExcuse3(g);
        const bool maitre = MaitreDansDemandee3(g);
        const bool assez = AtoutsSuffisent3(g, 0);
        if (excuse && maitre && assez) {
            Feuille(g, f, "follow suit, trumped or to be, master and trumps enough: Excuse");
            JoueExcuse3(g);
        } else {
            Feuille(g, f, "follow suit, trumped or to be: lowest of the suit");
            JoueBasseDemandee3(g);
        }
    } else if (MaitreDansDemandee3(g)) {
        // When FautCouper3 is false, or the next player may beat the master and the trick holds
        // points, he plays his highest card of the suit; otherwise FournitCouleurPreneur3 picks
        // among his winners.
        if (!FautCouper3(g)) {
            Feuille(g, f, "follow suit, master, not to win: highest of the suit");
            JoueHauteDemandee3(g);
        } else if (MaitreBattable3(g) && PliAvecPoints3(g)) {
            Feuille(g, f, "follow suit, master, to win, next may beat, points: highest of the suit");
            JoueHauteDemandee3(g);
        } else {
            Feuille(g, f, "follow suit, master, to win: taker's card of the suit");
            FournitCouleurPreneur3(g);
        }
    } else if (GagneDemandee3(g)) {
        // Winning without a master: last, his highest card of the suit; with CompteSurDemandee3
        // true, the card under the gap; else the cheap winner.
        if (JoueDernier3(g)) {
            Feuille(g, f, "follow suit, winning, last: highest of the suit");
            JoueHauteDemandee3(g);
        } else if (CompteSurDemandee3(g)) {
            Feuille(g, f, "follow suit, winning, sure card: card under the gap");
            FournitSousTrou3(g);
        } else {
            Feuille(g, f, "follow suit, winning: cheap winning card");
            FournitPetiteGagnante3(g);
        }
    } else {
        Feuille(g, f, "follow suit, beaten: lowest of the suit");
        JoueBasseDemandee3(g);
    }
}

// Void in the suit led with trumps, a trump already in the trick.
void CoupeApresAtout(GameState& g, Feuilles& f)
{
    // A petit in the trick is tested first: he ruffs in the full window if he can beat the best
    // trump, else RegleA.
    if (PetitDansPli3(g)) {
        if (AtoutBatMaitre3(g)) {
            Feuille(g, f, "ruff, trumped, petit in the trick, can beat: ruff in the window");
            CoupeFenetre3(g, 0);
        } else {
            RegleA(g, f);
        }
    } else if (!AtoutBatMaitre3(g)) {
        RegleA(g, f);
    } else if (TientExcuse3(g)) {
        if (!ChargeOuPoints(g)) {
            Feuille(g, f, "ruff, trumped, can beat, Excuse, empty: Excuse");
            JoueExcuse3(g);
        } else if (!SuivantsCoupentDemandee3(g)) {
            RegleD(g, f);
        } else {
            RegleX(g, f);
        }
    } else if (!ChargeOuPoints(g)) {
        // Without the Excuse an empty trick is won cheaply: the second overtrump if a following
        // player ruffs the suit, else the trump just above.
        if (SuivantsCoupentDemandee3(g)) {
            Feuille(g, f, "ruff, trumped, can beat, empty, next ruffs: second overtrump");
            SurcoupeDeuxieme3(g);
        } else {
            Feuille(g, f, "ruff, trumped, can beat, empty: just overtrump");
            CoupeJuste3(g);
        }
    } else if (!SuivantsCoupentDemandee3(g)) {
        Feuille(g, f, "ruff, trumped, can beat, loaded: ruff in the window");
        CoupeFenetre3(g, 0);
    } else if (AtoutPlusHautPresume3(g)) {
        if (PlusieursAtoutsMaitres3(g)) {
            Feuille(g, f, "ruff, trumped, can beat, loaded, next ruffs, top trump, masters: ruff in the window");
            CoupeFenetre3(g, 0);
        } else if (ValeurPli3(g)) {
            Feuille(g, f, "ruff, trumped, can beat, loaded, next ruffs, top trump, cheap: ruff in the window");
            CoupeFenetre3(g, 0);
        } else {
            Feuille(g, f, "ruff, trumped, can beat, loaded, next ruffs, top trump: ruff in a lower window");
            CoupeFenetre3(g, 1);
        }
    } else if (SuivantsCoupentPlusHaut3(g)) {
        Feuille(g, f, "ruff, trumped, can beat, loaded, next overruffs: second overtrump");
        SurcoupeDeuxieme3(g);
    } else {
        Feuille(g, f, "ruff, trumped, can beat, loaded, next ruffs: ruff in the window");
        CoupeFenetre3(g, 0);
    }
}

// Void in the suit led with trumps, no trump in the trick yet.
void CoupeLibre(GameState& g, Feuilles& f)
{
    // With a following player ruffing the suit, the Excuse goes on an empty trick and RegleX takes
    // a loaded one. Without it, an empty trick gets the window only under trump control, else a
    // middle trump, and a feared overruff also draws a middle trump.
    if (SuivantsCoupentDemandee3(g)) {
        if (TientExcuse3(g)) {
            if (!ChargeOuPoints(g)) {
                Feuille(g, f, "ruff, next ruffs, Excuse, empty: Excuse");
                JoueExcuse3(g);
            } else {
                RegleX(g, f);
            }
        } else if (!ChargeOuPoints(g)) {
            if (ControleAtout3(g)) {
                Feuille(g, f, "ruff, next ruffs, empty, control: ruff in the window");
                CoupeFenetre3(g, 0);
            } else {
                Feuille(g, f, "ruff, next ruffs, empty: middle trump");
                JoueAtoutMoyen3(g);
            }
        } else if (AtoutPlusHautPresume3(g)) {
            if (PlusieursAtoutsMaitres3(g)) {
                Feuille(g, f, "ruff, next ruffs, loaded, top trump, masters: ruff in the window");
                CoupeFenetre3(g, 0);
            } else if (ValeurPli3(g)) {
                Feuille(g, f, "ruff, next ruffs, loaded, top trump, cheap: ruff in a lower window");
                CoupeFenetre3(g, 1);
            } else {
                RegleC(g, f);
            }
        } else if (SuivantsCoupentPlusHaut3(g)) {
            Feuille(g, f, "ruff, next overruffs, loaded: middle trump");
            JoueAtoutMoyen3(g);
        } else {
            Feuille(g, f, "ruff, next ruffs, loaded: ruff in the window");
            CoupeFenetre3(g, 0);
        }
    } else if (TientPetit3(g)) {
        // Short of trumps, the petit is played now. The return is needed because the tests below
        // are not in an else; their leaves would also log, and JoueExcuse3 would overwrite the
        // petit.
        if (!AtoutsSuffisent3(g, 1)) {
            Feuille(g, f, "ruff, petit, trumps short: petit");
            JouePetit3(g);
            return;
        }
        // Both tests run first. When his long suits can make tricks or CouleurVierge3 holds, the
        // petit is kept: the Excuse when the trick is not loaded, or is loaded but cheap or
        // PetitEtExcuseSeuls3 holds, else a low trump.
        const bool longues = PlisLonguesCouleurs3(g, 1);
        const bool vierge = CouleurVierge3(g);
        if (longues || vierge) {
            if (ChargeOuPoints(g)) {
                const bool excuse = TientExcuse3(g);
                if (excuse && (ValeurPli3(g) || PetitEtExcuseSeuls3(g))) {
                    Feuille(g, f, "ruff, petit, trumps enough, long suits, loaded, Excuse: Excuse");
                    JoueExcuse3(g);
                } else {
                    Feuille(g, f, "ruff, petit, trumps enough, long suits, loaded: low trump");
                    JoueBasAtout3(g);
                }
            } else if (TientExcuse3(g)) {
                Feuille(g, f, "ruff, petit, trumps enough, long suits, Excuse: Excuse");
                JoueExcuse3(g);
            } else {
                Feuille(g, f, "ruff, petit, trumps enough, long suits: low trump");
                JoueBasAtout3(g);
            }
        } else if (DemandeeEntameeUneFois3(g)) {
            // Otherwise the petit is played, unless he is neither last nor facing a suit led once
            // and another suit is longer, where a low trump goes instead.
            Feuille(g, f, "ruff, petit, trumps enough, suit led once: petit");
            JouePetit3(g);
        } else if (DernierDuPli3(g)) {
            Feuille(g, f, "ruff, petit, trumps enough, last: petit");
            JouePetit3(g);
        } else if (AutreCouleurPlusLongue3(g)) {
            Feuille(g, f, "ruff, petit, trumps enough, another suit longer: low trump");
            JoueBasAtout3(g);
        } else {
            Feuille(g, f, "ruff, petit, trumps enough: petit");
            JouePetit3(g);
        }
    } else if (TientExcuse3(g)) {
        // No petit: the Excuse on an empty or cheap trick, else a low trump.
        if (!ChargeOuPoints(g)) {
            Feuille(g, f, "ruff, Excuse, empty: Excuse");
            JoueExcuse3(g);
        } else if (ValeurPli3(g)) {
            Feuille(g, f, "ruff, Excuse, cheap: Excuse");
            JoueExcuse3(g);
        } else {
            Feuille(g, f, "ruff, Excuse: low trump");
            JoueBasAtout3(g);
        }
    } else {
        Feuille(g, f, "ruff: low trump");
        JoueBasAtout3(g);
    }
}

} // namespace

void Fournit3(Moteur3& m)
{
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    // After an Excuse lead the taker second chooses as if he led; the tree
    // below goes on, and a leaf that stores its card replaces that choice.
    if (ExcuseEnTete3(g)) EnTete3(m);
    // EtatPli3 must run before PliForce3 and every test below, since they read the trick state it
    // sets.
    EtatPli3(g);
    // A false answer means the card is forced and PliForce3 has already dealt with icartchoisie,
    // so only the leaf is logged and the tree is skipped.
    if (!PliForce3(g)) {
        Feuille(g, f, "follow: forced card");
        return;
    }
    // Trumps led: a petit held is tested before a petit fallen, so each case takes exactly one
    // ladder.
    if (g.icouldemandee == Atout) {
        if (TientPetit3(g))
            AtoutPetitTenu(g, f);
        else if (PetitTombe3(g))
            AtoutPetitTombe(g, f);
        else
            AtoutPetitDehors(g, f);
    } else if (TientDemandee3(g)) {
        CouleurTenue(g, f);
    } else if (TientAtout3(g)) {
        // Void in the suit with a trump other than the Excuse: the split is whether a trump
        // already lies in the trick.
        if (AtoutDansPli3(g))
            CoupeApresAtout(g, f);
        else
            CoupeLibre(g, f);
    } else if (TientExcuse3(g)) {
        Feuille(g, f, "follow, void, no trump, Excuse: Excuse");
        JoueExcuse3(g);
    } else {
        // No trump and no Excuse: DefausseSansHonneur3 discards from the plain suits in falling
        // order of preference.
        Feuille(g, f, "follow, void, no trump: discard without honours");
        DefausseSansHonneur3(g);
    }
}

} // namespace belvorix
