// A three-player defender's follow: the trick state, the entry of the tree,
// and the branch where he holds the plain suit led. Each leaf names its play
// in the game's words; that name keys the leaf's counter.
#include "engine3/defender.h"
#include "engine3/defender_follow_detail.h"
#include "engine3/predicates.h"

namespace belvorix {

using namespace defense3;

namespace {

// The first round of a suit the taker led, his card winning.
void PremierTourPreneurMaitre(GameState& g, Feuilles& f)
{
    // The first test sorts this tree by the defender's own cards: every leaf under it is named "a
    // master" or "can win", and no leaf past it uses either name.
    if (GagneDemandee3(g)) {
        // A master in the suit is tested before the taker's trumps, so when both hold,
        // PreneurAAtouts3 is never called on this path.
        if (MaitreDansDemandee3(g)) {
            // In the long case, both the as-without-trumps verdict and the trumps-kept fallthrough
            // give HauteurPressee. SuivantsBattentDemandee3 is checked only when that verdict is
            // false, and only then can it drop the play to MoyenneOuBasse.
            if (LongueurDemandee3(g)) {
                if (SansAtoutDecision3(g))
                    Joue(g, f, "defence follow, 1st round, taker led and wins, a master, long: height, pressing", HauteurPressee);
                else if (SuivantsBattentDemandee3(g))
                    Joue(g, f, "defence follow, 1st round, taker led and wins, a master, long, next seat beats it: middle or low", MoyenneOuBasse);
                else
                    Joue(g, f, "defence follow, 1st round, taker led and wins, a master, long, trumps kept: height, pressing", HauteurPressee);
            } else if (SuivantsBattentDemandee3(g)) {
                // With no length, a next seat that beats the suit still gets HauteurPressee when
                // PliAvecPoints3 holds; otherwise the play is MoyenneOuBasse.
                if (PliAvecPoints3(g))
                    Joue(g, f, "defence follow, 1st round, taker led and wins, a master, next seat beats it, points: height, pressing", HauteurPressee);
                else
                    Joue(g, f, "defence follow, 1st round, taker led and wins, a master, next seat beats it: middle or low", MoyenneOuBasse);
            } else {
                // SecondeGagnanteSiSeul receives two leaf names, the "alone to take it" leaf first
                // and the fallback second. The choice between them, and the card played, are made
                // inside the helper.
                SecondeGagnanteSiSeul(g, f, {"defence follow, 1st round, taker led and wins, a master, alone to take it: second winner",
                                             "defence follow, 1st round, taker led and wins, a master: height, pressing"});
            }
        } else if (PreneurAAtouts3(g)) {
            // Note the negation. A false as-without-trumps verdict, with trumps kept, goes to
            // BasseGagnanteSiSeul. A true one falls through to the suit-held test and then to the
            // highest card.
            if (!SansAtoutDecision3(g))
                BasseGagnanteSiSeul(g, f, {"defence follow, 1st round, taker led and wins, can win, taker has trumps, next seat beats it: middle or low",
                                           "defence follow, 1st round, taker led and wins, can win, taker has trumps: low winner"});
            else if (TenueDemandee3(g))
                HauteurSelonSuivant(g, f, {"defence follow, 1st round, taker led and wins, can win, suit held, next seat beats it: height",
                                           "defence follow, 1st round, taker led and wins, can win, suit held: height, pressing"});
            else
                Joue(g, f, "defence follow, 1st round, taker led and wins, can win, as without trumps: highest of the suit", HauteDemandee);
        } else if (HonneursDemandee3(g)) {
            // With the taker out of trumps, the tests run short honours, then partner ruffs, then
            // the fallback. The first two both play HauteDemandee, so their order only changes
            // which leaf is counted.
            Joue(g, f, "defence follow, 1st round, taker led and wins, can win, taker out of trumps, short honours: highest of the suit", HauteDemandee);
        } else if (PartenairesCoupent3(g)) {
            Joue(g, f, "defence follow, 1st round, taker led and wins, can win, taker out of trumps, partner ruffs: highest of the suit", HauteDemandee);
        } else {
            BasseGagnanteSiSeul(g, f, {"defence follow, 1st round, taker led and wins, can win, taker out of trumps, next seat beats it: middle or low",
                                       "defence follow, 1st round, taker led and wins, can win, taker out of trumps: low winner"});
        }
    } else if (SuivantsBattentDemandee3(g)) {
        // The defender cannot win here. A beaten suit still gives up its top card when it holds
        // short honours; otherwise it plays MoyenneOuBasse.
        if (HonneursDemandee3(g))
            Joue(g, f, "defence follow, 1st round, taker led and wins, next seat beats it, short honours: highest of the suit", HauteDemandee);
        else
            Joue(g, f, "defence follow, 1st round, taker led and wins, next seat beats it: middle or low", MoyenneOuBasse);
    } else if (BasDemandeeHonneur3(g) && TientExcuse3(g) && CartesPlusHautesDehors3(g)) {
        // The Excuse goes only when all three tests hold. Because && stops at the first false one,
        // TientExcuse3 and CartesPlusHautesDehors3 are not called when BasDemandeeHonneur3 is
        // false.
        Joue(g, f, "defence follow, 1st round, taker led and wins, only honours, higher cards out: Excuse", Excuse);
    } else {
        Joue(g, f, "defence follow, 1st round, taker led and wins: middle or low", MoyenneOuBasse);
    }
}

// The first round of a suit the partner led, the taker having played.
void PremierTourPartenaireTroisieme(GameState& g, Feuilles& f)
{
    // A ruff by the taker is settled first, before any test of the defender's own master or
    // winning card. The leaves there name only the taker's and the partner's state.
    if (PreneurACoupe3(g)) {
        if (PreneurMaitreDuPli3(g))
            Joue(g, f, "defence follow, 1st round, partner led, taker ruffed and wins: middle or low", MoyenneOuBasse);
        else if (PreneurAAtouts3(g))
            Joue(g, f, "defence follow, 1st round, partner led, taker ruffed, taker has trumps: highest of the suit", HauteDemandee);
        else if (HonneursDemandee3(g))
            Joue(g, f, "defence follow, 1st round, partner led, taker ruffed, short honours: highest of the suit", HauteDemandee);
        else if (PartenairesCoupent3(g))
            Joue(g, f, "defence follow, 1st round, partner led, taker ruffed, partner ruffs: highest of the suit", HauteDemandee);
        else
            Joue(g, f, "defence follow, 1st round, partner led, taker ruffed: middle or low", MoyenneOuBasse);
    } else if (MaitreDansDemandee3(g)) {
        // Partner holding the suit is tested before who masters the trick, so it plays the highest
        // card even when the taker's card is on top.
        if (PartenaireTientDemandee3(g))
            Joue(g, f, "defence follow, 1st round, partner led, last, a master, partner holds the suit: highest of the suit", HauteDemandee);
        else if (PreneurMaitreDuPli3(g))
            HauteurSelonSuivant(g, f, {"defence follow, 1st round, partner led, last, a master, taker wins, next seat beats it: height",
                                       "defence follow, 1st round, partner led, last, a master, taker wins: height, pressing"});
        else
            Joue(g, f, "defence follow, 1st round, partner led, last, a master: height", Hauteur);
    } else if (PreneurMaitreDuPli3(g)) {
        // Here the taker masters the trick and the defender has no master, so the split is on
        // whether he can still win.
        if (GagneDemandee3(g)) {
            // HauteSiHonneursOuCoupe takes three names in this order: honours-or-ruffs, next seat
            // beats it, fallback. The partner-wins case below reuses the same three-name shape.
            if (!PreneurAAtouts3(g))
                HauteSiHonneursOuCoupe(g, f, {"defence follow, 1st round, partner led, last, taker wins, can win, taker out of trumps, honours or ruffs: highest of the suit",
                                              "defence follow, 1st round, partner led, last, taker wins, can win, taker out of trumps, next seat beats it: middle or low",
                                              "defence follow, 1st round, partner led, last, taker wins, can win, taker out of trumps: highest of the suit"});
            else if (SansAtoutDecision3(g))
                Joue(g, f, "defence follow, 1st round, partner led, last, taker wins, can win, as without trumps: highest of the suit", HauteDemandee);
            else if (SuivantsBattentDemandee3(g))
                Joue(g, f, "defence follow, 1st round, partner led, last, taker wins, can win, next seat beats it: middle or low", MoyenneOuBasse);
            else
                Joue(g, f, "defence follow, 1st round, partner led, last, taker wins, can win: highest of the suit", HauteDemandee);
        } else if (BasDemandeeHonneur3(g)) {
            // With only honours left, a beating next seat gives MoyenneOuBasse whatever the
            // Excuse. Otherwise the Excuse is spent only when it is held and higher cards are
            // still out.
            if (SuivantsBattentDemandee3(g))
                Joue(g, f, "defence follow, 1st round, partner led, last, taker wins, only honours, next seat beats it: middle or low", MoyenneOuBasse);
            else if (TientExcuse3(g) && CartesPlusHautesDehors3(g))
                Joue(g, f, "defence follow, 1st round, partner led, last, taker wins, only honours, higher cards out: Excuse", Excuse);
            else
                Joue(g, f, "defence follow, 1st round, partner led, last, taker wins, only honours: middle or low", MoyenneOuBasse);
        } else {
            Joue(g, f, "defence follow, 1st round, partner led, last, taker wins: middle or low", MoyenneOuBasse);
        }
    } else if (GagneDemandee3(g)) {
        // The partner masters the trick from here on. When the taker holds trumps, HauteSansAtout
        // chooses between the as-without-trumps leaf and the middle-or-low one.
        if (PreneurAAtouts3(g))
            HauteSansAtout(g, f, {"defence follow, 1st round, partner led and wins, last, can win, as without trumps: highest of the suit",
                                  "defence follow, 1st round, partner led and wins, last, can win: middle or low"});
        else
            HauteSiHonneursOuCoupe(g, f, {"defence follow, 1st round, partner led and wins, last, can win, taker out of trumps, honours or ruffs: highest of the suit",
                                          "defence follow, 1st round, partner led and wins, last, can win, taker out of trumps, next seat beats it: middle or low",
                                          "defence follow, 1st round, partner led and wins, last, can win, taker out of trumps: highest of the suit"});
    } else if (HonneursDemandee3(g)) {
        Joue(g, f, "defence follow, 1st round, partner led and wins, last, short honours: highest of the suit", HauteDemandee);
    } else {
        Joue(g, f, "defence follow, 1st round, partner led and wins, last: middle or low", MoyenneOuBasse);
    }
}

// The first round of a suit the partner led, the taker still to play.
void PremierTourPartenaireSecond(GameState& g, Feuilles& f)
{
    // This is the second seat, with the taker still to play. The tests run in this order: the
    // defender's chance to win, then whether the taker beats the suit, then short honours.
    if (GagneDemandee3(g)) {
        if (MaitreDansDemandee3(g)) {
            if (!PreneurAAtouts3(g)) {
                Joue(g, f, "defence follow, 1st round, partner led, second, a master, taker out of trumps: highest of the suit", HauteDemandee);
            } else if (DecisionSelonChien3(g)) {
                if (SansAtoutDecision3(g))
                    Joue(g, f, "defence follow, 1st round, partner led, second, a master, the dog says play high: by his honours", FournitSelonHonneurs3);
                else
                    Joue(g, f, "defence follow, 1st round, partner led, second, a master, the dog says play high, trumps kept: middle or low", MoyenneOuBasse);
            } else if (PetiteGagnanteDemandee3(g)) {
                // PetiteSansAtout gets the highest-small-card leaf first and the trumps-kept leaf
                // second.
                PetiteSansAtout(g, f, {"defence follow, 1st round, partner led, second, a master, a small winner: highest small card",
                                       "defence follow, 1st round, partner led, second, a master, a small winner, trumps kept: middle or low"});
            } else {
                Joue(g, f, "defence follow, 1st round, partner led, second, a master: middle or low", MoyenneOuBasse);
            }
        } else if (PartenaireTientDemandee3(g) && HonneursDemandeeTrois3(g)) {
            // Both tests must hold. A partner holding the suit without HonneursDemandeeTrois3
            // moves on to the garde sans or contre test, and may still reach the highest card
            // there.
            Joue(g, f, "defence follow, 1st round, partner led, second, can win, partner holds the suit, short honours: neighbour card", FournitCarteVoisine3);
        } else if (GardeSansOuContre3(g)) {
            // Under garde sans or contre, the small-winner leaf plays JouePetiteDemandee3
            // directly, instead of going through PetiteSansAtout as the other small-winner
            // branches do.
            if (PartenaireTientDemandee3(g))
                Joue(g, f, "defence follow, 1st round, partner led, second, can win, garde sans or contre, partner holds the suit: highest of the suit", HauteDemandee);
            else if (PetiteGagnanteDemandee3(g))
                Joue(g, f, "defence follow, 1st round, partner led, second, can win, garde sans or contre, a small winner: highest small card", JouePetiteDemandee3);
            else
                Joue(g, f, "defence follow, 1st round, partner led, second, can win, garde sans or contre: highest of the suit", HauteDemandee);
        } else if (PetiteGagnanteDemandee3(g)) {
            PetiteSansAtout(g, f, {"defence follow, 1st round, partner led, second, can win, a small winner: highest small card",
                                   "defence follow, 1st round, partner led, second, can win, a small winner, trumps kept: middle or low"});
        } else {
            Joue(g, f, "defence follow, 1st round, partner led, second, can win: middle or low", MoyenneOuBasse);
        }
    } else if (PreneurBatDemandee3(g)) {
        Joue(g, f, "defence follow, 1st round, partner led, second, taker beats it: middle or low", MoyenneOuBasse);
    } else if (HonneursDemandee3(g)) {
        // Short honours are held back only when the trick has points and the taker does not
        // follow. Every other short-honours case plays the top card.
        if (PliAvecPoints3(g) && PreneurNeFournitPas3(g))
            Joue(g, f, "defence follow, 1st round, partner led, second, short honours, points, taker void: middle or low", MoyenneOuBasse);
        else
            Joue(g, f, "defence follow, 1st round, partner led, second, short honours: highest of the suit", HauteDemandee);
    } else {
        Joue(g, f, "defence follow, 1st round, partner led, second: middle or low", MoyenneOuBasse);
    }
}

// A suit led before, by the taker.
void ReprisePreneur(GameState& g, Feuilles& f)
{
    // ExcusePeutPartir is evaluated once, and the result is reused in every branch below, so all
    // of them see the same answer within one call.
    const bool excuse = ExcusePeutPartir(g);
    // The partner-masters case is finished here and returns, so everything after it runs only when
    // PreneurMaitreDuPli3 holds.
    if (!PreneurMaitreDuPli3(g)) {
        if (TenueDemandee3(g)) {
            if (excuse)
                HauteurOuExcuse(g, f, {"defence follow, again, taker led, partner wins, suit held, Excuse free, long: height",
                                       "defence follow, again, taker led, partner wins, suit held, Excuse free: Excuse"});
            else
                Joue(g, f, "defence follow, again, taker led, partner wins, suit held: height", Hauteur);
        } else if (HautDansDemandee3(g)) {
            Joue(g, f, "defence follow, again, taker led, partner wins, an honour: highest of the suit", HauteDemandee);
        } else {
            Joue(g, f, "defence follow, again, taker led, partner wins: middle or low", MoyenneOuBasse);
        }
        return;
    }
    // Three cases are tested in order: can win with a master, can win without one, cannot win. The
    // second test repeats GagneDemandee3 because the combined condition can fail on either part.
    if (GagneDemandee3(g) && MaitreDansDemandee3(g)) {
        // When no next seat beats the suit, SecondeGagnanteSiSeul chooses. Otherwise, a free
        // Excuse with the suit held is offered through HauteurOuExcuse, ahead of the
        // as-without-trumps fallback in HauteurSansAtout.
        if (!SuivantsBattentDemandee3(g))
            SecondeGagnanteSiSeul(g, f, {"defence follow, again, taker led and wins, a master, alone to take it: second winner",
                                         "defence follow, again, taker led and wins, a master: height, pressing"});
        else if (excuse && TenueDemandee3(g))
            HauteurOuExcuse(g, f, {"defence follow, again, taker led and wins, a master, next seat beats it, suit held, Excuse free, long: height",
                                   "defence follow, again, taker led and wins, a master, next seat beats it, suit held, Excuse free: Excuse"});
        else
            HauteurSansAtout(g, f, {"defence follow, again, taker led and wins, a master, next seat beats it, as without trumps: height",
                                    "defence follow, again, taker led and wins, a master, next seat beats it: middle or low"});
    } else if (GagneDemandee3(g)) {
        if (TenueDemandee3(g)) {
            if (PliAvecPoints3(g))
                Joue(g, f, "defence follow, again, taker led and wins, can win, suit held, points: height, pressing", HauteurPressee);
            else
                HauteurSelonSuivant(g, f, {"defence follow, again, taker led and wins, can win, suit held, next seat beats it: height",
                                           "defence follow, again, taker led and wins, can win, suit held: height, pressing"});
        } else if (SansAtoutDecision3(g) || PliAvecPoints3(g)) {
            Joue(g, f, "defence follow, again, taker led and wins, can win, as without trumps or points: highest of the suit", HauteDemandee);
        } else {
            Joue(g, f, "defence follow, again, taker led and wins, can win: middle or low", MoyenneOuBasse);
        }
    } else if (excuse) {
        // The defender cannot win here. A free Excuse is played when the suit is held but not
        // long, or when higher cards are still out; a held long suit keeps it.
        if (TenueDemandee3(g)) {
            if (LongueurDemandee3(g))
                Joue(g, f, "defence follow, again, taker led and wins, Excuse free, suit held and long: middle or low", MoyenneOuBasse);
            else
                Joue(g, f, "defence follow, again, taker led and wins, Excuse free, suit held: Excuse", Excuse);
        } else if (CartesPlusHautesDehors3(g)) {
            Joue(g, f, "defence follow, again, taker led and wins, Excuse free, higher cards out: Excuse", Excuse);
        } else {
            Joue(g, f, "defence follow, again, taker led and wins, Excuse free: middle or low", MoyenneOuBasse);
        }
    } else {
        Joue(g, f, "defence follow, again, taker led and wins: middle or low", MoyenneOuBasse);
    }
}

// A suit led before, by the partner, the taker having played.
void ReprisePartenaireTroisieme(GameState& g, Feuilles& f)
{
    if (PreneurACoupe3(g)) {
        // The taker's ruff is settled first. ExcusePeutPartir is called afresh here, unlike the
        // single evaluation in ReprisePreneur.
        if (ExcusePeutPartir(g) && BasDemandeeHonneur3(g)) {
            // Even with the Excuse free and only honours in the suit, few sure trumps keep the
            // Excuse back in favour of MoyenneOuBasse.
            if (PeuDAtoutsSurs3(g))
                Joue(g, f, "defence follow, again, partner led, taker ruffed, only honours, few sure trumps: middle or low", MoyenneOuBasse);
            else
                Joue(g, f, "defence follow, again, partner led, taker ruffed, only honours, Excuse free: Excuse", Excuse);
        } else {
            Joue(g, f, "defence follow, again, partner led, taker ruffed: middle or low", MoyenneOuBasse);
        }
    } else if (PreneurMaitreDuPli3(g)) {
        if (GagneDemandee3(g)) {
            // Three of the four can-win cases share BasseGagnanteSiTenue, each passing a suit-held
            // low-winner leaf and a highest-card fallback. Only a next seat that beats the suit
            // without ruffing drops to MoyenneOuBasse.
            if (SansAtoutDecision3(g))
                BasseGagnanteSiTenue(g, f, {"defence follow, again, partner led, last, taker wins, can win, as without trumps, suit held: low winner",
                                            "defence follow, again, partner led, last, taker wins, can win, as without trumps: highest of the suit"});
            else if (SuivantsCoupentDemandee3(g))
                BasseGagnanteSiTenue(g, f, {"defence follow, again, partner led, last, taker wins, can win, next seat ruffs, suit held: low winner",
                                            "defence follow, again, partner led, last, taker wins, can win, next seat ruffs: highest of the suit"});
            else if (SuivantsBattentDemandee3(g))
                Joue(g, f, "defence follow, again, partner led, last, taker wins, can win, next seat beats it: middle or low", MoyenneOuBasse);
            else
                BasseGagnanteSiTenue(g, f, {"defence follow, again, partner led, last, taker wins, can win, suit held: low winner",
                                            "defence follow, again, partner led, last, taker wins, can win: highest of the suit"});
        } else if (SuivantsCoupentDemandee3(g)) {
            // The defender cannot win and a next seat ruffs. A held suit plays middle or low,
            // while short honours go out on top.
            if (TenueDemandee3(g))
                Joue(g, f, "defence follow, again, partner led, last, taker wins, next seat ruffs, suit held: middle or low", MoyenneOuBasse);
            else if (HonneursDemandee3(g))
                Joue(g, f, "defence follow, again, partner led, last, taker wins, next seat ruffs, short honours: highest of the suit", HauteDemandee);
            else
                Joue(g, f, "defence follow, again, partner led, last, taker wins, next seat ruffs: middle or low", MoyenneOuBasse);
        } else {
            Joue(g, f, "defence follow, again, partner led, last, taker wins: middle or low", MoyenneOuBasse);
        }
    } else if (TenueDemandee3(g)) {
        // A held suit is tested before the chance to win, so with the partner mastering the trick
        // it plays Hauteur whether or not GagneDemandee3 would hold.
        Joue(g, f, "defence follow, again, partner led and wins, last, suit held: height", Hauteur);
    } else if (GagneDemandee3(g)) {
        if (SansAtoutDecision3(g))
            Joue(g, f, "defence follow, again, partner led and wins, last, can win, as without trumps: highest of the suit", HauteDemandee);
        else
            Joue(g, f, "defence follow, again, partner led and wins, last, can win: middle or low", MoyenneOuBasse);
    } else if (HautDansDemandee3(g)) {
        Joue(g, f, "defence follow, again, partner led and wins, last, an honour: highest of the suit", HauteDemandee);
    } else {
        Joue(g, f, "defence follow, again, partner led and wins, last: middle or low", MoyenneOuBasse);
    }
}

// A suit led before, by the partner, the taker still to play.
void ReprisePartenaireSecond(GameState& g, Feuilles& f)
{
    // The first split follows PartenairesSurcoupentPreneur3. Its leaves read "taker ruffs" when
    // the taker has trumps, and "taker void and out of trumps" when he has none.
    if (PartenairesSurcoupentPreneur3(g)) {
        if (PreneurAAtouts3(g)) {
            // With only honours left, an Excuse holder checks ExcuseEtCoupes3 and then sure trumps
            // before giving the Excuse up. Without the Excuse, ExcuseOuPoints3 or BasHonneurSiTenu
            // decides.
            if (BasDemandeeHonneur3(g)) {
                if (TientExcuse3(g)) {
                    if (ExcuseEtCoupes3(g))
                        Joue(g, f, "defence follow, again, partner led, second, taker ruffs, only honours, Excuse kept: middle or low", MoyenneOuBasse);
                    else if (TientAtout3(g) && PeuDAtoutsSurs3(g))
                        Joue(g, f, "defence follow, again, partner led, second, taker ruffs, only honours, few sure trumps: middle or low", MoyenneOuBasse);
                    else
                        Joue(g, f, "defence follow, again, partner led, second, taker ruffs, only honours: Excuse", Excuse);
                } else if (ExcuseOuPoints3(g)) {
                    Joue(g, f, "defence follow, again, partner led, second, taker ruffs, only honours, Excuse safe or points: middle or low", MoyenneOuBasse);
                } else {
                    BasHonneurSiTenu(g, f, {"defence follow, again, partner led, second, taker ruffs, only honours, honours guarded: lowest honour",
                                            "defence follow, again, partner led, second, taker ruffs, only honours: middle or low"});
                }
            } else if (ExcusePeutPartir(g)) {
                // With BasDemandeeHonneur3 false and the Excuse free, the Excuse leaves only when
                // FinDeDonneSure3 holds.
                if (FinDeDonneSure3(g))
                    Joue(g, f, "defence follow, again, partner led, second, taker ruffs, Excuse free, end of the deal safe: Excuse", Excuse);
                else
                    Joue(g, f, "defence follow, again, partner led, second, taker ruffs, Excuse free: middle or low", MoyenneOuBasse);
            } else if (ExcuseOuPoints3(g)) {
                // PreneurImbattable3 is consulted only under ExcuseOuPoints3 on this side; an
                // unbeatable taker gets the highest card there.
                if (PreneurImbattable3(g))
                    Joue(g, f, "defence follow, again, partner led, second, taker ruffs, taker unbeatable: highest of the suit", HauteDemandee);
                else
                    Joue(g, f, "defence follow, again, partner led, second, taker ruffs, Excuse safe or points: middle or low", MoyenneOuBasse);
            } else {
                BasHonneurSiTenu(g, f, {"defence follow, again, partner led, second, taker ruffs, honours guarded: lowest honour",
                                        "defence follow, again, partner led, second, taker ruffs: middle or low"});
            }
        } else if (MaitreDansDemandee3(g)) {
            // The taker is void and out of trumps, and the defender holds a master. The top card
            // goes when all suits are held, or when the verdict is as without trumps and this suit
            // is held.
            if (CouleursTenues3(g))
                Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps, a master, suits held: highest of the suit", HauteDemandee);
            else if (SansAtoutDecision3(g) && TenueDemandee3(g))
                Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps, a master, suit held: highest of the suit", HauteDemandee);
            else
                Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps, a master: middle or low", MoyenneOuBasse);
        } else if (GagneDemandee3(g)) {
            // Note the negation. An unheld suit plays its top card; a held one plays the low
            // winner unless a next seat beats it.
            if (!TenueDemandee3(g))
                Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps, can win: highest of the suit", HauteDemandee);
            else if (SuivantsBattentDemandee3(g))
                Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps, can win, suit held, next seat beats it: highest of the suit", HauteDemandee);
            else
                Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps, can win, suit held: low winner", FournitBasseGagnante3);
        } else if (TenueDemandee3(g)) {
            Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps, suit held: middle or low", MoyenneOuBasse);
        } else {
            Joue(g, f, "defence follow, again, partner led, second, taker void and out of trumps: highest of the suit", HauteDemandee);
        }
    } else if (MaitreDansDemandee3(g)) {
        // With no overruff, a master gives FournitGagnanteDefense3 unless the taker is both void
        // and unbeatable.
        if (PreneurNeFournitPas3(g) && PreneurImbattable3(g))
            Joue(g, f, "defence follow, again, partner led, second, a master, taker void and unbeatable: highest of the suit", HauteDemandee);
        else
            Joue(g, f, "defence follow, again, partner led, second, a master: winner by masters", FournitGagnanteDefense3);
    } else if (!PreneurAAtouts3(g)) {
        Joue(g, f, "defence follow, again, partner led, second, taker out of trumps: highest of the suit", HauteDemandee);
    } else if (SuivantsBattentDemandee3(g)) {
        Joue(g, f, "defence follow, again, partner led, second, next seat beats it: middle or low", MoyenneOuBasse);
    } else if (PetiteCarteGagnante3(g)) {
        Joue(g, f, "defence follow, again, partner led, second, a small winner: highest small card", JouePetiteDemandee3);
    } else if (PreneurImbattable3(g)) {
        Joue(g, f, "defence follow, again, partner led, second, taker unbeatable: highest of the suit", HauteDemandee);
    } else {
        Joue(g, f, "defence follow, again, partner led, second: middle or low", MoyenneOuBasse);
    }
}

} // namespace

namespace defense3 {

// This is the entry for following in a plain suit the defender holds; FournitDefense3 reaches it
// only after TientDemandee3 holds. DemandeeEntameeUneFois3 separates the "1st round" leaves from
// the "again" leaves. Each half then splits on whether the taker led, and otherwise on whether the
// taker has already played.
void FournitCouleur(GameState& g, Feuilles& f)
{
    if (DemandeeEntameeUneFois3(g)) {
        // When the partner led, PreneurAJoue3 separates the taker already in (leaves say "last")
        // from the taker still to come (leaves say "second").
        if (PreneurEntame3(g)) {
            // The taker-led, taker-masters case lives in PremierTourPreneurMaitre; the taker-led,
            // partner-masters case stays inline here.
            if (PreneurMaitreDuPli3(g)) {
                PremierTourPreneurMaitre(g, f);
            } else if (TenueDemandee3(g)) {
                // Pressing height needs all three conditions: length, the as-without-trumps
                // verdict, and trumps still with the taker. If any one is missing, the play is
                // MoyenneOuBasse.
                if (LongueurDemandee3(g) && SansAtoutDecision3(g) && PreneurAAtouts3(g))
                    Joue(g, f, "defence follow, 1st round, taker led, partner wins, suit held and long: height, pressing", HauteurPressee);
                else
                    Joue(g, f, "defence follow, 1st round, taker led, partner wins, suit held: middle or low", MoyenneOuBasse);
            } else if (PreneurAAtouts3(g)) {
                // An unheld suit with the taker holding trumps goes to HauteSansAtout. Without
                // trumps, short honours and a partner's ruff both play the highest card before the
                // middle-or-low fallback.
                HauteSansAtout(g, f, {"defence follow, 1st round, taker led, partner wins, as without trumps: highest of the suit",
                                      "defence follow, 1st round, taker led, partner wins: middle or low"});
            } else if (HonneursDemandee3(g)) {
                Joue(g, f, "defence follow, 1st round, taker led, partner wins, taker out of trumps, short honours: highest of the suit", HauteDemandee);
            } else if (PartenairesCoupent3(g)) {
                Joue(g, f, "defence follow, 1st round, taker led, partner wins, taker out of trumps, partner ruffs: highest of the suit", HauteDemandee);
            } else {
                Joue(g, f, "defence follow, 1st round, taker led, partner wins, taker out of trumps: middle or low", MoyenneOuBasse);
            }
        } else if (PreneurAJoue3(g)) {
            PremierTourPartenaireTroisieme(g, f);
        } else {
            PremierTourPartenaireSecond(g, f);
        }
    } else if (PreneurEntame3(g)) {
        // Later rounds use the same leader and seat split as the first round.
        ReprisePreneur(g, f);
    } else if (PreneurAJoue3(g)) {
        ReprisePartenaireTroisieme(g, f);
    } else {
        ReprisePartenaireSecond(g, f);
    }
}

} // namespace defense3

// Rebuilds the trick state in g from the cards already on the table: the led suit, the trick's
// points, and the current master's rank, suit, player and relative seat. enTete is called only
// when the Excuse was led and no second card is down yet.
void EtatPliDefense3(Moteur3& m, Arbre3 enTete)
{
    GameState& g = m.g;
    // The opener of trick ipli is used to turn a trick position into a player number.
    const int ouvreur = g.touvreur(g.ipli);
    auto carte = [&](int position) { return static_cast<int>(g.tplis(position, g.ipli)); };
    // This is the number of cards already played before this seat: for iposition 3, the loops read
    // positions 1 and 2.
    const int n = g.iposition - 1;

    // The Excuse carries no suit, so a trick it leads takes its suit from the second card once
    // that card is down. With only the Excuse down, icouldemandee is not assigned here, and enTete
    // runs when it tests true.
    if (carte(1) != kExcuse)
        g.icouldemandee = g.tcouleur(carte(1));
    else if (g.iposition >= 3)
        g.icouldemandee = g.tcouleur(carte(2));
    else if (enTete)
        enTete(m);

    // Points restart at zero on each call, so calling again for the same trick does not count them
    // twice.
    g.iptspli = 0;
    // Each non-Excuse card adds ptcarte minus 0.5, truncated toward zero by the int cast: a card
    // worth 4.5 adds 4, and one worth 0.5 adds 0.
    for (int i = 1; i <= n; ++i)
        if (carte(i) != kExcuse) g.iptspli = static_cast<i16>(g.iptspli + static_cast<int>(g.ptcarte(carte(i)) - 0.5f));

    // Records card i as the trick's master: its rank, the player who played it, and its relative
    // seat k when that player is tordrejeu(1) or tordrejeu(2).
    auto devientMaitre = [&](int i, int rang) {
        g.irangmaitre = static_cast<i16>(rang);
        // Converts trick position i into a player number 1 to 3, counting from the opener: with
        // ouvreur 3 and i 2, (3 + 0) % 3 + 1 gives player 1.
        g.ijmaitre = static_cast<i16>((ouvreur + i - 2) % 3 + 1);
        // If neither tordrejeu entry matches, irelmaitre keeps its previous value.
        for (int k = 1; k <= 2; ++k)
            if (g.tordrejeu(k) == g.ijmaitre) g.irelmaitre = static_cast<i16>(k);
    };
    // Starting from 0, only a card whose computed rank exceeds 0 can become master.
    g.irangmaitre = 0;
    // When trumps are led, every card is compared on the c - 57 rank used for ruffs below, and the
    // highest wins. The return skips the plain-suit loop.
    if (g.icouldemandee == Atout) {
        g.icoulmaitre = Atout;
        for (int i = 1; i <= n; ++i)
            if (carte(i) - 57 > g.irangmaitre) devientMaitre(i, carte(i) - 57);
        return;
    }
    // coupe records that a trump has been played on this plain-suit trick.
    bool coupe = false;
    for (int i = 1; i <= n; ++i) {
        const int c = carte(i);
        // A card of the led suit is compared on its rank within the suit, where the codes of suit
        // s start after 14 * (s - 1): in suit 2, code 17 has rank 3. The Excuse matches neither
        // this test nor the trump test.
        if (c != kExcuse && g.tcouleur(c) == g.icouldemandee) {
            // Once a trump is down, no card of the led suit can take the trick back, so later ones
            // are skipped.
            if (coupe) continue;
            g.icoulmaitre = g.icouldemandee;
            const int rang = c - 14 * (g.icouldemandee - 1);
            if (rang > g.irangmaitre) devientMaitre(i, rang);
        } else if (c > kExcuse && (!coupe || c - 57 > g.irangmaitre)) {
            // The first trump takes over from the suit, then only a higher one.
            g.icoulmaitre = Atout;
            coupe = true;
            // The first trump becomes master whatever its number, because !coupe skips the
            // comparison that would otherwise set its trump rank against a suit rank.
            devientMaitre(i, c - 57);
        }
    }
}

// This is the top of the defender's follow. It refreshes the trick state, settles two special
// cases, then dispatches on the led suit: trumps, a plain suit followed, a ruff, or a discard.
void FournitDefense3(Moteur3& m)
{
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    // This call must come first, because it sets icouldemandee, which is read below, from the
    // cards on the table.
    EtatPliDefense3(m, EnTeteDefense3);

    // This is checked before the forced-card test, so on trick 23 a held Excuse is played whatever
    // PliForce3 returns.
    if (g.ipli == 23 && TientExcuse3(g)) {
        Joue(g, f, "defence follow, trick 23, the Excuse: Excuse", Excuse);
        return;
    }
    // When PliForce3 is false, only the leaf is recorded through Feuille; no play function is
    // chosen here.
    if (!PliForce3(g)) {
        Feuille(g, f, "defence follow, forced card");
        return;
    }
    const int s = g.icouldemandee;
    // Order matters: following the led suit comes before ruffing, and ruffing before discarding. A
    // led suit for which CouleurSimple is false returns with no leaf recorded.
    if (s == Atout)
        FournitAtout(g, f);
    else if (!CouleurSimple(s))
        return;
    else if (TientDemandee3(g))
        FournitCouleur(g, f);
    else if (TientAtout3(g))
        CoupeCouleur(g, f);
    else
        DefausseCouleur(g, f);
}

} // namespace belvorix
