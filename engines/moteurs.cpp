#include "engines/moteurs.h"

#include "engine3/engine3.h"
#include "engine4/engine4.h"
#include "engine5/engine5.h"

namespace belvorix {

namespace {

class MoteurJeu3 final : public MoteurJeu {
public:
    explicit MoteurJeu3(GameState& g) : m_(g) {}

    int Joueurs() const override { return 3; }
    void Distribue(i16& petitSeul) override { Distribue3(m_, petitSeul); }
    void Enchere() override
    {
        i16 bouts = 0, points = 0;
        Enchere3(m_, bouts, points, m_.g.ienchere, 0);
    }
    void Ecart() override { Ecart3(m_); }
    void Bilan(i16 evenement) override { Bilan3(m_, evenement); }
    void DecideChelem(i16 demande) override { DecideChelem3(m_, demande); }
    void JouePreneur() override { JouePreneur3(m_); }
    void JoueDefense() override { JoueDefense3(m_); }
    void FinPli() override { FinPli3(m_); }
    void RamasseCartes() override { RamasseCartes3(m_); }
    void RamassePaquet() override { RamassePaquet3(m_); }
    void MarqueDonne(i16 mode) override { MarqueDonne3(m_, mode); }

private:
    Moteur3 m_;
};

class MoteurJeu4 final : public MoteurJeu {
public:
    explicit MoteurJeu4(GameState& g) : m_(g) {}

    int Joueurs() const override { return 4; }
    void Distribue(i16& petitSeul) override { Distribue4(m_, petitSeul); }
    void Enchere() override
    {
        // The two evaluation results are not read by the flow.
        i16 bouts = 0, points = 0;
        Enchere4(m_, bouts, points, m_.g.ienchere, 0);
    }
    void Ecart() override { Ecart4(m_); }
    void Bilan(i16 evenement) override { Bilan4(m_, evenement); }
    void DecideChelem(i16 demande) override { DecideChelem4(m_, demande); }
    void JouePreneur() override { JouePreneur4(m_); }
    void JoueDefense() override { JoueDefense4(m_); }
    void FinPli() override { FinPli4(m_); }
    void RamasseCartes() override { RamasseCartes4(m_); }
    void RamassePaquet() override { RamassePaquet4(m_); }
    void MarqueDonne(i16 mode) override { MarqueDonne4(m_, mode); }

private:
    Moteur4 m_;
};

class MoteurJeu5 final : public MoteurJeu {
public:
    explicit MoteurJeu5(GameState& g) : m_(g) {}

    int Joueurs() const override { return 5; }
    void Distribue(i16& petitSeul) override { Distribue5(m_, petitSeul); }
    void Enchere() override
    {
        i16 bouts = 0, points = 0;
        Enchere5(m_, bouts, points, m_.g.ienchere, 0);
    }
    void AppelRoi(i16& couleur) override { AppelRoi5(m_, couleur); }
    void Ecart() override { Ecart5(m_); }
    void Bilan(i16 evenement) override { Bilan5(m_, evenement); }
    void DecideChelem(i16 demande) override { DecideChelem5(m_, demande); }
    void JouePreneur() override { JouePreneur5(m_); }
    void JoueDefense() override { JoueDefense5(m_); }
    void FinPli() override { FinPli5(m_); }
    void RamasseCartes() override { RamasseCartes5(m_); }
    void RamassePaquet() override { RamassePaquet5(m_); }
    void MarqueDonne(i16 mode) override { MarqueDonne5(m_, mode); }

private:
    Moteur5 m_;
};

} // namespace

std::unique_ptr<MoteurJeu> CreeMoteur(GameState& g)
{
    switch (g.njoueurs) {
    case 3: return std::make_unique<MoteurJeu3>(g);
    case 4: return std::make_unique<MoteurJeu4>(g);
    case 5: return std::make_unique<MoteurJeu5>(g);
    default: return nullptr;
    }
}

} // namespace belvorix
