/*
 * Tests DosudVyneseneKarty, which keeps one flag per card 1..32 at priznaky[card - 1].
 * jeNejvyssiVBarve answers whether every higher card of the same suit has been played. Cards share
 * a suit when they are equal mod 4, and each rank step adds 4, so 29..32 are the aces.
 */
#include <gtest/gtest.h>

#include "DosudVyneseneKarty.h"
#include "pomucky.h"

TEST(DosudVyneseneKarty, NovaNemaZadnyPriznak) {
    DosudVyneseneKarty vynesene;
    for (std::uint8_t priznak : vynesene.priznaky) EXPECT_EQ(priznak, 0);
}

TEST(DosudVyneseneKarty, NejvyssiAzPoVyneseniVsechVyssich) {
    DosudVyneseneKarty vynesene;
    // 25 is blocked by 29, and 21 by both 25 and 29.
    EXPECT_FALSE(vynesene.jeNejvyssiVBarve(25));
    EXPECT_FALSE(vynesene.jeNejvyssiVBarve(21));
    vynesene.pridejKarty({29});
    EXPECT_TRUE(vynesene.jeNejvyssiVBarve(25));
    EXPECT_FALSE(vynesene.jeNejvyssiVBarve(21));
    vynesene.pridejKarty({25});
    EXPECT_TRUE(vynesene.jeNejvyssiVBarve(21));
    // Other suits are not touched, and the card's own flag does not count.
    EXPECT_FALSE(vynesene.jeNejvyssiVBarve(26));
    EXPECT_FALSE(vynesene.jeNejvyssiVBarve(17));
}

TEST(DosudVyneseneKarty, EsoJeVzdyNejvyssi) {
    DosudVyneseneKarty vynesene;
    // No card ranks above an ace.
    for (Karta eso = 29; eso <= 32; ++eso) EXPECT_TRUE(vynesene.jeNejvyssiVBarve(eso));
}

TEST(DosudVyneseneKarty, MeziceryNepocitaji) {
    // A gap anywhere among the higher cards answers false.
    DosudVyneseneKarty vynesene;
    vynesene.pridejKarty({7, 15, 19, 23, 27, 31});
    // The higher cards of 3's suit are 7..31, but 11 is missing, so 3 answers false. For 11, all
    // of 15..31 were played.
    EXPECT_FALSE(vynesene.jeNejvyssiVBarve(3));
    EXPECT_TRUE(vynesene.jeNejvyssiVBarve(11));
}

TEST(DosudVyneseneKarty, NeplatnaKartaHazi) {
    DosudVyneseneKarty vynesene;
    // 0, 33 and -1 fall outside 1..32.
    for (Karta karta : {0, 33, -1})
        EXPECT_EQ(zpravaVyjimky([&] { vynesene.jeNejvyssiVBarve(karta); }),
                  "Neplatny index karty! (Funkce jeNejvyssiVBarve-DosudVyneseneKarty)");
}

TEST(DosudVyneseneKarty, PridejKartyPreskociNeplatne) {
    DosudVyneseneKarty vynesene;
    vynesene.pridejKarty({0, 1, -1, 32, 33, 1});
    // Invalid entries are skipped, and the repeated 1 leaves its flag at 1.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(vynesene.priznaky[i], (i == 0 || i == 31) ? 1 : 0) << i;
    vynesene.pridejKarty({});
    // An empty list changes nothing.
    EXPECT_EQ(vynesene.priznaky[0], 1);
}
