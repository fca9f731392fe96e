// The assistant: its advice in the auction, the discard, the handful choice
// and the play; its walk frame by frame; the user's input during the walk,
// which acts at once and stops it, or waits for the end of the walk back
// after a handful.
#include <QtTest>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine4/engine4.h"
#include "state/cards.h"
#include "state/flow.h"
#include "state/pack.h"
#include "state/saved_deal.h"
#include "table/frm_t_display_places.h"
#include "table/pictures.h"
#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// A clock that moves by a settable step at every reading and lets the test
// act at each reading: the moment the window handles its events.
class Horloge : public Clock {
public:
    float SecondesDepuisMinuit() override { return static_cast<float>(Secondes()); }
    double Secondes() override
    {
        if (aChaqueLecture) aChaqueLecture();
        const float t = maintenant;
        maintenant += pas;
        return t;
    }
    float maintenant = 100;
    float pas = 1;
    std::function<void()> aChaqueLecture;
};

// Boxes answered by rule; the status line and event handling reach the window.
class Services : public FakeWindow {
public:
    explicit Services(frmT& w) : w_(w) {}
    std::function<Reponse(const BoiteMontree&)> reponse;

    Reponse MessageBox(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons,
                       int aide) override
    {
        Reponse r = FakeWindow::MessageBox(texte, titre, icone, boutons, aide);
        return reponse ? reponse(boites.back()) : r;
    }
    void MAJP(const std::string& st) override
    {
        FakeWindow::MAJP(st);
        w_.MAJP(st);
    }
    void MAJSCORE(const std::string& st) override { w_.MAJSCORE(st); }
    void PLAY_RES() override { w_.PLAY_RES(); }
    void TraiteEvenements(Evenements quels) override
    {
        FakeWindow::TraiteEvenements(quels);
        w_.TraiteEvenements(quels);
    }

private:
    frmT& w_;
};

// One frame of the figure: the box's place, its picture and the walking
// counter when it was drawn.
struct Vue {
    QRect place;
    std::size_t empreinte;
    i16 compteur;
};

std::size_t Empreinte(const QImage& i)
{
    return qHashBits(i.constBits(), static_cast<std::size_t>(i.sizeInBytes()));
}

// A four-player table whose deal is set into the state: the user bids first
// (dealer 2) unless another dealer is given.
struct Table {
    TableDeTest t;
    frmT& w;
    GameState& g;
    Horloge horloge;
    Services services;
    std::vector<Vue> film;
    // Called at the first reading of the clock after each new frame, with
    // the frame's index.
    std::function<void(int)> aLImage;
    i16 enchereUtilisateur = Garde;

    explicit Table(bool forte = true, i16 donneur = 2, int delai = 1)
        : t([delai](const QString& d) {
              auto lignes = ReglagesParDefaut(1);
              lignes[23] = std::to_string(delai);
              lignes[24] = "0";
              EcritReglages(d, lignes);
          }),
          w(t.SansDemarrage()),
          g(w.g),
          services(w)
    {
        g.clock = &horloge;
        g.ui = &services;
        // No slam, no handful unless a test says so.
        services.reponse = [](const BoiteMontree& b) {
            return b.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
        };
        w.show();
        w.Timer1_Timer();
        w.NBJOUEUR_Click(4);
        Tic();
        // The flow timer ticks only when the test says so.
        QObject::disconnect(w.Timer1, &QTimer::timeout, nullptr, nullptr);
        horloge.aChaqueLecture = [this] { Lecture(); };

        // The prepared deal of the real-window run: the user (seat 3) holds
        // eleven trumps from the 11 up, the petit, the Excuse, two kings and
        // three small cards, seat 1 the weakest cards; the dog brings a
        // trump and five small cards.
        i16 ok = 0;
        ChargeDonne(g, BELVORIX_TEST_DATA "/assistant.tr4", ok);
        QVERIFY(ok == 1);
        if (!forte)
            for (int k = 1; k <= 18; ++k) std::swap(g.tmains(1, k), g.tmains(3, k));
        g.idonneur = donneur;
        w.Efface_Tout();
        NoteDonne(g);
        w.DebutEncheres();
        t.son->journal.clear();
    }
    ~Table() { g.ui = &w; }

    void Lecture()
    {
        const QImage& p = w.Fond->Picture();
        if (p.cacheKey() == derniere_) return;
        derniere_ = p.cacheKey();
        film.push_back({w.Fond->geometry(), Empreinte(p), g.iimageassist});
        if (aLImage) aLImage(static_cast<int>(film.size()) - 1);
    }

