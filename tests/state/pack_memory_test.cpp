// A kept pack passed on in memory is taken exactly as the file holding it
// would be read back.
#include <gtest/gtest.h>

#include <string>

#include "state/cards.h"
#include "state/pack.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"

namespace belvorix {
namespace {

using testing::FakeClock;
using testing::TempDir;

TEST(PrendJeu, TakesWhatLitJeuReadsFromTheFileWrittenOfIt)
{
    JeuGarde entier;
    // A full pack in descending order, paquet(1) = 78 down to paquet(78) = 1, which each case
    // changes at most once.
    for (int i = 1; i <= 78; ++i) entier.paquet(i) = static_cast<i16>(79 - i);
    struct Cas {
        const char* nom;
        i16 donneur;
        int carte, valeur;  // one card changed, carte 0 for none
    };
    const Cas cas[] = {
        {"a whole pack", 3, 0, 0},
        {"a dealer with no seat here", 5, 0, 0},
        {"a doubled card", 2, 10, 78},
        {"a card outside the pack", 2, 78, 79},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        JeuGarde jeu = entier;
        jeu.donneur = c.donneur;
        // Writing 78 at position 10 leaves 78 twice, and writing 79 at position 78 puts a code
        // past the pack.
        if (c.carte != 0) jeu.paquet(c.carte) = static_cast<i16>(c.valeur);

        TempDir dossier;
        ASSERT_TRUE(EcritJeu(dossier.path(), jeu));
        // Two clocks at the same time, so a fallback to a fresh pack gives the same pack on both
        // sides and the clocks' read counts can be compared.
        FakeClock horlogeLu(3000.0f, 1.0f), horlogePris(3000.0f, 1.0f);
        GameState lu, pris;
        FixeGeometrie(lu, 4);
        FixeGeometrie(pris, 4);
        lu.clock = &horlogeLu;
        pris.clock = &horlogePris;
        lu.strepdonnees = dossier.path();
        LitJeu(lu);
        PrendJeu(pris, jeu);

        EXPECT_EQ(pris.idonneur, lu.idonneur);
        EXPECT_EQ(pris.tpaquet, lu.tpaquet);
        // Equal reads show PrendJeu consults the clock as many times as LitJeu does.
        EXPECT_EQ(horlogePris.lectures, horlogeLu.lectures);
    }
}

} // namespace
} // namespace belvorix
