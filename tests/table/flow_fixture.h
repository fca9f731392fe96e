// A game at the table for the game flow's tests, four players unless told: a
// fresh game folder with a fixed kept pack, the fake clock (every pause ends
// after a few readings), recording boxes, and a driver that plays the
// computer seats by running the flow timer's ticks at once and the user by
// clicks.
#pragma once

#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine4/engine4.h"
#include "state/flow.h"
#include "state/pack.h"
#include "state/settings.h"
#include "tests/support/fake_window.h"
#include "tests/table/table_fixture.h"

namespace belvorix::testing {

// Boxes are recorded and answered by rule; the status line, the score sheet
// and the result sound reach the window as well.
class BoitesDeJeu : public FakeWindow {
public:
    explicit BoitesDeJeu(frmT& w) : w_(w) {}

    // Called while the box is open: what happens then happens inside a step.
    std::function<void(const BoiteMontree&)> pendant;
    // The answer; unset, the scripted answers, then Yes or OK.
    std::function<Reponse(const BoiteMontree&)> reponse;

    Reponse MessageBox(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons,
                       int aide) override
    {
        Reponse r = FakeWindow::MessageBox(texte, titre, icone, boutons, aide);
        const BoiteMontree b = boites.back();
        if (pendant) pendant(b);
        if (reponse) r = reponse(b);
        return r;
    }
    void MAJP(const std::string& st) override
    {
        FakeWindow::MAJP(st);
        w_.MAJP(st);
    }
    void MAJSCORE(const std::string& st) override
    {
        FakeWindow::MAJSCORE(st);
        w_.MAJSCORE(st);
    }
    void PLAY_RES() override
    {
        FakeWindow::PLAY_RES();
        w_.PLAY_RES();
    }
    void TraiteEvenements(Evenements quels) override { w_.TraiteEvenements(quels); }

    // The boxes whose title is this one.
    std::vector<BoiteMontree> Titrees(const std::string& titre) const
    {
        std::vector<BoiteMontree> r;
        for (const auto& b : boites)
            if (b.titre == titre) r.push_back(b);
        return r;
    }

private:
    frmT& w_;
};

// The kept pack every test starts from: dealer 1, the cards in order.
inline void EcritPaquetFixe(const QString& dossier)
{
    QFile f(dossier + "/JEU.T");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("1\r\n");
    for (int k = 1; k <= 78; ++k) f.write((std::to_string(k) + "\r\n").c_str());
}

// What the first deal of a new game dealt at clock time heure gives, worked
// out with the core alone: the hands and the auction when the user bids
// enchereUtilisateur on his turn (a bid not above the contract is a pass).
struct Apercu {
    bool petitSeul = false;
    i16 donneur = 0;
    i16 preneur = 0;
    i16 contrat = 0;
    int atoutsUtilisateur = 0;  // trumps and the Excuse
    bool excuseUtilisateur = false;
};

inline Apercu Apercoit(const QString& dossier, float heure, i16 enchereUtilisateur)
{
    GameState g;
    FakeClock horloge(heure, 0);
    g.clock = &horloge;
    g.strepdonnees = dossier.toStdString();
    LitConfig(g);
    FixeGeometrie(g, 4);
    Moteur4 m(g);
    LitJeu(g);
    ReensemenceHorloge(g);
    CoupeJeu(g);
    Apercu a;
    a.donneur = g.idonneur;
    i16 petit = 0;
    Distribue4(m, petit);
    a.petitSeul = petit == 1;
    for (int k = 1; k <= 18; ++k) {
        if (g.tmains(3, k) >= kExcuse) ++a.atoutsUtilisateur;
        if (g.tmains(3, k) == kExcuse) a.excuseUtilisateur = true;
    }
    if (a.petitSeul) return a;
    RemiseEncheres(g);
    for (int n = 1; n <= 4; ++n) {
        if (g.ijoueur == 3) {
            g.ienchere = enchereUtilisateur > g.icontrat ? enchereUtilisateur : static_cast<i16>(0);
        } else {
            i16 bouts = 0, points = 0;
            Enchere4(m, bouts, points, g.ienchere, 0);
        }
        EnregistreEnchere(g, g.ienchere);
        g.ijoueur = SiegeSuivant(g, g.ijoueur);
    }
    a.preneur = g.ipreneur;
    a.contrat = g.icontrat;
    return a;
}

// The first clock time from 30000 s on, second by second, whose first deal
// satisfies the wish.
inline float HeureOu(const QString& dossier, i16 enchereUtilisateur, const std::function<bool(const Apercu&)>& voulu)
{
    for (int s = 0; s < 5000; ++s) {
        const float heure = 30000.0f + static_cast<float>(s);
        if (voulu(Apercoit(dossier, heure, enchereUtilisateur))) return heure;
    }
    return -1;
}

class Partie {
public:
    // delai: the pause after a trick (settings line 24); animation off.
    explicit Partie(int delai = 1, i16 joueurs = 4)
        : t([delai](const QString& d) {
              auto lignes = ReglagesParDefaut(1);
              lignes[23] = std::to_string(delai);
              lignes[24] = "0";
              EcritReglages(d, lignes);
              EcritPaquetFixe(d);
          }),
          w(t.SansDemarrage()),
          g(w.g),
          boites(w)
    {
        g.clock = &horloge;
        g.ui = &boites;
        w.show();
        // Start-up as the timer runs it: the opening and the player-count
        // screen, the players' count, the table ready.
        w.Timer1_Timer();
        w.NBJOUEUR_Click(joueurs);
        Tic();
        t.son->journal.clear();
        // From here on the flow timer ticks only when a test says so.
        QObject::disconnect(w.Timer1, &QTimer::timeout, nullptr, nullptr);
    }
    ~Partie() { g.ui = &w; }

