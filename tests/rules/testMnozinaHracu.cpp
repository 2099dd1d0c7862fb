/*
 * Tests MnozinaHracu, which reaches the same players by id through pIndexu and by rank through
 * pHodnosti, rank 0 being the Drmol and the highest the Císař. A new set holds plain Hrac objects;
 * vytvorHodnosti turns them into rank objects in the order of podleIndexu. After a round
 * seradPodleStychu reorders ranks by tricks and noveHodnosti rebuilds the rank objects with empty
 * state, while seradPodleSejmutych ranks players by the cards they hold. Bad indices and player
 * counts throw with a message naming the function.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Hodnosti.h"
#include "MnozinaHracu.h"
#include "pomucky.h"

static_assert(!std::is_copy_constructible_v<MnozinaHracu>);
static_assert(!std::is_copy_assignable_v<MnozinaHracu>);

namespace {

// Gives the players ranks: the first id the Drmol, the last the Císař.
void dejHodnosti(MnozinaHracu& hraci, const std::vector<std::int32_t>& idOdSpodu) {
    // podleIndexu is set to the rank order before vytvorHodnosti; pIndexu must still find each
    // player by id afterwards, as overIndexy checks.
    std::vector<Hrac*> poradi;
    for (std::int32_t id : idOdSpodu) poradi.push_back(hraci.pIndexu(id));
    hraci.podleIndexu = poradi;
    hraci.vytvorHodnosti();
}

std::vector<std::int32_t> idPodleHodnosti(const MnozinaHracu& hraci) {
    std::vector<std::int32_t> id;
    for (std::uint32_t r = 0; r < hraci.pocet; ++r) id.push_back(hraci.pHodnosti(r)->id);
    return id;
}

std::vector<std::string> nazvyPodleHodnosti(const MnozinaHracu& hraci) {
    std::vector<std::string> nazvy;
    for (std::uint32_t r = 0; r < hraci.pocet; ++r)
        nazvy.push_back(hraci.pHodnosti(r)->nazevPozice());
    return nazvy;
}

// Whatever the ranks, pIndexu(k) must return the player whose id is k.
void overIndexy(const MnozinaHracu& hraci) {
    for (std::uint32_t k = 0; k < hraci.pocet; ++k)
        EXPECT_EQ(hraci.pIndexu(k)->id, std::int32_t(k));
}

// Position names indexed by rank, lowest first.
const std::vector<std::string> triHodnosti{"Drmol", "Král", "Císař"};
const std::vector<std::string> ctyriHodnosti{"Drmol", "Zeman", "Král", "Císař"};

}  // namespace

TEST(MnozinaHracu, NovaMnozinaMaObycejneHrace) {
    for (std::uint32_t pocet : {3u, 4u}) {
        MnozinaHracu hraci(pocet);
        EXPECT_EQ(hraci.pocet, pocet);
        for (std::uint32_t k = 0; k < pocet; ++k) {
            EXPECT_EQ(hraci.pIndexu(k), hraci.pHodnosti(k));
            EXPECT_EQ(hraci.pIndexu(k)->id, std::int32_t(k));
            // typeid of a dereferenced polymorphic pointer gives the dynamic type, so each object
            // is a plain Hrac; vratPopisHrace then throws, as a plain Hrac has no position name.
            EXPECT_EQ(typeid(*hraci.pIndexu(k)), typeid(Hrac));
        }
        EXPECT_EQ(zpravaVyjimky([&] { hraci.vratPopisHrace(0, true); }),
                  "Virtualni funkce nazevPozice");
    }
}

TEST(MnozinaHracu, IndexyMimoRozsahHazi) {
    MnozinaHracu hraci(4);
    EXPECT_EQ(hraci.pHodnosti(3)->id, 3);
    // 0xFFFFFFFF checks that the largest unsigned index is rejected just like the near ones.
    for (std::uint32_t index : {4u, 5u, 0xFFFFFFFFu}) {
        EXPECT_EQ(zpravaVyjimky([&] { hraci.pHodnosti(index); }),
                  "Neplatny index pole hracu! (Funkce pHodnosti-MnozinaHracu)");
        EXPECT_EQ(zpravaVyjimky([&] { hraci.pIndexu(index); }),
                  "Neplatny index pole hracu! (Funkce pIndexu-MnozinaHracu)");
        for (bool jeHodnost : {true, false})
            EXPECT_EQ(zpravaVyjimky([&] { hraci.vratPopisHrace(index, jeHodnost); }),
                      "Neplatny index pole hracu! (Funkce vratPopisHrace-MnozinaHracu)");
    }
    MnozinaHracu tri(3);
    // For three players index 3 is already out of range.
    EXPECT_EQ(zpravaVyjimky([&] { tri.pHodnosti(3); }),
              "Neplatny index pole hracu! (Funkce pHodnosti-MnozinaHracu)");
}

TEST(MnozinaHracu, JenTriNeboCtyriHraci) {
    for (std::uint32_t pocet : {0u, 2u, 5u})
        EXPECT_EQ(zpravaVyjimky([&] { MnozinaHracu hraci(pocet); }),
                  "Neplatny pocet hracu! (Funkce Konstruktor-MnozinaHracu)");
}

TEST(MnozinaHracu, PopisPodleHodnostiAPodleId) {
    MnozinaHracu hraci(4);
    // Ids 1, 0, 3 and 2 become the Drmol, Zeman, Král and Císař.
    dejHodnosti(hraci, {1, 0, 3, 2});
    EXPECT_EQ(nazvyPodleHodnosti(hraci), ctyriHodnosti);
    EXPECT_EQ(idPodleHodnosti(hraci), (std::vector<std::int32_t>{1, 0, 3, 2}));
    overIndexy(hraci);
    // true reads the index as a rank, false as an id: rank 2 and id 3 are the same player. Id 0 is
    // described as the human, other ids as a computer with their number.
    EXPECT_EQ(hraci.vratPopisHrace(2, true), "Počítač 3 (Král)");
    EXPECT_EQ(hraci.vratPopisHrace(3, false), "Počítač 3 (Král)");
    EXPECT_EQ(hraci.vratPopisHrace(0, true), "Počítač 1 (Drmol)");
    EXPECT_EQ(hraci.vratPopisHrace(0, false), "Člověk (Zeman)");
    EXPECT_NE(dynamic_cast<Kral*>(hraci.pHodnosti(2)), nullptr);
    EXPECT_NE(dynamic_cast<Zeman*>(hraci.pIndexu(0)), nullptr);
}

struct PoradiStychu {
    std::vector<std::int32_t> idOdSpodu;  // current ranks, lowest first
    std::vector<std::int16_t> stychy;     // tricks by current rank index
    std::vector<std::int32_t> noveOdSpodu;
};

TEST(SeradPodleStychu, NovePoradiSRemizami) {
    // Fewest tricks take rank 0. In {0, 1, 2} with tricks {3, 3, 2}, id 2 goes to the bottom; ids
    // 0 and 1 tie, and id 1, ranked higher now, stays above, giving {2, 0, 1}.
    const PoradiStychu pripady[] = {
        // A tie keeps the higher current rank above.
        {{0, 1, 2, 3}, {0, 2, 3, 3}, {0, 1, 2, 3}}, {{0, 1, 2}, {3, 3, 2}, {2, 0, 1}},
        {{3, 2, 1, 0}, {4, 0, 4, 0}, {2, 0, 3, 1}}, {{0, 1, 2, 3}, {8, 0, 0, 0}, {1, 2, 3, 0}},
        {{2, 0, 1}, {0, 8, 0}, {2, 1, 0}},          {{0, 1, 2, 3}, {2, 2, 2, 2}, {0, 1, 2, 3}},
        {{0, 1, 2, 3}, {4, 3, 1, 0}, {3, 2, 1, 0}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::PrintToString(p.stychy));
        const std::uint32_t pocet = static_cast<std::uint32_t>(p.idOdSpodu.size());
        MnozinaHracu hraci(pocet);
        dejHodnosti(hraci, p.idOdSpodu);
        // Tricks are given by rank, not by id.
        for (std::uint32_t r = 0; r < pocet; ++r) hraci.pHodnosti(r)->stychy = p.stychy[r];
        const std::vector<std::string> nazvyPred = [&] {
            std::vector<std::string> n;
            for (std::uint32_t k = 0; k < pocet; ++k) n.push_back(hraci.pIndexu(k)->nazevPozice());
            return n;
        }();

        hraci.seradPodleStychu();
        EXPECT_EQ(idPodleHodnosti(hraci), p.noveOdSpodu);
        overIndexy(hraci);
        // Until noveHodnosti every player keeps the object of his current rank.
        for (std::uint32_t k = 0; k < pocet; ++k)
            EXPECT_EQ(hraci.pIndexu(k)->nazevPozice(), nazvyPred[k]);
        // Describing a rank and describing that player's id must agree right after reordering.
        for (std::uint32_t r = 0; r < pocet; ++r) {
            const Hrac* hrac = hraci.pHodnosti(r);
            EXPECT_EQ(hraci.vratPopisHrace(r, true),
                      hraci.vratPopisHrace(static_cast<std::uint32_t>(hrac->id), false));
        }

        hraci.noveHodnosti();
        EXPECT_EQ(idPodleHodnosti(hraci), p.noveOdSpodu);
        // noveHodnosti keeps the new order but gives each rank its own type again.
        EXPECT_EQ(nazvyPodleHodnosti(hraci), pocet == 4 ? ctyriHodnosti : triHodnosti);
        overIndexy(hraci);
    }
}

TEST(SeradPodleStychu, SoucetMusiBytOsm) {
    // Sums of 7, 9, 0, 7 and 9: any total but 8 throws before a change, leaving ranks and ids as
    // they were.
    const std::vector<std::int16_t> spatne[] = {
        {3, 2, 2}, {3, 3, 3}, {0, 0, 0}, {2, 2, 2, 1}, {2, 2, 2, 3}};
    for (const auto& stychy : spatne) {
        const std::uint32_t pocet = static_cast<std::uint32_t>(stychy.size());
        MnozinaHracu hraci(pocet);
        dejHodnosti(hraci, pocet == 4 ? std::vector<std::int32_t>{2, 0, 3, 1}
                                      : std::vector<std::int32_t>{1, 2, 0});
        for (std::uint32_t r = 0; r < pocet; ++r) hraci.pHodnosti(r)->stychy = stychy[r];
        const std::vector<std::int32_t> pred = idPodleHodnosti(hraci);
        EXPECT_EQ(zpravaVyjimky([&] { hraci.seradPodleStychu(); }),
                  "Soucet stychu jednotlivych hracu neodpovida! (Funkce "
                  "seradPodleStychu-MnozinaHracu)");
        EXPECT_EQ(idPodleHodnosti(hraci), pred);
        overIndexy(hraci);
    }
}

TEST(NoveHodnosti, NoveObjektyZacinajiOdZnova) {
    MnozinaHracu hraci(4);
    dejHodnosti(hraci, {0, 1, 2, 3});
    for (std::uint32_t r = 0; r < 4; ++r) {
        Hrac* hrac = hraci.pHodnosti(r);
        // Tricks 1, 1, 1 and 5 add up to 8, so sorting succeeds and keeps ranks 0 to 3 in place.
        hrac->stychy = static_cast<std::int16_t>(r == 3 ? 5 : 1);
        hrac->karty = {1, 2, 3};
        hrac->vynesene.pridejKarty({5, 6, 7});
    }
    dynamic_cast<Cisar*>(hraci.pHodnosti(3))->seknul = true;
    dynamic_cast<Kral*>(hraci.pHodnosti(2))->seknul = true;

    hraci.seradPodleStychu();
    hraci.noveHodnosti();
    // After noveHodnosti, tricks, cards, played-card flags and both seknul flags start afresh, and
    // the Drmol and Zeman ranks hold their own types.
    EXPECT_EQ(idPodleHodnosti(hraci), (std::vector<std::int32_t>{0, 1, 2, 3}));
    overIndexy(hraci);
    for (std::uint32_t r = 0; r < 4; ++r) {
        const Hrac* hrac = hraci.pHodnosti(r);
        EXPECT_EQ(hrac->stychy, 0);
        EXPECT_TRUE(hrac->karty.empty());
        for (std::uint8_t priznak : hrac->vynesene.priznaky) EXPECT_EQ(priznak, 0);
    }
    EXPECT_FALSE(dynamic_cast<Cisar&>(*hraci.pHodnosti(3)).seknul);
    EXPECT_FALSE(dynamic_cast<Kral&>(*hraci.pHodnosti(2)).seknul);
    EXPECT_NE(dynamic_cast<Drmol*>(hraci.pHodnosti(0)), nullptr);
    EXPECT_NE(dynamic_cast<Zeman*>(hraci.pHodnosti(1)), nullptr);
}

struct Sejmute {
    // Cards each player holds, indexed by id; idOdSpodu is the expected rank order, lowest first.
    std::vector<std::vector<Karta>> kartyPodleId;
    std::vector<std::int32_t> idOdSpodu;
    const char* proc;
};

TEST(SeradPodleSejmutych, PoradiPodleHodnotKaret) {
    // Ranks go by card value, lower first, with later cards breaking ties: in the first case 25
    // and 26 tie as 13s, then 13 falls below 17, giving {2, 0, 1}; the aces 29, 30 and 31 tie, and
    // 1, 5 and 10 decide.
    const Sejmute pripady[] = {
        {{{25, 13}, {26, 17}, {1}}, {2, 0, 1}, "13 then 10 is below 13 then 11"},
        {{{9, 1}, {21}, {32}}, {0, 1, 2}, "a first 9 is below a first 12, whatever came later"},
        {{{21}, {9, 29}, {1}}, {2, 1, 0}, "the first cut decides"},
        {{{30, 5}, {29, 1}, {31, 10}}, {1, 0, 2}, "aces of different suits tie"},
        {{{5}, {1}, {9}, {13}}, {1, 0, 2, 3}, "four players"},
        {{{29, 5}, {1}, {30, 2}, {31, 10}}, {1, 2, 0, 3}, "a tie cut again: the second card"},
        // An empty hand stays where it is and is passed over by the pairs
        // after it, so the passes decide, not a full ordering.
        {{{}, {25}, {9}}, {0, 2, 1}, "an empty hand is left in place"},
        {{{25}, {}, {9}}, {0, 1, 2}, "nothing to compare against an empty hand"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.proc);
        const std::uint32_t pocet = static_cast<std::uint32_t>(p.kartyPodleId.size());
        MnozinaHracu hraci(pocet);
        for (std::uint32_t k = 0; k < pocet; ++k) hraci.pIndexu(k)->karty = p.kartyPodleId[k];
        hraci.seradPodleSejmutych();
        EXPECT_EQ(idPodleHodnosti(hraci), p.idOdSpodu);
        EXPECT_EQ(nazvyPodleHodnosti(hraci), pocet == 4 ? ctyriHodnosti : triHodnosti);
        overIndexy(hraci);
        // Ranking leaves every player's cards untouched and tricks at zero.
        for (std::uint32_t k = 0; k < pocet; ++k) {
            EXPECT_EQ(hraci.pIndexu(k)->karty, p.kartyPodleId[k]) << "id " << k;
            EXPECT_EQ(hraci.pIndexu(k)->stychy, 0);
        }
    }
}
