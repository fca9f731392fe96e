// What the core needs from the outside world: the window's few services, the
// clock and the random generator. The window implements WindowServices; tests
// use a recording fake with scripted answers.
#pragma once

#include <cstdint>
#include <string>

namespace belvorix {

enum class Icone { Aucune, Question, Information, Avertissement, Erreur };
enum class Boutons { Ok, OuiNon };
enum class Reponse { Ok, Oui, Non };

// Which pending events a wait lets through.
enum class Evenements {
    Tous,       // clicks, keys, menus, timers and painting
    SaufSaisie  // everything except the user's input, which stays queued
};

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // A modal box. aide is the help context id of its Help button, 0 for none.
    virtual Reponse MessageBox(const std::string& texte, const std::string& titre, Icone icone,
                               Boutons boutons, int aide) = 0;
    // Cancel answers the empty text.
    virtual std::string InputBox(const std::string& invite, const std::string& titre,
                                 const std::string& defaut) = 0;
    // First panel of the status bar.
    virtual void MAJP(const std::string& st) = 0;
    // One line of the score sheet, then the end-of-deal buttons.
    virtual void MAJSCORE(const std::string& st) = 0;
    // Drum roll and the result sound of the deal just scored.
    virtual void PLAY_RES() = 0;
    virtual void TraiteEvenements(Evenements quels) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight: the time of day, for what depends on the hour
    // (the generator's seed).
    virtual float SecondesDepuisMinuit() = 0;
    // Seconds from a fixed origin on a clock that only moves forward, at full
    // precision: what every wait measures, so that a pause lasts the same at
    // any hour and whatever the system clock is set to.
    virtual double Secondes() = 0;
};

class SystemClock final : public Clock {
public:
    float SecondesDepuisMinuit() override;
    double Secondes() override;
};

// A box that nobody sees: every question gets its default answer. Serves
// until a real window or a test fake is plugged in.
class SilentWindow final : public WindowServices {
public:
    Reponse MessageBox(const std::string&, const std::string&, Icone, Boutons boutons, int) override
    {
        return boutons == Boutons::OuiNon ? Reponse::Oui : Reponse::Ok;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override
    {
        // Nobody can type here: never give back the empty text that asks again.
        return defaut.empty() ? std::string("Mon_Nom") : defaut;
    }
    void MAJP(const std::string&) override {}
    void MAJSCORE(const std::string&) override {}
    void PLAY_RES() override {}
    void TraiteEvenements(Evenements) override {}
};

// PCG32 (O'Neill, "PCG: A Family of Simple Fast Space-Efficient Statistically
// Good Algorithms for Random Number Generation", XSH-RR variant, 64-bit state,
// multiplier 6364136223846793005, increment 1442695040888963407). Written out
// here so that one seed gives the same pack with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t graine = 141) { Seed(graine); }

    void Seed(std::uint64_t graine)
    {
        state_ = 0;
        Next();
        state_ += graine;
        Next();
    }

    std::uint32_t Next()
    {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Uniform in [0, 1) with 24 bits, the precision of the game's reals.
    float Rnd() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

private:
    std::uint64_t state_ = 0;
};

} // namespace belvorix
