// Plain text files of one value per line, as the game has always written
// them, made safe: writes go through a temporary file renamed over the
// target, reads accept CRLF or LF, UTF-8 or Latin-1, and blanks around numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace belvorix {

// Writes the whole content to a temporary file beside path, then renames it
// over path. False when anything fails; path is then left as it was.
bool EcritFichierAtomique(const std::string& path, const std::string& contenu);

// The file's lines without their end-of-line characters, each as UTF-8 (a
// line that is not valid UTF-8 is read as Latin-1). Empty optional when the
// file cannot be opened or read.
std::optional<std::vector<std::string>> LitLignes(const std::string& path);

// A whole number alone in its field, blanks around it allowed.
std::optional<long> LitEntier(const std::string& champ);
// A real alone in its field (C locale), blanks around it allowed.
std::optional<double> LitReel(const std::string& champ);
// Shortest decimal text that reads back to the same value, C locale.
std::string EcritReel(double v);
std::string EcritReel(float v);

// The path of a file of the data folder.
std::string CheminDonnees(const std::string& repertoire, const std::string& nom);

} // namespace belvorix