    bool Tic() { return TicMinuterie(w); }
    static void Clic(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5)); }
    static bool Montre(const QWidget* c) { return !c->isHidden(); }
    // A click that waits in the event queue until the window handles its events.
    static void ClicEnAttente(QWidget* c, QPoint p = QPoint(5, 5))
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(c, new QMouseEvent(type, p, c->mapToGlobal(p), Qt::LeftButton,
                                                           type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                            : Qt::NoButton,
                                                           {}));
    }

    // The user asks for advice: the whole walk, frame by frame.
    void Conseil()
    {
        film.clear();
        derniere_ = w.Fond->Picture().cacheKey();
        debutSons_ = t.son->journal.size();
        horloge.pas = 0.004f;
        QTest::mousePress(w.Fond, Qt::LeftButton, {}, QPoint(5, 5));
        horloge.pas = 1;
        aLImage = nullptr;
    }

    // The user's moves until fini holds: his bid, the engine's discard, no
    // slam, no handful, the engine's card, OK.
    bool JusquA(const std::function<bool()>& fini)
    {
        for (int n = 0; n < 500; ++n) {
            if (fini()) return true;
            if (Tic()) continue;
            if (g.iphase == PhaseEncheres && g.ijoueur == 3 && Montre(w.CONTRAT(0))) {
                i16 e = enchereUtilisateur;
                while (e > 0 && !w.CONTRAT(e)->isEnabled()) --e;
                Clic(w.CONTRAT(e));
            } else if (g.iphase == PhaseEcart && g.ipreneur == 3) {
                w.Moteur()->Ecart();
                Clic(w.OK);
            } else if (g.iphase == PhaseJeu && g.ijoueur == 3 && g.iposition <= 4) {
                Clic(w.CARTEM(g.icartchoisie));
            } else if (Montre(w.OK)) {
                Clic(w.OK);
            } else {
                return fini();
            }
        }
        return false;
    }

    // The sounds played since the last advice began, relative to the
    // program folder.
    std::vector<std::string> Sons() const { return t.son->Joues(g.strepprogramme + "/", debutSons_); }
    int Joues(const std::string& son) const
    {
        const auto s = Sons();
        return static_cast<int>(std::count(s.begin(), s.end(), son));
    }

    QRect Bande() const { return {g.ixgauche, g.iybas - 50, g.ilargeurtable, 50}; }
    QRect Repos() const { return {g.ixdroite - 40, g.iybas - 50, 40, 50}; }
    int XRepos() const { return g.ilargeurtable - 40; }
    // The strip's picture with that sprite at x.
    std::size_t Dessin(const QImage& sprite, const QImage& masque, int x) const
    {
        QImage d = w.zone->Picture().copy(Bande());
        DessineMasque(d, QPoint(x, 0), masque, sprite);
        return Empreinte(d);
    }
    std::size_t Pousse(std::size_t k, int x) const { return Dessin(w.ImgPousse[k], w.ImgPousseR[k], x); }
    std::size_t Face(std::size_t k, int x) const { return Dessin(w.ImgDescend[k], w.ImgDescendR[k], x); }
    // Where the film shows this run of pictures, from frame debut on; -1 if nowhere.
    int Trouve(const std::vector<std::size_t>& suite, int debut = 0) const
    {
        for (int i = debut; i + static_cast<int>(suite.size()) <= static_cast<int>(film.size()); ++i) {
            bool ok = true;
            for (std::size_t k = 0; k < suite.size() && ok; ++k)
                ok = film[static_cast<std::size_t>(i) + k].empreinte == suite[k];
            if (ok) return i;
        }
        return -1;
    }
    // Push up and push down at x.
    std::vector<std::size_t> Poussee(int x) const
    {
        return {Pousse(1, x), Pousse(2, x), Pousse(3, x), Pousse(4, x), Pousse(3, x), Pousse(2, x), Pousse(1, x)};
    }
    // The figure walking left from the resting place stops at the last step
    // not beyond the target.
    int Arret(int cible) const
    {
        const int s = g.ivitesseassist;
        return XRepos() - s * ((XRepos() - cible) / s);
    }
    int CibleCarte(int carte) const { return w.CARTEM(carte)->x() + g.ilargeurcarte / 2 - 20 - g.ixgauche; }
    int Base() const { return YRangee(g); }
    int Haute() const { return YRangee(g) - g.ihauteurcarte / 4; }

    // At rest: the small box in the corner with the standing figure.
    void VerifieRepos() const
    {
        QCOMPARE(w.Fond->geometry(), Repos());
        QVERIFY(w.Fond->isEnabled());
        QCOMPARE(g.iimageassist, 2);
        QCOMPARE(g.iinterruption, 0);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        QImage repos = w.zone->Picture().copy(Repos());
        DessineMasque(repos, QPoint(0, 0), w.ImgStopGaucheR[2], w.ImgStopGauche[2]);
        QCOMPARE(Empreinte(w.Fond->Picture()), Empreinte(repos));
    }

