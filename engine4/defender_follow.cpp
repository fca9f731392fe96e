// A computer defender's follow when he holds the suit led, and the entry of
// the follow tree. Each leaf names its play in the game's words; that name
// keys the leaf's counter.
#include "engine4/defender.h"
#include "engine4/defender_trees.h"
#include "engine4/predicates.h"

namespace belvorix {

namespace {

// The first round of a suit the taker led.
void PremierTourSurEntamePreneur(GameState& g, Feuilles& f)
{
    // The first test splits on PreneurMaitreDuPli4, and the TenueDemandee4, PreneurAAtouts4,
    // HonneursDemandee4 and PartenairesCoupent4 arms at the bottom run only when it is false. Each
    // else-if chain stops at its first true test, so moving an arm changes which leaf a hand
    // reaches, not just which counter moves.
    if (PreneurMaitreDuPli4(g)) {
        // GagneDemandee4 true opens the branches that can take the trick. When it is false, the
        // chain goes on to SuivantsBattentDemandee4 and then to the Excuse ladder further down.
        if (GagneDemandee4(g)) {
            if (MaitreDansDemandee4(g)) {
                // Within the master-held branch LongueurDemandee4 is asked first. A long holding
                // is therefore settled by SansAtoutDecision4 and SuivantsBattentDemandee4 before
                // the SeulAPrendre4 and PliAvecPoints4 tests are ever reached.
                if (LongueurDemandee4(g)) {
                    if (SansAtoutDecision4(g)) {
                        // Every leaf records its name with Feuille before it calls its play
                        // routine, so the counter moves even on leaves that share a play with many
                        // others.
                        Feuille(g, f, "defence follow suit, long in the suit, as without trumps: follow by height, pressing");
                        // The second argument of HauteurFourniture4 is 1 on every leaf whose name
                        // ends in "pressing" and 0 on the plain "follow by height" leaves. Keep
                        // the two in step, since the name is what the counter is keyed by.
                        HauteurFourniture4(g, 1);
                    } else if (SuivantsBattentDemandee4(g)) {
                        Feuille(g, f, "defence follow suit, long in the suit, later seats beat it: middle or low card");
                        FournitMoyenneOuBasse4(g);
                    } else {
                        Feuille(g, f, "defence follow suit, master held, long in the suit: follow by height, pressing");
                        HauteurFourniture4(g, 1);
                    }
                } else if (!SuivantsBattentDemandee4(g)) {
                    // Reached only when LongueurDemandee4 is false and the later seats do not beat
                    // the suit. SeulAPrendre4 then picks between the lowest of several winners and
                    // pressing height.
                    if (SeulAPrendre4(g)) {
                        // The words "led once" keep this name apart from the leaf with the same
                        // tests in SurEntamePreneur, so the first round and the later rounds are
                        // counted separately.
                        Feuille(g, f, "defence follow suit, led once, taker led, taker winning, can win, master held, later seats do not beat it, alone to win: lowest of several winners");
                        FournitGagnanteSiPlusieurs4(g);
                    } else {
                        Feuille(g, f, "defence follow suit, led once, taker led, taker winning, can win, master held, later seats do not beat it: follow by height, pressing");
                        HauteurFourniture4(g, 1);
                    }
                } else if (PliAvecPoints4(g)) {
                    // Here the later seats do beat the suit. PliAvecPoints4 true still presses by
                    // height, and only a trick without points falls to a middle or low card.
                    Feuille(g, f, "defence follow suit, master held, points in the trick: follow by height, pressing");
                    HauteurFourniture4(g, 1);
                } else {
                    Feuille(g, f, "defence follow suit, led once, taker led, taker winning, can win, master held: middle or low card");
                    FournitMoyenneOuBasse4(g);
                }
            } else if (PreneurAAtouts4(g)) {
                // Reached when MaitreDansDemandee4 is false and the taker holds trumps, and
                // SansAtoutDecision4 is asked before anything else. Honours and ruffing fellows
                // are looked at only on the side where the taker has no trumps.
                if (!SansAtoutDecision4(g)) {
                    if (SuivantsBattentDemandee4(g)) {
                        Feuille(g, f, "defence follow suit, not as without trumps, later seats beat it: middle or low card");
                        FournitMoyenneOuBasse4(g);
                    } else {
                        Feuille(g, f, "defence follow suit, taker has trumps, not as without trumps: low winner");
                        FournitBasseGagnante4(g);
                    }
                } else if (TenueDemandee4(g)) {
                    // SansAtoutDecision4 is true here, because the arm above took the false case.
                    // TenueDemandee4 then chooses height over the highest card, and the height
                    // presses only when the later seats do not beat the suit.
                    if (SuivantsBattentDemandee4(g)) {
                        Feuille(g, f, "defence follow suit, taker has trumps, suit guarded, later seats beat it: follow by height");
                        HauteurFourniture4(g, 0);
                    } else {
                        Feuille(g, f, "defence follow suit, taker has trumps, suit guarded: follow by height, pressing");
                        HauteurFourniture4(g, 1);
                    }
                } else {
                    Feuille(g, f, "defence follow suit, can win, taker has trumps: highest of the suit");
                    JoueHauteDemandeeDefense4(g);
                }
            } else if (HonneursDemandee4(g)) {
                // HonneursDemandee4 and PartenairesCoupent4 are tested before
                // SuivantsBattentDemandee4. When either holds, the highest card is played even if
                // a later seat beats the suit.
                Feuille(g, f, "defence follow suit, taker winning, can win, honours: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else if (PartenairesCoupent4(g)) {
                Feuille(g, f, "defence follow suit, taker winning, can win, fellows ruff: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else if (SuivantsBattentDemandee4(g)) {
                Feuille(g, f, "defence follow suit, taker led, taker winning, can win, later seats beat it: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else {
                Feuille(g, f, "defence follow suit, taker winning, can win: low winner");
                FournitBasseGagnante4(g);
            }
        } else if (SuivantsBattentDemandee4(g)) {
            // From here GagneDemandee4 is false. If the later seats beat the suit, only
            // HonneursDemandee4 lifts the play to the highest card; otherwise the Excuse ladder
            // below runs.
            if (HonneursDemandee4(g)) {
                Feuille(g, f, "defence follow suit, later seats beat it, honours: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else {
                Feuille(g, f, "defence follow suit, taker led, taker winning, later seats beat it: middle or low card");
                FournitMoyenneOuBasse4(g);
            }
        } else if (!BasDemandeeHonneur4(g)) {
            // The Excuse is played only when BasDemandeeHonneur4, TientExcuse4 and
            // CartesPlusHautesDehors4 all hold and SuivantsBattentDemandee4 was false. Every other
            // exit of this ladder gives a middle or low card. For example, holding the Excuse with
            // CartesPlusHautesDehors4 false reaches the last leaf.
            Feuille(g, f, "defence follow suit, taker led, taker winning, a small card: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (!TientExcuse4(g)) {
            Feuille(g, f, "defence follow suit, taker led, taker winning, no Excuse: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (CartesPlusHautesDehors4(g)) {
            Feuille(g, f, "defence follow suit, led once, taker led, taker winning, higher cards out: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, led once, taker led, taker winning: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (TenueDemandee4(g)) {
        // The taker is not winning here. Of the four leaves under TenueDemandee4, only
        // LongueurDemandee4, SansAtoutDecision4 and PreneurAAtouts4 all true gives pressing
        // height; every other combination plays a middle or low card.
        if (!LongueurDemandee4(g)) {
            Feuille(g, f, "defence follow suit, suit guarded, short in the suit: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (!SansAtoutDecision4(g)) {
            Feuille(g, f, "defence follow suit, suit guarded, not as without trumps: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (PreneurAAtouts4(g)) {
            Feuille(g, f, "defence follow suit, suit guarded, taker has trumps: follow by height, pressing");
            HauteurFourniture4(g, 1);
        } else {
            Feuille(g, f, "defence follow suit, taker led, suit guarded: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (PreneurAAtouts4(g)) {
        // TenueDemandee4 was false. PreneurAAtouts4 comes before the honours test, so when the
        // taker holds trumps, HonneursDemandee4 and PartenairesCoupent4 are not consulted at all.
        if (SansAtoutDecision4(g)) {
            Feuille(g, f, "defence follow suit, taker led, taker has trumps, as without trumps: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker led, taker has trumps: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (HonneursDemandee4(g)) {
        Feuille(g, f, "defence follow suit, taker led, honours: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else if (PartenairesCoupent4(g)) {
        Feuille(g, f, "defence follow suit, taker led, fellows ruff: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else {
        Feuille(g, f, "defence follow suit, led once, taker led: middle or low card");
        FournitMoyenneOuBasse4(g);
    }
}

// The first round of the suit, the taker has played.
void PremierTourPreneurAJoue(GameState& g, Feuilles& f)
{
    // PreneurACoupe4 is asked before any holding in the suit, so once the taker has ruffed, the
    // master and winning-card tests of the later arms are skipped.
    if (PreneurACoupe4(g)) {
        // With the taker ruffing and winning, the play is a middle or low card. The remaining arms
        // order PreneurAAtouts4 before HonneursDemandee4 and PartenairesCoupent4, and each of the
        // three gives the highest card.
        if (PreneurMaitreDuPli4(g)) {
            Feuille(g, f, "defence follow suit, taker ruffed, taker winning: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (PreneurAAtouts4(g)) {
            Feuille(g, f, "defence follow suit, led once, taker played, taker ruffed, taker has trumps: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (HonneursDemandee4(g)) {
            Feuille(g, f, "defence follow suit, taker ruffed, honours: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (PartenairesCoupent4(g)) {
            Feuille(g, f, "defence follow suit, taker ruffed, fellows ruff: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, led once, taker played, taker ruffed: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (MaitreDansDemandee4(g)) {
        // PartenaireTientDemandee4 is asked before PreneurMaitreDuPli4, so when a fellow holds the
        // suit the highest card goes even if the taker is winning. When the taker is not winning,
        // plain height is used without pressing.
        if (PartenaireTientDemandee4(g)) {
            Feuille(g, f, "defence follow suit, master held, a fellow holds the suit: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (PreneurMaitreDuPli4(g)) {
            if (SuivantsBattentDemandee4(g)) {
                Feuille(g, f, "defence follow suit, taker winning, later seats beat it: follow by height");
                HauteurFourniture4(g, 0);
            } else {
                Feuille(g, f, "defence follow suit, master held, taker winning: follow by height, pressing");
                HauteurFourniture4(g, 1);
            }
        } else {
            Feuille(g, f, "defence follow suit, taker played, master held: follow by height");
            HauteurFourniture4(g, 0);
        }
    } else if (PreneurMaitreDuPli4(g)) {
        // MaitreDansDemandee4 was false. The same shape as the led case follows: first a can-win
        // branch, then an Excuse ladder for when GagneDemandee4 is false.
        if (GagneDemandee4(g)) {
            // If the taker has no trumps, this ladder ends on the highest card. If he has trumps,
            // SansAtoutDecision4 and then SuivantsBattentDemandee4 choose, and only later seats
            // beating the suit drop the play to a middle or low card.
            if (!PreneurAAtouts4(g)) {
                if (HonneursDemandee4(g)) {
                    Feuille(g, f, "defence follow suit, taker out of trumps, honours: highest of the suit");
                    JoueHauteDemandeeDefense4(g);
                } else if (PartenairesCoupent4(g)) {
                    Feuille(g, f, "defence follow suit, taker out of trumps, fellows ruff: highest of the suit");
                    JoueHauteDemandeeDefense4(g);
                } else if (SuivantsBattentDemandee4(g)) {
                    Feuille(g, f, "defence follow suit, taker out of trumps, later seats beat it: middle or low card");
                    FournitMoyenneOuBasse4(g);
                } else {
                    Feuille(g, f, "defence follow suit, can win, taker out of trumps: highest of the suit");
                    JoueHauteDemandeeDefense4(g);
                }
            } else if (SansAtoutDecision4(g)) {
                Feuille(g, f, "defence follow suit, led once, taker played, taker winning, can win, as without trumps: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else if (SuivantsBattentDemandee4(g)) {
                Feuille(g, f, "defence follow suit, led once, taker played, taker winning, can win, later seats beat it: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else {
                Feuille(g, f, "defence follow suit, led once, taker played, taker winning, can win: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            }
        } else if (!BasDemandeeHonneur4(g)) {
            // Unlike the led case, later seats beating the suit here always give a middle or low
            // card, with no honours test. The Excuse still needs BasDemandeeHonneur4, TientExcuse4
            // and CartesPlusHautesDehors4 all true.
            Feuille(g, f, "defence follow suit, taker played, taker winning, a small card: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (SuivantsBattentDemandee4(g)) {
            Feuille(g, f, "defence follow suit, taker played, taker winning, later seats beat it: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (!TientExcuse4(g)) {
            Feuille(g, f, "defence follow suit, taker played, taker winning, no Excuse: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (CartesPlusHautesDehors4(g)) {
            Feuille(g, f, "defence follow suit, taker played, taker winning, higher cards out: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, led once, taker played, taker winning: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (GagneDemandee4(g)) {
        // The taker is not winning and the master is not held, but the suit can win. With the
        // taker holding trumps, only SansAtoutDecision4 lifts the play to the highest card.
        // Without his trumps, honours or ruffing fellows give the highest card, later seats
        // beating the suit give a middle or low card, and the default is the highest.
        if (PreneurAAtouts4(g)) {
            if (SansAtoutDecision4(g)) {
                Feuille(g, f, "defence follow suit, can win, taker has trumps, as without trumps: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else {
                Feuille(g, f, "defence follow suit, can win, taker has trumps: middle or low card");
                FournitMoyenneOuBasse4(g);
            }
        } else if (HonneursDemandee4(g)) {
            Feuille(g, f, "defence follow suit, taker played, can win, honours: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (PartenairesCoupent4(g)) {
            Feuille(g, f, "defence follow suit, taker played, can win, fellows ruff: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (SuivantsBattentDemandee4(g)) {
            Feuille(g, f, "defence follow suit, taker played, can win, later seats beat it: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker played, can win: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        }
    } else if (HonneursDemandee4(g)) {
        // Nothing can win here, and only HonneursDemandee4 gives the highest card.
        Feuille(g, f, "defence follow suit, taker played, honours: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else {
        Feuille(g, f, "defence follow suit, led once, taker played: middle or low card");
        FournitMoyenneOuBasse4(g);
    }
}

// The suit led for the first time.
void PremierTour(GameState& g, Feuilles& f)
{
    // PreneurEntame4 is tested before PreneurAJoue4, so a trick that answers both goes to the led
    // subtree. The arms after these two handle a first round where neither holds.
    if (PreneurEntame4(g)) {
        PremierTourSurEntamePreneur(g, f);
    } else if (PreneurAJoue4(g)) {
        PremierTourPreneurAJoue(g, f);
    } else if (GagneDemandee4(g)) {
        if (MaitreDansDemandee4(g)) {
            // Without trumps in the taker's hand the highest card goes at once. With trumps,
            // DecisionSelonChien4 is asked before PetiteGagnanteDemandee4, and under each of them
            // SansAtoutDecision4 chooses between the special play and a middle or low card.
            if (!PreneurAAtouts4(g)) {
                Feuille(g, f, "defence follow suit, master held, taker out of trumps: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else if (DecisionSelonChien4(g)) {
                if (SansAtoutDecision4(g)) {
                    Feuille(g, f, "defence follow suit, by the dog, as without trumps: follow by honours");
                    FournitSelonHonneurs4(g);
                } else {
                    Feuille(g, f, "defence follow suit, master held, by the dog: middle or low card");
                    FournitMoyenneOuBasse4(g);
                }
            } else if (PetiteGagnanteDemandee4(g)) {
                if (SansAtoutDecision4(g)) {
                    Feuille(g, f, "defence follow suit, master held, small winner held, as without trumps: small card");
                    JouePetiteDemandee4(g);
                } else {
                    Feuille(g, f, "defence follow suit, master held, small winner held: middle or low card");
                    FournitMoyenneOuBasse4(g);
                }
            } else {
                Feuille(g, f, "defence follow suit, led once, can win, master held: middle or low card");
                FournitMoyenneOuBasse4(g);
            }
        } else if (PartenaireTientDemandee4(g) && HonneursDemandeeTrois4(g)) {
            // Both tests must hold. If a fellow holds the suit but HonneursDemandeeTrois4 is
            // false, the play falls to GardeSansOuContre4, where PartenaireTientDemandee4 is asked
            // again and gives the highest card.
            Feuille(g, f, "defence follow suit, can win, a fellow holds the suit and honours among three: next card down");
            FournitCarteVoisine4(g);
        } else if (GardeSansOuContre4(g)) {
            if (PartenaireTientDemandee4(g)) {
                Feuille(g, f, "defence follow suit, garde sans or contre, a fellow holds the suit: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else if (PetiteGagnanteDemandee4(g)) {
                Feuille(g, f, "defence follow suit, garde sans or contre, small winner held: small card");
                JouePetiteDemandee4(g);
            } else {
                Feuille(g, f, "defence follow suit, can win, garde sans or contre: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            }
        } else if (PetiteGagnanteDemandee4(g)) {
            // This is the same small-winner split as in the master branch: SansAtoutDecision4 true
            // plays the small card, and false plays a middle or low card.
            if (SansAtoutDecision4(g)) {
                Feuille(g, f, "defence follow suit, can win, small winner held, as without trumps: small card");
                JouePetiteDemandee4(g);
            } else {
                Feuille(g, f, "defence follow suit, can win, small winner held: middle or low card");
                FournitMoyenneOuBasse4(g);
            }
        } else {
            Feuille(g, f, "defence follow suit, led once, can win: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (PreneurBatDemandee4(g)) {
        // From here GagneDemandee4 is false, so the tests below only choose between a middle or
        // low card and the highest card.
        Feuille(g, f, "defence follow suit, led once, taker beats the suit: middle or low card");
        FournitMoyenneOuBasse4(g);
    } else if (!HonneursDemandee4(g)) {
        Feuille(g, f, "defence follow suit, led once, no honours to play: middle or low card");
        FournitMoyenneOuBasse4(g);
    } else if (!PliAvecPoints4(g)) {
        // Reached only with HonneursDemandee4 true. A trick without points gets the highest card;
        // with points, PreneurNeFournitPas4 true keeps the play to a middle or low card.
        Feuille(g, f, "defence follow suit, led once, empty trick: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else if (PreneurNeFournitPas4(g)) {
        Feuille(g, f, "defence follow suit, led once, taker void: middle or low card");
        FournitMoyenneOuBasse4(g);
    } else {
        Feuille(g, f, "defence follow suit, led once: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    }
}

// A later round of a suit the taker led.
void SurEntamePreneur(GameState& g, Feuilles& f)
{
    // The outer split on PreneurMaitreDuPli4 matches PremierTourSurEntamePreneur. Here, though,
    // the Excuse tests also appear inside the can-win and master branches, not only in the final
    // ladder.
    if (PreneurMaitreDuPli4(g)) {
        if (GagneDemandee4(g)) {
            if (MaitreDansDemandee4(g)) {
                // The negation sends the not-beaten case to SeulAPrendre4. Every arm after it is
                // reached only when SuivantsBattentDemandee4 is true.
                if (!SuivantsBattentDemandee4(g)) {
                    if (SeulAPrendre4(g)) {
                        Feuille(g, f, "defence follow suit, taker led, taker winning, can win, master held, later seats do not beat it, alone to win: lowest of several winners");
                        FournitGagnanteSiPlusieurs4(g);
                    } else {
                        Feuille(g, f, "defence follow suit, taker led, taker winning, can win, master held, later seats do not beat it: follow by height, pressing");
                        HauteurFourniture4(g, 1);
                    }
                } else if (!TientExcuse4(g) || ExcuseEtCoupes4(g)) {
                    // The test above is the exact complement of TientExcuse4 and not
                    // ExcuseEtCoupes4. The arms after it therefore run only when the Excuse is
                    // held and ExcuseEtCoupes4 is false. For example, holding the Excuse with
                    // ExcuseEtCoupes4 true stays in this arm.
                    if (SansAtoutDecision4(g)) {
                        Feuille(g, f, "defence follow suit, no Excuse or Excuse for later, as without trumps: follow by height");
                        HauteurFourniture4(g, 0);
                    } else {
                        Feuille(g, f, "defence follow suit, master held, no Excuse or Excuse for later: middle or low card");
                        FournitMoyenneOuBasse4(g);
                    }
                } else if (TenueDemandee4(g)) {
                    // The Excuse is held and free here. A guarded suit that is short plays the
                    // Excuse, and a guarded suit that is long plays by height.
                    if (LongueurDemandee4(g)) {
                        Feuille(g, f, "defence follow suit, suit guarded, long in the suit: follow by height");
                        HauteurFourniture4(g, 0);
                    } else {
                        Feuille(g, f, "defence follow suit, master held, suit guarded: Excuse");
                        JoueExcuseDefense4(g);
                    }
                } else if (SansAtoutDecision4(g)) {
                    Feuille(g, f, "defence follow suit, master held, as without trumps: follow by height");
                    HauteurFourniture4(g, 0);
                } else {
                    Feuille(g, f, "defence follow suit, taker led, taker winning, can win, master held: middle or low card");
                    FournitMoyenneOuBasse4(g);
                }
            } else if (TenueDemandee4(g)) {
                if (PliAvecPoints4(g)) {
                    Feuille(g, f, "defence follow suit, suit guarded, points in the trick: follow by height, pressing");
                    HauteurFourniture4(g, 1);
                } else if (SuivantsBattentDemandee4(g)) {
                    Feuille(g, f, "defence follow suit, can win, suit guarded, later seats beat it: follow by height");
                    HauteurFourniture4(g, 0);
                } else {
                    Feuille(g, f, "defence follow suit, can win, suit guarded: follow by height, pressing");
                    HauteurFourniture4(g, 1);
                }
            } else if (SansAtoutDecision4(g) || PliAvecPoints4(g)) {
                // Either test is enough for the highest card; only with both false does this
                // can-win case fall to a middle or low card.
                Feuille(g, f, "defence follow suit, can win, as without trumps or points in the trick: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else {
                Feuille(g, f, "defence follow suit, taker winning, can win: middle or low card");
                FournitMoyenneOuBasse4(g);
            }
        } else if (!TientExcuse4(g) || ExcuseEtCoupes4(g)) {
            // GagneDemandee4 is false here, and the same complement test guards the Excuse. It is
            // played on a guarded short suit, or on an unguarded suit when CartesPlusHautesDehors4
            // holds.
            Feuille(g, f, "defence follow suit, taker led, taker winning, no Excuse or Excuse for later: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (TenueDemandee4(g)) {
            if (LongueurDemandee4(g)) {
                Feuille(g, f, "defence follow suit, suit guarded, long in the suit: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else {
                Feuille(g, f, "defence follow suit, taker winning, suit guarded: Excuse");
                JoueExcuseDefense4(g);
            }
        } else if (CartesPlusHautesDehors4(g)) {
            Feuille(g, f, "defence follow suit, taker led, taker winning, higher cards out: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker led, taker winning: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (TenueDemandee4(g)) {
        // The taker is not winning. The Excuse goes only on a guarded, short suit with the Excuse
        // free; a guarded suit otherwise plays by height without pressing.
        if (TientExcuse4(g) && !ExcuseEtCoupes4(g)) {
            if (LongueurDemandee4(g)) {
                Feuille(g, f, "defence follow suit, Excuse and Excuse free, long in the suit: follow by height");
                HauteurFourniture4(g, 0);
            } else {
                Feuille(g, f, "defence follow suit, suit guarded, Excuse and Excuse free: Excuse");
                JoueExcuseDefense4(g);
            }
        } else {
            Feuille(g, f, "defence follow suit, taker led, suit guarded: follow by height");
            HauteurFourniture4(g, 0);
        }
    } else if (HautDansDemandee4(g)) {
        // Neither winning nor guarded, so HautDansDemandee4 alone picks the highest card over a
        // middle or low one.
        Feuille(g, f, "defence follow suit, taker led, a high card: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else {
        Feuille(g, f, "defence follow suit, taker led: middle or low card");
        FournitMoyenneOuBasse4(g);
    }
}

// A later round of the suit, the taker has played.
void PreneurAJoue(GameState& g, Feuilles& f)
{
    // A ruff by the taker is handled first, then the taker winning, then the defender's own
    // holdings in the suit.
    if (PreneurACoupe4(g)) {
        if (PreneurMaitreDuPli4(g)) {
            // With the taker ruffing and winning, SuivantPeutCouper4 sends the highest card before
            // any Excuse test. The Excuse is played only when it is held, ExcuseEtCoupes4 is
            // false, BasDemandeeHonneur4 is true and PeuDAtoutsDessus4 is false.
            if (SuivantPeutCouper4(g)) {
                Feuille(g, f, "defence follow suit, taker winning, next may ruff: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else if (!TientExcuse4(g) || ExcuseEtCoupes4(g)) {
                Feuille(g, f, "defence follow suit, taker ruffed, taker winning, no Excuse or Excuse for later: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else if (!BasDemandeeHonneur4(g)) {
                Feuille(g, f, "defence follow suit, taker ruffed, taker winning, a small card: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else if (PeuDAtoutsDessus4(g)) {
                Feuille(g, f, "defence follow suit, taker winning, few trumps above: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else {
                Feuille(g, f, "defence follow suit, taker ruffed, taker winning: Excuse");
                JoueExcuseDefense4(g);
            }
        } else if (PreneurAAtouts4(g)) {
            Feuille(g, f, "defence follow suit, taker played, taker ruffed, taker has trumps: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker played, taker ruffed: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (PreneurMaitreDuPli4(g)) {
        if (GagneDemandee4(g)) {
            // SansAtoutDecision4 is asked before SuivantsCoupentDemandee4. Under either one,
            // TenueDemandee4 true gives the low winner and false gives the highest card. Later
            // seats beating the suit come in only when both are false.
            if (SansAtoutDecision4(g)) {
                if (TenueDemandee4(g)) {
                    Feuille(g, f, "defence follow suit, as without trumps, suit guarded: low winner");
                    FournitBasseGagnante4(g);
                } else {
                    Feuille(g, f, "defence follow suit, taker played, taker winning, can win, as without trumps: highest of the suit");
                    JoueHauteDemandeeDefense4(g);
                }
            } else if (SuivantsCoupentDemandee4(g)) {
                if (TenueDemandee4(g)) {
                    Feuille(g, f, "defence follow suit, later seats may ruff, suit guarded: low winner");
                    FournitBasseGagnante4(g);
                } else {
                    Feuille(g, f, "defence follow suit, can win, later seats may ruff: highest of the suit");
                    JoueHauteDemandeeDefense4(g);
                }
            } else if (SuivantsBattentDemandee4(g)) {
                Feuille(g, f, "defence follow suit, taker played, taker winning, can win, later seats beat it: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else if (TenueDemandee4(g)) {
                Feuille(g, f, "defence follow suit, can win, suit guarded: low winner");
                FournitBasseGagnante4(g);
            } else {
                Feuille(g, f, "defence follow suit, taker played, taker winning, can win: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            }
        } else if (!SuivantsCoupentDemandee4(g)) {
            // GagneDemandee4 is false here. The highest card goes only when
            // SuivantsCoupentDemandee4 holds, TenueDemandee4 is false and HonneursDemandee4 holds;
            // every other path plays a middle or low card.
            Feuille(g, f, "defence follow suit, taker winning, later seats follow: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (TenueDemandee4(g)) {
            Feuille(g, f, "defence follow suit, taker winning, suit guarded: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (HonneursDemandee4(g)) {
            Feuille(g, f, "defence follow suit, taker winning, honours: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker played, taker winning: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (TenueDemandee4(g)) {
        // The taker is not winning. TenueDemandee4 is asked before GagneDemandee4, so a guarded
        // suit plays by height even when it can win.
        Feuille(g, f, "defence follow suit, taker played, suit guarded: follow by height");
        HauteurFourniture4(g, 0);
    } else if (GagneDemandee4(g)) {
        if (SansAtoutDecision4(g)) {
            Feuille(g, f, "defence follow suit, taker played, can win, as without trumps: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker played, can win: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (HautDansDemandee4(g)) {
        Feuille(g, f, "defence follow suit, taker played, a high card: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else {
        Feuille(g, f, "defence follow suit, taker played: middle or low card");
        FournitMoyenneOuBasse4(g);
    }
}

// The same, the taker still holding trumps.
void PartenairesSurPreneurAvecAtouts(GameState& g, Feuilles& f)
{
    // Reached from PartenairesSurPreneur when PreneurAAtouts4 holds. SuivantPeutCouper4,
    // BasDemandeeHonneur4, AtoutDansPli4 and PreneurJoueApres4 are asked in that order, and the
    // first true one fixes the subtree.
    if (SuivantPeutCouper4(g)) {
        if (PreneurAtoutPlusHaut4(g)) {
            // The run from ExcuseOuPoints4 to a middle or low card, from HonneursTenusDemandee4 to
            // the lowest honour, and otherwise to a middle or low card recurs in several arms
            // below. So the lowest honour is played only where ExcuseOuPoints4 is false and
            // HonneursTenusDemandee4 is true.
            if (ExcuseOuPoints4(g)) {
                Feuille(g, f, "defence follow suit, taker's trump highest, Excuse safe or points: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else if (HonneursTenusDemandee4(g)) {
                Feuille(g, f, "defence follow suit, taker's trump highest, honours guarded: lowest honour");
                JoueBasHonneurDemandee4(g);
            } else {
                Feuille(g, f, "defence follow suit, next may ruff, taker's trump highest: middle or low card");
                FournitMoyenneOuBasse4(g);
            }
        } else {
            Feuille(g, f, "defence follow suit, taker has trumps, next may ruff: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        }
    } else if (BasDemandeeHonneur4(g)) {
        // BasDemandeeHonneur4 holds in this arm. If the trick already has a trump,
        // PreneurSurcoupe4 false gives the highest card; otherwise the Excuse and trump tests
        // choose.
        if (AtoutDansPli4(g)) {
            if (!PreneurSurcoupe4(g)) {
                Feuille(g, f, "defence follow suit, only honours, trick trumped, taker cannot overtrump: highest of the suit");
                JoueHauteDemandeeDefense4(g);
            } else if (!TientExcuse4(g)) {
                if (ExcuseOuPoints4(g)) {
                    Feuille(g, f, "defence follow suit, no Excuse, Excuse safe or points: middle or low card");
                    FournitMoyenneOuBasse4(g);
                } else if (HonneursTenusDemandee4(g)) {
                    Feuille(g, f, "defence follow suit, no Excuse, honours guarded: lowest honour");
                    JoueBasHonneurDemandee4(g);
                } else {
                    Feuille(g, f, "defence follow suit, trick trumped, no Excuse: middle or low card");
                    FournitMoyenneOuBasse4(g);
                }
            } else if (ExcuseEtCoupes4(g)) {
                // The Excuse is held here. ExcuseEtCoupes4 true keeps it back; otherwise it is
                // played unless TientAtout4 and PeuDAtoutsDessus4 both hold.
                Feuille(g, f, "defence follow suit, trick trumped, Excuse for later: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else if (TientAtout4(g)) {
                if (PeuDAtoutsDessus4(g)) {
                    Feuille(g, f, "defence follow suit, trick trumped, trumps, few trumps above: middle or low card");
                    FournitMoyenneOuBasse4(g);
                } else {
                    Feuille(g, f, "defence follow suit, trick trumped, trumps: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow suit, only honours, trick trumped: Excuse");
                JoueExcuseDefense4(g);
            }
        } else if (!PreneurJoueApres4(g)) {
            // No trump is in the trick. If PreneurJoueApres4 is false, a middle or low card goes
            // at once, before the Excuse is looked at. The ladder that follows gives the same
            // plays as the trumped-trick ladder above, without the PreneurSurcoupe4 test.
            Feuille(g, f, "defence follow suit, only honours, taker not next: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (TientExcuse4(g)) {
            if (ExcuseEtCoupes4(g)) {
                Feuille(g, f, "defence follow suit, Excuse, Excuse for later: middle or low card");
                FournitMoyenneOuBasse4(g);
            } else if (TientAtout4(g)) {
                if (PeuDAtoutsDessus4(g)) {
                    Feuille(g, f, "defence follow suit, Excuse, trumps, few trumps above: middle or low card");
                    FournitMoyenneOuBasse4(g);
                } else {
                    Feuille(g, f, "defence follow suit, Excuse, trumps: Excuse");
                    JoueExcuseDefense4(g);
                }
            } else {
                Feuille(g, f, "defence follow suit, only honours, Excuse: Excuse");
                JoueExcuseDefense4(g);
            }
        } else if (ExcuseOuPoints4(g)) {
            Feuille(g, f, "defence follow suit, only honours, Excuse safe or points: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (HonneursTenusDemandee4(g)) {
            Feuille(g, f, "defence follow suit, only honours, honours guarded: lowest honour");
            JoueBasHonneurDemandee4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker has trumps, only honours: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (AtoutDansPli4(g)) {
        // BasDemandeeHonneur4 is false from here. In the trumped trick the Excuse needs
        // FinDeDonneSure4, instead of the TientAtout4 and PeuDAtoutsDessus4 tests used in the arm
        // above.
        if (!PreneurSurcoupe4(g)) {
            Feuille(g, f, "defence follow suit, taker has trumps, trick trumped, taker cannot overtrump: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (TientExcuse4(g) && !ExcuseEtCoupes4(g)) {
            if (FinDeDonneSure4(g)) {
                Feuille(g, f, "defence follow suit, trick trumped, Excuse and Excuse free, end of deal sure: Excuse");
                JoueExcuseDefense4(g);
            } else {
                Feuille(g, f, "defence follow suit, trick trumped, Excuse and Excuse free: middle or low card");
                FournitMoyenneOuBasse4(g);
            }
        } else if (ExcuseOuPoints4(g)) {
            Feuille(g, f, "defence follow suit, trick trumped, Excuse safe or points: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (HonneursTenusDemandee4(g)) {
            Feuille(g, f, "defence follow suit, trick trumped, honours guarded: lowest honour");
            JoueBasHonneurDemandee4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker has trumps, trick trumped: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (!PreneurJoueApres4(g)) {
        Feuille(g, f, "defence follow suit, taker has trumps, taker not next: middle or low card");
        FournitMoyenneOuBasse4(g);
    } else if (TientExcuse4(g) && !ExcuseEtCoupes4(g)) {
        if (FinDeDonneSure4(g)) {
            Feuille(g, f, "defence follow suit, taker has trumps, Excuse and Excuse free, end of deal sure: Excuse");
            JoueExcuseDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker has trumps, Excuse and Excuse free: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (ExcuseOuPoints4(g)) {
        // Elsewhere in this function ExcuseOuPoints4 true gives only a middle or low card. Here
        // PreneurImbattable4 true turns it into the highest card.
        if (PreneurImbattable4(g)) {
            Feuille(g, f, "defence follow suit, Excuse safe or points, taker unbeatable: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, taker has trumps, Excuse safe or points: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (HonneursTenusDemandee4(g)) {
        Feuille(g, f, "defence follow suit, taker has trumps, honours guarded: lowest honour");
        JoueBasHonneurDemandee4(g);
    } else {
        Feuille(g, f, "defence follow suit, fellows over the taker, taker has trumps: middle or low card");
        FournitMoyenneOuBasse4(g);
    }
}

// The taker still to play and void, the fellows able to overtrump him.
void PartenairesSurPreneur(GameState& g, Feuilles& f)
{
    // The taker's trumps send play to PartenairesSurPreneurAvecAtouts, and the arms below handle a
    // taker without trumps.
    if (PreneurAAtouts4(g)) {
        PartenairesSurPreneurAvecAtouts(g, f);
    } else if (MaitreDansDemandee4(g)) {
        // CouleursTenues4 is asked before SansAtoutDecision4, so it gives the highest card
        // whatever the rest holds. With SansAtoutDecision4 true, TenueDemandee4 picks the highest
        // card over a middle or low one.
        if (CouleursTenues4(g)) {
            Feuille(g, f, "defence follow suit, master held, suits held: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (!SansAtoutDecision4(g)) {
            Feuille(g, f, "defence follow suit, master held, not as without trumps: middle or low card");
            FournitMoyenneOuBasse4(g);
        } else if (TenueDemandee4(g)) {
            Feuille(g, f, "defence follow suit, master held, suit guarded: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, fellows over the taker, master held: middle or low card");
            FournitMoyenneOuBasse4(g);
        }
    } else if (GagneDemandee4(g)) {
        // This case can win. The low winner goes only when the suit is guarded and the later seats
        // do not beat it; both other cases play the highest card.
        if (!TenueDemandee4(g)) {
            Feuille(g, f, "defence follow suit, can win, suit not guarded: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (SuivantsBattentDemandee4(g)) {
            Feuille(g, f, "defence follow suit, can win, later seats beat it: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else {
            Feuille(g, f, "defence follow suit, fellows over the taker, can win: low winner");
            FournitBasseGagnante4(g);
        }
    } else if (TenueDemandee4(g)) {
        // Neither master nor able to win: a guarded suit keeps a middle or low card, and an
        // unguarded one gives the highest.
        Feuille(g, f, "defence follow suit, fellows over the taker, suit guarded: middle or low card");
        FournitMoyenneOuBasse4(g);
    } else {
        Feuille(g, f, "defence follow suit, fellows over the taker: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    }
}

// Following the suit led.
void SuitDemandee(GameState& g, Feuilles& f)
{
    // DemandeeEntameeUneFois4 is asked first, so every first round goes to PremierTour, which
    // makes the led and taker-played split itself. Later rounds are split here in the same order.
    if (DemandeeEntameeUneFois4(g)) {
        PremierTour(g, f);
    } else if (PreneurEntame4(g)) {
        SurEntamePreneur(g, f);
    } else if (PreneurAJoue4(g)) {
        PreneurAJoue(g, f);
    } else if (PartenairesSurcoupentPreneur4(g)) {
        // PartenairesSurcoupentPreneur4 is asked before MaitreDansDemandee4, so its tree decides
        // even when the master is held.
        PartenairesSurPreneur(g, f);
    } else if (MaitreDansDemandee4(g)) {
        // With the master held, a fellow's ruff gives the highest card, and PreneurNeFournitPas4
        // false gets FournitGagnanteDefense4. Otherwise PreneurImbattable4 and then the later
        // seats decide.
        if (PartenaireACoupe4(g)) {
            Feuille(g, f, "defence follow suit, master held, a fellow ruffs: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (!PreneurNeFournitPas4(g)) {
            Feuille(g, f, "defence follow suit, master held, taker follows: winner by masters");
            FournitGagnanteDefense4(g);
        } else if (PreneurImbattable4(g)) {
            Feuille(g, f, "defence follow suit, master held, taker unbeatable: highest of the suit");
            JoueHauteDemandeeDefense4(g);
        } else if (SuivantsBattentDemandee4(g)) {
            // JouePetiteDemandeeOuHaute4 is used only on this leaf.
            Feuille(g, f, "defence follow suit, master held, later seats beat it: small card or highest");
            JouePetiteDemandeeOuHaute4(g);
        } else {
            Feuille(g, f, "defence follow suit, master held: winner by masters");
            FournitGagnanteDefense4(g);
        }
    } else if (PartenaireACoupe4(g)) {
        // The master is not held. A fellow's ruff or a taker without trumps gives the highest card
        // before the later-seat and small-winner tests, and PreneurImbattable4 is asked only after
        // PetiteCarteGagnante4.
        Feuille(g, f, "defence follow suit, a fellow ruffs: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else if (!PreneurAAtouts4(g)) {
        Feuille(g, f, "defence follow suit, taker out of trumps: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else if (SuivantsBattentDemandee4(g)) {
        Feuille(g, f, "defence follow suit, later seats beat it: middle or low card");
        FournitMoyenneOuBasse4(g);
    } else if (PetiteCarteGagnante4(g)) {
        Feuille(g, f, "defence follow suit, small card wins: small card");
        JouePetiteDemandee4(g);
    } else if (PreneurImbattable4(g)) {
        Feuille(g, f, "defence follow suit, taker unbeatable: highest of the suit");
        JoueHauteDemandeeDefense4(g);
    } else {
        Feuille(g, f, "defence follow suit: middle or low card");
        FournitMoyenneOuBasse4(g);
    }
}

} // namespace

// This is the only function outside the unnamed namespace, so every tree above is reached through
// it. Its tests run in a fixed order: trick 17 with the Excuse, then PliForce4, then the kind of
// suit led.
void FournitDefense4(GameState& g, Feuilles& f)
{
    // The next-to-last trick: the Excuse must go now or be lost with the last.
    if (g.ipli == 17 && TientExcuse4(g)) {
        // Because this test comes first, holding the Excuse on trick 17 plays it whatever
        // PliForce4 or the suit led would have given.
        Feuille(g, f, "defence follow, trick 17: Excuse");
        JoueExcuseDefense4(g);
    } else if (!PliForce4(g)) {
        Feuille(g, f, "defence follow: forced card");
    } else if (CouleurSimple(g.icouldemandee) && TientDemandee4(g)) {
        SuitDemandee(g, f);
    } else if (CouleurSimple(g.icouldemandee)) {
        // A plain suit was led, but TientDemandee4 is false.
        FournitDefenseSansCouleur4(g, f);
    } else {
        // CouleurSimple is false for the led suit, so the play goes to FournitDefenseAtout4.
        FournitDefenseAtout4(g, f);
    }
}

} // namespace belvorix
