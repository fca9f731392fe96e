#include "table/folder_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "state/settings.h"

namespace belvorix {

namespace {

// Case does not order the names (as the game's folder lists always did);
// it only breaks ties.
bool AvantSansCasse(const std::string& a, const std::string& b)
{
    const auto bas = [](unsigned char c) { return std::tolower(c); };
    const bool avant = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](char x, char y) { return bas(static_cast<unsigned char>(x)) < bas(static_cast<unsigned char>(y)); });
    const bool apres = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(),
        [&](char x, char y) { return bas(static_cast<unsigned char>(x)) < bas(static_cast<unsigned char>(y)); });
    if (avant || apres) return avant;
    return a < b;
}

} // namespace

void ListeDossiers::SetPath(const std::string& dossier)
{
    namespace fs = std::filesystem;
    noms_.clear();
    index_ = -1;
    std::error_code err;
    fs::directory_iterator it(dossier, err);
    if (err) return;
    for (; !err && it != fs::directory_iterator(); it.increment(err)) {
        std::error_code e2;
        if (!it->is_directory(e2)) continue;
        // A name the settings could not keep, or that names another folder
        // once trimmed, is never offered.
        std::string nom = it->path().filename().string();
        if (NomDeDossierStable(nom)) noms_.push_back(std::move(nom));
    }
    std::sort(noms_.begin(), noms_.end(), AvantSansCasse);
}

} // namespace belvorix
