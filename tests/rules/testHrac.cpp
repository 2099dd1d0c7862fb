/*
 * Tests the base player Hrac: a new player's state, vynuluj, sorting, per-suit counts, and the two
 * checks that accept or refuse a card picked by index, overVynos for play into a trick and
 * overOdevzdani for handing one over. overKazdyIndex drives both checks over whole hands against
 * each case's list of allowed cards.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Hrac.h"
#include "pomucky.h"

// This fails the build if deleting a rank object through a Hrac pointer stops being well defined.
static_assert(std::has_virtual_destructor_v<Hrac>);

TEST(Hrac, NovyHrac) {
    Hrac hrac(3);
    EXPECT_EQ(hrac.id, 3);
    EXPECT_EQ(hrac.stychy, 0);
    EXPECT_TRUE(hrac.karty.empty());
    for (std::uint8_t priznak : hrac.vynesene.priznaky) EXPECT_EQ(priznak, 0);
    EXPECT_EQ(zpravaVyjimky([&] { hrac.nazevPozice(); }), "Virtualni funkce nazevPozice");
}

TEST(Hrac, VynulujNechaVynesene) {
    Hrac hrac(0);
    hrac.stychy = 5;
    hrac.karty = {3, 1, 2};
    hrac.vynesene.pridejKarty({7, 8});
    hrac.vynuluj();
    EXPECT_EQ(hrac.stychy, 0);
    EXPECT_TRUE(hrac.karty.empty());
    // vynuluj keeps the played-card flags, which are indexed by card minus one, so cards 7 and 8
    // set entries 6 and 7.
    EXPECT_EQ(hrac.vynesene.priznaky[6], 1);
    EXPECT_EQ(hrac.vynesene.priznaky[7], 1);
}

TEST(Hrac, SeradKartyVzestupne) {
    Hrac hrac(0);
    hrac.karty = {30, 2, 17, 1, 29};
    hrac.seradKarty();
    EXPECT_EQ(hrac.karty, (std::vector<Karta>{1, 2, 17, 29, 30}));
}

TEST(Hrac, PoctyKaretBarev) {
    Hrac hrac(0);
    hrac.karty = {1, 5, 2, 31, 32, 28, 12};
    std::int32_t pocty[4] = {-1, -1, -1, -1};
    // Slots go by (card - 1) % 4: 1 and 5 count in slot 0, 2 in slot 1, 31 in slot 2, and 12, 28
    // and 32 in slot 3.
    hrac.poctyKaretBarev(pocty);
    EXPECT_EQ(pocty[0], 2);
    EXPECT_EQ(pocty[1], 1);
    EXPECT_EQ(pocty[2], 1);
    EXPECT_EQ(pocty[3], 3);
    EXPECT_EQ(zpravaVyjimky([&] { hrac.poctyKaretBarev(nullptr); }),
              "Neplatny ukazatel na pole karet! (Funkce poctyKaretBarev-Hrac)");
}

// One hand, one led card and one trump; every index of the hand is tried.
struct Volba {
    std::vector<Karta> ruka;
    Karta vynesena;
    Barva trumf;
    std::vector<Karta> povolene;
};

void overKazdyIndex(const Volba& v, bool odevzdani) {
    // i reaches ruka.size(), so one past the end is tried too; only an in-range index of an
    // allowed card returns that card and removes it, while any refusal returns 0 and leaves the
    // hand whole.
    for (std::uint32_t i = 0; i <= v.ruka.size(); ++i) {
        HracSKartami hrac(v.ruka);
        const Karta vysledek =
            odevzdani ? hrac.overOdevzdani(i, v.trumf) : hrac.overVynos(i, v.vynesena, v.trumf);
        if (i < v.ruka.size() && obsahuje(v.povolene, v.ruka[i])) {
            EXPECT_EQ(vysledek, v.ruka[i]) << "index " << i;
            EXPECT_EQ(hrac.karty, bez(v.ruka, v.ruka[i])) << "index " << i;
        } else {
            EXPECT_EQ(vysledek, 0) << "index " << i;
            EXPECT_EQ(hrac.karty, v.ruka) << "index " << i;
        }
    }
    HracSKartami hrac(v.ruka);
    EXPECT_EQ(odevzdani ? hrac.overOdevzdani(32, v.trumf) : hrac.overVynos(32, v.vynesena, v.trumf),
              0);
    EXPECT_EQ(hrac.karty, v.ruka);
}

TEST(OverVynos, Priznani) {
    // A led card of -1 means leading. The cases follow the led suit if held, else any trump
    // however low, else any card; the one-card hands hit each of those branches once.
    const Volba pripady[] = {
        {{}, -1, 2, {}},
        {{}, 9, 2, {}},
        {{1, 6, 22, 30}, -1, 2, {1, 6, 22, 30}},  // a lead may be anything
        {{6, 13, 14}, 9, 2, {13}},                // follow the led suit
        {{14, 6, 13}, 9, 2, {13}},                // the hand need not be sorted
        {{3, 6, 22}, 9, 2, {6, 22}},              // no Srdce: any trump, the low one too
        {{3, 7}, 9, 2, {3, 7}},                   // neither: anything
        {{3, 10, 22, 30}, 6, 2, {10, 22, 30}},    // trumps led, trumps held
        {{3, 9, 13}, 6, 2, {3, 9, 13}},           // trumps led, none held
        {{4, 8, 1, 2}, 12, 3, {4, 8}},            // Kříže in a game of four
        {{5}, 9, 2, {5}},
        {{2}, 9, 2, {2}},
        {{3}, 9, 2, {3}},
    };
    for (const Volba& v : pripady) {
        SCOPED_TRACE(::testing::PrintToString(v.ruka) + " na " + std::to_string(v.vynesena));
        overKazdyIndex(v, false);
    }
}

TEST(OverVynos, TrumfJenKdyzChybiVynesenaBarva) {
    // The trump is not looked at while the led suit is held.
    HracSKartami drzi({9, 13});
    // The trump is only looked at when the led suit is missing, so trump 0 passes here but throws
    // from karetBarvy below.
    EXPECT_EQ(drzi.overVynos(0, 5, 0), 9);

    for (Barva trumf : {0, 5}) {
        HracSKartami nedrzi({2, 3});
        EXPECT_EQ(zpravaVyjimky([&] { nedrzi.overVynos(0, 5, trumf); }),
                  "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)");
        EXPECT_EQ(nedrzi.karty, (std::vector<Karta>{2, 3}));
    }
    for (Karta vynesena : {0, 33}) {
        HracSKartami hrac({2, 3});
        EXPECT_EQ(zpravaVyjimky([&] { hrac.overVynos(0, vynesena, 2); }),
                  "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)");
        EXPECT_EQ(hrac.karty, (std::vector<Karta>{2, 3}));
    }
}

TEST(OverOdevzdani, NejvyssiTrumfNeboNejvyssiHodnota) {
    // With a trump held only the highest trump may go; without one any card of the top value may,
    // so 25 and 27 tie, as do 29, 30 and 31.
    const Volba pripady[] = {
        {{}, 0, 2, {}},
        {{3, 10, 13, 22}, 0, 2, {22}},
        {{3, 13, 25, 27}, 0, 2, {25, 27}},
        {{1, 5, 29, 31}, 0, 2, {29, 31}},
        {{1, 5, 9, 13, 17, 21, 25, 29}, 0, 1, {29}},  // all trumps
        {{7}, 0, 2, {7}},
        {{2}, 0, 2, {2}},
        {{1, 2, 3, 4}, 0, 3, {3}},
        {{1, 5, 9, 29, 30, 31, 32}, 0, 4, {32}},
        {{1, 5, 9, 29, 30, 31}, 0, 4, {29, 30, 31}},
    };
    for (const Volba& v : pripady) {
        SCOPED_TRACE(::testing::PrintToString(v.ruka) + " trumf " + std::to_string(v.trumf));
        overKazdyIndex(v, true);
    }
}

TEST(OverOdevzdani, NeplatnyTrumfHaziUNetrumfu) {
    HracSKartami hrac({3, 13, 25, 27});
    // Trump 0 throws instead of returning 0, and no card leaves the hand.
    EXPECT_EQ(zpravaVyjimky([&] { hrac.overOdevzdani(1, 0); }),
              "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)");
    EXPECT_EQ(hrac.karty, (std::vector<Karta>{3, 13, 25, 27}));
}