private:
    qint64 derniere_ = 0;
    std::size_t debutSons_ = 0;
};

} // namespace

class AssistantTest : public QObject {
    Q_OBJECT
private slots:
    void theAuctionAdviceRaisesTheAdvisedBidButton();
    void theDiscardAdviceReplacesTheUsersSelection();
    void theHandfulAdviceSelectsTheProposedTrumps();
    void thePlayAdviceRaisesTheAdvisedCardOnce();
    void inputDuringTheWalkActsAtOnce();
    void theWalkBackAfterAHandfulCannotBeStopped();
    void aClickOnTheFigureWhileACompleteTrickWaitsDoesNothing();
};

void AssistantTest::theAuctionAdviceRaisesTheAdvisedBidButton()
{
    const struct {
        const char* nom;
        bool forte;
        i16 pas;
    } cas[] = {{"strong hand, slow", true, 2}, {"weak hand: pass", false, 5}, {"strong hand, fast", true, 8}};
    for (const auto& c : cas) {
        Table t(c.forte);
        GameState& g = t.g;
        frmT& w = t.w;
        g.ivitesseassist = c.pas;
        QVERIFY2(g.iphase == PhaseEncheres && g.ijoueur == 3 && Table::Montre(w.CONTRAT(0)), c.nom);
        const i16 e = g.ienchere;
        if (c.forte)
            QVERIFY2(e >= Prise, c.nom);
        else
            QVERIFY2(e == Passe, c.nom);
        BoutonImage* b = w.CONTRAT(e);
        const int repos = g.iybas - b->height();
        const int cible = static_cast<int>(std::nearbyint(b->x() + b->width() / 2.0 - 20 - g.ixgauche));
        const int arret = t.Arret(cible);

        for (int fois = 1; fois <= 2; ++fois) {
            t.Conseil();
            // Only the advised button is raised, by 10 pixels, and it has the focus.
            for (int i = 0; i <= 4; ++i)
                QVERIFY2(w.CONTRAT(i)->y() == (i == e ? repos - 10 : repos), c.nom);
            QVERIFY2(w.focusWidget() == b, c.nom);
            QVERIFY2(t.Sons() == std::vector<std::string>{"sons/TivrakActive.wav"}, c.nom);
            // The strip opens; the walk starts at the resting place with frame
            // 2 after start-up, 3 after an advice.
            QVERIFY2(!t.film.empty() && t.film.front().place == t.Bande(), c.nom);
            const i16 premiere = fois == 1 ? 2 : 3;
            QVERIFY2(t.film.front().compteur == premiere, c.nom);
            QVERIFY2(t.film.front().empreinte ==
                         t.Dessin(w.ImgGauche[premiere], w.ImgGaucheR[premiere], t.XRepos()),
                     c.nom);
            // Facing the user where it stopped, short of the button's centre by
            // less than a step, twice.
            QVERIFY2(arret >= cible && arret < cible + c.pas, c.nom);
            std::vector<std::size_t> face;
            for (int n = 0; n < 2; ++n)
                for (std::size_t k = 1; k <= 4; ++k) face.push_back(t.Face(k, arret));
            QVERIFY2(t.Trouve(face) > 0, c.nom);
            // Back to the last step not beyond the resting place.
            const Vue& fin = t.film.back();
            const int retour = arret + c.pas * ((t.XRepos() - arret) / c.pas);
            QVERIFY2(fin.empreinte == t.Dessin(w.ImgDroite[static_cast<std::size_t>(fin.compteur)],
                                               w.ImgDroiteR[static_cast<std::size_t>(fin.compteur)], retour),
                     c.nom);
            t.VerifieRepos();
        }
        // The bid is made only by a click.
        QCOMPARE(g.iposition, 1);
        Table::Clic(b);
        QCOMPARE(g.iposition, 2);
    }
}

