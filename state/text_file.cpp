/*
 * Reads and writes the game's line-based text files. A write fills a temporary file beside the
 * target, syncs it, gives it ordinary permissions and renames it over the target, so a reader sees
 * either the old file or the new one. A read loads the whole file, splits it on LF, drops a
 * trailing CR and converts each line to UTF-8 on its own, so lines of both encodings can share a
 * file. Numbers go through from_chars and to_chars, which do not depend on the locale.
 */
#include "state/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace belvorix {

namespace {

// Accepts only well-formed UTF-8: a lead byte for one to four bytes, continuation bytes 10xxxxxx,
// no overlong form (min per length), nothing above U+10FFFF and no surrogate.
bool ValideUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int suite = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            suite = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            suite = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            suite = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + suite, so that index must lie inside the string.
        if (i + static_cast<std::size_t>(suite) >= s.size()) return false;
        for (int k = 1; k <= suite; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += suite + 1;
    }
    return true;
}

// Each byte is taken as the code point of the same value; a byte from 0x80 up takes two bytes,
// e.g. 0xE9 gives 0xC3 0xA9.
std::string Latin1VersUtf8(const std::string& s)
{
    std::string r;
    r.reserve(s.size() * 2);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r += ch;
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

std::string SansBlancs(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

} // namespace

bool EcritFichierAtomique(const std::string& path, const std::string& contenu)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path cible(path);
    fs::path modele = cible;
    modele += ".XXXXXX";
    std::string nom = modele.string();
    // mkstemp replaces the X's with a unique name and creates the file in the target's folder, so
    // the rename stays within one file system.
    const int fd = ::mkstemp(nom.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t ecrit = 0;
    // write may write fewer bytes than asked or be interrupted; the loop resumes until every byte
    // is out.
    while (ok && ecrit < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            ecrit += static_cast<std::size_t>(n);
        }
    }
    // The data must be on disk before the rename makes it visible under the target's name.
    if (ok && ::fsync(fd) != 0) ok = false;
    // mkstemp makes the file private; the game's files are ordinary ones.
    if (ok) {
        // umask can only be read by setting it, so it is set to 0 and restored at once.
        const mode_t masque = ::umask(0);
        ::umask(masque);
        ::fchmod(fd, 0666 & ~masque);
    }
    if (::close(fd) != 0) ok = false;
    if (ok) {
        fs::rename(nom, cible, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(nom, ec);
    return ok;
}

std::optional<std::vector<std::string>> LitLignes(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream tout;
    tout << in.rdbuf();
    if (in.bad()) return std::nullopt;
    const std::string texte = tout.str();
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    // A final newline ends the loop without an empty last line: "a\r\nb\n" gives "a" and "b". An
    // empty file gives an empty list, not an empty optional.
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        const bool derniere = fin == std::string::npos;
        if (derniere) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        lignes.push_back(ValideUtf8(ligne) ? ligne : Latin1VersUtf8(ligne));
        debut = fin + 1;
    }
    return lignes;
}

namespace {

// One number alone in its field: blanks around it and a plus sign tolerated,
// but never a second sign after the plus.
template <class T>
std::optional<T> LitNombre(const std::string& champ)
{
    const std::string s = SansBlancs(champ);
    if (s.empty()) return std::nullopt;
    const char* debut = s.data();
    const char* const fin = s.data() + s.size();
    // from_chars takes no plus sign, so one leading plus is skipped here. "+-3" and "++3" are
    // refused, and "+" alone reaches from_chars empty and fails there.
    if (*debut == '+' && ++debut != fin && (*debut == '-' || *debut == '+')) return std::nullopt;
    T v{};
    const auto [lu, err] = std::from_chars(debut, fin, v);
    // Trailing text such as "3x", or a value out of T's range, is refused.
    if (err != std::errc() || lu != fin) return std::nullopt;
    return v;
}

} // namespace

std::optional<long> LitEntier(const std::string& champ) { return LitNombre<long>(champ); }

std::optional<double> LitReel(const std::string& champ)
{
    const auto v = LitNombre<double>(champ);
    if (v && !std::isfinite(*v)) return std::nullopt;  // "inf" and "nan" are no numbers of ours
    return v;
}

namespace {

template <class T>
std::string EcritNombre(T v)
{
    char buf[64];
    const auto [fin, err] = std::to_chars(buf, buf + sizeof buf, v);
    return err == std::errc() ? std::string(buf, fin) : std::string("0");
}

} // namespace

std::string EcritReel(double v) { return EcritNombre(v); }
// A float prints its own shortest form, so 0.1f writes "0.1" rather than the digits of its
// widening to double.
std::string EcritReel(float v) { return EcritNombre(v); }

std::string CheminDonnees(const std::string& repertoire, const std::string& nom)
{
    return (std::filesystem::path(repertoire) / nom).string();
}

} // namespace belvorix
