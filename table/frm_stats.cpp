/*
 * Turns the statistics for the current number of players into a text report and shows it in a
 * read-only sheet. RapportStatistiques builds the report from a Statistiques record: overall
 * totals, then a defence section and an attack section written by Cote, then the cumulated points.
 * FormStat::AffStat remembers the file name, reads the file, records in istatlue whether it was
 * read whole, and shows the report. Effacer deletes the file only when that flag is set, then
 * reads the file and shows the report again.
 */
#include "table/frm_stats.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <numeric>
#include <system_error>

#include "state/cards.h"
#include "state/text_file.h"
#include "table/dialogues.h"
#include "table/frm_t.h"

namespace belvorix {

namespace {

// Numbers go through Str, the number formatting used across the game's texts.
std::string Nombre(long long n) { return Str(static_cast<long>(n)); }

// One contract line: made, then failed.
std::string LigneContrat(long long passes, const char* libelle, long long chutes)
{
    // The line holds the made count, the label, the failed count and chutées, then a line break.
    return Nombre(passes) + libelle + Nombre(chutes) + " chutées" + kSautLigne;
}

// The part of the report for one side: 8 counts by contract and result,
// the slams made and failed on that side.
std::string Cote(const std::array<i32, 8>& c, i32 chelemsPasses, i32 chelemsChutes)
{
    // In c, each even index holds a contract made and the next odd index the same contract failed.
    // The pairs run in the order prise, garde, garde sans, garde contre.
    std::string r;
    // Summed wide: the totals of a long-kept file do not overflow.
    r += Nombre(0LL + c[0] + c[2] + c[4] + c[6]) + " contrats passés" + Nombre(0LL + c[1] + c[3] + c[5] + c[7]) +
         " contrats chutés" + kSautLigne;
    r += LigneContrat(c[0], " prises passées ", c[1]);
    r += LigneContrat(c[2], " gardes passées ", c[3]);
    r += LigneContrat(c[4], " gardes sans passées ", c[5]);
    r += LigneContrat(c[6], " gardes contre passées ", c[7]);
    // The three breaks close the side, leaving two blank lines before the next part.
    r += Nombre(chelemsPasses) + " chelems passés " + Nombre(chelemsChutes) + " chutés" + kSautLigne + kSautLigne +
         kSautLigne;
    return r;
}

} // namespace

std::string RapportStatistiques(const Statistiques& s, int njoueurs)
{
    // Both sides are summed in long long, so large counts cannot wrap.
    const long long td = std::accumulate(s.defense.begin(), s.defense.end(), 0LL);
    const long long ta = std::accumulate(s.attaque.begin(), s.attaque.end(), 0LL);
    std::string r;
    r += Nombre(td + ta) + " contrats joués contre l'ordinateur" + kSautLigne + kSautLigne;
    r += Nombre(td) + " contrats joués en défense" + kSautLigne;
    r += Cote(s.defense, s.chelems[0], s.chelems[1]);
    r += Nombre(ta) + " contrats joués en attaque" + kSautLigne;
    if (njoueurs == 5)
        r += Nombre(ta - s.chelems[4]) + " fois preneur et " + Nombre(s.chelems[4]) + " fois appelé" + kSautLigne;
    r += Cote(s.attaque, s.chelems[2], s.chelems[3]);
    // A negative zero compares equal to 0 and becomes plain 0.0, so it is written with the leading
    // space and no minus sign.
    const double total = s.points == 0 ? 0.0 : s.points;
    // The space in front of a non-negative total takes the place a minus sign would have.
    r += "Total cumulé = " + std::string(total >= 0 ? " " : "") + EcritReel(total);
    return r;
}

FormStat::FormStat(frmT& principale) : QDialog(&principale), w_(principale)
{
    setObjectName(QStringLiteral("FormStat"));
    setWindowTitle(QStringLiteral("Statistiques"));
    TxtS = BoiteFeuille(this, PixelsRect(120, 120, 6375, 5055));
    OKPARA = BoutonA(this, QStringLiteral("OK"), PixelsRect(1320, 5400, 972, 372));
    CANCELPARA = BoutonA(this, QStringLiteral("Effacer"), PixelsRect(3600, 5400, 972, 372));
    OKPARA->setDefault(true);
    connect(OKPARA, &QPushButton::clicked, this, [this] { OKPARA_Click(); });
    connect(CANCELPARA, &QPushButton::clicked, this, [this] { CANCELPARA_Click(); });
    // Width: the sheet runs from 8 to 432 (Pixels of 120 and 6375 give 8 and 425), so 432 + 1 + 8
    // = 441. Height: OK ends at 360 + 25 − 1 = 384, so 384 + 1 + 8 = 393.
    CadreFixe(this, TxtS->geometry().right() + 1 + TxtS->x(), OKPARA->geometry().bottom() + 1 + TxtS->y());
    CentreSur(this, &principale);
    AffStat();
}

void FormStat::AffStat()
{
    const GameState& g = w_.g;
    stfichierstat = FichierStatistiques(g, g.njoueurs);
    istatlue = false;
    bool complet = false;
    // complet reports whether the file was read whole; only then may Effacer delete it.
    const Statistiques s = LitStatistiques(g, g.njoueurs, &complet);
    istatlue = complet;
    texte_ = QString::fromStdString(RapportStatistiques(s, g.njoueurs));
    MontreTexte(TxtS, texte_);
}

void FormStat::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    TxtS->setFocus();
    DefileALaFin(TxtS);
    // The second scroll runs after one turn of the event loop, when the box has its final scroll
    // range.
    QTimer::singleShot(0, this, [this] { DefileALaFin(TxtS); });
}

void FormStat::CANCELPARA_Click()
{
    // nonParDefaut is true here, so Enter answers No.
    if (!Question(this, QStringLiteral("Effacer les statistiques ?"), QStringLiteral("Statistiques"), true)) return;
    // A file that was not read whole is kept: it may be one the game did not write.
    if (!istatlue) return;
    std::error_code erreur;
    // A failed removal is ignored, and the report is read again either way.
    std::filesystem::remove(stfichierstat, erreur);
    AffStat();
    DefileALaFin(TxtS);
}

void FormStat::OKPARA_Click()
{
    accept();
}

} // namespace belvorix