void AssistantTest::theDiscardAdviceReplacesTheUsersSelection()
{
    Table t;
    GameState& g = t.g;
    frmT& w = t.w;
    QVERIFY(t.JusquA([&] { return g.iphase == PhaseEcart; }));
    QCOMPARE(g.ipreneur, 3);

    // What the engine would discard for him.
    w.Moteur()->Ecart();
    std::set<i16> attendu(&g.tecart(1), &g.tecart(1) + 6);
    g.nbecart = 0;
    w.MAJEcart();
    // He has chosen a card of the engine's discard and one it keeps.
    i16 dedans = 0, dehors = 0;
    for (int k = 24; k >= 1; --k) {
        const i16 c = g.tmainchien(k);
        if (attendu.count(c) != 0 && dedans == 0) dedans = c;
        if (attendu.count(c) == 0 && c < kExcuse && g.ptcarte(c) < 4 && dehors == 0) dehors = c;
    }
    QVERIFY(dedans != 0 && dehors != 0);
    Table::Clic(w.CARTEM(dehors));
    Table::Clic(w.CARTEM(dedans));
    QCOMPARE(g.nbecart, 2);
    QCOMPARE(w.CARTEM(dehors)->y(), t.Haute());

    t.Conseil();
    QCOMPARE(g.nbecart, 6);
    QCOMPARE(std::set<i16>(&g.tecart(1), &g.tecart(1) + 6), attendu);
    for (int k = 1; k <= 24; ++k) {
        const i16 c = g.tmainchien(k);
        QCOMPARE(w.CARTEM(c)->y(), attendu.count(c) != 0 ? t.Haute() : t.Base());
    }
    // One push for each card, from the right end of the row to the left.
    QCOMPARE(t.Joues("sons/TivrakPousse.wav"), 6);
    int depuis = 0;
    for (int k = 24; k >= 1; --k) {
        const i16 c = g.tmainchien(k);
        if (attendu.count(c) == 0) continue;
        const int i = t.Trouve(t.Poussee(t.CibleCarte(c)), depuis);
        QVERIFY2(i >= depuis, qPrintable(QString::number(c)));
        depuis = i + 7;
    }
    t.VerifieRepos();
    QCOMPARE(g.iphase, PhaseEcart);

    // Asked again, the same discard, each card raised once.
    t.Conseil();
    QCOMPARE(std::set<i16>(&g.tecart(1), &g.tecart(1) + 6), attendu);
    for (i16 c : attendu) QCOMPARE(w.CARTEM(c)->y(), t.Haute());

    // OK applies it.
    Table::Clic(w.OK);
    QCOMPARE(g.iphase, PhaseDebutJeu);
    QCOMPARE(std::set<i16>(&g.tecart(1), &g.tecart(1) + 6), attendu);
}

void AssistantTest::theHandfulAdviceSelectsTheProposedTrumps()
{
    Table t;
    GameState& g = t.g;
    frmT& w = t.w;
    t.services.reponse = [](const BoiteMontree& b) {
        if (b.titre.rfind("Vous avez", 0) == 0) return Reponse::Oui;
        return b.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
    };
    QVERIFY(t.JusquA([&] { return g.iphase == PhasePoigneeChoix; }));
    QCOMPARE(g.ijoueur, 3);
    const std::vector<i16> propose(&g.tpoignee(1), &g.tpoignee(1) + g.nbpoignee);
    QCOMPARE(static_cast<int>(propose.size()), 13);
    // He takes two trumps out and puts the one left over in.
    i16 autre = 0;
    for (int k = 1; k <= 18; ++k) {
        const i16 c = g.tmains(3, k);
        if (c >= kExcuse && std::find(propose.begin(), propose.end(), c) == propose.end()) autre = c;
    }
    QVERIFY(autre != 0);
    Table::Clic(w.CARTEM(propose[0]));
    Table::Clic(w.CARTEM(propose[5]));
    Table::Clic(w.CARTEM(autre));
    QCOMPARE(g.nbpoignee, 12);
    w.MAJP("");

    t.Conseil();
    QCOMPARE(std::vector<i16>(&g.tpoignee(1), &g.tpoignee(1) + g.nbpoignee), propose);
    QVERIFY(w.StatusText().startsWith(QStringLiteral("Préparation de la ")));
    for (int k = 1; k <= 18; ++k) {
        const i16 c = g.tmains(3, k);
        const bool dedans = std::find(propose.begin(), propose.end(), c) != propose.end();
        QCOMPARE(w.CARTEM(c)->y(), dedans ? t.Haute() : t.Base());
    }
    QCOMPARE(t.Joues("sons/TivrakPousse.wav"), 13);
    int depuis = 0;
    for (int k = 18; k >= 1; --k) {
        const i16 c = g.tmains(3, k);
        if (std::find(propose.begin(), propose.end(), c) == propose.end()) continue;
        const int i = t.Trouve(t.Poussee(t.CibleCarte(c)), depuis);
        QVERIFY2(i >= depuis, qPrintable(QString::number(c)));
        depuis = i + 7;
    }
    t.VerifieRepos();

    // OK shows it.
    Table::Clic(w.OK);
    QCOMPARE(g.iphase, PhasePoigneeMontree);
}

