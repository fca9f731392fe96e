/*
 * Counts, per leaf label, how often a first decision reached the leaf, and charges each choice's
 * outcome to derniere_, the last leaf reached. Nouvelle must clear derniere_ before each choice,
 * so that an outcome with no leaf reached is dropped.
 */
#include "engines/leaf_stats.h"

#include <algorithm>

namespace belvorix {

i32 Feuilles::Compte::Fautes() const
{
    i32 n = 0;
    // Each allowed miss kind is masked out: tolere = Vide | HorsMain leaves only illegale among
    // the faults.
    if (!(tolere & Vide)) n += sansCarte;
    if (!(tolere & HorsMain)) n += horsMain;
    if (!(tolere & Illegale)) n += illegale;
    return n;
}

void Feuilles::Atteint(std::string_view label, unsigned tolere)
{
    Compte& c = comptes_[label];
    // The map key and the label are the caller's string_view, so their characters must outlive the
    // registry.
    c.label = label;
    c.tolere = tolere;
    ++c.atteinte;
    derniere_ = &c;
}

void Feuilles::NoteChoix(i16 carte, bool enMain)
{
    if (!derniere_) return;
    // A card that is in the hand adds nothing beyond the reach already counted.
    if (carte == 0)
        ++derniere_->sansCarte;
    else if (!enMain)
        ++derniere_->horsMain;
}

void Feuilles::NoteIllegale()
{
    if (derniere_) ++derniere_->illegale;
}

const Feuilles::Compte* Feuilles::Cherche(std::string_view label) const
{
    auto it = comptes_.find(label);
    return it == comptes_.end() ? nullptr : &it->second;
}

std::vector<Feuilles::Compte> Feuilles::Table() const
{
    std::vector<Compte> table;
    table.reserve(comptes_.size());
    for (const auto& [label, compte] : comptes_) table.push_back(compte);
    // Sorted by label because the unordered_map's order is unspecified.
    std::sort(table.begin(), table.end(), [](const Compte& a, const Compte& b) { return a.label < b.label; });
    return table;
}

} // namespace belvorix
