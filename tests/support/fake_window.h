// A window that records what the core shows and answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "state/services.h"

namespace belvorix::testing {

struct BoiteMontree {
    std::string texte;
    std::string titre;
    Icone icone;
    Boutons boutons;
    int aide;
};

class FakeWindow : public WindowServices {
public:
    std::vector<BoiteMontree> boites;
    std::vector<std::string> invites;
    std::vector<std::string> statuts;     // MAJP
    std::vector<std::string> feuille;     // MAJSCORE
    int sonsResultat = 0;                 // PLAY_RES
    int evenementsTous = 0;
    int evenementsSaufSaisie = 0;

    // Scripted answers, taken in order; when empty, Yes or OK and the default text.
    std::deque<Reponse> reponses;
    std::deque<std::string> saisies;

    Reponse MessageBox(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons,
                       int aide) override
    {
        boites.push_back({texte, titre, icone, boutons, aide});
        if (!reponses.empty()) {
            const Reponse r = reponses.front();
            reponses.pop_front();
            return r;
        }
        return boutons == Boutons::OuiNon ? Reponse::Oui : Reponse::Ok;
    }
    std::string InputBox(const std::string& invite, const std::string&, const std::string& defaut) override
    {
        invites.push_back(invite);
        if (!saisies.empty()) {
            std::string s = saisies.front();
            saisies.pop_front();
            return s;
        }
        return defaut;
    }
    void MAJP(const std::string& st) override { statuts.push_back(st); }
    void MAJSCORE(const std::string& st) override { feuille.push_back(st); }
    void PLAY_RES() override { ++sonsResultat; }
    void TraiteEvenements(Evenements quels) override
    {
        if (quels == Evenements::Tous)
            ++evenementsTous;
        else
            ++evenementsSaufSaisie;
    }
};

// A clock that moves only when told, or by a fixed step at every reading.
// The time of day wraps at midnight like the real one; the steady reading
// goes on from wherever it began.
class FakeClock : public Clock {
public:
    explicit FakeClock(float debut = 0, float pas = 0) : maintenant(debut), pas_(pas) {}
    float SecondesDepuisMinuit() override
    {
        const float t = maintenant;
        Avance(pas_);
        ++lectures;
        return t;
    }
    double Secondes() override
    {
        const double t = continu;
        Avance(pas_);
        ++lectures;
        return t;
    }
    // Both readings move on by s seconds.
    void Avance(double s)
    {
        continu += s;
        maintenant += static_cast<float>(s);
        if (maintenant >= 86400.0f) maintenant -= 86400.0f;
    }
    float maintenant;
    double continu = 5000.0;
    int lectures = 0;

private:
    float pas_;
};

} // namespace belvorix::testing