void AssistantTest::thePlayAdviceRaisesTheAdvisedCardOnce()
{
    Table t;
    GameState& g = t.g;
    frmT& w = t.w;
    QVERIFY(t.JusquA([&] { return g.iphase == PhaseJeu && g.ijoueur == 3; }));
    const i16 conseil = g.icartchoisie;
    std::vector<i16> main;
    for (int k = 1; k <= 18; ++k) main.push_back(g.tmains(3, k));
    QVERIFY(std::find(main.begin(), main.end(), conseil) != main.end());
    const int cible =
        static_cast<int>(std::nearbyint(w.CARTEM(conseil)->x() + w.CARTEM(conseil)->width() / 2.0 - 20));
    const auto seule = [&](i16 haute) {
        for (i16 c : main)
            if (w.CARTEM(c)->y() != (c == haute ? t.Haute() : t.Base())) return false;
        return true;
    };

    for (int fois = 1; fois <= 2; ++fois) {
        t.Conseil();
        QVERIFY(seule(conseil));
        QCOMPARE(t.Sons(), std::vector<std::string>{"sons/TivrakPousse.wav"});
        QCOMPARE(t.film.front().compteur, fois == 1 ? 2 : 3);
        QVERIFY(t.Trouve(t.Poussee(t.Arret(cible))) > 0);
        t.VerifieRepos();
    }
    // The choice recomputed from the status bar: the new card alone is raised.
    const i16 autre = conseil == main.back() ? main.front() : main.back();
    g.icartchoisie = autre;
    t.Conseil();
    QVERIFY(seule(autre));
    // No card chosen: the row lies in line and the figure stays at rest.
    g.icartchoisie = 0;
    t.Conseil();
    QVERIFY(seule(0));
    QVERIFY(t.film.empty());
    QVERIFY(t.Sons().empty());
    t.VerifieRepos();
    QCOMPARE(g.iposition, 1);
}

