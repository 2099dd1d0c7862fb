/*
 * Checks the free rule helpers against tables of inputs and expected results: the colour of a card
 * number, counting and finding the highest card of a colour, trump and rank names, and player
 * labels. Bad input yields -1 or an empty prefix, or must throw with the exact message the helper
 * is expected to raise.
 */
#include <gtest/gtest.h>

#include "neclenska.h"
#include "pomucky.h"

TEST(BarvaKarty, CtePoslednimiDvemaBity) {
    const struct {
        Karta karta;
        Barva barva;
    } pripady[] = {{1, 1},  {2, 2},  {3, 3},   {4, 4},   {5, 1},       {29, 1},    {30, 2},
                   {32, 4}, {0, -1}, {33, -1}, {-1, -1}, {-32768, -1}, {32767, -1}};
    // Cards 1 to 32 cycle through colours 1 to 4, so 30 gives (30 - 1) % 4 + 1 = 2; anything
    // outside 1..32, down to -32768 and up to 32767, must give -1.
    for (const auto& p : pripady) EXPECT_EQ(barvaKarty(p.karta), p.barva) << p.karta;
}

TEST(KaretBarvy, PocitaJenKartyTeBarvy) {
    // Only 4 and 8 count; 0 and 33 are no cards and have no colour.
    EXPECT_EQ(karetBarvy({4, 0, 8, 33}, 4), 2);
    EXPECT_EQ(karetBarvy({}, 1), 0);
    EXPECT_EQ(karetBarvy({1, 5, 2, -3, 29}, 1), 3);
    EXPECT_EQ(karetBarvy({1, 5, 2, -3, 29}, 3), 0);
}

TEST(KaretBarvy, NeplatnaBarvaHaziIProPrazdnySeznam) {
    // Colours outside 1..4 must throw whether or not the list holds cards, so the check comes
    // before any counting.
    for (Barva barva : {0, 5, -1}) {
        EXPECT_EQ(zpravaVyjimky([&] { karetBarvy({}, barva); }),
                  "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)");
        EXPECT_EQ(zpravaVyjimky([&] {
                      karetBarvy({1, 2}, barva);
                  }),
                  "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)");
    }
}

TEST(NejvyssiVBarve, NejcennejsiKartaNeboMinusJedna) {
    EXPECT_EQ(nejvyssiVBarve({}, 1), -1);
    // Highest means the largest card number of that colour: 5, 29 and 13 are all colour 1, and 29
    // wins.
    EXPECT_EQ(nejvyssiVBarve({5, 29, 13}, 1), 29);
    EXPECT_EQ(nejvyssiVBarve({5, 29, 13}, 2), -1);
    EXPECT_EQ(nejvyssiVBarve({32, 0, 4, 33}, 4), 32);
    // Unlike karetBarvy, an invalid colour gives -1 here instead of throwing.
    EXPECT_EQ(nejvyssiVBarve({5, 29, 13}, 0), -1);
}

TEST(UkazTrumf, JmenaBarev) {
    EXPECT_STREQ(UkazTrumf(1), "Srdce");
    EXPECT_STREQ(UkazTrumf(2), "Kule");
    EXPECT_STREQ(UkazTrumf(3), "Listy");
    EXPECT_STREQ(UkazTrumf(4), "Kříže");
    for (Barva barva : {0, 5, -1})
        EXPECT_EQ(zpravaVyjimky([&] { UkazTrumf(barva); }),
                  "Chyba pri urcovani trumfu! (Funkce UkazTrumf-neclenska)");
}

TEST(VratHodHrace, JmenaPodleMistaOdSpodu) {
    const struct {
        std::int32_t misto, pocet;
        const char* jmeno;
    } pripady[] = {{1, 4, "Drmol"}, {2, 4, "Zeman"}, {3, 4, "Král"},
                   {4, 4, "Císař"}, {1, 3, "Drmol"}, {2, 3, "Král"},
                   {3, 3, "Císař"}, {3, 5, "Císař"}, {1, 0, "Drmol"}};
    // With four players, places 1 to 4 give the names from the bottom up; with three, place 2
    // already gives Král, as Zeman drops out.
    for (const auto& p : pripady) EXPECT_STREQ(vratHodHrace(p.misto, p.pocet), p.jmeno);

    const std::pair<std::int32_t, std::int32_t> neplatne[] = {
        {4, 3}, {0, 4}, {-1, 3}, {5, 4}, {0, 3}};
    for (const auto& [misto, pocet] : neplatne)
        EXPECT_EQ(zpravaVyjimky([&] { vratHodHrace(misto, pocet); }),
                  "Neplatne cislo hodnosti! (Funkce vratHodHrace-neclenska)")
            << misto << " z " << pocet;
}

TEST(VratJmenoHrace, JmenoAHodnostVZavorce) {
    EXPECT_EQ(vratJmenoHrace(0, "Císař"), "Člověk (Císař)");
    EXPECT_EQ(vratJmenoHrace(1, "Král"), "Počítač 1 (Král)");
    EXPECT_EQ(vratJmenoHrace(2, "Drmol"), "Počítač 2 (Drmol)");
    EXPECT_EQ(vratJmenoHrace(3, "Zeman"), "Počítač 3 (Zeman)");
    // Ids outside 0..3 leave the name part empty but keep the rank in brackets.
    EXPECT_EQ(vratJmenoHrace(4, "Král"), " (Král)");
    EXPECT_EQ(vratJmenoHrace(-1, "Král"), " (Král)");
    EXPECT_EQ(vratJmenoHrace(0, ""), "Člověk ()");
}
