// The table's sounds and the characters' voices, played through one wave
// device. Folder separators are "/"; names keep their case.
#pragma once

#include <functional>
#include <string>

#include "state/game_state.h"
#include "table/multimedia.h"

namespace belvorix {

class Sons {
public:
    // minimise tells whether the window is minimised: then nothing plays.
    Sons(GameState& g, Multimedia& device, std::function<bool()> minimise)
        : g_(g), MMControl1(device), minimise_(std::move(minimise))
    {
    }

    // ifin 1: to the end, then close; otherwise in the background.
    // iloc 0: program folder; otherwise data folder.
    void PLAY(const std::string& st, i16 ifin, i16 iloc);
    void PLAY_ANNONCE(i16 njo, i16 icont);
    void PLAY_CARTE(i16 p, i16 ik);
    void PLAY_RES();
    void PLAY_ROI(i16 ir);

    // The file of a voice code, "" for a code that has none.
    static std::string FichierAnnonce(i16 icont);

    const std::string& stfichierson() const { return stfichierson_; }

private:
    GameState& g_;
    Multimedia& MMControl1;
    std::function<bool()> minimise_;
    std::string stfichierson_;
};

} // namespace belvorix