void AssistantTest::inputDuringTheWalkActsAtOnce()
{
    enum Quoi { Carte, Enchere, OkEcart, CarteEcart, Table_, CartePoignee, Bande, Tapis, Demarrer, Fermeture };
    const struct {
        const char* nom;
        i16 phase;
        Quoi quoi;
        int image;  // the frame during which the input comes
    } cas[] = {
        {"a card in play", PhaseJeu, Carte, 20},
        {"a bid button", PhaseEncheres, Enchere, 10},
        {"OK after two cards of the discard", PhaseEcart, OkEcart, -2},
        {"a card of the engine's discard", PhaseEcart, CarteEcart, -2},
        {"the table during the discard", PhaseEcart, Table_, -2},
        {"a trump of the handful", PhasePoigneeChoix, CartePoignee, -3},
        {"the strip itself", PhaseJeu, Bande, 20},
        {"the table laid out again", PhaseJeu, Tapis, 20},
        {"Démarrer from the menu", PhaseJeu, Demarrer, 20},
        {"the window closed", PhaseJeu, Fermeture, 20},
    };
    for (const auto& c : cas) {
        Table t;
        GameState& g = t.g;
        frmT& w = t.w;
        if (c.phase == PhasePoigneeChoix)
            t.services.reponse = [](const BoiteMontree& b) {
                if (b.titre.rfind("Vous avez", 0) == 0) return Reponse::Oui;
                return b.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
            };
        QVERIFY2(t.JusquA([&] { return g.iphase == c.phase && g.ijoueur == 3; }), c.nom);
        const i16 conseil = g.icartchoisie;
        // A held card that is not the advice.
        const i16 jouee = g.tmains(3, 18) == conseil ? g.tmains(3, 17) : g.tmains(3, 18);
        std::set<i16> ecart;
        if (c.phase == PhaseEcart) {
            w.Moteur()->Ecart();
            ecart = std::set<i16>(&g.tecart(1), &g.tecart(1) + 6);
            g.nbecart = 0;
            w.MAJEcart();
        }
        const std::vector<i16> propose(&g.tpoignee(1), &g.tpoignee(1) + g.nbpoignee);

        // A negative frame number counts pushes: the input comes during the
        // push up of that card.
        int quand = c.image;
        i16 cliquee = 0;
        t.aLImage = [&](int i) {
            if (quand < 0) {
                if (t.Joues("sons/TivrakPousse.wav") == -quand) quand = i + 2;
                return;
            }
            if (i != quand) return;
            switch (c.quoi) {
            case Carte: Table::ClicEnAttente(w.CARTEM(jouee)); break;
            case Enchere: Table::ClicEnAttente(w.CONTRAT(Prise)); break;
            case OkEcart: Table::ClicEnAttente(w.OK); break;
            case CarteEcart:
                // The last card pushed up.
                for (int k = 1; k <= 24 && cliquee == 0; ++k)
                    if (ecart.count(g.tmainchien(k)) != 0 && w.CARTEM(g.tmainchien(k))->y() == t.Haute())
                        cliquee = g.tmainchien(k);
                Table::ClicEnAttente(w.CARTEM(cliquee));
                break;
            case Table_: Table::ClicEnAttente(w.zone, QPoint(g.ixcentre, g.iycentre - 40)); break;
            case CartePoignee:
                cliquee = propose.back();
                Table::ClicEnAttente(w.CARTEM(cliquee));
                break;
            case Bande: Table::ClicEnAttente(w.Fond, QPoint(300, 20)); break;
            case Tapis: w.AfficheTapis(); break;
            case Demarrer: w.mnuGo->trigger(); break;
            case Fermeture:
                t.services.reponse = [](const BoiteMontree&) { return Reponse::Oui; };
                w.close();
                break;
            }
        };
        t.Conseil();
        t.VerifieRepos();
        const int images = static_cast<int>(t.film.size());
        const bool arrete = c.quoi != Bande && c.quoi != Tapis;
        // The walk stops after the frame during which the input came.
        if (arrete) QVERIFY2(images == quand + 1, c.nom);

        switch (c.quoi) {
        case Carte:
            QVERIFY2(g.tplis(1, 1) == jouee && g.ijoueur != 3, c.nom);
            QVERIFY2(g.iphase == PhaseJeu && g.iposition == 2, c.nom);
            break;
        case Enchere:
            QVERIFY2(g.icontrat == Prise && g.ipreneur == 3 && g.ijoueur == 4, c.nom);
            QVERIFY2(!Table::Montre(w.CONTRAT(0)), c.nom);
            break;
        case OkEcart:
            // The engine's discard was already the selection: OK applied it.
            QVERIFY2(g.iphase == PhaseDebutJeu, c.nom);
            QVERIFY2(std::set<i16>(&g.tecart(1), &g.tecart(1) + 6) == ecart, c.nom);
            break;
        case CarteEcart:
        case Table_: {
            // What is left selected is shown raised, and only that.
            if (c.quoi == CarteEcart) ecart.erase(cliquee);
            QVERIFY2(g.iphase == PhaseEcart, c.nom);
            QVERIFY2(std::set<i16>(&g.tecart(1), &g.tecart(1) + g.nbecart) == ecart, c.nom);
            for (int k = 1; k <= 24; ++k) {
                const i16 carte = g.tmainchien(k);
                QVERIFY2(w.CARTEM(carte)->y() == (ecart.count(carte) != 0 ? t.Haute() : t.Base()), c.nom);
            }
            break;
        }
        case CartePoignee: {
            QVERIFY2(g.iphase == PhasePoigneeChoix && g.nbpoignee == 12, c.nom);
            for (int k = 1; k <= 18; ++k) {
                const i16 carte = g.tmains(3, k);
                const bool dedans = carte != cliquee && std::find(propose.begin(), propose.end(), carte) != propose.end();
                QVERIFY2(w.CARTEM(carte)->y() == (dedans ? t.Haute() : t.Base()), c.nom);
            }
            break;
        }
        case Bande:
        case Tapis:
            // The walk goes on to its end, on the strip.
            QVERIFY2(t.Joues("sons/TivrakPousse.wav") == 1, c.nom);
            QVERIFY2(w.CARTEM(conseil)->y() == t.Haute(), c.nom);
            QVERIFY2(images > quand + 20, c.nom);
            QVERIFY2(t.film.back().place == t.Bande(), c.nom);
            QVERIFY2(g.iphase == PhaseJeu && g.iposition == 1, c.nom);
            break;
        case Demarrer:
            // A new deal: nothing of the old one is shown raised.
            QVERIFY2(g.iphase == PhaseEncheres, c.nom);
            QVERIFY2(t.Joues("sons/TivrakPousse.wav") == 0, c.nom);
            break;
        case Fermeture:
            QVERIFY2(!w.isVisible(), c.nom);
            QVERIFY2(t.Joues("sons/TivrakPousse.wav") == 0, c.nom);
            break;
        }
    }
}

