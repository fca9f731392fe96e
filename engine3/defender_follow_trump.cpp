// A three-player defender's follow when he cannot follow the plain suit led
// (he ruffs or discards) and when trumps are led. Each leaf names its play in
// the game's words; that name keys the leaf's counter.
#include "engine3/defender.h"
#include "engine3/defender_follow_detail.h"
#include "engine3/predicates.h"

namespace belvorix::defense3 {

namespace {

// kVide appears only on leaves that play CoupeConnaissance3 or that hunt with a high trump. Every
// other direct Joue call below takes the default tolerance.
constexpr unsigned kVide = Feuilles::Vide;

// Holding the Excuse: keep it unless the taker wins and nobody after him can
// take the trick, then a low trump goes.
bool BasSousPreneur(const GameState& g)
{
    // Callers negate this test. If any one of the three predicates fails, a defender holding the
    // Excuse moves on to the Excuse choice instead of the low trump.
    return PreneurMaitreDuPli3(g) && !SuivantsBattentMaitre3(g) && !SuivantsCoupentDemandee3(g);
}

// The taker led the plain suit.
void CoupeSurPreneur(GameState& g, Feuilles& f)
{
    // The tests are ordered. TientPetit3 is decided first, then PetitChezSuivants3, then
    // PreneurMaitreDuPli3, then TientExcuse3. So a defender holding the petit never reaches the
    // branches keyed on who wins the trick.
    if (TientPetit3(g)) {
        // With a trump already in the trick, AtoutBatMaitre3 is asked before CouperMaintenant3.
        // Only a defender who can overtrump and must ruff now gets the choice between the Excuse
        // and a just-over trump.
        if (AtoutDansPli3(g)) {
            if (AtoutBatMaitre3(g)) {
                // When CouperMaintenant3 fails but an overtrump is possible, the defender plays a
                // high trump rather than just over.
                if (CouperMaintenant3(g))
                    ExcuseOuJuste(g, f, {"defence ruff, taker led, petit, a trump in, can overtrump, ruff now, suit finished: Excuse",
                                         "defence ruff, taker led, petit, a trump in, can overtrump, ruff now: just over"});
                else
                    Joue(g, f, "defence ruff, taker led, petit, a trump in, can overtrump: high trump", Haut);
            } else if (CouperMaintenant3(g)) {
                // Unable to overtrump but made to ruff now, the defender plays a low trump;
                // without that pressure the petit itself goes in the next branch.
                Joue(g, f, "defence ruff, taker led, petit, a trump in, ruff now: low trump", BasOuPetit);
            } else {
                Joue(g, f, "defence ruff, taker led, petit, a trump in: petit", JouePetitDefense3);
            }
        } else if (!CouperMaintenant3(g)) {
            // There is no trump in the trick and CouperMaintenant3 fails, so the petit goes;
            // TientExcuse3 is never asked on this path.
            Joue(g, f, "defence ruff, taker led, petit: petit", JouePetitDefense3);
        } else if (TientExcuse3(g) && !BasSousPreneur(g)) {
            ExcuseSiFinie(g, f, {"defence ruff, taker led, petit, ruff now, Excuse, suit finished: Excuse",
                                 "defence ruff, taker led, petit, ruff now, Excuse: low trump"});
        } else {
            Joue(g, f, "defence ruff, taker led, petit, ruff now: low trump", BasOuPetit);
        }
    } else if (PetitChezSuivants3(g)) {
        if (AtoutDansPli3(g)) {
            // When AtoutBatMaitre3 fails, ExcuseOuAtoutBas settles the play. Otherwise
            // PorteurPetitSurcoupe3 is tested twice: when it fails, Excuse holders go to the
            // three-way HautExcuseOuJuste and others play just over. Only when it holds does
            // PetitChezVoisinPrenable3 choose between CoupeConnaissance3 and ExcuseOuCoupeJuste.
            if (!AtoutBatMaitre3(g))
                ExcuseOuAtoutBas(g, f, {"defence ruff, taker led, petit with the next seat, a trump in, Excuse, suit finished: Excuse",
                                        "defence ruff, taker led, petit with the next seat, a trump in, Excuse: low trump",
                                        "defence ruff, taker led, petit with the next seat, a trump in: low trump"});
            else if (!PorteurPetitSurcoupe3(g) && TientExcuse3(g))
                HautExcuseOuJuste(g, f, {"defence ruff, taker led, petit with the next seat, he cannot overtrump, Excuse, trumps to spend: high trump",
                                         "defence ruff, taker led, petit with the next seat, he cannot overtrump, Excuse, suit finished: Excuse",
                                         "defence ruff, taker led, petit with the next seat, he cannot overtrump, Excuse: just over"});
            else if (!PorteurPetitSurcoupe3(g))
                Joue(g, f, "defence ruff, taker led, petit with the next seat, he cannot overtrump: just over", Juste);
            else if (PetitChezVoisinPrenable3(g))
                Joue(g, f, "defence ruff, taker led, petit with the next seat, a trump in, can be caught: trump over its holder", CoupeConnaissance3, kVide);
            else
                ExcuseOuCoupeJuste(g, f, {"defence ruff, taker led, petit with the next seat, a trump in, Excuse: Excuse",
                                          "defence ruff, taker led, petit with the next seat, a trump in: just over"});
        } else if (TientExcuse3(g)) {
            // With the Excuse and no trump in the trick, GarderAtouts3 alone decides between a
            // high trump and the Excuse. PetitChezVoisinPrenable3 is never asked on this path.
            HautOuExcuse(g, f, {"defence ruff, taker led, petit with the next seat, Excuse, trumps to spend: high trump",
                                "defence ruff, taker led, petit with the next seat, Excuse: Excuse"});
        } else if (PetitChezVoisinPrenable3(g)) {
            // Without the Excuse, a catchable holder of the petit draws CoupeConnaissance3 with
            // the kVide tolerance; otherwise a low trump goes.
            Joue(g, f, "defence ruff, taker led, petit with the next seat, can be caught: trump over its holder", CoupeConnaissance3, kVide);
        } else {
            Joue(g, f, "defence ruff, taker led, petit with the next seat: low trump", BasOuPetit);
        }
    } else if (PreneurMaitreDuPli3(g)) {
        // From here on, the defender lacks the petit, PetitChezSuivants3 has failed, and
        // PreneurMaitreDuPli3 holds.
        if (AtoutDansPli3(g)) {
            // When an overtrump is possible, ExcuseOuJuste plays the Excuse only if it is held and
            // DemandeeFinie3 holds; in every other case it plays just over.
            if (AtoutBatMaitre3(g))
                ExcuseOuJuste(g, f, {"defence ruff, taker led and wins, a trump in, can overtrump, Excuse, suit finished: Excuse",
                                     "defence ruff, taker led and wins, a trump in, can overtrump: just over"});
            else
                ExcuseOuAtoutBas(g, f, {"defence ruff, taker led and wins, a trump in, Excuse, suit finished: Excuse",
                                        "defence ruff, taker led and wins, a trump in, Excuse: low trump",
                                        "defence ruff, taker led and wins, a trump in: low trump"});
        } else if (TientExcuse3(g)) {
            // SuivantsCoupentDemandee3 is tested before SuivantsBattentDemandee3, so a next-seat
            // ruff takes precedence when both hold.
            if (SuivantsCoupentDemandee3(g)) {
                // The Excuse goes only on a finished suit with PliAvecPoints3 false. An unfinished
                // suit, or a finished one with points in the trick, plays a low trump, each under
                // its own label.
                if (!DemandeeFinie3(g))
                    Joue(g, f, "defence ruff, taker led and wins, Excuse, next seat ruffs: low trump", BasOuPetit);
                else if (PliAvecPoints3(g))
                    Joue(g, f, "defence ruff, taker led and wins, Excuse, next seat ruffs, suit finished, points: low trump", BasOuPetit);
                else
                    Joue(g, f, "defence ruff, taker led and wins, Excuse, next seat ruffs, suit finished: Excuse", Excuse);
            } else if (SuivantsBattentDemandee3(g)) {
                // The next seat beats the card without ruffing: the Excuse goes on a finished
                // suit, and otherwise a low trump.
                ExcuseSiFinie(g, f, {"defence ruff, taker led and wins, Excuse, next seat beats it, suit finished: Excuse",
                                     "defence ruff, taker led and wins, Excuse, next seat beats it: low trump"});
            } else {
                // Neither next-seat test holds, so a low trump goes and the Excuse is kept.
                Joue(g, f, "defence ruff, taker led and wins, Excuse: low trump", BasOuPetit);
            }
        } else if (GarderAtouts3(g)) {
            // Without the Excuse and with no trump in the trick, GarderAtouts3 chooses between a
            // high trump and a low one.
            Joue(g, f, "defence ruff, taker led and wins, trumps to spend: high trump", Haut);
        } else {
            Joue(g, f, "defence ruff, taker led and wins: low trump", BasOuPetit);
        }
    } else if (TientExcuse3(g)) {
        // PreneurMaitreDuPli3 is false here, which the labels call the partner winning, and the
        // defender holds the Excuse. The chain asks SuivantsCoupentDemandee3, then GarderAtouts3,
        // then DemandeeFinie3, and the first test that holds decides.
        if (SuivantsCoupentDemandee3(g)) {
            // Under a next-seat ruff, DemandeeFinie3 comes first, so a finished suit plays the
            // Excuse even when a trump is already in the trick.
            if (DemandeeFinie3(g))
                Joue(g, f, "defence ruff, taker led, partner wins, Excuse, next seat ruffs, suit finished: Excuse", Excuse);
            else if (!AtoutDansPli3(g))
                HautOuBasSelonSuivant(g, f, {"defence ruff, taker led, partner wins, Excuse, next seat ruffs, trumps to spend, he ruffs: low trump",
                                             "defence ruff, taker led, partner wins, Excuse, next seat ruffs, trumps to spend: high trump",
                                             "defence ruff, taker led, partner wins, Excuse, next seat ruffs: low trump"});
            else if (AtoutBatMaitre3(g))
                HautOuJusteSelonSuivant(g, f, {"defence ruff, taker led, partner wins, Excuse, next seat ruffs, a trump in, trumps to spend, he ruffs: just over",
                                               "defence ruff, taker led, partner wins, Excuse, next seat ruffs, a trump in, trumps to spend: high trump",
                                               "defence ruff, taker led, partner wins, Excuse, next seat ruffs, a trump in: just over"});
            else
                Joue(g, f, "defence ruff, taker led, partner wins, Excuse, next seat ruffs, a trump in: low trump", BasOuPetit);
        } else if (GarderAtouts3(g)) {
            // GarderAtouts3 is asked before DemandeeFinie3 on this path, the reverse of the
            // next-seat-ruff path above.
            Joue(g, f, "defence ruff, taker led, partner wins, Excuse, trumps to spend: high trump", Haut);
        } else if (DemandeeFinie3(g)) {
            Joue(g, f, "defence ruff, taker led, partner wins, Excuse, suit finished: Excuse", Excuse);
        } else if (PeuDAtoutsSurs3(g) && AtoutsPreneurContreMiens3(g)) {
            // Giving up the Excuse on an unfinished suit needs both PeuDAtoutsSurs3 and
            // AtoutsPreneurContreMiens3.
            Joue(g, f, "defence ruff, taker led, partner wins, Excuse, taker outtrumps me: Excuse", Excuse);
        } else if (AtoutDansPli3(g) && AtoutBatMaitre3(g)) {
            // Playing just over needs a trump in the trick as well as AtoutBatMaitre3; without
            // both, a low trump goes and the Excuse stays.
            Joue(g, f, "defence ruff, taker led, partner wins, Excuse, a trump in, can overtrump: just over", Juste);
        } else {
            Joue(g, f, "defence ruff, taker led, partner wins, Excuse: low trump", BasOuPetit);
        }
    } else if (!AtoutDansPli3(g)) {
        // Without the Excuse, the same SelonSuivant helpers as the Excuse branch are used, and
        // their l[2] covers GarderAtouts3 false.
        HautOuBasSelonSuivant(g, f, {"defence ruff, taker led, partner wins, trumps to spend, next seat ruffs: low trump",
                                     "defence ruff, taker led, partner wins, trumps to spend: high trump",
                                     "defence ruff, taker led, partner wins: low trump"});
    } else if (AtoutBatMaitre3(g)) {
        HautOuJusteSelonSuivant(g, f, {"defence ruff, taker led, partner wins, a trump in, trumps to spend, next seat ruffs: just over",
                                       "defence ruff, taker led, partner wins, a trump in, trumps to spend: high trump",
                                       "defence ruff, taker led, partner wins, a trump in: just over"});
    } else {
        Joue(g, f, "defence ruff, taker led, partner wins, a trump in: low trump", BasOuPetit);
    }
}

// The partner led the plain suit and the defender holds the petit.
void CoupeSurPartenaireAvecPetit(GameState& g, Feuilles& f)
{
    // The taker's part in the trick splits three ways: played and ruffed; played without ruffing,
    // labelled last; or still to play, labelled second. Because of the short-circuit,
    // PreneurACoupe3 is asked only when PreneurAJoue3 holds.
    if (PreneurAJoue3(g) && PreneurACoupe3(g)) {
        if (PreneurMaitreDuPli3(g)) {
            // With the taker winning and no need to ruff now, neither leaf plays the petit: the
            // Excuse goes when PetitEtExcuseSeuls3 holds, and a high trump otherwise.
            if (!CouperMaintenant3(g))
                PetitEtExcuseOuHaut(g, f, {"defence ruff, partner led, taker ruffed and wins, petit, petit and Excuse alone: Excuse",
                                           "defence ruff, partner led, taker ruffed and wins, petit: high trump"});
            else if (AtoutBatMaitre3(g))
                Joue(g, f, "defence ruff, partner led, taker ruffed and wins, petit, ruff now, can overtrump: just over", Juste);
            else if (TientExcuse3(g))
                Joue(g, f, "defence ruff, partner led, taker ruffed and wins, petit, ruff now, Excuse: Excuse", Excuse);
            else
                Joue(g, f, "defence ruff, partner led, taker ruffed and wins, petit, ruff now: low trump", BasOuPetit);
        } else if (!CouperMaintenant3(g)) {
            // With the taker ruffed but not winning and CouperMaintenant3 false, HautOuPetit
            // chooses. This is the only branch under a taker's ruff where the petit itself can go.
            HautOuPetit(g, f, {"defence ruff, partner led, taker ruffed, petit, can overtrump: high trump",
                               "defence ruff, partner led, taker ruffed, petit: petit"});
        } else if (TientExcuse3(g)) {
            // TientExcuse3 comes before AtoutBatMaitre3 here, the opposite order to the
            // taker-winning case, so the Excuse goes even when an overtrump is possible.
            Joue(g, f, "defence ruff, partner led, taker ruffed, petit, ruff now, Excuse: Excuse", Excuse);
        } else if (AtoutBatMaitre3(g)) {
            Joue(g, f, "defence ruff, partner led, taker ruffed, petit, ruff now, can overtrump: just over", Juste);
        } else {
            Joue(g, f, "defence ruff, partner led, taker ruffed, petit, ruff now: low trump", BasOuPetit);
        }
    } else if (PreneurAJoue3(g)) {
        // The taker has played without ruffing. With a trump in the trick and no pressure to ruff,
        // HautOuPetit chooses. When made to ruff, the Excuse needs a finished suit, and then
        // AtoutBatMaitre3 decides between just over and low.
        if (AtoutDansPli3(g)) {
            if (!CouperMaintenant3(g))
                HautOuPetit(g, f, {"defence ruff, partner led, last, petit, a trump in, can overtrump: high trump",
                                   "defence ruff, partner led, last, petit, a trump in: petit"});
            else if (TientExcuse3(g) && DemandeeFinie3(g))
                Joue(g, f, "defence ruff, partner led, last, petit, a trump in, ruff now, suit finished: Excuse", Excuse);
            else if (AtoutBatMaitre3(g))
                Joue(g, f, "defence ruff, partner led, last, petit, a trump in, ruff now, can overtrump: just over", Juste);
            else
                Joue(g, f, "defence ruff, partner led, last, petit, a trump in, ruff now: low trump", BasOuPetit);
        } else if (!CouperMaintenant3(g)) {
            // With no trump in the trick and no need to ruff now, the petit goes without any
            // Excuse test.
            Joue(g, f, "defence ruff, partner led, last, petit: petit", JouePetitDefense3);
        } else if (TientExcuse3(g) && !BasSousPreneur(g)) {
            // This uses the same BasSousPreneur guard as when the taker led: the Excuse goes only
            // if one of its three tests fails, and otherwise a low trump.
            Joue(g, f, "defence ruff, partner led, last, petit, ruff now, Excuse: Excuse", Excuse);
        } else {
            Joue(g, f, "defence ruff, partner led, last, petit, ruff now: low trump", BasOuPetit);
        }
    } else if (PartenairesSurcoupentPreneur3(g)) {
        // PartenairesSurcoupentPreneur3 is tested before the trump in the trick, so it decides
        // every case where it holds with the taker still to play. Only the Excuse or a high trump
        // can follow, never the petit.
        PetitEtExcuseOuHaut(g, f, {"defence ruff, partner led, second, petit, the taker cannot follow, petit and Excuse alone: Excuse",
                                   "defence ruff, partner led, second, petit, the taker cannot follow: high trump"});
    } else if (AtoutDansPli3(g)) {
        // A trump is in the trick and the taker is still to play. Without pressure, HautOuPetit
        // chooses. When made to ruff, the Excuse is asked before AtoutBatMaitre3.
        if (!CouperMaintenant3(g))
            HautOuPetit(g, f, {"defence ruff, partner led, second, petit, a trump in, can overtrump: high trump",
                               "defence ruff, partner led, second, petit, a trump in: petit"});
        else if (TientExcuse3(g))
            Joue(g, f, "defence ruff, partner led, second, petit, a trump in, ruff now, Excuse: Excuse", Excuse);
        else if (AtoutBatMaitre3(g))
            Joue(g, f, "defence ruff, partner led, second, petit, a trump in, ruff now, can overtrump: just over", Juste);
        else
            Joue(g, f, "defence ruff, partner led, second, petit, a trump in, ruff now: low trump", BasOuPetit);
    } else if (CouperMaintenant3(g)) {
        // Made to ruff with no trump in the trick yet: with the Excuse, BasOuExcuse keeps it only
        // when PreneurBatDemandee3 holds.
        if (TientExcuse3(g))
            BasOuExcuse(g, f, {"defence ruff, partner led, second, petit, ruff now, Excuse, taker beats it: low trump",
                               "defence ruff, partner led, second, petit, ruff now, Excuse: Excuse"});
        else
            Joue(g, f, "defence ruff, partner led, second, petit, ruff now: low trump", BasOuPetit);
    } else if (PreneurNeFournitPas3(g) && ChassePetit3(g)) {
        // Only when the taker is void and ChassePetit3 holds does a high trump go, with the kVide
        // tolerance; otherwise the petit is played.
        Joue(g, f, "defence ruff, partner led, second, petit, taker void, hunting: high trump", Haut, kVide);
    } else {
        Joue(g, f, "defence ruff, partner led, second, petit: petit", JouePetitDefense3);
    }
}

// The partner led the plain suit, the defender without the petit, the taker
// still to play.
void CoupeSecondSansPetit(GameState& g, Feuilles& f)
{
    // With no trump in the trick yet: the partner led a plain card.
    if (PetitTombe3(g) || PreneurPeutAvoirPetit3(g)) {
        // If PetitTombe3 or PreneurPeutAvoirPetit3 holds but PartenairesSurcoupentPreneur3 does
        // not, control leaves this block with nothing played and drops to the common tail below;
        // the else-if beside it is not tried in that case.
        if (PartenairesSurcoupentPreneur3(g)) {
            // With a trump in the trick, being able to overtrump means a high trump here, not just
            // over; otherwise ExcuseOuAtoutBas decides.
            if (AtoutDansPli3(g)) {
                if (AtoutBatMaitre3(g))
                    Joue(g, f, "defence ruff, partner led, second, taker cannot follow, a trump in, can overtrump: high trump", Haut);
                else
                    ExcuseOuAtoutBas(g, f, {"defence ruff, partner led, second, taker cannot follow, a trump in, Excuse, suit finished: Excuse",
                                            "defence ruff, partner led, second, taker cannot follow, a trump in, Excuse: low trump",
                                            "defence ruff, partner led, second, taker cannot follow, a trump in: low trump"});
            } else if (PliAvecPoints3(g) || HonneurChezSuivant3(g) || AtoutPlusHautPresume3(g)) {
                // Any one of PliAvecPoints3, HonneurChezSuivant3 or AtoutPlusHautPresume3 earns a
                // high or middle trump chosen by PetitSignale3. These are tested before the
                // Excuse.
                HautOuMilieu(g, f, {"defence ruff, partner led, second, taker cannot follow, worth a high trump, petit signalled: high trump",
                                    "defence ruff, partner led, second, taker cannot follow, worth a high trump: middle trump"});
            } else if (TientExcuse3(g)) {
                // The Excuse holder plays high only when both PetitSignale3 and PartenaireAAtouts3
                // hold; otherwise a middle trump goes and the Excuse is never played in this
                // block.
                if (PetitSignale3(g) && PartenaireAAtouts3(g))
                    Joue(g, f, "defence ruff, partner led, second, taker cannot follow, Excuse, petit signalled, partner has trumps: high trump", Haut);
                else
                    Joue(g, f, "defence ruff, partner led, second, taker cannot follow, Excuse: middle trump", JoueAtoutMilieuDefense3);
            } else if (PetitSignale3(g) && ExcuseDejaJouee3(g)) {
                // Without the Excuse, a high trump needs both PetitSignale3 and ExcuseDejaJouee3;
                // otherwise trump is led again.
                Joue(g, f, "defence ruff, partner led, second, taker cannot follow, petit signalled, Excuse gone: high trump", Haut);
            } else {
                Joue(g, f, "defence ruff, partner led, second, taker cannot follow: trump again", RelanceAtout3);
            }
            // The return stops the tail below from recording a second leaf and making a second
            // play on the same turn.
            return;
        }
    } else if ((PreneurNeFournitPas3(g) && PliAvecPoints3(g)) || PartenairesSurcoupentPreneur3(g)) {
        // This runs when neither PetitTombe3 nor PreneurPeutAvoirPetit3 holds and either the taker
        // is void with points in the trick or PartenairesSurcoupentPreneur3 holds. For example, a
        // void taker and a trick without points fall to the tail instead.
        if (AtoutDansPli3(g)) {
            // With a trump in the trick, either AtoutBatMaitre3 or GarderAtouts3 sends a high
            // trump; the Excuse goes only on a finished suit.
            if (AtoutBatMaitre3(g))
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, a trump in, can overtrump: high trump", Haut);
            else if (GarderAtouts3(g))
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, a trump in, trumps to spend: high trump", Haut);
            else if (TientExcuse3(g) && DemandeeFinie3(g))
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, a trump in, suit finished: Excuse", Excuse);
            else
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, a trump in: low trump", BasOuPetit);
        } else if (PliAvecPoints3(g)) {
            // With points in the trick, AtoutPlusHautPresume3 goes to HautOuMilieu; without it,
            // RelanceOuHaut may lead trump again first.
            if (AtoutPlusHautPresume3(g))
                HautOuMilieu(g, f, {"defence ruff, partner led, second, petit not the taker's, taker void, points, top trump, petit signalled: high trump",
                                    "defence ruff, partner led, second, petit not the taker's, taker void, points, top trump: middle trump"});
            else
                RelanceOuHaut(g, f, {"defence ruff, partner led, second, petit not the taker's, taker void, points, few sure trumps: trump again",
                                     "defence ruff, partner led, second, petit not the taker's, taker void, points, petit signalled: high trump",
                                     "defence ruff, partner led, second, petit not the taker's, taker void, points: middle trump"});
        } else if (HonneurChezSuivant3(g)) {
            // HonneurChezSuivant3 is handled as points are, except that AtoutPlusHautPresume3
            // plays high outright instead of asking PetitSignale3.
            if (AtoutPlusHautPresume3(g))
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, an honour next, top trump: high trump", Haut);
            else
                RelanceOuHaut(g, f, {"defence ruff, partner led, second, petit not the taker's, taker void, an honour next, few sure trumps: trump again",
                                     "defence ruff, partner led, second, petit not the taker's, taker void, an honour next, petit signalled: high trump",
                                     "defence ruff, partner led, second, petit not the taker's, taker void, an honour next: middle trump"});
        } else if (AtoutPlusHautPresume3(g)) {
            // With neither points nor HonneurChezSuivant3, AtoutPlusHautPresume3 plays high only
            // if PlusieursAtoutsMaitres3 holds; otherwise trump is led again.
            if (PlusieursAtoutsMaitres3(g))
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, master trumps: high trump", Haut);
            else
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, top trump: trump again", RelanceAtout3);
        } else if (TientExcuse3(g)) {
            // Here PetitSignale3 plays the Excuse, unlike elsewhere in this block, where it calls
            // for a high trump.
            if (PetitSignale3(g))
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, Excuse, petit signalled: Excuse", Excuse);
            else
                Joue(g, f, "defence ruff, partner led, second, petit not the taker's, taker void, Excuse: middle trump", JoueAtoutMilieuDefense3);
        } else {
            // With no other reason found, RelanceOuHaut decides; its labels keep the "few sure
            // trumps" case apart from the high and middle trumps.
            RelanceOuHaut(g, f, {"defence ruff, partner led, second, petit not the taker's, taker void, few sure trumps: trump again",
                                 "defence ruff, partner led, second, petit not the taker's, taker void, petit signalled: high trump",
                                 "defence ruff, partner led, second, petit not the taker's, taker void: middle trump"});
        }
        // As in the first block, the return keeps the tail from playing again.
        return;
    }
    // The tail handles the second-seat cases not settled above. With a trump in the trick, an
    // Excuse holder goes to HautExcuseOuJuste before any overtrump test, and other defenders ask
    // AtoutBatMaitre3.
    if (AtoutDansPli3(g)) {
        if (TientExcuse3(g))
            HautExcuseOuJuste(g, f, {"defence ruff, partner led, second, a trump in, Excuse, trumps to spend: high trump",
                                     "defence ruff, partner led, second, a trump in, Excuse, suit finished: Excuse",
                                     "defence ruff, partner led, second, a trump in, Excuse: just over"});
        else if (AtoutBatMaitre3(g))
            HautOuJuste(g, f, {"defence ruff, partner led, second, a trump in, can overtrump, trumps to spend: high trump",
                               "defence ruff, partner led, second, a trump in, can overtrump: just over"});
        else
            Joue(g, f, "defence ruff, partner led, second, a trump in: low trump", BasOuPetit);
    } else if (GarderAtouts3(g)) {
        // With no trump in the trick, GarderAtouts3 alone chooses between a high and a low trump,
        // whatever the Excuse.
        Joue(g, f, "defence ruff, partner led, second, trumps to spend: high trump", Haut);
    } else {
        Joue(g, f, "defence ruff, partner led, second: low trump", BasOuPetit);
    }
}

// The partner led the plain suit and the defender lacks the petit.
void CoupeSurPartenaireSansPetit(GameState& g, Feuilles& f)
{
    // This uses the same three-way split on the taker as the petit version. The case where the
    // taker is still to play is handed whole to CoupeSecondSansPetit.
    if (PreneurAJoue3(g) && PreneurACoupe3(g)) {
        if (PreneurMaitreDuPli3(g)) {
            // With the taker ruffed and winning, an overtrump goes just over, even with the Excuse
            // held; otherwise ExcuseOuAtoutBas decides.
            if (AtoutBatMaitre3(g))
                Joue(g, f, "defence ruff, partner led, taker ruffed and wins, can overtrump: just over", Juste);
            else
                ExcuseOuAtoutBas(g, f, {"defence ruff, partner led, taker ruffed and wins, Excuse, suit finished: Excuse",
                                        "defence ruff, partner led, taker ruffed and wins, Excuse: low trump",
                                        "defence ruff, partner led, taker ruffed and wins: low trump"});
        } else if (TientExcuse3(g)) {
            // With the taker ruffed but not winning, the Excuse holder plays it on a finished suit
            // before any overtrump is considered.
            ExcuseJusteOuBas(g, f, {"defence ruff, partner led, taker ruffed, Excuse, suit finished: Excuse",
                                    "defence ruff, partner led, taker ruffed, Excuse, can overtrump: just over",
                                    "defence ruff, partner led, taker ruffed, Excuse: low trump"});
        } else if (AtoutBatMaitre3(g)) {
            Joue(g, f, "defence ruff, partner led, taker ruffed, can overtrump: just over", Juste);
        } else {
            Joue(g, f, "defence ruff, partner led, taker ruffed: low trump", BasOuPetit);
        }
    } else if (PreneurAJoue3(g)) {
        if (PreneurMaitreDuPli3(g)) {
            // The taker played without ruffing and wins, and this path plays only high or low
            // trumps, never just over.
            HautOuBasSelonSuivant(g, f, {"defence ruff, partner led, last, taker wins, trumps to spend, next seat ruffs: low trump",
                                         "defence ruff, partner led, last, taker wins, trumps to spend: high trump",
                                         "defence ruff, partner led, last, taker wins: low trump"});
        } else if (AtoutDansPli3(g)) {
            if (TientExcuse3(g)) {
                // With a trump in the trick and the Excuse, GarderAtouts3 is asked before the
                // Excuse helper, so a high trump outranks a finished suit.
                if (GarderAtouts3(g))
                    Joue(g, f, "defence ruff, partner led, last, a trump in, Excuse, trumps to spend: high trump", Haut);
                else
                    ExcuseJusteOuBas(g, f, {"defence ruff, partner led, last, a trump in, Excuse, suit finished: Excuse",
                                            "defence ruff, partner led, last, a trump in, Excuse, can overtrump: just over",
                                            "defence ruff, partner led, last, a trump in, Excuse: low trump"});
            } else if (AtoutBatMaitre3(g)) {
                Joue(g, f, "defence ruff, partner led, last, a trump in, can overtrump: just over", Juste);
            } else {
                Joue(g, f, "defence ruff, partner led, last, a trump in: low trump", BasOuPetit);
            }
        } else if (TientExcuse3(g)) {
            // With no trump in the trick, the Excuse holder plays high when GarderAtouts3 holds;
            // otherwise ExcuseSiFinie decides.
            if (GarderAtouts3(g))
                Joue(g, f, "defence ruff, partner led, last, Excuse, trumps to spend: high trump", Haut);
            else
                ExcuseSiFinie(g, f, {"defence ruff, partner led, last, Excuse, suit finished: Excuse",
                                     "defence ruff, partner led, last, Excuse: low trump"});
        } else {
            Joue(g, f, "defence ruff, partner led, last: low trump", BasOuPetit);
        }
    } else {
        // CoupeSecondSansPetit settles the still-to-play case on its own, using its early returns.
        CoupeSecondSansPetit(g, f);
    }
}

// Trumps led, the petit gone.
void AtoutPetitTombe(GameState& g, Feuilles& f)
{
    // FournitAtout sends every case with PetitTombe3 here. So this function covers overtrumping,
    // being unable to, and holding no trump at all.
    if (TientAtout3(g)) {
        // Unable to overtrump, the defender plays the Excuse whenever it is held, with no check
        // that the suit is finished.
        if (!AtoutBatMaitre3(g)) {
            if (TientExcuse3(g))
                Joue(g, f, "defence on trumps, petit gone, cannot overtrump, Excuse: Excuse", Excuse);
            else
                Joue(g, f, "defence on trumps, petit gone, cannot overtrump: low trump", BasOuPetit);
        } else if (PreneurEntame3(g)) {
            // With the taker leading and an overtrump possible, the Excuse is kept and just over
            // is played in two cases: when the taker wins and SuivantsSurcoupentMaitre3 fails, or
            // when ExcuseEtCoupes3 holds. Only otherwise does the Excuse go.
            if (!TientExcuse3(g))
                Joue(g, f, "defence on trumps, petit gone, taker led, can overtrump: just over", Juste);
            else if (PreneurMaitreDuPli3(g) && !SuivantsSurcoupentMaitre3(g))
                Joue(g, f, "defence on trumps, petit gone, taker led and wins, Excuse, nobody overtrumps after: just over", Juste);
            else if (ExcuseEtCoupes3(g))
                Joue(g, f, "defence on trumps, petit gone, taker led, Excuse kept: just over", Juste);
            else
                Joue(g, f, "defence on trumps, petit gone, taker led, Excuse: Excuse", Excuse);
        } else if (!PreneurAJoue3(g)) {
            // The partner led and the taker has not yet played: a high trump goes, with no Excuse
            // test.
            Joue(g, f, "defence on trumps, petit gone, partner led, second, can overtrump: high trump", Haut);
        } else if (PreneurMaitreDuPli3(g) || !TientExcuse3(g)) {
            // The taker has played. If he wins, or the Excuse is absent, GarderAtouts3 chooses
            // high or just over. Only a trick he does not win, with the Excuse held, gives the
            // Excuse.
            HautOuJuste(g, f, {"defence on trumps, petit gone, partner led, last, can overtrump, trumps to spend: high trump",
                               "defence on trumps, petit gone, partner led, last, can overtrump: just over"});
        } else {
            Joue(g, f, "defence on trumps, petit gone, partner led and wins, last, Excuse: Excuse", Excuse);
        }
    } else if (PreneurAJoue3(g)) {
        // With no trump and the taker having played, the two ChargeOuDonne cases differ only in
        // their labels. For example, a taker who wins while SuivantsSurcoupentMaitre3 holds is
        // played as if the partner won.
        if (!PreneurMaitreDuPli3(g))
            ChargeOuDonne(g, f, {"defence on trumps, petit gone, no trump, taker played, partner wins, taker has more trumps: charge",
                                 "defence on trumps, petit gone, no trump, taker played, partner wins: discard, points"});
        else if (SuivantsSurcoupentMaitre3(g))
            ChargeOuDonne(g, f, {"defence on trumps, petit gone, no trump, taker wins, partner overtrumps, taker has more trumps: charge",
                                 "defence on trumps, petit gone, no trump, taker wins, partner overtrumps: discard, points"});
        else if (PreneurAAtouts3(g))
            DefausseSansPoints(g, f, {"defence on trumps, petit gone, no trump, taker wins, taker has more trumps: low discard",
                                      "defence on trumps, petit gone, no trump, taker wins: discard, no points"});
        else
            Joue(g, f, "defence on trumps, petit gone, no trump, taker wins, out of trumps: discard, no points", Defausse0);
    } else if (PreneurSurcoupe3(g)) {
        // The taker is still to play and PreneurSurcoupe3 holds, so no charge is made;
        // DefausseSansPoints decides.
        DefausseSansPoints(g, f, {"defence on trumps, petit gone, no trump, taker overtrumps, taker has more trumps: low discard",
                                  "defence on trumps, petit gone, no trump, taker overtrumps: discard, no points"});
    } else if (PreneurAAtouts3(g)) {
        // Otherwise a taker with PreneurAAtouts3 and PreneurPlusDAtouts3 draws a charge; with
        // trumps but not more, Defausse0 goes, and a taker out of trumps gets Defausse1.
        if (PreneurPlusDAtouts3(g))
            Joue(g, f, "defence on trumps, petit gone, no trump, taker has more trumps: charge", Charge3);
        else
            Joue(g, f, "defence on trumps, petit gone, no trump, taker has trumps: discard, no points", Defausse0);
    } else {
        Joue(g, f, "defence on trumps, petit gone, no trump, taker out of trumps: discard, points", Defausse1);
    }
}

// Trumps led, the defender able to overtrump, the petit still out.
void AtoutSurcoupe(GameState& g, Feuilles& f)
{
    // This is reached only with the petit still out and AtoutBatMaitre3 true. The taker-led block
    // ends in a return, so the rest of the function handles a partner's lead.
    if (PreneurEntame3(g)) {
        if (TientPetit3(g)) {
            // Holding the petit, LongueurAtoutDefense3 sends a high trump. Otherwise JusteOuExcuse
            // decides, and its first label names the taker winning because that helper asks
            // PreneurMaitreDuPli3.
            if (LongueurAtoutDefense3(g))
                Joue(g, f, "defence on trumps, taker led, petit, trump length: high trump", Haut);
            else
                JusteOuExcuse(g, f, {"defence on trumps, taker led and wins, petit, Excuse: just over",
                                     "defence on trumps, taker led, petit, Excuse: Excuse",
                                     "defence on trumps, taker led, petit: just over"});
        } else if (PetitPresumePreneur3(g)) {
            // With PetitPresumePreneur3, PetitSelonEntameur3 false uses JusteOuExcuse. When it
            // holds, the defender checks whether the holder of the petit can be caught.
            if (!PetitSelonEntameur3(g))
                JusteOuExcuse(g, f, {"defence on trumps, taker led and wins, petit away from him, Excuse: just over",
                                     "defence on trumps, taker led, petit away from him, Excuse: Excuse",
                                     "defence on trumps, taker led, petit away from him: just over"});
            else if (PetitChezVoisinPrenable3(g))
                Joue(g, f, "defence on trumps, taker led, petit with the next seat, can be caught: trump over its holder", CoupeConnaissance3, kVide);
            else
                ExcuseOuCoupeJuste(g, f, {"defence on trumps, taker led, petit with the next seat, Excuse: Excuse",
                                          "defence on trumps, taker led, petit with the next seat: just over"});
        } else if (PreneurPeutAvoirPetit3(g)) {
            // When PreneurPeutAvoirPetit3 holds, the same JusteOuExcuse split is used, with its
            // own labels.
            JusteOuExcuse(g, f, {"defence on trumps, taker led and wins, he may hold the petit, Excuse: just over",
                                 "defence on trumps, taker led, he may hold the petit, Excuse: Excuse",
                                 "defence on trumps, taker led, he may hold the petit: just over"});
        } else if (!TientExcuse3(g)) {
            // All three petit tests have failed. Without the Excuse, the defender plays just over.
            Joue(g, f, "defence on trumps, taker led, petit unplaced: just over", Juste);
        } else if (PreneurMaitreDuPli3(g) || AtoutEntameUneFois3(g)) {
            // The Excuse is kept, with just over played instead, when the taker wins or
            // AtoutEntameUneFois3 holds.
            Joue(g, f, "defence on trumps, taker led, petit unplaced, Excuse, taker wins or first trump lead: just over", Juste);
        } else {
            Joue(g, f, "defence on trumps, taker led, petit unplaced, Excuse: Excuse", Excuse);
        }
        // The return separates the taker's lead from the partner-led cases that follow.
        return;
    }
    if (TientPetit3(g)) {
        // The partner led and the defender holds the petit: the Excuse goes whenever held, before
        // PeuDAtoutsSurs3 is asked.
        if (TientExcuse3(g))
            Joue(g, f, "defence on trumps, partner led, petit, Excuse: Excuse", Excuse);
        else if (PeuDAtoutsSurs3(g))
            Joue(g, f, "defence on trumps, partner led, petit, few sure trumps: just over", Juste);
        else
            Joue(g, f, "defence on trumps, partner led, petit: high trump", Haut);
    } else if (PetitPresumePreneur3(g)) {
        if (PetitSelonEntameur3(g)) {
            // With PetitSelonEntameur3, a catchable holder draws CoupeConnaissance3 with the kVide
            // tolerance; otherwise JusteOuExcuse decides.
            if (PetitChezVoisinPrenable3(g))
                Joue(g, f, "defence on trumps, partner led, petit with the next seat, can be caught: trump over its holder", CoupeConnaissance3, kVide);
            else
                JusteOuExcuse(g, f, {"defence on trumps, partner led, petit with the next seat, taker wins, Excuse: just over",
                                     "defence on trumps, partner led, petit with the next seat, Excuse: Excuse",
                                     "defence on trumps, partner led, petit with the next seat: just over"});
        } else if (PreneurJoueApres3(g)) {
            // PreneurJoueApres3 gives a high trump with no Excuse test; without it, JusteOuExcuse
            // decides.
            Joue(g, f, "defence on trumps, partner led, petit away from the taker, taker next: high trump", Haut);
        } else {
            JusteOuExcuse(g, f, {"defence on trumps, partner led, petit away from the taker, taker wins, Excuse: just over",
                                 "defence on trumps, partner led, petit away from the taker, Excuse: Excuse",
                                 "defence on trumps, partner led, petit away from the taker: just over"});
        }
    } else if (PreneurPeutAvoirPetit3(g)) {
        if (!PetitSelonEntameur3(g)) {
            // PetitSelonEntameur3 false uses JusteOuExcuse. Only when it holds are the high-trump
            // tests below reached.
            JusteOuExcuse(g, f, {"defence on trumps, partner led, taker may hold the petit, taker wins, Excuse: just over",
                                 "defence on trumps, partner led, taker may hold the petit, Excuse: Excuse",
                                 "defence on trumps, partner led, taker may hold the petit: just over"});
        } else if (AtoutPlusHautPresume3(g) || PreneurJoueApres3(g)) {
            // Either AtoutPlusHautPresume3 or PreneurJoueApres3 plays high before any Excuse test.
            Joue(g, f, "defence on trumps, partner led, taker may hold the petit, top trump or taker next: high trump", Haut);
        } else if (VoisinSurcoupe3(g)) {
            // With VoisinSurcoupe3, GarderAtouts3 sends a high trump in both helpers. Their false
            // sides differ: the Excuse if held, otherwise just over.
            if (TientExcuse3(g))
                HautOuExcuse(g, f, {"defence on trumps, partner led, taker may hold the petit, next seat overtrumps, Excuse, trumps to spend: high trump",
                                    "defence on trumps, partner led, taker may hold the petit, next seat overtrumps, Excuse: Excuse"});
            else
                HautOuJuste(g, f, {"defence on trumps, partner led, taker may hold the petit, next seat overtrumps, trumps to spend: high trump",
                                   "defence on trumps, partner led, taker may hold the petit, next seat overtrumps: just over"});
        } else if (TientExcuse3(g)) {
            // Without VoisinSurcoupe3, the Excuse holder still asks GarderAtouts3, but without the
            // Excuse a high trump goes outright.
            HautOuExcuse(g, f, {"defence on trumps, partner led, taker may hold the petit, next seat under it, Excuse, trumps to spend: high trump",
                                "defence on trumps, partner led, taker may hold the petit, next seat under it, Excuse: Excuse"});
        } else {
            Joue(g, f, "defence on trumps, partner led, taker may hold the petit, next seat under it: high trump", Haut);
        }
    } else if (PreneurAJoue3(g)) {
        // The petit is unplaced and the taker has played. The defender plays just over if the
        // taker wins, if the Excuse is absent, or if AtoutEntameUneFois3 holds; only otherwise
        // does the Excuse go.
        if (PreneurMaitreDuPli3(g))
            Joue(g, f, "defence on trumps, partner led, last, petit unplaced, taker wins: just over", Juste);
        else if (!TientExcuse3(g))
            Joue(g, f, "defence on trumps, partner led, last, petit unplaced: just over", Juste);
        else if (AtoutEntameUneFois3(g))
            Joue(g, f, "defence on trumps, partner led, last, petit unplaced, Excuse, first trump lead: just over", Juste);
        else
            Joue(g, f, "defence on trumps, partner led, last, petit unplaced, Excuse: Excuse", Excuse);
    } else if (AtoutPlusHautPresume3(g)) {
        // The taker is yet to play: AtoutPlusHautPresume3 plays high first, and the Excuse tests
        // below follow the same pattern as when the taker has played.
        Joue(g, f, "defence on trumps, partner led, second, petit unplaced, top trump: high trump", Haut);
    } else if (!TientExcuse3(g)) {
        Joue(g, f, "defence on trumps, partner led, second, petit unplaced: just over", Juste);
    } else if (AtoutEntameUneFois3(g)) {
        Joue(g, f, "defence on trumps, partner led, second, petit unplaced, Excuse, first trump lead: just over", Juste);
    } else {
        Joue(g, f, "defence on trumps, partner led, second, petit unplaced, Excuse: Excuse", Excuse);
    }
}

// Trumps led, the defender unable to overtrump, the petit still out.
void AtoutSousMaitre(GameState& g, Feuilles& f)
{
    if (!TientPetit3(g)) {
        // Without the petit, GarderAtouts3 is asked first. With the Excuse, AtoutEntameUneFois3
        // keeps it and a low trump goes instead.
        if (GarderAtouts3(g))
            Joue(g, f, "defence on trumps, cannot overtrump, trumps to spend: high trump", Haut);
        else if (!TientExcuse3(g))
            Joue(g, f, "defence on trumps, cannot overtrump: low trump", BasOuPetit);
        else if (AtoutEntameUneFois3(g))
            Joue(g, f, "defence on trumps, cannot overtrump, Excuse, first trump lead: low trump", BasOuPetit);
        else
            Joue(g, f, "defence on trumps, cannot overtrump, Excuse: Excuse", Excuse);
        // The return leaves the rest of the function to a defender holding the petit.
        return;
    }
    if (!PreneurAJoue3(g)) {
        // The taker is still to play. PreneurSurcoupe3 goes to PetitEtExcuseOuHaut, which never
        // plays the petit; otherwise CouperMaintenant3 chooses between a low trump and the petit.
        if (PreneurSurcoupe3(g))
            PetitEtExcuseOuHaut(g, f, {"defence on trumps, petit, cannot overtrump, taker overtrumps after, petit and Excuse alone: Excuse",
                                       "defence on trumps, petit, cannot overtrump, taker overtrumps after: high trump"});
        else if (CouperMaintenant3(g))
            Joue(g, f, "defence on trumps, petit, cannot overtrump, taker next, trumps outlast his: low trump", BasOuPetit);
        else
            Joue(g, f, "defence on trumps, petit, cannot overtrump, taker next: petit", JouePetitDefense3);
    } else if (!PreneurMaitreDuPli3(g)) {
        // When the taker does not win, the same CouperMaintenant3 choice applies, with no Excuse
        // test.
        if (CouperMaintenant3(g))
            Joue(g, f, "defence on trumps, petit, cannot overtrump, partner wins, trumps outlast his: low trump", BasOuPetit);
        else
            Joue(g, f, "defence on trumps, petit, cannot overtrump, partner wins: petit", JouePetitDefense3);
    } else if (AtoutsSuivantsHauts3(g)) {
        // The taker wins and AtoutsSuivantsHauts3 holds, so the petit goes before any Excuse or
        // partner test.
        Joue(g, f, "defence on trumps, petit, cannot overtrump, taker wins, high trumps after: petit", JouePetitDefense3);
    } else if (PetitEtExcuseSeuls3(g)) {
        // With PetitEtExcuseSeuls3, PartenaireAAtouts3 decides between the Excuse and the petit.
        if (PartenaireAAtouts3(g))
            Joue(g, f, "defence on trumps, petit and Excuse alone, taker wins, partner has trumps: Excuse", Excuse);
        else
            Joue(g, f, "defence on trumps, petit and Excuse alone, taker wins: petit", JouePetitDefense3);
    } else if (PartenaireAAtouts3(g)) {
        // The Excuse is asked before ChassePetit3. A hunting high trump carries the kVide
        // tolerance, and otherwise a low trump goes.
        if (TientExcuse3(g))
            Joue(g, f, "defence on trumps, petit, cannot overtrump, taker wins, partner has trumps, Excuse: Excuse", Excuse);
        else if (ChassePetit3(g))
            Joue(g, f, "defence on trumps, petit, cannot overtrump, taker wins, partner has trumps, hunting: high trump", Haut, kVide);
        else
            Joue(g, f, "defence on trumps, petit, cannot overtrump, taker wins, partner has trumps: low trump", BasOuPetit);
    } else {
        // The taker wins and PartenaireAAtouts3 fails, so a low trump goes even when the Excuse is
        // held.
        Joue(g, f, "defence on trumps, petit, cannot overtrump, taker wins: low trump", BasOuPetit);
    }
}

// Trumps led, nothing but discards, the petit still out.
void AtoutDefausse(GameState& g, Feuilles& f)
{
    if (PreneurAJoue3(g)) {
        // The defender has no trump to play. When the taker has played, the two ChargeOuDonne
        // cases mirror the petit-gone version, but ExcusePeutPartir is tried before the discard
        // for a winning taker.
        if (!PreneurMaitreDuPli3(g))
            ChargeOuDonne(g, f, {"defence on trumps, no trump, taker played, partner wins, taker has more trumps: charge",
                                 "defence on trumps, no trump, taker played, partner wins: discard, points"});
        else if (SuivantsSurcoupentMaitre3(g))
            ChargeOuDonne(g, f, {"defence on trumps, no trump, taker wins, partner overtrumps, taker has more trumps: charge",
                                 "defence on trumps, no trump, taker wins, partner overtrumps: discard, points"});
        else if (ExcusePeutPartir(g))
            Joue(g, f, "defence on trumps, no trump, taker wins, Excuse free: Excuse", Excuse);
        else if (PreneurAAtouts3(g))
            DefausseSansPoints(g, f, {"defence on trumps, no trump, taker wins, taker has more trumps: low discard",
                                      "defence on trumps, no trump, taker wins: discard, no points"});
        else
            Joue(g, f, "defence on trumps, no trump, taker wins, out of trumps: discard, no points", Defausse0);
    } else if (PreneurSurcoupe3(g)) {
        // With PreneurSurcoupe3, ExcusePeutPartir is tried before DefausseSansPoints.
        if (ExcusePeutPartir(g))
            Joue(g, f, "defence on trumps, no trump, taker overtrumps, Excuse free: Excuse", Excuse);
        else
            DefausseSansPoints(g, f, {"defence on trumps, no trump, taker overtrumps, taker has more trumps: low discard",
                                      "defence on trumps, no trump, taker overtrumps: discard, no points"});
    } else {
        // The taker is still to play and PreneurSurcoupe3 fails, so ChargeOuDonne decides, with no
        // Excuse test.
        ChargeOuDonne(g, f, {"defence on trumps, no trump, taker cannot overtrump, taker has more trumps: charge",
                             "defence on trumps, no trump, taker cannot overtrump: discard, points"});
    }
}

} // namespace

void CoupeCouleur(GameState& g, Feuilles& f)
{
    // PreneurEntame3 is decided first, so TientPetit3 splits only the partner's leads;
    // CoupeSurPreneur makes its own petit tests.
    if (PreneurEntame3(g))
        CoupeSurPreneur(g, f);
    else if (TientPetit3(g))
        CoupeSurPartenaireAvecPetit(g, f);
    else
        CoupeSurPartenaireSansPetit(g, f);
}

void DefausseCouleur(GameState& g, Feuilles& f)
{
    // When the taker has played, ChargeOuDefausse serves both the partner-winning case and a
    // winning taker whom SuivantsBattentMaitre3 says can be beaten. Against any other winning
    // taker, PreneurImbattable3 charges before the Excuse goes.
    if (PreneurAJoue3(g)) {
        if (!PreneurMaitreDuPli3(g))
            ChargeOuDefausse(g, f, {"defence discard, taker played, partner wins, taker has trumps: charge",
                                    "defence discard, taker played, partner wins, Excuse: Excuse",
                                    "defence discard, taker played, partner wins: discard, points"});
        else if (SuivantsBattentMaitre3(g))
            ChargeOuDefausse(g, f, {"defence discard, taker wins, next seat beats him, taker has trumps: charge",
                                    "defence discard, taker wins, next seat beats him, Excuse: Excuse",
                                    "defence discard, taker wins, next seat beats him: discard, points"});
        else if (PreneurImbattable3(g))
            Joue(g, f, "defence discard, taker wins and is unbeatable: charge", Charge3);
        else if (TientExcuse3(g))
            Joue(g, f, "defence discard, taker wins, Excuse: Excuse", Excuse);
        else
            Joue(g, f, "defence discard, taker wins: low discard", DefausseBasse3);
    } else if (PreneurNeFournitPas3(g) || PartenairesSurcoupentPreneur3(g)) {
        // A taker out of trumps lets ExcuseOuDefausse decide. With trumps, the Excuse goes first,
        // then PreneurImbattable3 charges, and otherwise a low discard goes.
        if (!PreneurAAtouts3(g))
            ExcuseOuDefausse(g, f, {"defence discard, second, taker void and out of trumps, Excuse: Excuse",
                                    "defence discard, second, taker void and out of trumps: discard, points"});
        else if (TientExcuse3(g))
            Joue(g, f, "defence discard, second, taker void, Excuse: Excuse", Excuse);
        else if (PreneurImbattable3(g))
            Joue(g, f, "defence discard, second, taker void and unbeatable: charge", Charge3);
        else
            Joue(g, f, "defence discard, second, taker void: low discard", DefausseBasse3);
    } else if (PartenaireACoupe3(g)) {
        // Never met: the defender discarding second plays before his partner.
        if (PreneurAAtouts3(g))
            Joue(g, f, "defence discard, partner ruffed, taker has trumps: charge", Charge3);
        else
            Joue(g, f, "defence discard, partner ruffed: discard, points", Defausse1);
    } else if (PreneurBatDemandee3(g)) {
        // PreneurBatDemandee3 gives the Excuse or a low discard, never a charge.
        if (TientExcuse3(g))
            Joue(g, f, "defence discard, second, taker beats it, Excuse: Excuse", Excuse);
        else
            Joue(g, f, "defence discard, second, taker beats it: low discard", DefausseBasse3);
    } else if (PreneurAAtouts3(g)) {
        // Failing every earlier test, a taker with trumps draws a charge; otherwise Defausse1
        // goes.
        Joue(g, f, "defence discard, second, taker has trumps: charge", Charge3);
    } else {
        Joue(g, f, "defence discard, second: discard, points", Defausse1);
    }
}

void FournitAtout(GameState& g, Feuilles& f)
{
    // PetitTombe3 is tested first, so AtoutSurcoupe, AtoutSousMaitre and AtoutDefausse only see
    // the petit still out. TientAtout3 is asked again in the next test only when the first
    // combined test fails, and the last branch covers a defender with no trump.
    if (PetitTombe3(g))
        AtoutPetitTombe(g, f);
    else if (TientAtout3(g) && AtoutBatMaitre3(g))
        AtoutSurcoupe(g, f);
    else if (TientAtout3(g))
        AtoutSousMaitre(g, f);
    else
        AtoutDefausse(g, f);
}

} // namespace belvorix::defense3
