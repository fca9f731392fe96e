/*
 * Checks a wave file's header before the mixer gets it: the RIFF and WAVE tags first, then a walk
 * over the chunks, each with an 8-byte header giving an id and a little-endian length. A fmt chunk
 * must show 1 or 2 channels at 8,000 to 192,000 Hz, and the first data chunk settles the result.
 * It is valid only if a fmt chunk came before it. A short read, a chunk running past the end of
 * the file, or no data chunk at all makes the file invalid.
 */
#include "table/wav_header.h"

#include <cstdint>
#include <fstream>

namespace belvorix {

namespace {

// Little-endian: the bytes 01 02 03 04 give 0x04030201.
std::uint32_t Mot32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Mot16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// True only when all n bytes arrived, so a truncated file fails.
bool Lit(std::ifstream& in, unsigned char* tampon, std::streamsize n)
{
    in.read(reinterpret_cast<char*>(tampon), n);
    return in.gcount() == n;
}

} // namespace

bool EnTeteSonValide(const std::string& chemin)
{
    std::ifstream in(chemin, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff taille = in.tellg();
    in.seekg(0, std::ios::beg);
    if (taille < 12) return false;

    unsigned char riff[12];
    if (!Lit(in, riff, 12)) return false;
    if (std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
        return false;

    bool formatVu = false;
    std::streamoff pos = 12;
    while (pos + 8 <= taille) {
        unsigned char entete[8];
        in.seekg(pos);
        if (!Lit(in, entete, 8)) return false;
        const std::string id(reinterpret_cast<char*>(entete), 4);
        const std::streamoff longueur = Mot32(entete + 4);
        const std::streamoff debut = pos + 8;
        if (debut + longueur > taille) return false;
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (longueur < 16 || !Lit(in, fmt, 16)) return false;
            const std::uint16_t canaux = Mot16(fmt + 2);
            const std::uint32_t frequence = Mot32(fmt + 4);
            if (canaux < 1 || canaux > 2) return false;
            if (frequence < 8000 || frequence > 192000) return false;
            formatVu = true;
        } else if (id == "data") {
            // The mixer reads the first data chunk: the format must come before.
            return formatVu;
        }
        // A chunk of odd length 5 starting at debut moves on to debut + 6, skipping the pad byte.
        pos = debut + longueur + (longueur & 1);  // chunks are word-aligned
    }
    return false;
}

} // namespace belvorix
