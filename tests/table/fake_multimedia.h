// A wave device that records every command and answers from a script.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "table/multimedia.h"

namespace belvorix::testing {

class FakeMultimedia : public Multimedia {
public:
    // "Wait=1", "File=<path>", "Open", "Play", ... in the order received.
    std::vector<std::string> journal;
    // Files the device refuses to play (missing or unreadable).
    std::set<std::string> illisibles;
    bool toutIllisible = false;

    void SetWait(bool attendre) override { attente_ = attendre; }
    void SetDeviceType(const std::string& type) override { journal.push_back("Type=" + type); }
    void SetFileName(const std::string& chemin) override
    {
        fichier_ = chemin;
        journal.push_back("File=" + chemin);
    }
    void SetShareable(bool) override {}
    void Command(const std::string& commande) override
    {
        journal.push_back(commande + (attente_ ? "(wait)" : "(nowait)"));
        if (commande == "Open") ouvert_ = true;
        if (commande == "Close") ouvert_ = false;
        if (commande == "Play" && !attente_) lecture_ = true;
        if (commande == "Stop" || commande == "Close") lecture_ = false;
    }
    ModeMultimedia Mode() override
    {
        if (!ouvert_) return ModeMultimedia::NonOuvert;
        return lecture_ ? ModeMultimedia::Lecture : ModeMultimedia::Arrete;
    }
    bool CanPlay() override { return ouvert_ && !toutIllisible && illisibles.count(fichier_) == 0; }

    // The commands alone, without the file and type lines.
    std::vector<std::string> Commandes() const
    {
        std::vector<std::string> c;
        for (const auto& l : journal)
            if (l.rfind("File=", 0) != 0 && l.rfind("Type=", 0) != 0) c.push_back(l);
        return c;
    }
    std::vector<std::string> Fichiers() const
    {
        std::vector<std::string> f;
        for (const auto& l : journal)
            if (l.rfind("File=", 0) == 0) f.push_back(l.substr(5));
        return f;
    }

    // The file of each "Play" from journal entry depuis on, in order, relative
    // to the folder dossier (given with its final slash).
    std::vector<std::string> Joues(const std::string& dossier, std::size_t depuis = 0) const
    {
        std::vector<std::string> r;
        std::string fichier;
        for (std::size_t i = 0; i < journal.size(); ++i) {
            const std::string& l = journal[i];
            if (l.rfind("File=", 0) == 0) {
                fichier = l.substr(5);
                if (fichier.rfind(dossier, 0) == 0) fichier = fichier.substr(dossier.size());
            } else if (l.rfind("Play", 0) == 0 && i >= depuis) {
                r.push_back(fichier);
            }
        }
        return r;
    }

private:
    bool attente_ = true;
    bool ouvert_ = false;
    bool lecture_ = false;
    std::string fichier_;
};

} // namespace belvorix::testing
