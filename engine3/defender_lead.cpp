// A three-player defender's lead. Each leaf names its play in the game's
// words; that name keys the leaf's counter.
#include "engine3/defender.h"
#include "engine3/predicates.h"
#include "engine3/taker.h"

namespace belvorix {

namespace {

// Chooses the card a defender leads in three-player play and records through Feuille which leaf of
// a decision tree made the choice. EnTeteDefense3 is the only function outside the anonymous
// namespace. It clears three leader fields of the GameState and settles the Excuse on trick 23.
// Otherwise it sends the state to one of six branch functions through an ordered chain of tests.
// Each leaf calls Feuille and then at least one play routine. After that branch, a second choice
// can run when the defender is second and PreneurAJoue3 holds, and a trick-23 rule can run when
// the taker keeps the Excuse. kVide is the extra Feuille argument that a few leaves pass.
constexpr unsigned kVide = Feuilles::Vide;

// The default lead, and the side-suit lead on the first trick. The default
// lead never reads the mode it is given.
void ParDefaut(GameState& g, Feuilles& f, const char* label, i16 mode = 0)
{
    // The leaf is recorded before the play routine runs, the order every leaf in this file keeps.
    // Callers that omit mode send 0.
    Feuille(g, f, label);
    EntameParDefaut3(g, mode);
}
// Side-suit lead with mode 0. PorteurConnu is the only place that asks EntameCouleur3 for mode 1
// instead.
void CouleurPremierPli(GameState& g, Feuilles& f, const char* label)
{
    Feuille(g, f, label);
    EntameCouleur3(g, 0);
}

// A suit both the taker and the partner are void in, for the partner to
// ruff; otherwise the default lead.
void PourCoupeOuDefaut(GameState& g, Feuilles& f, i16 mode, const char* coupe, const char* defaut,
                       i16 modeDefaut = 0)
{
    // The same mode both finds the ruff suit and leads it, so the test and the play agree.
    // modeDefaut only reaches the default lead, so a caller can search with mode 1 and still fall
    // back with mode 0, as PorteurConnu does.
    if (CouleurCoupePartenaires3(g, mode)) {
        Feuille(g, f, coupe);
        EntamePourCoupePartenaire3(g, mode);
    } else {
        ParDefaut(g, f, defaut, modeDefaut);
    }
}

void PremierPli(GameState& g, Feuilles& f)
{
    // With no trump, none of the petit, dog or 21 tests below is reached, and a side suit is the
    // only lead.
    if (!TientAtout3(g)) {
        CouleurPremierPli(g, f, "defence lead, trick 1, no trump: side suit");
    } else if (TientPetit3(g)) {
        // The long-trump case is settled before any length test, so LongueurAtoutDefense3 is only
        // consulted when APlusDeDouzeAtouts3 fails.
        if (APlusDeDouzeAtouts3(g)) {
            // A void or low trumps send even a long trump hand to a side suit. Only high trumps
            // lead a trump, and the seat picks which one: the middle trump when PreneurJoueApres3
            // holds, a low trump otherwise.
            if (ACoupeFranche3(g) || !AtoutsHauts3(g)) {
                CouleurPremierPli(g, f, "defence lead, trick 1, petit and 13 trumps, a void or low trumps: side suit");
            } else if (PreneurJoueApres3(g)) {
                Feuille(g, f, "defence lead, trick 1, petit and 13 high trumps, taker next: middle trump");
                JoueAtoutMilieuDefense3(g);
            } else {
                Feuille(g, f, "defence lead, trick 1, petit and 13 high trumps: low trump");
                JoueAtoutBasOuPetit3(g);
            }
        } else if (!LongueurAtoutDefense3(g)) {
            CouleurPremierPli(g, f, "defence lead, trick 1, petit, trumps too long or short: side suit");
        } else if (ASingleton3(g)) {
            // A singleton already seen in the dog is not led.
            Feuille(g, f, "defence lead, trick 1, petit, a singleton: singleton", kVide);
            EntameSingleton3(g);
        } else if (ADoubleton3(g)) {
            Feuille(g, f, "defence lead, trick 1, petit, a doubleton: king second or cheapest");
            EntameRoiSecond3(g);
        } else {
            CouleurPremierPli(g, f, "defence lead, trick 1, petit: side suit");
        }
    } else if (PetitAuChien3(g)) {
        // When the dog holds no big trump, the attack is taken if trumps are aggressive or if
        // there is no void; otherwise only aggressive trumps count. Example: ChienSansGrosAtout3
        // true, AtoutsAgressifs3 false and ACoupeFranche3 false give true and a trump by parity.
        // The same hand with ChienSansGrosAtout3 false gives false and a side suit.
        const bool parite = ChienSansGrosAtout3(g) ? AtoutsAgressifs3(g) || !ACoupeFranche3(g) : AtoutsAgressifs3(g);
        if (parite) {
            Feuille(g, f, "defence lead, trick 1, petit in the dog, trumps to attack: trump by parity");
            EntameAtoutParite3(g);
        } else {
            CouleurPremierPli(g, f, "defence lead, trick 1, petit in the dog: side suit");
        }
    } else if (AtoutsAgressifs3(g)) {
        // With aggressive trumps, masters lead by parity before the 21 is considered. Without
        // masters, the 21 is led alone, and failing that a side suit.
        if (MaitresSelonAgressivite3(g)) {
            Feuille(g, f, "defence lead, trick 1, trumps to attack and masters: trump by parity");
            EntameAtoutParite3(g);
        } else if (TientVingtEtUn3(g)) {
            Feuille(g, f, "defence lead, trick 1, trumps to attack, the 21: the 21");
            JoueVingtEtUn3(g);
        } else {
            CouleurPremierPli(g, f, "defence lead, trick 1, trumps to attack, few masters: side suit");
        }
    } else if (MaitresSelonAgressivite3(g)) {
        if (TientVingtEtUn3(g)) {
            Feuille(g, f, "defence lead, trick 1, masters, the 21: the 21");
            JoueVingtEtUn3(g);
        } else {
            Feuille(g, f, "defence lead, trick 1, masters: trump by parity");
            EntameAtoutParite3(g);
        }
    } else if (TientVingtEtUn3(g)) {
        Feuille(g, f, "defence lead, trick 1, the 21: the 21");
        JoueVingtEtUn3(g);
    } else {
        CouleurPremierPli(g, f, "defence lead, trick 1: side suit");
    }
}

// The petit is played or out of play.
void PetitTombe(GameState& g, Feuilles& f)
{
    // The split is first on whether this defender holds a trump, then on the taker's trumps, then
    // on the partner's. Each level ends in a default lead when no specific suit or trump plan
    // applies.
    if (TientAtout3(g)) {
        if (NAQueAtouts3(g)) {
            // With only trumps, a high trump is played when the taker has none or
            // AtoutsMaitresContrePreneur3 holds. Otherwise a partner with trumps gets a low one,
            // and a lone defender leads by count.
            if (PreneurAAtouts3(g) && !AtoutsMaitresContrePreneur3(g)) {
                if (PartenaireAAtouts3(g)) {
                    Feuille(g, f, "defence lead, petit gone, only trumps, taker's trumps over my masters, partner has trumps: low trump");
                    JoueAtoutBasOuPetit3(g);
                } else {
                    Feuille(g, f, "defence lead, petit gone, only trumps, taker's trumps over my masters: trump by count");
                    EntameAtoutCodes3(g);
                }
            } else {
                Feuille(g, f, "defence lead, petit gone, only trumps, masters hold the taker: high trump");
                JoueAtoutHaut3(g);
            }
        } else if (PreneurAAtouts3(g)) {
            // When AtoutsPreneurContreMiens3 holds and the taker's suit is unsafe, the lead goes
            // to the partner's ruff. Without a ruff suit, the default lead uses mode 1.
            if (AtoutsPreneurContreMiens3(g)) {
                if (!CouleurPreneurSure3(g)) {
                    PourCoupeOuDefaut(g, f, 0,
                                      "defence lead, petit gone, taker outtrumps me, taker's suit unsafe: lead for the partner's ruff",
                                      "defence lead, petit gone, taker outtrumps me, taker's suit unsafe: default lead", 1);
                } else if (PartenaireAAtouts3(g)) {
                    if (CouleurCoupePartenaires3(g, 0)) {
                        // The trump lead chooses only when the ruff lead found no card.
                        Feuille(g, f, "defence lead, petit gone, taker outtrumps me, taker's suit safe, partner has trumps: lead for the partner's ruff, else trump by count");
                        EntamePourCoupePartenaire3(g, 0);
                        EntameAtoutCodes3(g);
                    } else {
                        Feuille(g, f, "defence lead, petit gone, taker outtrumps me, taker's suit safe, partner has trumps: trump by count");
                        EntameAtoutCodes3(g);
                    }
                } else if (AtoutPlusHautPresume3(g)) {
                    Feuille(g, f, "defence lead, petit gone, taker outtrumps me, taker's suit safe, top trump: high trump");
                    JoueAtoutHaut3(g);
                } else {
                    Feuille(g, f, "defence lead, petit gone, taker outtrumps me, taker's suit safe: trump by count");
                    EntameAtoutCodes3(g);
                }
            } else if (CouleurPreneurSure3(g)) {
                if (PartenaireAAtouts3(g)) {
                    if (CouleurCoupePartenaires3(g, 0)) {
                        Feuille(g, f, "defence lead, petit gone, taker's suit safe, partner has trumps: lead for the partner's ruff");
                        EntamePourCoupePartenaire3(g, 0);
                    } else {
                        Feuille(g, f, "defence lead, petit gone, taker's suit safe, partner has trumps: trump by count");
                        EntameAtoutCodes3(g);
                    }
                } else if (AtoutPlusHautPresume3(g)) {
                    Feuille(g, f, "defence lead, petit gone, taker's suit safe, top trump: high trump");
                    JoueAtoutHaut3(g);
                } else if (GagneCourseAtout3(g)) {
                    Feuille(g, f, "defence lead, petit gone, taker's suit safe, wins the trump race: trump by count");
                    EntameAtoutCodes3(g);
                } else {
                    ParDefaut(g, f, "defence lead, petit gone, taker's suit safe: default lead");
                }
            } else if (CouleurCoupePartenaires3(g, 0)) {
                if (GagneCourseAtout3(g)) {
                    Feuille(g, f, "defence lead, petit gone, taker's suit unsafe, a ruff suit, wins the trump race: trump by count");
                    EntameAtoutCodes3(g);
                } else {
                    Feuille(g, f, "defence lead, petit gone, taker's suit unsafe: lead for the partner's ruff");
                    EntamePourCoupePartenaire3(g, 0);
                }
            } else if (GagneCourseAtout3(g)) {
                Feuille(g, f, "defence lead, petit gone, taker's suit unsafe, wins the trump race: trump by count");
                EntameAtoutCodes3(g);
            } else {
                ParDefaut(g, f, "defence lead, petit gone, taker's suit unsafe: default lead", 1);
            }
        } else if (PartenaireAAtouts3(g)) {
            // The taker is out of trumps here. CouleursTenues3 is tried before any ruff suit, so
            // held suits are cashed from the top before the partner is sent to ruff.
            if (CouleursTenues3(g)) {
                Feuille(g, f, "defence lead, petit gone, taker out of trumps, partner has trumps, suits held: highest of a master suit");
                JoueHauteCouleurMaitresse3(g);
            } else if (CouleurPourCoupePartenaire3(g)) {
                Feuille(g, f, "defence lead, petit gone, taker out of trumps, a suit for the partner's ruff: chosen suit");
                EntameChoixCouleur3(g);
            } else {
                ParDefaut(g, f, "defence lead, petit gone, taker out of trumps, partner has trumps: default lead");
            }
        } else if (CouleursTenues3(g)) {
            Feuille(g, f, "defence lead, petit gone, only I have trumps, suits held: highest of a master suit");
            JoueHauteCouleurMaitresse3(g);
        } else if (CouleurPourPartenaires3(g) || ChoisitCouleurSansMaitre3(g) ||
                   (ATroisAtouts3(g) && PartenaireASignale3(g))) {
            Feuille(g, f, "defence lead, petit gone, only I have trumps, a suit to clear: high trump");
            JoueAtoutHaut3(g);
        } else {
            ParDefaut(g, f, "defence lead, petit gone, only I have trumps: default lead");
        }
    } else if (PreneurAAtouts3(g)) {
        // With no trump in this hand, a ruff lead is tried only when both the taker and the
        // partner hold trumps. The taker alone holding trumps gives the default lead with mode 1.
        if (PartenaireAAtouts3(g))
            PourCoupeOuDefaut(g, f, 0, "defence lead, petit gone, no trump, both have trumps: lead for the partner's ruff",
                              "defence lead, petit gone, no trump, both have trumps: default lead");
        else
            ParDefaut(g, f, "defence lead, petit gone, no trump, taker has trumps: default lead", 1);
    } else if (PartenaireAAtouts3(g)) {
        if (CouleurPourPartenaires3(g)) {
            Feuille(g, f, "defence lead, petit gone, no trump, only the partner has trumps, a suit for him: chosen suit");
            EntameChoixCouleur3(g);
        } else {
            ParDefaut(g, f, "defence lead, petit gone, no trump, only the partner has trumps: default lead");
        }
    } else if (CouleursTenues3(g)) {
        Feuille(g, f, "defence lead, petit gone, no trumps left, suits held: highest of a master suit");
        JoueHauteCouleurMaitresse3(g);
    } else if (ChoisitCouleurMaitre3(g)) {
        // The shortest master suit is tried before the suit richest in masters. Whichever chooser
        // succeeds first fixes the leaf.
        if (ChoisitCouleurCourte3(g)) {
            Feuille(g, f, "defence lead, petit gone, no trumps left, shortest master suit: its highest card");
            JoueHauteCouleur3(g);
        } else if (ChoisitCouleurPlusMaitres3(g)) {
            // FournitSelonLongueur3 replaces the highest card only when the taker's suit is safe
            // and LongueurDemandee3 holds; either test failing plays the highest card.
            if (CouleurPreneurSure3(g) && LongueurDemandee3(g)) {
                Feuille(g, f, "defence lead, petit gone, no trumps left, suit richest in masters, long and safe: by its masters");
                FournitSelonLongueur3(g);
            } else {
                Feuille(g, f, "defence lead, petit gone, no trumps left, suit richest in masters: its highest card");
                JoueHauteCouleur3(g);
            }
        } else if (ChoisitCouleurSansMaitre3(g)) {
            Feuille(g, f, "defence lead, petit gone, no trumps left, masters led before, a suit without master: weak suit");
            EntameCouleurFaible3(g);
        } else {
            ParDefaut(g, f, "defence lead, petit gone, no trumps left, masters led before: default lead");
        }
    } else if (ChoisitCouleurSansMaitre3(g)) {
        Feuille(g, f, "defence lead, petit gone, no trumps left, no master, a suit without master: weak suit");
        EntameCouleurFaible3(g);
    } else {
        ParDefaut(g, f, "defence lead, petit gone, no trumps left, no master: default lead");
    }
}

// Nothing but trumps and the Excuse left.
void QueDesAtouts(GameState& g, Feuilles& f)
{
    // This function is reached only after trick 1 and PetitTombe3 have both failed. Holding the
    // petit is tested first, so its leaves differ from those of the hands without it.
    if (TientPetit3(g)) {
        if (AtoutPlusHautPresume3(g)) {
            // With the petit and the top trump, the petit is led only when the taker has nothing
            // but trumps and the partner cannot help. A taker out of trumps, or masters that hold
            // him, lead high instead.
            if (PreneurAAtouts3(g) && !AtoutsMaitresContrePreneur3(g)) {
                if (PreneurNAQueAtouts3(g)) {
                    // On trick 23 this test fails whatever the partner holds, so the petit is
                    // played. Example: on trick 23, with a partner holding trumps under the taker,
                    // the leaf is the petit, not the high trump.
                    if (PartenaireAAtouts3(g) && !PartenaireAtoutPlusHaut3(g) && g.ipli != 23) {
                        Feuille(g, f, "defence lead, only trumps, petit, top trump, taker only trumps, partner under him: high trump");
                        JoueAtoutHaut3(g);
                    } else {
                        Feuille(g, f, "defence lead, only trumps, petit, top trump, taker only trumps: petit");
                        JouePetitDefense3(g);
                    }
                } else if (PartenaireAAtouts3(g)) {
                    Feuille(g, f, "defence lead, only trumps, petit, top trump, partner has trumps: trump again", kVide);
                    RelanceAtout3(g);
                } else {
                    Feuille(g, f, "defence lead, only trumps, petit, top trump, partner without trumps: high trump");
                    JoueAtoutHaut3(g);
                }
            } else {
                Feuille(g, f, "defence lead, only trumps, petit, top trump, masters hold the taker: high trump");
                JoueAtoutHaut3(g);
            }
        } else if (!PreneurAAtouts3(g)) {
            Feuille(g, f, "defence lead, only trumps, petit, taker out of trumps: high trump");
            JoueAtoutHaut3(g);
        } else if (!PreneurNAQueAtouts3(g)) {
            Feuille(g, f, "defence lead, only trumps, petit, taker has other cards: trump by count", kVide);
            EntameAtoutCodes3(g);
        } else if (PartenaireAAtouts3(g) && !PartenaireAtoutPlusHaut3(g)) {
            Feuille(g, f, "defence lead, only trumps, petit, taker only trumps, partner under him: middle trump");
            JoueAtoutMilieuDefense3(g);
        } else {
            Feuille(g, f, "defence lead, only trumps, petit, taker only trumps: petit");
            JouePetitDefense3(g);
        }
    } else if (AtoutPlusHautPresume3(g)) {
        Feuille(g, f, "defence lead, only trumps, top trump: high trump");
        JoueAtoutHaut3(g);
    } else if (PreneurAAtouts3(g) && PreneurAtoutPlusHaut3(g)) {
        Feuille(g, f, "defence lead, only trumps, taker's trumps over the partner's: trump by count");
        EntameAtoutCodes3(g);
    } else {
        Feuille(g, f, "defence lead, only trumps: low trump");
        JoueAtoutBasOuPetit3(g);
    }
}

// The defender holds the petit.
void TientLePetit(GameState& g, Feuilles& f)
{
    // Reached only after PetitTombe3 and NAQueAtouts3 have failed and TientPetit3 has held. The
    // first split is whether the taker still holds trumps.
    if (PreneurAAtouts3(g)) {
        // Masters that hold the taker lead high at once. With trump length, the partner's higher
        // trump lets the petit go. A singleton is led only after the taker has led trumps.
        // Anything else takes the default lead with mode 1.
        if (AtoutsMaitresContrePreneur3(g)) {
            Feuille(g, f, "defence lead, petit, masters hold the taker: high trump", kVide);
            JoueAtoutHaut3(g);
        } else if (LongueurAtoutDefense3(g)) {
            if (PartenaireAtoutPlusHaut3(g)) {
                Feuille(g, f, "defence lead, petit, trump length, partner over the taker: petit");
                JouePetitDefense3(g);
            } else if (PreneurAEntameAtout3(g) && ASingleton3(g)) {
                Feuille(g, f, "defence lead, petit, trump length, taker led trumps, a singleton: singleton");
                EntameSingleton3(g);
            } else {
                ParDefaut(g, f, "defence lead, petit, trump length: default lead", 1);
            }
        } else {
            PourCoupeOuDefaut(g, f, 0, "defence lead, petit, taker has trumps: lead for the partner's ruff",
                              "defence lead, petit, taker has trumps: default lead");
        }
    } else if (PartenaireAAtouts3(g)) {
        // Taker out of trumps, partner with trumps: masters that dominate lead high before any
        // ruff. Both ruff tests here use mode 1 for the search and the lead alike.
        if (CouleursTenues3(g)) {
            if (AtoutsMaitresDominent3(g)) {
                Feuille(g, f, "defence lead, petit, taker out of trumps, suits held, masters dominate: high trump", kVide);
                JoueAtoutHaut3(g);
            } else if (CouleurCoupePartenaires3(g, 1)) {
                Feuille(g, f, "defence lead, petit, taker out of trumps, suits held: lead for the partner's ruff");
                EntamePourCoupePartenaire3(g, 1);
            } else {
                Feuille(g, f, "defence lead, petit, taker out of trumps, suits held: highest of a master suit");
                JoueHauteCouleurMaitresse3(g);
            }
        } else if (CouleurCoupePartenaires3(g, 1)) {
            Feuille(g, f, "defence lead, petit, taker out of trumps, partner has trumps: lead for the partner's ruff");
            EntamePourCoupePartenaire3(g, 1);
        } else if (ChoisitCouleurMaitre3(g)) {
            Feuille(g, f, "defence lead, petit, taker out of trumps, partner has trumps, a master suit: highest of a master suit");
            JoueHauteCouleurMaitresse3(g);
        } else {
            ParDefaut(g, f, "defence lead, petit, taker out of trumps, partner has trumps: default lead");
        }
    } else if (CouleursTenues3(g) || ChoisitCouleurMaitre3(g)) {
        Feuille(g, f, "defence lead, petit, nobody else has trumps, a master suit: highest of a master suit");
        JoueHauteCouleurMaitresse3(g);
    } else {
        ParDefaut(g, f, "defence lead, petit, nobody else has trumps: default lead");
    }
}

// The petit's holder is known or presumed, and it is not the defender.
void PorteurConnu(GameState& g, Feuilles& f)
{
    // The first block handles a petit that the taker cannot hold, then returns. The rest of the
    // function runs only when PreneurPeutAvoirPetit3 holds.
    if (!PreneurPeutAvoirPetit3(g)) {
        if (AtoutPlusHautPresume3(g)) {
            // The lead goes to the taker's ruff only when AtoutsContrePorteurPetit3 and
            // PreneurAtoutsPeuMaitres3 both fail and CouleurPetitConnu3 holds. Every other case
            // plays the top trump high.
            if (AtoutsContrePorteurPetit3(g) || PreneurAtoutsPeuMaitres3(g) || !CouleurPetitConnu3(g)) {
                Feuille(g, f, "defence lead, petit away from the taker, top trump: high trump");
                JoueAtoutHaut3(g);
            } else {
                Feuille(g, f, "defence lead, petit away from the taker, top trump, a suit the taker cannot follow: lead for his ruff");
                EntameCoupePreneur3(g);
            }
        } else if (AtoutsContrePorteurPetit3(g)) {
            Feuille(g, f, "defence lead, petit away from the taker, trumps against its holder: low lead");
            EntamePetite3(g);
        } else if (CouleurPetitConnu3(g)) {
            Feuille(g, f, "defence lead, petit away from the taker, a suit the taker cannot follow: lead for his ruff");
            EntameCoupePreneur3(g);
        } else {
            Feuille(g, f, "defence lead, petit away from the taker: side suit");
            EntameCouleur3(g, 1);
        }
        // Without this return, the taker-may-hold branches below would run and play a second time
        // over the choice just made.
        return;
    }
    if (AtoutPlusHautPresume3(g)) {
        if (PartenaireAAtouts3(g)) {
            // With the partner holding trumps, masters that hold the taker come first, then trumps
            // that outrank his, then a partner's earlier trump lead. Only after these does a ruff
            // search with mode 1 run.
            if (AtoutsMaitresContrePreneur3(g)) {
                Feuille(g, f, "defence lead, taker may hold the petit, top trump, masters hold the taker: high trump");
                JoueAtoutHaut3(g);
            } else if (AtoutsPartenairesContrePreneur3(g) || AtoutsContrePreneur3(g)) {
                // A low trump is played only when the followers overtrump and ExcuseOuPoints3
                // fails. Otherwise GarderAtouts3, or no trumps out beside the taker's, gives a
                // high trump, and the rest get the middle trump.
                if (SuivantsSurcoupentMaitre3(g) && !ExcuseOuPoints3(g)) {
                    Feuille(g, f, "defence lead, taker may hold the petit, top trump, partner overtrumps him: low trump");
                    JoueAtoutBasOuPetit3(g);
                } else if (GarderAtouts3(g) || !AtoutsDehorsPreneur3(g)) {
                    Feuille(g, f, "defence lead, taker may hold the petit, top trump, trumps to spend: high trump");
                    JoueAtoutHaut3(g);
                } else {
                    Feuille(g, f, "defence lead, taker may hold the petit, top trump, trumps against his: middle trump");
                    JoueAtoutMilieuDefense3(g);
                }
            } else if (PartenaireAEntameAtout3(g)) {
                Feuille(g, f, "defence lead, taker may hold the petit, top trump, partner led trumps: low trump");
                JoueAtoutBasOuPetit3(g);
            } else {
                PourCoupeOuDefaut(g, f, 1, "defence lead, taker may hold the petit, top trump: lead for the partner's ruff",
                                  "defence lead, taker may hold the petit, top trump: default lead");
            }
        } else if (AtoutsMaitresContrePreneur3(g)) {
            Feuille(g, f, "defence lead, taker may hold the petit, top trump, partner without trumps, masters hold the taker: high trump");
            JoueAtoutHaut3(g);
        } else if (ExcuseOuPoints3(g) && g.ipli < 23) {
            // With a void against the taker, either a safe taker's suit or trumps against him is
            // enough; without the void, only trumps against him count. Example: void true, safe
            // suit true and trumps against him false give a high trump. The same hand without the
            // void gives the default lead.
            if (CoupeFrancheContrePreneur3(g) ? CouleurPreneurSure3(g) || AtoutsContrePreneur3(g)
                                              : AtoutsContrePreneur3(g)) {
                Feuille(g, f, "defence lead, taker may hold the petit, top trump, partner without trumps, trumps against his: high trump");
                JoueAtoutHaut3(g);
            } else {
                ParDefaut(g, f, "defence lead, taker may hold the petit, top trump, partner without trumps, Excuse safe: default lead");
            }
        } else {
            ParDefaut(g, f, "defence lead, taker may hold the petit, top trump, partner without trumps: default lead", 1);
        }
    } else if (PartenaireAAtouts3(g)) {
        if (TientAtout3(g)) {
            // No top trump, both defenders with trumps: GarderAtouts3 plays high first.
            // AtoutsContrePreneur3 is then tested again to tell this hand's trumps, which lead
            // trumps again, from the partner's alone, which get a low trump.
            if (AtoutsPartenairesContrePreneur3(g) || AtoutsContrePreneur3(g)) {
                if (GarderAtouts3(g)) {
                    Feuille(g, f, "defence lead, taker may hold the petit, defence trumps against his, trumps to spend: high trump");
                    JoueAtoutHaut3(g);
                } else if (AtoutsContrePreneur3(g)) {
                    Feuille(g, f, "defence lead, taker may hold the petit, my trumps against his: trump again");
                    RelanceAtout3(g);
                } else {
                    Feuille(g, f, "defence lead, taker may hold the petit, partner's trumps against his: low trump");
                    JoueAtoutBasOuPetit3(g);
                }
            } else if (PartenaireAEntameAtout3(g)) {
                if (GarderAtouts3(g)) {
                    Feuille(g, f, "defence lead, taker may hold the petit, partner led trumps, trumps to spend: high trump");
                    JoueAtoutHaut3(g);
                } else {
                    Feuille(g, f, "defence lead, taker may hold the petit, partner led trumps: low trump");
                    JoueAtoutBasOuPetit3(g);
                }
            } else {
                ParDefaut(g, f, "defence lead, taker may hold the petit, both defenders have trumps: default lead");
            }
        } else if (!PartenaireAEntameAtout3(g)) {
            ParDefaut(g, f, "defence lead, taker may hold the petit, no trump, partner has trumps: default lead");
        } else if (CouleurCoupePartenaires3(g, 1)) {
            Feuille(g, f, "defence lead, taker may hold the petit, no trump, partner led trumps: lead for the partner's ruff");
            EntamePourCoupePartenaire3(g, 1);
        } else if (!AtoutsPartenairesContrePreneur3(g)) {
            ParDefaut(g, f, "defence lead, taker may hold the petit, no trump, partner led trumps: default lead");
        } else if (TientExcuse3(g) && !PreneurJoueApres3(g)) {
            Feuille(g, f, "defence lead, taker may hold the petit, no trump, partner's trumps against his: Excuse");
            JoueExcuseDefense3(g);
        } else {
            Feuille(g, f, "defence lead, taker may hold the petit, no trump, partner's trumps against his: low lead");
            EntamePetite3(g);
        }
    } else if (AtoutsContrePreneur3(g)) {
        Feuille(g, f, "defence lead, taker may hold the petit, partner without trumps, my trumps against his: middle trump");
        JoueAtoutMilieuDefense3(g);
    } else if (!TientAtout3(g)) {
        ParDefaut(g, f, "defence lead, taker may hold the petit, nobody of the defence has trumps: default lead", 1);
    } else if (CoupeFrancheContrePreneur3(g) && CouleurPreneurSure3(g)) {
        Feuille(g, f, "defence lead, taker may hold the petit, partner without trumps, a void, taker's suit safe: high trump");
        JoueAtoutHaut3(g);
    } else {
        ParDefaut(g, f, "defence lead, taker may hold the petit, partner without trumps: default lead");
    }
}

// The petit's holder is not known.
void PorteurInconnu(GameState& g, Feuilles& f)
{
    // With a top trump and an earlier trump lead by the partner, a low trump is played unless the
    // taker's trumps hold few masters.
    if (AtoutPlusHautPresume3(g)) {
        if (PartenaireAEntameAtout3(g)) {
            if (PreneurAtoutsPeuMaitres3(g)) {
                Feuille(g, f, "defence lead, petit unplaced, top trump, partner led trumps, few sure trumps: high trump");
                JoueAtoutHaut3(g);
            } else {
                Feuille(g, f, "defence lead, petit unplaced, top trump, partner led trumps: low trump");
                JoueAtoutBasOuPetit3(g);
            }
        } else if (AtoutsPartenairesContrePreneur3(g) || AtoutsContrePreneur3(g)) {
            // Inside that test, trumps of this hand against the taker, or a taker with few sure
            // trumps, play high. Only the partner's trumps outranking his lead by parity.
            if (AtoutsContrePreneur3(g) || PreneurAtoutsPeuMaitres3(g)) {
                Feuille(g, f, "defence lead, petit unplaced, top trump, trumps against his: high trump");
                JoueAtoutHaut3(g);
            } else {
                Feuille(g, f, "defence lead, petit unplaced, top trump, partner's trumps against his: trump by parity");
                EntameAtoutParite3(g);
            }
        } else if (PreneurAtoutsPeuMaitres3(g)) {
            Feuille(g, f, "defence lead, petit unplaced, top trump, few sure trumps: high trump");
            JoueAtoutHaut3(g);
        } else {
            ParDefaut(g, f, "defence lead, petit unplaced, top trump: default lead");
        }
    } else if (TientAtout3(g)) {
        if (PartenaireAEntameAtout3(g)) {
            // After the partner's trump lead, GarderAtouts3 decides between high and low. Without
            // that lead, defence trumps against the taker lead by parity.
            if (GarderAtouts3(g)) {
                Feuille(g, f, "defence lead, petit unplaced, partner led trumps, trumps to spend: high trump");
                JoueAtoutHaut3(g);
            } else {
                Feuille(g, f, "defence lead, petit unplaced, partner led trumps: low trump");
                JoueAtoutBasOuPetit3(g);
            }
        } else if (AtoutsPartenairesContrePreneur3(g) || AtoutsContrePreneur3(g)) {
            Feuille(g, f, "defence lead, petit unplaced, defence trumps against his: trump by parity");
            EntameAtoutParite3(g);
        } else {
            // The ruff search and its lead use mode 0, while the fallback default lead uses mode
            // 1.
            PourCoupeOuDefaut(g, f, 0, "defence lead, petit unplaced: lead for the partner's ruff",
                              "defence lead, petit unplaced: default lead", 1);
        }
    } else if (PartenaireAEntameAtout3(g)) {
        // With no trump, a low lead follows the partner's trump lead, and everything else takes
        // the default lead.
        Feuille(g, f, "defence lead, petit unplaced, no trump, partner led trumps: low lead");
        EntamePetite3(g);
    } else {
        ParDefaut(g, f, "defence lead, petit unplaced, no trump: default lead");
    }
}

// The taker led the Excuse and the defender plays second: he chooses again.
void ApresExcusePreneur(GameState& g, Feuilles& f)
{
    // EnTeteDefense3 runs this after a branch function has already recorded a leaf and after it
    // has cleared icartchoisie, so each call here adds a second leaf for the same lead. With no
    // trump, the lead is the suit with most points, and the function returns before the lambda is
    // built.
    if (!TientAtout3(g)) {
        Feuille(g, f, "defence after the taker's Excuse, no trump: suit with most points");
        EntameCouleurPoints3(g);
        return;
    }
    // The petit still out with an unknown holder: catch it with the next
    // player if it can be, else keep the trumps.
    auto sansPorteur = [&](const char* haut, const char* coupe, const char* sinon, bool sinonCouleur) {
        if (AtoutPlusHautPresume3(g)) {
            Feuille(g, f, haut);
            JoueAtoutHaut3(g);
        } else if (PetitChezVoisinPrenable3(g)) {
            Feuille(g, f, coupe, kVide);
            CoupeConnaissance3(g);
        } else if (sinonCouleur) {
            Feuille(g, f, sinon);
            EntameCouleurPoints3(g);
        } else {
            Feuille(g, f, sinon);
            JoueAtoutBasOuPetit3(g);
        }
    };
    if (NAQueAtouts3(g)) {
        if (TientPetit3(g)) {
            // With only trumps and the petit, the petit goes only when the taker still has trumps
            // and the defence has length; otherwise a low trump is played.
            if (PreneurAAtouts3(g) && LongueurAtoutDefense3(g)) {
                Feuille(g, f, "defence after the taker's Excuse, only trumps, petit, trump length: petit");
                JouePetitDefense3(g);
            } else {
                Feuille(g, f, "defence after the taker's Excuse, only trumps, petit: low trump");
                JoueAtoutBasOuPetit3(g);
            }
        } else if (PetitTombe3(g) || (PorteurPetitConnu3(g) && (PreneurPeutAvoirPetit3(g) || !PreneurAAtouts3(g)))) {
            Feuille(g, f, "defence after the taker's Excuse, only trumps, petit gone or placed: low trump");
            JoueAtoutBasOuPetit3(g);
        } else {
            sansPorteur("defence after the taker's Excuse, only trumps, top trump: high trump",
                        "defence after the taker's Excuse, only trumps, petit with the next player: trump over its holder",
                        "defence after the taker's Excuse, only trumps: low trump", false);
        }
    } else if (TientPetit3(g)) {
        // In a mixed hand, the petit keeps the same condition as in the only-trumps branch, but
        // its fallback is the suit with most points.
        if (PreneurAAtouts3(g) && LongueurAtoutDefense3(g)) {
            Feuille(g, f, "defence after the taker's Excuse, petit, trump length: petit");
            JouePetitDefense3(g);
        } else {
            Feuille(g, f, "defence after the taker's Excuse, petit: suit with most points");
            EntameCouleurPoints3(g);
        }
    } else if (PorteurPetitConnu3(g)) {
        // A known holder is split as at the only-trumps test, but each case has its own leaf. Only
        // the holder away from a taker with trumps reaches sansPorteur, with the points-suit
        // fallback.
        if (PreneurPeutAvoirPetit3(g)) {
            Feuille(g, f, "defence after the taker's Excuse, taker may hold the petit: suit with most points");
            EntameCouleurPoints3(g);
        } else if (!PreneurAAtouts3(g)) {
            Feuille(g, f, "defence after the taker's Excuse, petit away from him, taker out of trumps: low trump");
            JoueAtoutBasOuPetit3(g);
        } else {
            sansPorteur("defence after the taker's Excuse, petit away from him, top trump: high trump",
                        "defence after the taker's Excuse, petit with the next player: trump over its holder",
                        "defence after the taker's Excuse, petit away from him: suit with most points", true);
        }
    } else {
        // With the holder unknown and a mixed hand, sansPorteur runs with the points-suit
        // fallback.
        sansPorteur("defence after the taker's Excuse, petit unplaced, top trump: high trump",
                    "defence after the taker's Excuse, petit unplaced, signalled with the next player: trump over its holder",
                    "defence after the taker's Excuse, petit unplaced: suit with most points", true);
    }
}

} // namespace

// Works on the GameState and Feuilles of m by reference, so every choice and every leaf lands in m
// itself.
void EnTeteDefense3(Moteur3& m)
{
    GameState& g = m.g;
    Feuilles& f = m.feuilles;
    // The three maitre fields are zeroed before any routine runs, so each lead starts them at
    // zero.
    g.irangmaitre = 0;
    g.ijmaitre = 0;
    g.irelmaitre = 0;

    // The Excuse on trick 23 is settled before any branch and returns at once, so neither the
    // second choice nor the trick-23 rule below runs for it.
    if (g.ipli == 23 && TientExcuse3(g)) {
        Feuille(g, f, "defence lead, trick 23, the Excuse: Excuse");
        JoueExcuse3(g);
        return;
    }

    // The order decides overlaps: trick 1 comes before every petit test, PetitTombe3 before
    // only-trumps, and only-trumps before holding the petit. So a trump-only hand that holds the
    // petit goes to QueDesAtouts, not TientLePetit.
    if (g.ipli == 1)
        PremierPli(g, f);
    else if (PetitTombe3(g))
        PetitTombe(g, f);
    else if (NAQueAtouts3(g))
        QueDesAtouts(g, f);
    else if (TientPetit3(g))
        TientLePetit(g, f);
    else if (PorteurPetitConnu3(g))
        PorteurConnu(g, f);
    else
        PorteurInconnu(g, f);

    // This runs after the branch function has chosen. icartchoisie is cleared first, so
    // ApresExcusePreneur starts from no chosen card.
    if (g.iposition == 2 && PreneurAJoue3(g)) {
        g.icartchoisie = 0;
        ApresExcusePreneur(g, f);
    }

    // The taker still holds the Excuse near the end: the petit goes now, or
    // the points go before he can save his Excuse.
    if (g.ipli == 23 && PreneurTientExcuse3(g)) {
        // This block runs after both earlier choices and, unlike the second choice, without
        // clearing icartchoisie. The petit goes only while the taker still holds trumps.
        if (TientPetit3(g) && PreneurAAtouts3(g)) {
            Feuille(g, f, "defence lead, trick 23, taker keeps the Excuse, petit: petit");
            JouePetitDefense3(g);
        } else if (NAQueAtouts3(g)) {
            // A hand of only trumps that cannot play the petit gets a high trump, and its leaf
            // passes kVide.
            Feuille(g, f, "defence lead, trick 23, taker keeps the Excuse, only trumps: the card chosen, or high trump", kVide);
            JoueAtoutHaut3(g);
        } else {
            // A mixed hand without that petit case leads the suit with most points.
            Feuille(g, f, "defence lead, trick 23, taker keeps the Excuse: suit with most points");
            EntameCouleurPoints3(g);
        }
    }
}

} // namespace belvorix
