// The display of a deal: auction, dog, discard, handfuls, taker's mark,
// tricks, hands in play, last trick and thumbnails.
#include "table/frm_t.h"

namespace belvorix {

void frmT::AfficheAnnonce(i16, i16) {}
void frmT::AfficheEnchere() {}
void frmT::AfficheJeuEnchere3() {}
void frmT::AfficheJeuEnchere4() {}
void frmT::AfficheJeuEnchere5() {}
void frmT::AfficheChien() {}
void frmT::AfficheEcart() {}
void frmT::MAJEcart() {}
void frmT::AfficheChoixPoignee() {}
void frmT::AffichePoignee() {}
void frmT::AffichePreneur() {}
void frmT::AffichePli3() {}
void frmT::AffichePli4() {}
void frmT::AffichePli5() {}
void frmT::AfficheMains3() {}
void frmT::AfficheMains4() {}
void frmT::AfficheMains5() {}
void frmT::BuildPli(i16, i16) {}
void frmT::AfficheDernierPli() {}
void frmT::PointeurDefaut() {}

} // namespace belvorix
