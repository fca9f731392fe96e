// A hidden folder list: the sub-folders of one folder whose names can be
// stored and joined as they are, sorted by name, with a remembered selection
// (none at first).
#pragma once

#include <string>
#include <vector>

namespace belvorix {

class ListeDossiers {
public:
    // Reads the sub-folders of dossier once; a missing folder gives an empty list.
    void SetPath(const std::string& dossier);
    int ListCount() const { return static_cast<int>(noms_.size()); }
    // -1 when nothing is selected.
    int ListIndex() const { return index_; }
    void SetListIndex(int i) { index_ = i; }
    const std::string& List(int i) const { return noms_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::string> noms_;
    int index_ = -1;
};

} // namespace belvorix
