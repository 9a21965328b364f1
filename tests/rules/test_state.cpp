// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameState.h"

#include <gtest/gtest.h>

using namespace quillmoor;

// Codes run 13 to a suit, so 37 is 2 * 13 + 11, rank 11. Code 0 is no card face and keeps rank 0.
TEST(RankOf, AcesKingsAndJack) {
    for (int ace : {1, 14, 27, 40}) EXPECT_EQ(RankOf(std::uint8_t(ace)), 1) << ace;
    for (int king : {13, 26, 39, 52}) EXPECT_EQ(RankOf(std::uint8_t(king)), 13) << king;
    EXPECT_EQ(RankOf(37), 11);
    EXPECT_EQ(RankOf(0), 0);
}

TEST(RankOf, EveryByteAsRepeatedSubtractionGivesIt) {
    for (int code = 0; code < 256; ++code) {
        // Subtracting only while above 13 keeps multiples of 13 as kings: 26 ends at 13, not 0.
        // Codes beyond 52 follow the same rule, so 255 gives 8.
        int rank = code;
        while (rank > 13) rank -= 13;
        EXPECT_EQ(RankOf(std::uint8_t(code)), rank) << code;
    }
}

TEST(Profile, DefaultsAreThePlayersFirstOptions) {
    Profile p;
    EXPECT_EQ(p.CardBack, 8);
    EXPECT_EQ(p.Level, 2);
    EXPECT_EQ(p.TableColor, 12632256);
    EXPECT_EQ(p.CardColor, 16777215);
    EXPECT_EQ(p.DigitalFore, 16776960);
    EXPECT_TRUE(p.ShowPlays && p.DrawTop && p.PeekAll);
    EXPECT_FALSE(p.SoundOn);
}
