/*
 * Plays the game's sounds and character voices through a single Multimedia device. PLAY decides
 * whether to reopen the device or rewind the sound already loaded, then plays it either to the end
 * and closes, or in the background. The other methods only build a file path from the game state
 * and pass it to PLAY.
 */
#include "table/sounds.h"

#include <cstdlib>

#include "state/waits.h"

namespace belvorix {

void Sons::PLAY(const std::string& st, i16 ifin, i16 iloc)
{
    // Nothing plays while the window is minimised.
    if (minimise_ && minimise_()) return;

    bool ouvert;
    // A different file always reopens the device. The same file reopens only if the device was
    // closed, as it is after a play with ifin 1.
    if (st != stfichierson_) {
        stfichierson_ = st;
        ouvert = false;
    } else {
        ouvert = MMControl1.Mode() != ModeMultimedia::NonOuvert;
    }

    if (!ouvert) {
        MMControl1.SetWait(true);
        MMControl1.Command("Close");
        MMControl1.SetDeviceType("WaveAudio");
        const std::string& dossier = iloc == 0 ? g_.strepprogramme : g_.strepdonnees;
        MMControl1.SetFileName(dossier + "/" + st);
        MMControl1.SetWait(true);
        MMControl1.Command("Open");
    } else {
        // Stop, then Prev, rewinds the sound that is already loaded.
        MMControl1.SetWait(true);
        MMControl1.Command("Stop");
        MMControl1.SetWait(true);
        MMControl1.Command("Prev");
    }

    if (ifin == 1) {
        int attentes = 0;
        while (!MMControl1.CanPlay()) {
            // Gives up without playing after 10 failed checks.
            if (attentes == 10) return;
            AttenteEvenements(g_, 1.0f);
            ++attentes;
        }
        MMControl1.SetWait(true);
        MMControl1.Command("Play");
        MMControl1.SetWait(true);
        MMControl1.Command("Close");
    } else {
        if (!MMControl1.CanPlay()) return;
        MMControl1.SetWait(false);
        MMControl1.Command("Play");
    }
}

std::string Sons::FichierAnnonce(i16 icont)
{
    switch (icont) {
    case 0: return "Passe.wav";
    case 1: return "Prise.wav";
    case 2: return "Garde.wav";
    case 3: return "GardeSans.wav";
    case 4: return "GardeContre.wav";
    case 5: return "Schelem.wav";
    case 6: return "PetitAuBout.wav";
    case -1: return "Poignee.wav";
    case -2: return "DoublePoignee.wav";
    case -3: return "TriplePoignee.wav";
    case -4: return "Bonjour.wav";
    default: return "";
    }
}

void Sons::PLAY_ANNONCE(i16 njo, i16 icont)
{
    const std::string st = "Joueurs/" + g_.tpersonnage(njo) + "/" + FichierAnnonce(icont);
    PLAY(st, 1, 0);
}

void Sons::PLAY_CARTE(i16, i16 ik)
{
    // Cards below kPetit sound like "carte", the petit itself has its own sound, and cards above
    // it sound like "coupe".
    const char* st = ik < kPetit ? "sons/carte.wav" : ik == kPetit ? "sons/petit.wav" : "sons/coupe.wav";
    PLAY(st, 0, 0);
}

void Sons::PLAY_RES()
{
    PLAY("sons/tambour.wav", 1, 0);
    const bool attaque = g_.ipreneur == 3 || (g_.njoueurs == 5 && g_.iappele == 3);
    const bool bien = attaque ? g_.imarge >= 0 : g_.imarge < 0;
    const int ecart = std::abs(static_cast<int>(g_.imarge));
    // The margin is bucketed: 0 to 9 gives "1", 10 to 19 gives "2", and 20 or more gives "3". For
    // example, an imarge of -12 with attaque true gives "sons/-2.wav".
    const char* chiffre = ecart <= 9 ? "1" : ecart <= 19 ? "2" : "3";
    PLAY(std::string(bien ? "sons/" : "sons/-") + chiffre + ".wav", 1, 0);
}

void Sons::PLAY_ROI(i16 ir)
{
    const char* nom = "";
    switch (ir) {
    case 14: nom = "RoiPique.wav"; break;
    case 28: nom = "RoiCoeur.wav"; break;
    case 42: nom = "RoiTrefle.wav"; break;
    case 56: nom = "RoiCarreau.wav"; break;
    // Any other card plays nothing.
    default: return;
    }
    PLAY(std::string("sons/") + nom, 1, 0);
}

} // namespace belvorix
