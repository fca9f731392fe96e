/*
 * Builds a GameState whose defaults are a silent window and the system clock, with the card tables
 * filled and the pack in code order 1..78, and reads the time for the clock.
 */
#include "state/game_state.h"

#include <chrono>
#include <ctime>

#include "state/cards.h"

namespace belvorix {

GameState::GameState() : ui(&silentWindow_), clock(&systemClock_)
{
    RemplitTablesCartes(*this);
    for (int i = 1; i <= 78; ++i) tpaquet(i) = static_cast<i16>(i);
}

float SystemClock::SecondesDepuisMinuit()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Adds the fraction of the current second to the local time of day: 13:00:05.25 gives
    // 46805.25.
    const double frac = duration<double>(now.time_since_epoch()).count() -
                        static_cast<double>(t);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + frac);
}

double SystemClock::Secondes()
{
    using namespace std::chrono;
    // A monotonic count meant for measuring spans; its origin is not the time of day.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace belvorix