void AssistantTest::theWalkBackAfterAHandfulCannotBeStopped()
{
    Table t;
    GameState& g = t.g;
    frmT& w = t.w;
    t.services.reponse = [](const BoiteMontree& b) {
        if (b.titre.rfind("Vous avez", 0) == 0) return Reponse::Oui;
        return b.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
    };
    QVERIFY(t.JusquA([&] { return g.iphase == PhasePoigneeChoix; }));
    // Once the last trump is pushed up and down, every input sets the flag.
    int retour = -1, tous = 0;
    t.aLImage = [&](int i) {
        if (retour < 0 && t.Joues("sons/TivrakPousse.wav") == g.nbpoignee) retour = i + 7;
        if (retour >= 0 && i >= retour) {
            if (i == retour) tous = t.services.evenementsTous;
            g.iinterruption = -1;
        }
    };
    t.Conseil();
    QVERIFY(retour > 0);
    // It walked all the way back, handling no input on the way.
    QCOMPARE(t.services.evenementsTous, tous);
    const Vue& fin = t.film.back();
    int dernier = 0;
    for (int k = 1; k <= 18; ++k) {
        const i16 c = g.tmains(3, k);
        for (int j = 1; j <= g.nbpoignee; ++j)
            if (g.tpoignee(j) == c && dernier == 0) dernier = c;
    }
    const int depart = t.CibleCarte(dernier);
    const int s = g.ivitesseassist;
    QCOMPARE(fin.empreinte, t.Dessin(w.ImgDroite[static_cast<std::size_t>(fin.compteur)],
                                     w.ImgDroiteR[static_cast<std::size_t>(fin.compteur)],
                                     depart + s * ((t.XRepos() - depart) / s)));
    QCOMPARE(static_cast<int>(t.film.size()) - retour, (t.XRepos() - depart) / s + 1);
    t.VerifieRepos();
    // The handful stays selected.
    QCOMPARE(g.nbpoignee, 13);
}

void AssistantTest::aClickOnTheFigureWhileACompleteTrickWaitsDoesNothing()
{
    // Dealer 3: the user plays last in trick 1, and OK closes each trick.
    Table t(true, 3, 0);
    GameState& g = t.g;
    frmT& w = t.w;
    QVERIFY(t.JusquA([&] { return g.iphase == PhaseJeu && g.iposition == 5; }));
    QCOMPARE(g.ijoueur, 3);
    QVERIFY(Table::Montre(w.OK));
    g.icartchoisie = g.tmains(3, 18) > 0 ? g.tmains(3, 18) : g.tmains(3, 17);
    const auto plis = g.tplis;
    g.iinterruption = 0;
    t.Conseil();
    QCOMPARE(g.iinterruption, -1);
    QVERIFY(t.film.empty());
    QVERIFY(t.Sons().empty());
    QCOMPARE(w.Fond->geometry(), t.Repos());
    for (int k = 1; k <= 18; ++k)
        if (g.tmains(3, k) > 0) QCOMPARE(w.CARTEM(g.tmains(3, k))->y(), t.Base());
    QVERIFY(g.tplis == plis);
    QCOMPARE(g.iposition, 5);
    QVERIFY(Table::Montre(w.OK));
}

QTEST_MAIN(AssistantTest)
#include "assistant_test.moc"