    TableDeTest t;
    frmT& w;
    GameState& g;
    FakeClock horloge{30000.0f, 0.25f};
    BoitesDeJeu boites;

    // The user's bid when his turn comes (the button must be enabled, else he passes).
    i16 enchereUtilisateur = Passe;
    // Five players: the suit of the king the user calls as taker.
    i16 roiUtilisateur = 1;
    // Chooses the user's discard in phase 4; unset, the lowest plain cards.
    std::function<void()> ecartUtilisateur;
    // Card clicks the flow refused on the user's turns.
    int refus = 0;

    QString Dossier() const { return t.dossier.path(); }

    // The deck clicked at that clock time.
    void Donne(float heure)
    {
        horloge.maintenant = heure;
        Clic(w.DOSM(1));
    }

    bool Tic() { return TicMinuterie(w); }

    static void Clic(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5)); }
    static bool Montre(const QWidget* c) { return !c->isHidden(); }

    // The user's held cards as they lie, from left to right.
    std::vector<i16> MainUtilisateur() const
    {
        std::vector<i16> cartes;
        for (int k = 1; k <= g.ncartes; ++k)
            if (g.tmains(3, k) > 0) cartes.push_back(g.tmains(3, k));
        std::sort(cartes.begin(), cartes.end(),
                  [this](i16 a, i16 b) { return w.CARTEM(a)->x() < w.CARTEM(b)->x(); });
        return cartes;
    }

    // The user clicks his cards from left to right until one is played.
    bool JoueCarte()
    {
        for (i16 c : MainUtilisateur()) {
            Clic(w.CARTEM(c));
            // Past the last trick ipli is one beyond the tricks.
            if (g.iphase != PhaseJeu) return true;
            if (g.iposition > 1 && g.tplis(g.iposition - 1, g.ipli) == c) return true;
            if (g.iposition == 1 && g.ipli > 1 && g.tplis(g.njoueurs, g.ipli - 1) == c) return true;
            ++refus;
        }
        return false;
    }

    // The user's discard: the lowest plain cards other than the kings.
    void EcartParDefaut()
    {
        int pris = 0;
        for (int k = g.ncartes + g.nchien; k >= 1 && pris < g.nchien; --k) {
            const i16 c = g.tmainchien(k);
            if (c < kExcuse && g.ptcarte(c) < 4) {
                Clic(w.CARTEM(c));
                ++pris;
            }
        }
    }

    // One move of the user, when he has one.
    bool ActeUtilisateur()
    {
        const int p = g.iphase;
        if (p == PhaseEncheres && g.ijoueur == 3 && Montre(w.CONTRAT(0))) {
            const i16 e = w.CONTRAT(enchereUtilisateur)->isEnabled() ? enchereUtilisateur : static_cast<i16>(Passe);
            Clic(w.CONTRAT(e));
            return true;
        }
        if (p == PhaseEcart && g.ipreneur == 3 && g.nbecart == 0) {
            if (ecartUtilisateur)
                ecartUtilisateur();
            else
                EcartParDefaut();
            Clic(w.OK);
            return true;
        }
        if (p == PhaseChoixRoi && Montre(w.ROI(roiUtilisateur))) {
            Clic(w.ROI(roiUtilisateur));
            return true;
        }
        if (p == PhaseJeu && g.ijoueur == 3 && g.iposition <= g.njoueurs) return JoueCarte();
        if (Montre(w.OK)) {
            Clic(w.OK);
            return true;
        }
        return false;
    }

    // Plays on, the computer by ticks and the user by clicks, until fini
    // holds; false when nobody can move or after limite moves.
    bool JusquA(const std::function<bool()>& fini, int limite = 3000)
    {
        for (int n = 0; n < limite; ++n) {
            if (fini()) return true;
            if (Tic()) continue;
            if (!ActeUtilisateur()) return fini();
        }
        return false;
    }

    bool FinDeDonne()
    {
        return JusquA([this] { return g.iphase == PhaseFinDonne; });
    }

    // The sounds played, in order (one entry per "Play"), relative to the
    // program folder.
    std::vector<std::string> Sons() const { return t.son->Joues(g.strepprogramme + "/"); }
    std::string Voix(int siege, const char* fichier) const
    {
        return "Joueurs/" + g.tpersonnage(siege) + "/" + fichier;
    }
};

} // namespace belvorix::testing
