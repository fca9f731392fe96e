// The one shared game state. Every subsystem reads and writes these variables
// directly, under the names the rules use; the tables keep the rules' index
// bases (most from 1, the knowledge tables from 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "state/services.h"
#include "state/tables.h"

namespace belvorix {

using i16 = std::int16_t;
using i32 = std::int32_t;

// Suit codes.
enum CodeCouleur : i16 { Pique = 1, Coeur = 2, Trefle = 3, Carreau = 4, Atout = 5 };

// Contract codes: a bid and the contract of a deal.
enum CodeContrat : i16 { Passe = 0, Prise = 1, Garde = 2, GardeSans = 3, GardeContre = 4 };

// Game phases.
enum Phase : i16 {
    PhaseDemarrage = -2,
    PhaseNombreJoueurs = -1,
    PhaseAttente = 0,
    PhaseDonne = 1,
    PhaseEncheres = 2,
    PhaseChienMontre = 3,
    PhaseEcart = 4,
    PhaseJeu = 5,
    PhaseFinDonne = 6,
    PhasePlisMontres = 7,
    PhasePoigneeChoix = 9,
    PhasePoigneeMontree = 10,
    PhaseDebutJeu = 11,
    PhaseChoixRoi = 14,
    PhaseRoiAppele = 15
};

// Slam states.
enum EtatChelem : i16 {
    ChelemAucun = 0,
    ChelemAnnonce = 1,
    ChelemAnnonceReussi = 2,
    ChelemAnnonceChute = 3,
    ChelemNonAnnonce = 4,
    ChelemDefense = 5
};

inline constexpr i16 kExcuse = 57;
inline constexpr i16 kPetit = 58;
inline constexpr i16 k21 = 78;

struct GameState {
    // Starts with the first values of a program start: the card tables, four
    // players, dealer 1, the pack in order, the window's own first values.
    GameState();

    // ---- Deal geometry ----
    i16 njoueurs = 4;
    i16 ncartes = 0;
    i16 nchien = 0;
    i16 npoigneesimple = 0;
    i16 npoigneedouble = 0;
    i16 npoigneetriple = 0;

    // ---- Card tables ----
    Tab<i16, 78> tcouleur;
    Tab<float, 78> ptcarte;
    Tab<std::string, 78> tnomcarte;
    Tab<std::string, 5> tlettrecouleur;
    Tab<std::string, 5> tnomcouleur;
    Tab<std::string, 4> tnomcontrat;
    Tab<std::string, 4> tsiglecontrat;

    // ---- Pack, deal, hands, dog and discard ----
    Tab<i16, 78> tpaquet;
    Tab<i16, 78> tdonne;
    Tab2<i16, 5, 24> tmains;
    Tab<i16, 6> tchien;
    Tab<i16, 30> tmainchien;
    Tab<i16, 6> tecart;
    Tab<i16, 6> tecartsauve;  // the discard kept for the replay of a deal
    i16 nbecart = 0;

    // ---- Dealer, auction and deal counters ----
    i16 idonneur = 1;
    i16 ijoueur = 0;
    i16 icontrat = 0;
    i16 ienchere = 0;
    i16 ipreneur = 0;
    i32 nbdonnes = 0;   // 32 bits: a long session would overflow 16
    i32 nbparties = 0;

    // ---- Play and trick state ----
    i16 ipli = 0;
    i16 iposition = 0;
    Tab2<i16, 5, 24> tplis;
    Tab<i16, 24> touvreur;
    Tab<i16, 24> tgagnant;
    i16 iouvreur = 0;
    i16 igagnant = 0;
    float ptpreneur = 0;
    float ptdefense = 0;
    i16 nbplispreneur = 0;
    i16 ipexcuse = 0;
    i16 ippetit = 0;
    i16 ip21 = 0;
    i16 ipetitbout = 0;
    i16 icartchoisie = 0;
    i16 iretente = 0;
    i16 iobs = 0;
    i16 imode = 2;  // the play mode; always 2
    i16 irelpreneur = 0;
    i16 irelpart1 = 0;
    i16 irelpart2 = 0;
    i16 irelpart3 = 0;
    Tab<i16, 4> tordrejeu;
    i16 irangmaitre = 0;
    i16 icoulmaitre = 0;
    i16 ijmaitre = 0;
    i16 irelmaitre = 0;
    i16 icouldemandee = 0;
    i16 iptspli = 0;

