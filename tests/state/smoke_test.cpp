/*
 * Checks that a default-built game state compiles and seats four players.
 */
#include <gtest/gtest.h>
#include "state/game_state.h"
TEST(Smoke, Builds) { belvorix::GameState g; EXPECT_EQ(g.njoueurs, 4); }
