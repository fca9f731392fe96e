// The assistant: the figure that walks along the bottom of the table to show
// the user what the computer would do in his place.
#include <algorithm>
#include <cmath>

#include "state/cards.h"
#include "state/discard.h"
#include "state/handful.h"
#include "state/waits.h"
#include "table/frm_t.h"
#include "table/frm_t_display_places.h"
#include "table/pictures.h"

namespace belvorix {

void frmT::ASSIST()
{
    // The table laid out again during a walk enables the box: a click on it
    // then starts nothing.
    if (assistEnCours_) return;
    assistEnCours_ = true;
    // Disabled during the advice, the box must not pass its clicks to the
    // table either: that would stop the walk.
    Fond->setAttribute(Qt::WA_NoMousePropagation);
    Sablier();
    g.iinterruption = 0;
    const i16 phase = g.iphase;
    tourAssist_ = TourCourant();
    bool fini = true;
    switch (phase) {
    case PhaseEncheres: fini = ConseilEnchere(); break;
    case PhaseEcart: fini = ConseilEcart(); break;
    case PhaseJeu: fini = ConseilCarte(); break;
    case PhasePoigneeChoix: fini = ConseilPoignee(); break;
    default: break;
    }
    FinConseil(phase, !fini);
    assistEnCours_ = false;
}

frmT::TourConseil frmT::TourCourant() const
{
    return {g.iphase, g.ijoueur, g.ipli, g.iposition};
}

// ---------------------------------------------------------------------------
// Advice by phase; each returns false when the walk was stopped.

bool frmT::ConseilEnchere()
{
    // The flow computed the user's bid when his turn came.
    if (g.ienchere < 0 || g.ienchere > 4) return true;
    BoutonImage* bouton = CONTRAT(g.ienchere);
    // An earlier advice of the same turn may have raised it.
    bouton->move(bouton->x(), g.iybas - bouton->height());
    const int cible = static_cast<int>(std::nearbyint(bouton->x() + bouton->width() / 2.0 - 20 - g.ixgauche));
    OuvreBande();
    if (!MarcheGauche(cible)) return false;
    PLAY("sons/TivrakActive.wav", 0, 0);
    if (!FaceAuJoueur()) return false;
    bouton->move(bouton->x(), g.iybas - bouton->height() - 10);
    // A disabled button takes no focus; it is raised all the same.
    bouton->setFocus();
    bouton->repaint();
    if (!FaceAuJoueur()) return false;
    return MarcheDroite();
}

bool frmT::ConseilCarte()
{
    const int carte = g.icartchoisie;
    const int base = YRangee(g);
    bool tenue = false;
    // The whole row goes back in line: a card raised for an advice that a
    // recomputed choice has since replaced comes down too.
    for (int slot = 1; slot <= g.ncartes; ++slot) {
        const int c = g.tmains(3, slot);
        if (!EstCarte(c)) continue;
        CARTEM(c)->move(CARTEM(c)->x(), base);
        if (c == carte) tenue = true;
    }
    // No card of his to show: the figure stays where it is.
    if (!tenue || CARTEM(carte)->isHidden()) return true;
    ImageControl* image = CARTEM(carte);
    const int cible = static_cast<int>(std::nearbyint(image->x() + image->width() / 2.0 - 20 - g.ixgauche));
    OuvreBande();
    if (!MarcheGauche(cible)) return false;
    PLAY("sons/TivrakPousse.wav", 0, 0);
    if (!PousseHaut()) return false;
    image->move(image->x(), image->y() - g.ihauteurcarte / 4);
    image->repaint();
    if (!PousseBas()) return false;
    return MarcheDroite();
}

bool frmT::ConseilEcart()
{
    MoteurJeu* moteur = Moteur();
    if (moteur == nullptr) return true;
    // The engine's discard replaces whatever the user had chosen.
    g.nbecart = 0;
    moteur->Ecart();
    const int n = g.ncartes + g.nchien;
    for (int k = 1; k <= n; ++k) {
        const int c = g.tmainchien(k);
        if (EstCarte(c)) CARTEM(c)->move(CARTEM(c)->x(), YRangee(g));
    }
    OuvreBande();
    for (int k = n; k >= 1; --k) {
        const int c = g.tmainchien(k);
        if (!EstCarte(c) || !DansEcart(g, c)) continue;
        if (!PousseCarte(c)) return false;
    }
    return MarcheDroite();
}

bool frmT::ConseilPoignee()
{
    g.nbpoignee = 0;
    PreparePoignee(g, 1);
    const int j = g.ijoueur;
    for (int k = 1; k <= g.ncartes; ++k) {
        const int c = g.tmains(j, k);
        if (EstCarte(c)) CARTEM(c)->move(CARTEM(c)->x(), YRangee(g));
    }
    OuvreBande();
    for (int k = g.ncartes; k >= 1; --k) {
        const int c = g.tmains(j, k);
        if (!EstCarte(c) || !DansPoignee(g, c)) continue;
        if (!PousseCarte(c)) return false;
    }
    // The way back cannot be stopped: clicks wait until the figure rests.
    return MarcheDroite(true);
}

// ---------------------------------------------------------------------------
// The strip, the frames and the walks

void frmT::OuvreBande()
{
    const QRect bande(g.ixgauche, g.iybas - 50, g.ilargeurtable, 50);
    Fond->setGeometry(bande);
    tableAssist_ = zone->Picture().copy(bande);
    Fond->SetPicture(tableAssist_);
    xassist_ = g.ilargeurtable - 40;
}

bool frmT::ImageAssist(const QImage& image, const QImage& masque, bool occupee)
{
    // A new window size or table cloth lays the table out again and puts
    // the box back at rest: the strip opens again where it now lies.
    const QRect bande(g.ixgauche, g.iybas - 50, g.ilargeurtable, 50);
    if (Fond->geometry() != bande) {
        Fond->setGeometry(bande);
        tableAssist_ = zone->Picture().copy(bande);
        Fond->setEnabled(false);
    }
    QImage dessin = tableAssist_;
    DessineMasque(dessin, QPoint(xassist_, 0), masque, image);
    Fond->SetPicture(dessin);
    Fond->repaint();
    const float attente = g.attenteassist / 100;
    if (occupee) {
        AttenteActive(g, attente);
        return true;
    }
    AttenteEvenements(g, attente);
    return !ConseilArrete();
}

// The user's input stops the advice; so does a new deal started from the
// menu, or the window closing, which leave nothing to advise on.
bool frmT::ConseilArrete() const
{
    return g.iinterruption != 0 || !isVisible() || !(TourCourant() == tourAssist_);
}

namespace {

// The walking frames run 1 to 8 and round again.
std::size_t ImageSuivante(GameState& g)
{
    g.iimageassist = g.iimageassist >= 8 || g.iimageassist < 1 ? i16{1} : static_cast<i16>(g.iimageassist + 1);
    return static_cast<std::size_t>(g.iimageassist);
}

} // namespace

bool frmT::MarcheGauche(int cible)
{
    const int pas = std::max<int>(1, g.ivitesseassist);
    for (int x = xassist_; x >= cible; x -= pas) {
        xassist_ = x;
        const std::size_t i = ImageSuivante(g);
        if (!ImageAssist(ImgGauche[i], ImgGaucheR[i])) return false;
    }
    return true;
}

bool frmT::MarcheDroite(bool occupee)
{
    const int pas = std::max<int>(1, g.ivitesseassist);
    for (int x = xassist_; x <= g.ilargeurtable - 40; x += pas) {
        xassist_ = x;
        const std::size_t i = ImageSuivante(g);
        if (!ImageAssist(ImgDroite[i], ImgDroiteR[i], occupee)) return false;
    }
    return true;
}

bool frmT::FaceAuJoueur()
{
    for (std::size_t k = 1; k <= 4; ++k)
        if (!ImageAssist(ImgDescend[k], ImgDescendR[k])) return false;
    return true;
}

bool frmT::PousseHaut()
{
    for (std::size_t k = 1; k <= 4; ++k)
        if (!ImageAssist(ImgPousse[k], ImgPousseR[k])) return false;
    return true;
}

bool frmT::PousseBas()
{
    for (std::size_t k = 3; k >= 1; --k)
        if (!ImageAssist(ImgPousse[k], ImgPousseR[k])) return false;
    return true;
}

bool frmT::PousseCarte(int carte)
{
    ImageControl* image = CARTEM(carte);
    const int cible = image->x() + g.ilargeurcarte / 2 - 20 - g.ixgauche;
    if (!MarcheGauche(cible)) return false;
    xassist_ = cible;
    PLAY("sons/TivrakPousse.wav", 0, 0);
    if (!PousseHaut()) return false;
    image->move(image->x(), image->y() - g.ihauteurcarte / 4);
    image->repaint();
    return PousseBas();
}

// ---------------------------------------------------------------------------
// Back at rest

void frmT::FinConseil(i16 phase, bool interrompu)
{
    g.iimageassist = 2;
    // A discard or handful advice cut short leaves the selection as it now
    // stands (the engine's, with the click that stopped it), shown raised
    // as if the user had clicked it: OK applies what he sees.
    if (interrompu && g.iphase == phase) {
        if (phase == PhaseEcart) MAJEcart();
        if (phase == PhasePoigneeChoix) AfficheChoixPoignee();
    }
    Fond->setGeometry(g.ixdroite - 40, g.iybas - 50, 40, 50);
    xassist_ = 0;
    QImage boite = zone->Picture().copy(Fond->geometry());
    DessineMasque(boite, QPoint(0, 0), ImgStopGaucheR[2], ImgStopGauche[2]);
    Fond->SetPicture(boite);
    Fond->repaint();
    PointeurDefaut();
    g.iinterruption = 0;
}

} // namespace belvorix
