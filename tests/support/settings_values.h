// The 27 stored settings in file order, as text, so that a mismatch names the line.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/text_file.h"

namespace belvorix::testing {

inline std::vector<std::string> ValeursConfig(const GameState& g)
{
    std::vector<std::string> v;
    for (int s = 1; s <= 5; ++s) {
        v.push_back(g.tpersonnage(s));
        v.push_back(g.tnomjoueur(s));
    }
    v.insert(v.end(), {g.sttapis3, g.sttapis4, g.sttapis5});
    for (const i16 n : {g.imasquemessages, g.ioption1, g.ioption2, g.ioption3, g.ioption4, g.iniveau,
                        g.iaudace, g.iagressivite, g.icouleurdessin, g.idos})
        v.push_back(std::to_string(n));
    v.push_back(EcritReel(g.delaipli));
    for (const i16 n : {g.ianimjeu, g.ivitesseanim, g.ivitesseassist}) v.push_back(std::to_string(n));
    return v;
}

} // namespace belvorix::testing
