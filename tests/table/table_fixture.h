// A table window on a fresh game folder, with a recording wave device.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "table/application.h"
#include "state/cards.h"
#include "table/boxes.h"
#include "table/frm_t.h"
#include "tests/support/fake_window.h"
#include "tests/table/fake_multimedia.h"

namespace belvorix::testing {

// The 27 lines of a settings file; line 14 (the first-run flag) as given.
inline std::vector<std::string> ReglagesParDefaut(int ligne14)
{
    return {"Personnage01", "Orbel",    "Personnage02", "Tessaly", "Personnage03", "Mon_Nom",
            "Personnage04", "Vandrine", "Personnage05", "Prosbert", "Tapis_3_vert.jpg", "Tapis_4_vert.jpg",
            "Tapis_5_vert.jpg", std::to_string(ligne14), "2", "2", "2", "2", "4", "0", "0", "0", "0", "2",
            "2", "100", "5"};
}

inline void EcritReglages(const QString& dossier, const std::vector<std::string>& lignes)
{
    QFile f(dossier + "/BELVORIN.CFG");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const auto& l : lignes) f.write((l + "\r\n").c_str());
}

inline QStringList LitReglages(const QString& dossier)
{
    QFile f(dossier + "/BELVORIN.CFG");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString texte = QString::fromUtf8(f.readAll());
    texte.remove(QLatin1Char('\r'));
    return texte.split(QLatin1Char('\n'));
}

// A character folder with a photograph of one colour.
inline void CreePersonnage(const QString& dossier, const QString& nom, QColor couleur)
{
    QDir(dossier).mkpath("Joueurs/" + nom);
    QImage photo(85, 108, QImage::Format_RGB32);
    photo.fill(couleur);
    photo.save(dossier + "/Joueurs/" + nom + "/photo.jpg", "JPEG", 100);
}

class TableDeTest {
public:
    // prepare runs on the empty game folder before the window loads.
    template <class Prepare>
    explicit TableDeTest(Prepare prepare)
    {
        PrepareApplication();
        prepare(dossier.path());
        auto fake = std::make_unique<FakeMultimedia>();
        son = fake.get();
        frmT::Options options;
        options.son = std::move(fake);
        options.cheminExecutable = dossier.path() + "/Belvorin";
        options.dossierCourant = dossier.path();
        w = std::make_unique<frmT>(std::move(options));
    }
    TableDeTest() : TableDeTest([](const QString& d) { EcritReglages(d, ReglagesParDefaut(1)); }) {}

    // The window without its start-up sequence: the timer never ticks.
    frmT& SansDemarrage()
    {
        w->Timer1->stop();
        return *w;
    }

    QTemporaryDir dossier;
    FakeMultimedia* son = nullptr;
    std::unique_ptr<frmT> w;
};

// A tick of the flow timer, when it is armed.
inline bool TicMinuterie(frmT& w)
{
    if (!w.Timer1->isActive()) return false;
    w.Timer1->stop();
    w.Timer1_Timer();
    return true;
}

} // namespace belvorix::testing
