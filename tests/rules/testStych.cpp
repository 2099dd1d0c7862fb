/*
 * Drives Stych::vyhodnot through hand-built tricks: each case fills the three parallel vectors
 * play by play. The winner stored in vitez must be the rank taken from hodnosti at the winning
 * play. Further checks cover a fresh record, an empty trick, invalid trump colours and entries
 * that hold no card.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Stych.h"
#include "pomucky.h"

// Copying a trick record must not compile.
static_assert(!std::is_copy_constructible_v<Stych>);

namespace {

// One play of a trick: the player's id, their rank index and the card played.
struct Hra {
    std::int32_t id;
    std::int32_t hodnost;
    Karta karta;
};

struct Pripad {
    Barva trumf;
    std::vector<Hra> hry;
    std::int32_t vitez;
    const char* proc;
};

}  // namespace

TEST(Stych, NovyZaznam) {
    Stych stych;
    EXPECT_EQ(stych.vitez, 0);
    EXPECT_TRUE(stych.karty.empty());
    EXPECT_TRUE(stych.idHracu.empty());
    EXPECT_TRUE(stych.hodnosti.empty());
}

TEST(StychVyhodnot, Vitez) {
    const Pripad pripady[] = {
        {1, {{0, 0, 30}, {1, 1, 2}, {2, 2, 1}}, 2, "the 7 of trumps wins"},
        {1, {{1, 1, 2}, {0, 0, 31}, {2, 2, 6}}, 2, "no trump: the highest of the led suit"},
        {2, {{2, 2, 29}, {0, 0, 30}, {1, 1, 26}}, 0, "the trump ace"},
        {1, {{3, 2, 4}, {0, 3, 31}, {1, 0, 30}, {2, 1, 27}}, 2, "four players: the led 7 wins"},
        {3, {{0, 1, 3}, {2, 0, 7}, {1, 2, 31}}, 2, "trumps led"},
        {4, {{0, 0, 29}, {1, 1, 1}, {2, 2, 5}, {3, 3, 9}}, 0, "the led card wins"},
        {2, {{1, 3, 1}, {3, 0, 2}, {0, 2, 6}, {2, 1, 4}}, 2, "the winner at the third play"},
        // The rank index comes from hodnosti at the winning position, never
        // from the player id or the card.
        {3, {{2, 1, 9}, {0, 2, 13}, {1, 0, 5}}, 2, "the rank index, not the id"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.proc);
        Stych stych;
        // No case expects 3, so a stale value left from before the call cannot pass.
        stych.vitez = 3;
        for (const Hra& h : p.hry) {
            stych.idHracu.push_back(h.id);
            stych.karty.push_back(h.karta);
            stych.hodnosti.push_back(h.hodnost);
        }
        stych.vyhodnot(p.trumf);
        EXPECT_EQ(stych.vitez, p.vitez);
    }
}

TEST(StychVyhodnot, PrazdnyANeplatny) {
    Stych prazdny;
    prazdny.vyhodnot(1);
    EXPECT_EQ(prazdny.vitez, 4);

    Stych stych;
    stych.vitez = 1;
    stych.idHracu = {0, 1, 2};
    stych.hodnosti = {1, 2, 0};
    stych.karty = {2, 6, 10};
    for (Barva trumf : {0, 5}) {
        EXPECT_EQ(zpravaVyjimky([&] { stych.vyhodnot(trumf); }),
                  "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)");
        // A thrown colour error must leave the earlier winner untouched.
        EXPECT_EQ(stych.vitez, 1);
    }

    // No play holds the deciding card when the entries are no cards.
    Stych bezKarty;
    bezKarty.hodnosti = {0, 1};
    bezKarty.idHracu = {0, 1};
    bezKarty.karty = {-5, -7};
    bezKarty.vyhodnot(1);
    // Negative card numbers have no colour, so no play wins and vitez becomes 4, as for an empty
    // trick.
    EXPECT_EQ(bezKarty.vitez, 4);
}
