// The card of a seat that follows in a five-player trick, one tree for every
// seat: the camps come in through the questions. Each leaf names its play in
// the game's words; that name keys the leaf's counter. A seat whose only
// trump is the petit, without the Excuse, has its card forced before any
// leaf: the low trump always finds one.
#include "engine5/engine5.h"
#include "engine5/predicates.h"
#include "engine5/trees.h"
#include "state/cards.h"

namespace belvorix {

namespace {

// Chooses the card that a following seat plays in a five-player trick. Fournit5 first has EtatPli5
// write the trick's lead suit, points, winning card and that card's seat into the shared
// GameState. It then sends the seat down one branch: Excuse at trick 14, forced card, trumps led
// (able to beat or not), following the suit, discarding, over- or undertrumping, or a first ruff.
// Every leaf calls Feuille to record its name in Feuilles before any card-choosing action runs.
// GardeExcuse and the Surcoupe blocks reuse leaf shapes that differ only in their names. kVide is
// the tolerance one ruff leaf passes.
constexpr unsigned kVide = Feuilles::Vide;

using Action = void (*)(GameState&);

// Records the leaf first and only then lets the action choose the card, so every play is counted
// under the name that led to it. tolere goes straight to Feuille and defaults to Feuilles::Aucun;
// only one ruff leaf passes kVide.
void Joue(GameState& g, Feuilles& f, const char* feuille, Action action, unsigned tolere = Feuilles::Aucun)
{
    Feuille(g, f, feuille, tolere);
    action(g);
}

// The Excuse goes unless the taker has a reason to keep it.
void GardeExcuse(GameState& g, Feuilles& f, const char* excuse, const char* sinon, Action action,
                 unsigned tolere = Feuilles::Aucun)
{
    // The Excuse leaf is taken only when the seat holds the Excuse and DangerExcuse5 is false. In
    // every other case, including an Excuse not held, the fallback leaf plays its own action.
    // tolere reaches only the fallback: the Excuse leaf always records with Feuilles::Aucun.
    if (TientExcuse5(g) && !DangerExcuse5(g))
        Joue(g, f, excuse, JoueExcuse5);
    else
        Joue(g, f, sinon, action, tolere);
}

// The leaves of one overtrump block, named by the branch that reaches it.
struct Surcoupe {
    const char* excuseAllie;  // an opponent and an ally may still beat
    // Fallback of excuseAllie when GardeExcuse keeps the Excuse; it plays CoupeJuste5.
    const char* justeAllie;
    // Played with JouePlusHaute5; this case never offers the Excuse.
    const char* haute;        // only an opponent may still beat
    const char* excuseMaitre; // the trick is our camp's so far
    // Fallback of excuseMaitre, also played with CoupeJuste5.
    const char* justeMaitre;
    // Taken when neither the opponent case nor our camp's trick applies; it never offers the
    // Excuse.
    const char* juste;
};

// Picks one of the six leaves in s. The opponent test is skipped when JoueDernier5 holds, so a
// last seat falls through to the our-trick test and then to plain just above. Under the opponent
// test, an ally who may take lets the seat cut just above and perhaps give the Excuse; with no
// such ally it plays its highest card.
void BlocSurcoupe(GameState& g, Feuilles& f, const Surcoupe& s)
{
    if (!JoueDernier5(g) && AdversaireBatMaitre5(g)) {
        if (AlliePeutPrendre5(g))
            GardeExcuse(g, f, s.excuseAllie, s.justeAllie, CoupeJuste5);
        else
            Joue(g, f, s.haute, JouePlusHaute5);
    } else if (MaitreDuPliAllie5(g)) {
        GardeExcuse(g, f, s.excuseMaitre, s.justeMaitre, CoupeJuste5);
    } else {
        Joue(g, f, s.juste, CoupeJuste5);
    }
}

// Each table fills Surcoupe by position, so its strings must stay in field order: excuseAllie,
// justeAllie, haute, excuseMaitre, justeMaitre, juste. Swapping two would count plays under the
// wrong leaf. This one serves PetitTombe5 when the petit is not in the current trick.
constexpr Surcoupe kSurcoupePetitTombe{
    "follow, trumps led, petit fallen, an opponent and an ally may beat: Excuse",
    "follow, trumps led, petit fallen, an opponent and an ally may beat: just above",
    "follow, trumps led, petit fallen, an opponent may beat: highest card",
    "follow, trumps led, petit fallen, our trick: Excuse",
    "follow, trumps led, petit fallen, our trick: just above",
    "follow, trumps led, petit fallen: just above"};
// Used only when the seat holds the petit and AssezDAtouts5 holds.
constexpr Surcoupe kSurcoupePetitPropre{
    "follow, trumps led, own petit, enough trumps, an opponent and an ally may beat: Excuse",
    "follow, trumps led, own petit, enough trumps, an opponent and an ally may beat: just above",
    "follow, trumps led, own petit, enough trumps, an opponent may beat: highest card",
    "follow, trumps led, own petit, enough trumps, our trick: Excuse",
    "follow, trumps led, own petit, enough trumps, our trick: just above",
    "follow, trumps led, own petit, enough trumps: just above"};
// Used when the petit is located and PetitSelonPosition5 holds.
constexpr Surcoupe kSurcoupePetitPasse{
    "follow, trumps led, petit not to come, an opponent and an ally may beat: Excuse",
    "follow, trumps led, petit not to come, an opponent and an ally may beat: just above",
    "follow, trumps led, petit not to come, an opponent may beat: highest card",
    "follow, trumps led, petit not to come, our trick: Excuse",
    "follow, trumps led, petit not to come, our trick: just above",
    "follow, trumps led, petit not to come: just above"};

// Trumps led and AtoutBatMaitre5 true. The petit chooses the branch, tested in a fixed order:
// fallen, held by this seat, located elsewhere, or unknown; the first test that holds shadows the
// rest. Within a branch the seat either cuts just above when it plays last or an ally may take, or
// else goes to its highest card.
void AtoutsMenesBat(GameState& g, Feuilles& f)
{
    if (PetitTombe5(g)) {
        // With the petit already in this trick, the seat plays its highest card unless it plays
        // last; then just above is enough.
        if (PetitDansPli5(g)) {
            if (JoueDernier5(g))
                Joue(g, f, "follow, trumps led, petit in the trick, last: just above", CoupeJuste5);
            else
                Joue(g, f, "follow, trumps led, petit in the trick: highest card", JouePlusHaute5);
        } else {
            BlocSurcoupe(g, f, kSurcoupePetitTombe);
        }
    } else if (TientPetit5(g)) {
        // With enough trumps the shared overtrump block applies. Otherwise the seat cuts just
        // above behind an ally who may take, or plays its highest card.
        if (AssezDAtouts5(g))
            BlocSurcoupe(g, f, kSurcoupePetitPropre);
        else if (AlliePeutPrendre5(g))
            GardeExcuse(g, f, "follow, trumps led, own petit, an ally may take: Excuse",
                        "follow, trumps led, own petit, an ally may take: just above", CoupeJuste5);
        else
            Joue(g, f, "follow, trumps led, own petit: highest card", JouePlusHaute5);
    } else if (PetitLocalise5(g)) {
        // PetitSelonPosition5 takes the same block as a fallen petit, under its own leaf names;
        // otherwise the holder's camp decides.
        if (PetitSelonPosition5(g)) {
            BlocSurcoupe(g, f, kSurcoupePetitPasse);
        } else if (PorteurPetitAllie5(g)) {
            // A presumed top trump or an opponent who may beat sends the highest card, before the
            // ally test is looked at.
            if (AtoutPlusHautPresume5(g) || AdversaireBatMaitre5(g))
                Joue(g, f,
                     "follow, trumps led, petit with an ally to come, top trump or an opponent may beat: highest card",
                     JouePlusHaute5);
            else if (AlliePeutPrendre5(g))
                GardeExcuse(g, f, "follow, trumps led, petit with an ally to come, an ally may take: Excuse",
                            "follow, trumps led, petit with an ally to come, an ally may take: just above",
                            CoupeJuste5);
            else
                Joue(g, f, "follow, trumps led, petit with an ally to come: just above", CoupeJuste5);
        } else if (AlliePeutPrendre5(g)) {
            GardeExcuse(g, f, "follow, trumps led, petit with an opponent to come, an ally may take: Excuse",
                        "follow, trumps led, petit with an opponent to come, an ally may take: just above",
                        CoupeJuste5);
        } else {
            Joue(g, f, "follow, trumps led, petit with an opponent to come: highest card", JouePlusHaute5);
        }
    } else if (JoueDernier5(g)) {
        // Here the Excuse plays without the DangerExcuse5 check that GardeExcuse makes, and only
        // with a presumed top trump.
        if (AtoutPlusHautPresume5(g) && TientExcuse5(g))
            Joue(g, f, "follow, trumps led, petit unknown, last, top trump: Excuse", JoueExcuse5);
        else
            Joue(g, f, "follow, trumps led, petit unknown, last: just above", CoupeJuste5);
    } else if (AlliePeutPrendre5(g)) {
        GardeExcuse(g, f, "follow, trumps led, petit unknown, an ally may take: Excuse",
                    "follow, trumps led, petit unknown, an ally may take: just above", CoupeJuste5);
    } else {
        Joue(g, f, "follow, trumps led, petit unknown: highest card", JouePlusHaute5);
    }
}

// Trumps led and AtoutBatMaitre5 false. Without trumps the seat loads the trick or discards low.
// With trumps but not the petit it gives the Excuse or a low trump. Holding the petit, it gives
// the petit only in the two cases where no opponent may beat; otherwise it plays a low trump.
void AtoutsMenesBattu(GameState& g, Feuilles& f)
{
    if (!TientAtout5(g)) {
        // Loading needs our trick with no opponent able to beat, or an ally who may take with no
        // opponent able to beat. Every other case discards low, and the Excuse is offered only
        // when our trick is at risk.
        if (MaitreDuPliAllie5(g)) {
            if (AdversaireBatMaitre5(g))
                GardeExcuse(g, f, "follow, trumps led, no trump, our trick, an opponent may beat: Excuse",
                            "follow, trumps led, no trump, our trick, an opponent may beat: low discard",
                            DefausseBasse5);
            else
                Joue(g, f, "follow, trumps led, no trump, our trick: load it", Charge5);
        } else if (AlliePeutPrendre5(g) && !AdversaireBatMaitre5(g)) {
            Joue(g, f, "follow, trumps led, no trump, an ally may take: load it", Charge5);
        } else {
            Joue(g, f, "follow, trumps led, no trump: low discard", DefausseBasse5);
        }
    } else if (!TientPetit5(g)) {
        GardeExcuse(g, f, "follow, trumps led, beaten: Excuse", "follow, trumps led, beaten: low trump", JoueBasAtout5);
    } else if (MaitreDuPliAllie5(g)) {
        if (AdversaireBatMaitre5(g))
            GardeExcuse(g, f, "follow, trumps led, beaten, own petit, our trick, an opponent may beat: Excuse",
                        "follow, trumps led, beaten, own petit, our trick, an opponent may beat: low trump",
                        JoueBasAtout5);
        else
            Joue(g, f, "follow, trumps led, beaten, own petit, our trick: petit", JouePetit5);
    } else if (AlliePeutPrendre5(g) && !AdversaireBatMaitre5(g)) {
        Joue(g, f, "follow, trumps led, beaten, own petit, an ally may take: petit", JouePetit5);
    } else {
        Joue(g, f, "follow, trumps led, beaten, own petit: low trump", JoueBasAtout5);
    }
}

// The seat holds the led suit. The tests run in order: no high card in the suit, a trump already
// in the trick, holding the suit's master, a ruff to come behind, then ally and opponent chances.
// The first test that matches chooses the highest or lowest card of the suit, or a special play.
void FournitDemandee(GameState& g, Feuilles& f)
{
    if (!HautDansDemandee5(g)) {
        if (GagneDemandee5(g))
            Joue(g, f, "follow the suit, low cards only, winning: highest of the suit", JoueHauteDemandee5);
        else
            Joue(g, f, "follow the suit, low cards only: lowest of the suit", JoueBasseDemandee5);
    } else if (AtoutDansPli5(g)) {
        // Precedence matters here: an ally who may take is enough on its own, while our trick also
        // needs no opponent able to beat.
        if ((MaitreDuPliAllie5(g) && !AdversaireBatMaitre5(g)) || AlliePeutPrendre5(g))
            Joue(g, f, "follow the suit, trumped, our trick or an ally may take: highest of the suit",
                 JoueHauteDemandee5);
        else if (TientExcuse5(g) && BasDemandeeHonneur5(g) && !DangerExcuse5(g))
            Joue(g, f, "follow the suit, trumped, only honours: Excuse", JoueExcuse5);
        else
            Joue(g, f, "follow the suit, trumped: lowest of the suit", JoueBasseDemandee5);
    } else if (MaitreDansDemandee5(g)) {
        // With a ruff to come behind, the master card is played only where an ally may take last,
        // or where HonneursDemandeeTrois5 holds with no ally or opponent to take.
        if (SuivantsCoupentDemandee5(g)) {
            if (AlliePeutPrendre5(g)) {
                // Both an ally and an opponent may take and the ally is not last master, so the
                // seat keeps its master and plays low; otherwise it plays high.
                if (AdversaireBatMaitre5(g) && !AllieDernierMaitre5(g))
                    Joue(g, f,
                         "follow the suit, master, a ruff to come, an ally and an opponent may take: "
                         "lowest of the suit",
                         JoueBasseDemandee5);
                else
                    Joue(g, f, "follow the suit, master, a ruff to come, an ally may take last: highest of the suit",
                         JoueHauteDemandee5);
            } else if (AdversaireBatMaitre5(g)) {
                Joue(g, f, "follow the suit, master, a ruff to come, an opponent may take: lowest of the suit",
                     JoueBasseDemandee5);
            } else if (HonneursDemandeeTrois5(g)) {
                // HonneursDemandeeTrois5 sends the highest card even though no ally or opponent
                // may take.
                Joue(g, f, "follow the suit, master, a ruff to come, short honours: highest of the suit",
                     JoueHauteDemandee5);
            } else {
                Joue(g, f, "follow the suit, master, a ruff to come: lowest of the suit", JoueBasseDemandee5);
            }
        } else if (AdversairesDemandee5(g)) {
            // JoueRangMaitres5 is used only when PlusieursMaitresDemandee5 holds; otherwise the
            // seat plays low while opponents are still to come.
            if (PlusieursMaitresDemandee5(g))
                Joue(g, f, "follow the suit, master, opponents to come, several masters: by the master count",
                     JoueRangMaitres5);
            else
                Joue(g, f, "follow the suit, master, opponents to come: lowest of the suit", JoueBasseDemandee5);
        } else {
            Joue(g, f, "follow the suit, master: highest of the suit", JoueHauteDemandee5);
        }
    } else if (SuivantsCoupentDemandee5(g)) {
        // Same split as the master branch, without the master: an ally who may take last gets the
        // highest card.
        if (AlliePeutPrendre5(g)) {
            if (AdversaireBatMaitre5(g) && !AllieDernierMaitre5(g))
                Joue(g, f, "follow the suit, a ruff to come, an ally and an opponent may take: lowest of the suit",
                     JoueBasseDemandee5);
            else
                Joue(g, f, "follow the suit, a ruff to come, an ally may take last: highest of the suit",
                     JoueHauteDemandee5);
        } else if (AdversaireBatMaitre5(g)) {
            Joue(g, f, "follow the suit, a ruff to come, an opponent may take: lowest of the suit", JoueBasseDemandee5);
        } else {
            Joue(g, f, "follow the suit, a ruff to come: highest of the suit", JoueHauteDemandee5);
        }
    } else if (AlliePeutPrendre5(g)) {
        // With an opponent also able to take, the highest card needs ComptesSuivantsDemandee5
        // together with HonneursDemandeeTrois5 or GagneDemandee5.
        if (!AdversaireBatMaitre5(g))
            Joue(g, f, "follow the suit, an ally may take: highest of the suit", JoueHauteDemandee5);
        else if (ComptesSuivantsDemandee5(g) && (HonneursDemandeeTrois5(g) || GagneDemandee5(g)))
            Joue(g, f, "follow the suit, an ally and an opponent may take, counted on: highest of the suit",
                 JoueHauteDemandee5);
        else
            Joue(g, f, "follow the suit, an ally and an opponent may take: lowest of the suit", JoueBasseDemandee5);
    } else if (AdversaireBatMaitre5(g)) {
        // The only leaf that plays FournitPetiteGagnante5.
        Joue(g, f, "follow the suit, an opponent may take: low winning card", FournitPetiteGagnante5);
    } else if (GagneDemandee5(g) || MaitreDuPliAllie5(g)) {
        // Either GagneDemandee5 or our camp's trick is enough for the highest card here.
        Joue(g, f, "follow the suit, winning or our trick: highest of the suit", JoueHauteDemandee5);
    } else {
        Joue(g, f, "follow the suit: lowest of the suit", JoueBasseDemandee5);
    }
}

// Reached when the seat has neither the led suit nor trumps. With our trick it loads unless an
// opponent may beat, but an ally who may take and is last master still allows loading. Without our
// trick, an ally who may take allows loading when no opponent can beat or that ally is last
// master. Every other case discards low, with the Excuse offered.
void Defausse(GameState& g, Feuilles& f)
{
    if (MaitreDuPliAllie5(g)) {
        if (!AdversaireBatMaitre5(g) || (AlliePeutPrendre5(g) && AllieDernierMaitre5(g)))
            Joue(g, f, "discard, our trick: load it", Charge5);
        else
            GardeExcuse(g, f, "discard, our trick, an opponent may beat: Excuse",
                        "discard, our trick, an opponent may beat: low discard", DefausseBasse5);
    } else if (AlliePeutPrendre5(g) && (!AdversaireBatMaitre5(g) || AllieDernierMaitre5(g))) {
        Joue(g, f, "discard, an ally may take: load it", Charge5);
    } else {
        GardeExcuse(g, f, "discard: Excuse", "discard: low discard", DefausseBasse5);
    }
}

// A trump by strength: inside the window over the top trump when it is
// ours, else by position.
void CoupeParForce(GameState& g, Feuilles& f, const char* fenetre, const char* position)
{
    // CoupeFenetre5 takes an extra argument, so it cannot be an Action. The leaf is therefore
    // recorded by calling Feuille directly, before the call with 1.
    if (AtoutPlusHautPresume5(g)) {
        Feuille(g, f, fenetre);
        CoupeFenetre5(g, 1);
    } else {
        Joue(g, f, position, CoupeSelonPosition5);
    }
}

// Only our camp's trick offers the Excuse; otherwise the seat overtrumps just above.
void SurcoupeAllie(GameState& g, Feuilles& f, const char* excuse, const char* sinon, const char* juste)
{
    if (MaitreDuPliAllie5(g))
        GardeExcuse(g, f, excuse, sinon, CoupeJuste5);
    else
        Joue(g, f, juste, CoupeJuste5);
}

// Suit led and not held, trumps held, and a trump already in the trick. The first split is
// AtoutBatMaitre5 with the petit held, then AtoutBatMaitre5 alone, then undertrumping without the
// petit, then undertrumping while holding it.
void CoupeeSurcoupe(GameState& g, Feuilles& f)
{
    if (AtoutBatMaitre5(g) && TientPetit5(g)) {
        if (CouperMaintenant5(g)) {
            if (SuivantsCoupentDemandee5(g)) {
                if (!AdversaireBatMaitre5(g)) {
                    GardeExcuse(g, f, "overtrump, own petit, trump now, a ruff to come, no opponent to beat: Excuse",
                                "overtrump, own petit, trump now, a ruff to come, no opponent to beat: just above",
                                CoupeJuste5);
                } else if (AlliePeutPrendre5(g)) {
                    if (PliAvecPoints5(g) && !AllieDernierMaitre5(g))
                        CoupeParForce(g, f, "overtrump, own petit, trump now, points, an ally may take first: window",
                                      "overtrump, own petit, trump now, points, an ally may take first: by position");
                    else
                        GardeExcuse(g, f, "overtrump, own petit, trump now, an ally may take: Excuse",
                                    "overtrump, own petit, trump now, an ally may take: just above", CoupeJuste5);
                } else if (PliAvecPoints5(g) || SuivantsPeuventCharger5(g)) {
                    CoupeParForce(g, f, "overtrump, own petit, trump now, points to win: window",
                                  "overtrump, own petit, trump now, points to win: by position");
                } else {
                    GardeExcuse(g, f, "overtrump, own petit, trump now, an opponent may beat: Excuse",
                                "overtrump, own petit, trump now, an opponent may beat: by position",
                                CoupeSelonPosition5);
                }
            } else if (!(TientExcuse5(g) && !DangerExcuse5(g))) {
                // This applies when the Excuse is not held or DangerExcuse5 holds, the reverse of
                // GardeExcuse's test. The branches below therefore know the Excuse may go, and
                // play it with JoueExcuse5 directly.
                Joue(g, f, "overtrump, own petit, trump now, no ruff to come: just above", CoupeJuste5);
            } else if (!PliAvecPoints5(g) && !SuivantsPeuventCharger5(g)) {
                Joue(g, f, "overtrump, own petit, trump now, no ruff to come, nothing to win: Excuse", JoueExcuse5);
            } else if (MaitreDuPliAllie5(g)) {
                Joue(g, f, "overtrump, own petit, trump now, no ruff to come, our trick: Excuse", JoueExcuse5);
            } else {
                Joue(g, f, "overtrump, own petit, trump now, no ruff to come, points: just above", CoupeJuste5);
            }
        } else if (SuivantsCoupentDemandee5(g)) {
            // Without CouperMaintenant5, a ruff behind plus an opponent who may beat calls for the
            // highest card.
            if (AdversaireBatMaitre5(g))
                Joue(g, f, "overtrump, own petit, a ruff to come, an opponent may beat: highest card", JouePlusHaute5);
            else
                GardeExcuse(g, f, "overtrump, own petit, a ruff to come: Excuse",
                            "overtrump, own petit, a ruff to come: just above", CoupeJuste5);
        } else if (TientExcuse5(g) && !DangerExcuse5(g) && MaitreDuPliAllie5(g)) {
            Joue(g, f, "overtrump, own petit, our trick: Excuse", JoueExcuse5);
        } else {
            Joue(g, f, "overtrump, own petit: just above", CoupeJuste5);
        }
    } else if (AtoutBatMaitre5(g)) {
        // The petit is in the trick: the highest card if an opponent may still beat, else just
        // above.
        if (PetitDansPli5(g)) {
            if (AdversaireBatMaitre5(g))
                Joue(g, f, "overtrump, petit in the trick, an opponent may beat: highest card", JouePlusHaute5);
            else
                Joue(g, f, "overtrump, petit in the trick: just above", CoupeJuste5);
        } else if (!PetitLocalise5(g) || PetitTombe5(g) || PetitSelonPosition5(g)) {
            // Three cases share this branch: the petit is not located, has already fallen, or
            // PetitSelonPosition5 holds.
            if (SuivantsCoupentDemandee5(g) && AdversaireBatMaitre5(g)) {
                if (PliAvecPoints5(g) || SuivantsPeuventCharger5(g))
                    Joue(g, f, "overtrump, petit not to come, an opponent may overruff, points: highest card",
                         JouePlusHaute5);
                else
                    Joue(g, f, "overtrump, petit not to come, an opponent may overruff: by position",
                         CoupeSelonPosition5);
            } else {
                SurcoupeAllie(g, f, "overtrump, petit not to come, our trick: Excuse",
                              "overtrump, petit not to come, our trick: just above",
                              "overtrump, petit not to come: just above");
            }
        } else if (PorteurPetitAllie5(g) && !SuivantsCoupentDemandee5(g)) {
            // An ally holds the petit and no ruff is to come, so the seat only overtrumps just
            // above, offering the Excuse when the trick is our camp's.
            SurcoupeAllie(g, f, "overtrump, petit with an ally to come, no ruff, our trick: Excuse",
                          "overtrump, petit with an ally to come, no ruff, our trick: just above",
                          "overtrump, petit with an ally to come, no ruff: just above");
        } else if (PorteurPetitAllie5(g) && PorteurPetitSansDemandee5(g)) {
            // The ally holding the petit is void in the suit. A presumed top trump plays the
            // highest card; if he may overtrump, the seat cuts just above with the Excuse offered;
            // otherwise it plays by position.
            if (AtoutPlusHautPresume5(g))
                Joue(g, f, "overtrump, petit with an ally void in the suit, top trump: highest card", JouePlusHaute5);
            else if (PorteurPetitSurcoupe5(g))
                GardeExcuse(g, f, "overtrump, petit with an ally void in the suit, he may overtrump: Excuse",
                            "overtrump, petit with an ally void in the suit, he may overtrump: just above",
                            CoupeJuste5);
            else
                Joue(g, f, "overtrump, petit with an ally void in the suit: by position", CoupeSelonPosition5);
        } else if (AdversaireBatMaitre5(g)) {
            if (PliAvecPoints5(g) || SuivantsPeuventCharger5(g))
                Joue(g, f, "overtrump, petit to come, an opponent may beat, points: highest card", JouePlusHaute5);
            else
                Joue(g, f, "overtrump, petit to come, an opponent may beat: by position", CoupeSelonPosition5);
        } else {
            SurcoupeAllie(g, f, "overtrump, petit to come, our trick: Excuse",
                          "overtrump, petit to come, our trick: just above", "overtrump, petit to come: just above");
        }
    } else if (!TientPetit5(g)) {
        // Undertrumping without the petit: the Excuse or the lowest trump.
        GardeExcuse(g, f, "undertrump: Excuse", "undertrump: low trump", JoueBasAtout5);
    } else if (MaitreDuPliAllie5(g)) {
        // Holding the petit while undertrumping, the petit itself goes only when CouperMaintenant5
        // is false and either our trick has no opponent able to beat, or an ally may take with no
        // opponent able to beat or that ally is last master.
        if (AdversaireBatMaitre5(g))
            Joue(g, f, "undertrump, own petit, our trick, an opponent may beat: low trump", JoueBasAtout5);
        else if (CouperMaintenant5(g))
            GardeExcuse(g, f, "undertrump, own petit, our trick, trump now: Excuse",
                        "undertrump, own petit, our trick, trump now: low trump", JoueBasAtout5);
        else
            Joue(g, f, "undertrump, own petit, our trick: petit", JouePetit5);
    } else if (!AlliePeutPrendre5(g)) {
        GardeExcuse(g, f, "undertrump, own petit, no ally to take: Excuse",
                    "undertrump, own petit, no ally to take: low trump", JoueBasAtout5);
    } else if (AdversaireBatMaitre5(g) && !AllieDernierMaitre5(g)) {
        Joue(g, f, "undertrump, own petit, an opponent may beat the ally: low trump", JoueBasAtout5);
    } else if (CouperMaintenant5(g)) {
        GardeExcuse(g, f, "undertrump, own petit, an ally takes last, trump now: Excuse",
                    "undertrump, own petit, an ally takes last, trump now: low trump", JoueBasAtout5);
    } else {
        Joue(g, f, "undertrump, own petit, an ally takes last: petit", JouePetit5);
    }
}

// The cut by strength: inside the window over the top trump when it is
// ours, else a middle trump.
void CoupeForte(GameState& g, Feuilles& f, const char* fenetre, const char* moyen)
{
    // Same direct Feuille call as CoupeParForce, but the fallback is JoueAtoutMoyen5 instead of
    // play by position.
    if (AtoutPlusHautPresume5(g)) {
        Feuille(g, f, fenetre);
        CoupeFenetre5(g, 1);
    } else {
        Joue(g, f, moyen, JoueAtoutMoyen5);
    }
}

// Suit led and not held, trumps held, and no trump yet in the trick. The groups, in order: petit
// held with CouperMaintenant5, petit held otherwise, petit out of reach, petit with an ally and a
// ruff to come, petit with an ally otherwise, and petit with an opponent.
void Coupe(GameState& g, Feuilles& f)
{
    if (TientPetit5(g) && CouperMaintenant5(g)) {
        if (!SuivantsCoupentDemandee5(g)) {
            Joue(g, f, "ruff, own petit, trump now, no ruff to come: low trump", JoueBasAtout5);
        } else if (!AdversaireBatMaitre5(g)) {
            GardeExcuse(g, f, "ruff, own petit, trump now, no opponent to beat: Excuse",
                        "ruff, own petit, trump now, no opponent to beat: low trump", JoueBasAtout5);
        } else if (AlliePeutPrendre5(g)) {
            if (PliAvecPoints5(g) && !AllieDernierMaitre5(g))
                CoupeForte(g, f, "ruff, own petit, trump now, points, an ally may take first: window",
                           "ruff, own petit, trump now, points, an ally may take first: middle trump");
            else
                GardeExcuse(g, f, "ruff, own petit, trump now, an ally may take: Excuse",
                            "ruff, own petit, trump now, an ally may take: low trump", JoueBasAtout5);
        } else if (PliAvecPoints5(g) || SuivantsPeuventCharger5(g)) {
            CoupeForte(g, f, "ruff, own petit, trump now, points to win: window",
                       "ruff, own petit, trump now, points to win: middle trump");
        } else {
            GardeExcuse(g, f, "ruff, own petit, trump now, an opponent may beat: Excuse",
                        "ruff, own petit, trump now, an opponent may beat: middle trump", JoueAtoutMoyen5);
        }
    } else if (TientPetit5(g)) {
        if (!SuivantsCoupentDemandee5(g)) {
            // The ruff leaves use EntamePlusHaute5 for the highest card, where the overtrump
            // leaves use JouePlusHaute5.
            if (AdversairesDemandee5(g))
                Joue(g, f, "ruff, own petit, no ruff to come, opponents to come: highest card", EntamePlusHaute5);
            else
                Joue(g, f, "ruff, own petit, no ruff to come: petit", JouePetit5);
        } else if (!AdversaireBatMaitre5(g)) {
            Joue(g, f, "ruff, own petit, no opponent to beat: petit", JouePetit5);
        } else if (AlliePeutPrendre5(g)) {
            if (AllieDernierMaitre5(g))
                Joue(g, f, "ruff, own petit, an ally takes last: petit", JouePetit5);
            else
                Joue(g, f, "ruff, own petit, an opponent may overruff the ally: highest card", EntamePlusHaute5);
        } else {
            GardeExcuse(g, f, "ruff, own petit, an opponent may overruff: Excuse",
                        "ruff, own petit, an opponent may overruff: highest card", EntamePlusHaute5);
        }
    } else if (!PetitLocalise5(g) || PetitTombe5(g) || PetitSelonPosition5(g)) {
        if (SuivantsCoupentDemandee5(g) && AdversaireBatMaitre5(g)) {
            // An ally who may take and is last master lets the seat stay low, even with an
            // opponent able to overruff.
            if (AllieDernierMaitre5(g) && AlliePeutPrendre5(g))
                GardeExcuse(g, f, "ruff, petit not to come, an ally overruffs last: Excuse",
                            "ruff, petit not to come, an ally overruffs last: low trump", JoueBasAtout5);
            else if (PliAvecPoints5(g) || SuivantsPeuventCharger5(g))
                Joue(g, f, "ruff, petit not to come, an opponent may overruff, points: highest card", EntamePlusHaute5);
            else
                Joue(g, f, "ruff, petit not to come, an opponent may overruff: middle trump", JoueAtoutMoyen5);
        } else if (SuivantsCoupentDemandee5(g)) {
            if (MaitreDuPliAllie5(g))
                GardeExcuse(g, f, "ruff, petit not to come, a ruff to come, our trick: Excuse",
                            "ruff, petit not to come, a ruff to come, our trick: low trump", JoueBasAtout5);
            else
                Joue(g, f, "ruff, petit not to come, a ruff to come: low trump", JoueBasAtout5);
        } else if (!(TientExcuse5(g) && !DangerExcuse5(g))) {
            // As in CoupeeSurcoupe, this test failing is what lets the Excuse leaves below call
            // JoueExcuse5 directly.
            Joue(g, f, "ruff, petit not to come, no ruff to come: low trump", JoueBasAtout5);
        } else if (MaitreDuPliAllie5(g)) {
            if (AdversaireBatMaitre5(g))
                Joue(g, f, "ruff, petit not to come, no ruff, our trick, an opponent may beat: low trump",
                     JoueBasAtout5);
            else
                Joue(g, f, "ruff, petit not to come, no ruff, our trick: Excuse", JoueExcuse5);
        } else if (AlliePeutPrendre5(g) && AllieDernierMaitre5(g)) {
            Joue(g, f, "ruff, petit not to come, no ruff, an ally takes last: Excuse", JoueExcuse5);
        } else {
            Joue(g, f, "ruff, petit not to come, no ruff: low trump", JoueBasAtout5);
        }
    } else if (PorteurPetitAllie5(g) && SuivantsCoupentDemandee5(g)) {
        // Mirrors the void-ally case of CoupeeSurcoupe, with ruff actions: highest card, low trump
        // with the Excuse offered, or a middle trump.
        if (PorteurPetitSansDemandee5(g)) {
            if (AtoutPlusHautPresume5(g))
                Joue(g, f, "ruff, petit with an ally void in the suit, top trump: highest card", EntamePlusHaute5);
            else if (PorteurPetitSurcoupe5(g))
                GardeExcuse(g, f, "ruff, petit with an ally void in the suit, he may overtrump: Excuse",
                            "ruff, petit with an ally void in the suit, he may overtrump: low trump", JoueBasAtout5);
            else
                Joue(g, f, "ruff, petit with an ally void in the suit: middle trump", JoueAtoutMoyen5);
        } else if (AdversaireBatMaitre5(g)) {
            if (PliAvecPoints5(g) || SuivantsPeuventCharger5(g))
                Joue(g, f, "ruff, petit with an ally, a ruff to come, points: highest card", EntamePlusHaute5);
            else
                Joue(g, f, "ruff, petit with an ally, a ruff to come: middle trump", JoueAtoutMoyen5);
        } else if (MaitreDuPliAllie5(g)) {
            GardeExcuse(g, f, "ruff, petit with an ally, no opponent to beat, our trick: Excuse",
                        "ruff, petit with an ally, no opponent to beat, our trick: low trump", JoueBasAtout5);
        } else {
            // The lowest trump above the rank of the suit's best card: a low
            // trump may find nothing there.
            Joue(g, f, "ruff, petit with an ally, no opponent to beat: just above", CoupeJuste5, kVide);
        }
    } else if (PorteurPetitAllie5(g)) {
        if (MaitreDuPliAllie5(g))
            GardeExcuse(g, f, "ruff, petit with an ally, no ruff to come, our trick: Excuse",
                        "ruff, petit with an ally, no ruff to come, our trick: low trump", JoueBasAtout5);
        else
            Joue(g, f, "ruff, petit with an ally, no ruff to come: low trump", JoueBasAtout5);
    } else if (AdversaireBatMaitre5(g)) {
        // Points in the trick or SuivantsPeuventCharger5 raise the cut to the highest card;
        // otherwise a middle trump.
        if (PliAvecPoints5(g) || SuivantsPeuventCharger5(g))
            Joue(g, f, "ruff, petit with an opponent to come, points: highest card", EntamePlusHaute5);
        else
            Joue(g, f, "ruff, petit with an opponent to come: middle trump", JoueAtoutMoyen5);
    } else if (MaitreDuPliAllie5(g)) {
        GardeExcuse(g, f, "ruff, petit with an opponent, our trick: Excuse",
                    "ruff, petit with an opponent, our trick: low trump", JoueBasAtout5);
    } else {
        Joue(g, f, "ruff, petit with an opponent: low trump", JoueBasAtout5);
    }
}

// The trick so far: its suit, its points, the card winning it and whose.
// After an Excuse lead the second seat first chooses as if it led.
void EtatPli5(Moteur5& m)
{
    GameState& g = m.g;
    // carte(i) reads the i-th card played to trick ipli, numbered from 1.
    auto carte = [&](int i) { return static_cast<int>(g.tplis(i, g.ipli)); };
    // Cards already played before this seat: the third seat sees n = 2.
    const int n = g.iposition - 1;
    // A later seat after an Excuse lead takes the suit from card 2, which is already in the trick
    // by then.
    if (carte(1) != kExcuse)
        g.icouldemandee = g.tcouleur(carte(1));
    else if (g.iposition == 2)
        m.arbres.EnTete(m);
    else
        g.icouldemandee = g.tcouleur(carte(2));

    // An Excuse adds nothing. Each other card adds ptcarte minus 0.5, cast to int, so a card worth
    // 4.5 adds 4 and one worth 0.5 adds 0.
    g.iptspli = 0;
    for (int i = 1; i <= n; ++i)
        if (carte(i) != kExcuse) g.iptspli = static_cast<i16>(g.iptspli + static_cast<int>(g.ptcarte(carte(i)) - 0.5f));

    // maitre is the 1-based place in the trick of the winning card, or 0 if none is found.
    // irangmaitre starts at 0, so the first card with a positive rank wins.
    int maitre = 0;
    g.irangmaitre = 0;
    if (g.icouldemandee == Atout) {
        g.icoulmaitre = Atout;
        // Trumps led: the card whose value minus 57 is greatest wins. On a tie the earlier card
        // stays, since only a strictly greater rank replaces it.
        for (int i = 1; i <= n; ++i)
            if (carte(i) - 57 > g.irangmaitre) {
                g.irangmaitre = static_cast<i16>(carte(i) - 57);
                maitre = i;
            }
    } else {
        bool coupe = false;
        for (int i = 1; i <= n; ++i) {
            const int c = carte(i);
            // Cards above kExcuse count as trumps. The first trump takes over whatever suit rank
            // is stored, because !coupe lets it in: after a suit card of rank 14, a trump of rank
            // 3 still becomes master with rank 3. Later trumps must beat that rank.
            if (c > kExcuse) {
                if (!coupe || c - 57 > g.irangmaitre) {
                    g.icoulmaitre = Atout;
                    g.irangmaitre = static_cast<i16>(c - 57);
                    maitre = i;
                    coupe = true;
                }
            } else if (c != kExcuse && g.tcouleur(c) == g.icouldemandee && !coupe) {
                g.icoulmaitre = g.icouldemandee;
                const int rang = RangCouleur(c, g.icouldemandee);
                if (rang > g.irangmaitre) {
                    g.irangmaitre = static_cast<i16>(rang);
                    maitre = i;
                }
            }
        }
    }
    // With no winning card, ijmaitre and irelmaitre keep the values they had.
    if (maitre == 0) return;
    // Turns the trick place into a seat from the opener's seat, wrapping over five: opener 4 and
    // place 3 give (4 + 3 - 2) % 5 + 1 = 1.
    g.ijmaitre = static_cast<i16>((g.touvreur(g.ipli) + maitre - 2) % 5 + 1);
    // irelmaitre becomes the k from 1 to 4 whose tordrejeu entry is that seat; with no match it
    // keeps its earlier value.
    for (int k = 1; k <= 4; ++k)
        if (g.tordrejeu(k) == g.ijmaitre) g.irelmaitre = static_cast<i16>(k);
}

} // namespace

// EtatPli5 runs first, so icouldemandee and the other trick fields are current before the branches
// below test them.
void Fournit5(Moteur5& m)
{
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    EtatPli5(m);

    // At trick 14, a held Excuse is played before every other test, even before the forced-card
    // check.
    if (g.ipli == 14 && TientExcuse5(g)) {
        Joue(g, f, "follow, trick 14: Excuse", JoueExcuse5);
    } else if (!PliForce5(g)) {
        Feuille(g, f, "follow: forced card");
    } else if (g.icouldemandee == Atout) {
        if (AtoutBatMaitre5(g))
            AtoutsMenesBat(g, f);
        else
            AtoutsMenesBattu(g, f);
    } else if (TientDemandee5(g)) {
        FournitDemandee(g, f);
    } else if (!TientAtout5(g)) {
        Defausse(g, f);
    } else if (AtoutDansPli5(g)) {
        CoupeeSurcoupe(g, f);
    } else {
        Coupe(g, f);
    }
}

} // namespace belvorix