    // ---- Handfuls ----
    Tab<i16, 18> tpoignee;
    i16 nbpoignee = 0;
    Tab<i16, 18> tpoigneepreneur;
    Tab<i16, 18> tpoigneedefense;
    i16 ipoignee = 0;
    i16 idefpoignee = 0;

    // ---- Slam ----
    i16 ichelem = 0;

    // ---- Five-player game ----
    i16 iroiappele = 0;
    i16 iappele = 0;
    i16 iappeleconnu = 0;
    i16 iroiconseil = 0;
    Tab<i16, 4> iappelesuppose;
    Tab<i16, 4> irelappele;
    Tab2<float, 4, 4> PROBAPP;

    // ---- Scores ----
    Tab<i32, 5> tscore;
    std::string stscore;
    i16 imarge = 0;

    // ---- Options ----
    i16 iniveau = 4;
    i16 ioption1 = 2;
    i16 ioption2 = 2;
    i16 ioption3 = 2;
    i16 ioption4 = 2;
    i16 ioption5 = 0;
    i16 iaudace = 0;
    i16 iagressivite = 0;
    float delaipli = 2;
    i16 ianimjeu = 2;
    i16 ivitesseanim = 100;
    i16 ivitesseassist = 5;
    i16 idos = 0;
    i16 icouleurdessin = 0;
    i16 imasquemessages = 0;
    float attenteanim = 1.0f;
    float attenteassist = 1.0f;

    // ---- Names, folders and texts ----
    Tab<std::string, 5> tnomjoueur;
    Tab<std::string, 5> tpersonnage;
    std::string sttapis3;
    std::string sttapis4;
    std::string sttapis5;
    std::string strepdonnees;    // absolute
    std::string strepprogramme;  // absolute
    std::string stmessage;

    // ---- Values the main window owns ----
    i16 iphase = PhaseDemarrage;
    i16 iinterruption = -1;
    i16 iimageassist = 1;
    i16 imarquepreneur = 0;
    i16 imarqueappele = 0;
    i16 ihauteurcarte = 0, ilargeurcarte = 0;
    i16 ihauteurtable = 0, ilargeurtable = 0;
    i16 ixgauche = 0, ixdroite = 0, iyhaut = 0, iybas = 0;
    i16 ixcentre = 0, iycentre = 0;
    i16 ilargeurphoto = 0, ihauteurphoto = 0;

    // ---- Card knowledge of the computer players (first index the observer) ----
    Tab2<i16, 4, 21> IAT, IPAT, INAT, IPNAT;
    Tab<i16, 4> NAT, NBATOUT, NBMATOUT, NBDATOUT, npartatout, nbmaxatoutautre, nbsuratout,
        natdessus, nbentameatout, ientameatoutobs, ipreneuratout, idefenseatout;
    Tab2<i16, 4, 4> NAMAX, NAMIN, NPAMAX, NPAMIN, NBMIN, NBMAX, ideratout, nbreste, isignalatout,
        IPETITANNONCE, INIVPETITANNONCE, natjoues;
    Tab2<i16, 4, 4> nct, nbacoul, nbjouecoul, nbdcoul, nbmcoul, nbmdcoul, npartcoul,
        nbmaxcoulautre, nbsurcoul, ncouldessus, nbentamecoul, nbentamepreneur;
    Tab3<i16, 4, 4, 14> ict, inct, ipnct, ipct;
    Tab3<i16, 4, 4, 4> ncmax, ncmin, npcmax, npcmin, nbmincoul, nbmaxcoul, idercoul, isignalcoul;

    // ---- The outside world ----
    WindowServices* ui;
    Clock* clock;
    Random rng{141};
    // The computer's answer to the handful question with four players; the
    // four-player engine plugs its decision in. Unset, a computer shows.
    std::function<bool(GameState&)> montrePoigneeOrdinateur;

private:
    SilentWindow silentWindow_;
    SystemClock systemClock_;

public:
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
};

} // namespace belvorix
