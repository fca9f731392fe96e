/*
 * Saves and loads one deal as text: the player count, the dealer, then the 78 codes of tdonne, one
 * per line. ChargeDonne checks the whole file into temporaries and then deals it into tmains seat
 * by seat and tchien last. The file order is therefore seat 1's cards, then seat 2's, and so on,
 * with the dog at the end.
 */
#include "state/saved_deal.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "state/cards.h"
#include "state/text_file.h"

namespace belvorix {

bool SauveDonne(GameState& g, const std::string& chemin)
{
    std::string contenu = std::to_string(g.njoueurs) + "\n" + std::to_string(g.idonneur) + "\n";
    for (int i = 1; i <= 78; ++i) contenu += std::to_string(g.tdonne(i)) + "\n";
    return EcritFichierAtomique(chemin, contenu);
}

void ChargeDonne(GameState& g, const std::string& chemin, i16& ok)
{
    ok = 0;
    g.stmessage.clear();

    // Everything goes to temporaries first: a refused file changes nothing.
    i16 donneur = 0;
    std::array<i16, 79> cartes{};
    bool bon = false;
    const auto lignes = LitLignes(chemin);
    const auto n = (lignes && !lignes->empty()) ? LitEntier((*lignes)[0]) : std::nullopt;
    // A readable count for another player count gets its own message, followed by the read error.
    if (n && *n != g.njoueurs) {
        g.stmessage = chemin + " est un fichier pour " + Str(*n) + " joueurs" + kSautLigne + kSautLigne;
    } else if (n && lignes->size() >= 80 &&
               g.njoueurs * g.ncartes + g.nchien == 78) {  // a player count is chosen
        // This is reached only when njoueurs*ncartes+nchien is 78, for example 4 seats of 18 cards
        // and a dog of 6; the dealer must be one of the seats.
        const auto d = LitEntier((*lignes)[1]);
        bon = d && *d >= 1 && *d <= g.njoueurs;
        if (bon) donneur = static_cast<i16>(*d);
        std::array<bool, 79> vu{};
        for (int i = 1; bon && i <= 78; ++i) {
            const auto c = LitEntier((*lignes)[static_cast<std::size_t>(i + 1)]);
            // Each code from 1 to 78 may appear at most once over the 78 lines, so the deal holds
            // the whole pack.
            bon = c && *c >= 1 && *c <= 78 && !vu[static_cast<std::size_t>(*c)];
            if (bon) {
                vu[static_cast<std::size_t>(*c)] = true;
                cartes[static_cast<std::size_t>(i)] = static_cast<i16>(*c);
            }
        }
    }
    if (!bon) {
        g.stmessage += "Erreur à la lecture de " + chemin;
        g.ui->MessageBox(g.stmessage, "Erreur", Icone::Avertissement, Boutons::Ok, 0);
        return;
    }

    // The game's hands and dog are sorted high to low; a hand-edited file
    // need not be.
    const auto premiere = cartes.begin() + 1;
    // With 4 seats of 18, seat 1 sorts file cards 1-18 and seat 4 sorts cards 55-72; the dog,
    // cards 73-78, is sorted last.
    for (int s = 0; s < g.njoueurs; ++s)
        std::sort(premiere + s * g.ncartes, premiere + (s + 1) * g.ncartes, std::greater<>());
    std::sort(premiere + g.njoueurs * g.ncartes, cartes.end(), std::greater<>());

    g.idonneur = donneur;
    int k = 0;
    for (int s = 1; s <= g.njoueurs; ++s)
        for (int slot = 1; slot <= g.ncartes; ++slot) g.tmains(s, slot) = cartes[static_cast<std::size_t>(++k)];
    for (int c = 1; c <= g.nchien; ++c) g.tchien(c) = cartes[static_cast<std::size_t>(++k)];
    ok = 1;
}

} // namespace belvorix
