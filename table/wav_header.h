// What the mixer is given: a wave file whose header makes sense. A header
// that lies (a sample rate of 1 Hz, a data chunk longer than the file) makes
// the mixer convert a few bytes into minutes of sound, held in memory and
// waited for; such a file is treated as a missing one.
#pragma once

#include <string>

namespace belvorix {

// A RIFF WAVE file with a format chunk of 1 or 2 channels at 8,000 to
// 192,000 Hz and a data chunk that fits in the file.
bool EnTeteSonValide(const std::string& chemin);

} // namespace belvorix
