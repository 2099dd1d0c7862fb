#include <gtest/gtest.h>

#include <algorithm>

#include "Hodnosti.h"
#include "neclenska.h"
#include "pomucky.h"

TEST(Hodnosti, NazvyAPriznaky) {
    for (std::int32_t id : {0, 3}) {
        Cisar cisar(id);
        Kral kral(id);
        Zeman zeman(id);
        Drmol drmol(id);
        EXPECT_STREQ(cisar.nazevPozice(), "Císař");
        EXPECT_STREQ(kral.nazevPozice(), "Král");
        EXPECT_STREQ(zeman.nazevPozice(), "Zeman");
        EXPECT_STREQ(drmol.nazevPozice(), "Drmol");
        EXPECT_FALSE(cisar.seknul);
        EXPECT_FALSE(kral.seknul);
        EXPECT_EQ(cisar.id, id);
        EXPECT_EQ(drmol.stychy, 0);
        EXPECT_TRUE(zeman.karty.empty());
    }
    const Hrac& pres = Zeman(2);
    EXPECT_STREQ(pres.nazevPozice(), "Zeman");
}

struct VolbaTrumfu {
    std::vector<Karta> ruka;
    bool seknulPred;
    Barva vysledek;
};

TEST(CisarVyberTrumfPC, Pripady) {
    const VolbaTrumfu pripady[] = {
        {{1, 5, 9, 13}, false, -1},                               // nothing above 10
        {{13, 9, 5, 1}, true, 1},                                 // after a refusal: four Srdce
        {{2, 6, 10, 25}, false, 2},                               // three Kule
        {{25, 2, 6, 10}, true, 2},   {{2, 6, 10, 30}, false, 2},  // four of a suit
        {{2, 7, 12, 29}, false, 1},   // one of each suit, the highest an ace
        {{2, 7, 12, 25}, false, -1},  // one of each, no ace
        {{2, 7, 12, 25}, true, 1},   {{2, 7, 12, 30}, false, 2},
        {{1, 5, 18, 22}, false, 2},  // two pairs: the suit of the highest card
        {{1, 22, 5, 18}, true, 2},   {{1, 5, 18, 31}, false, 1},   // lone ace above a pair
        {{1, 5, 18, 27}, false, -1},                               // lone 13 above a low pair
        {{1, 5, 18, 27}, true, 1},   {{1, 18, 21, 27}, false, 1},  // the pair's higher card is 12
        {{1, 17, 21, 27}, false, 1}, {{2, 5, 18, 27}, false, 2},  // the pair found at k2, not at k0
        {{1, 5, 9, 17}, false, 1},                                // 11 passes the first test
        {{1, 6, 10, 17}, false, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::PrintToString(p.ruka) + (p.seknulPred ? " seknul" : ""));
        Cisar cisar(1);
        cisar.karty = p.ruka;
        cisar.seknul = p.seknulPred;
        EXPECT_EQ(cisar.vyberTrumfPC(), p.vysledek);
        EXPECT_EQ(cisar.seknul, p.seknulPred || p.vysledek == -1);
        std::vector<Karta> serazene = p.ruka;
        std::sort(serazene.begin(), serazene.end());
        EXPECT_EQ(cisar.karty, serazene);
    }
}

TEST(CisarVyberTrumfPC, BezPaniNadOsamelouKartou) {
    // Fewer than four cards can leave the highest card alone with no pair
    // below it; only then can the rule fail.
    Cisar cisar(2);
    cisar.karty = {30, 1};
    EXPECT_EQ(cisar.vyberTrumfPC(), -1);
    EXPECT_TRUE(cisar.seknul);
    EXPECT_EQ(zpravaVyjimky([&] { cisar.vyberTrumfPC(); }),
              "Doslo k chybe pri vybirani trumfu cisarem! (Funkce vyberTrumfPC-Cisar)");
    EXPECT_TRUE(cisar.seknul);
    EXPECT_EQ(cisar.karty, (std::vector<Karta>{1, 30}));

    Cisar prazdny(2);
    EXPECT_EQ(zpravaVyjimky([&] { prazdny.vyberTrumfPC(); }),
              "Cisar nema zadnou kartu! (Funkce vyberTrumfPC-Cisar)");
    EXPECT_FALSE(prazdny.seknul);
}

// Every hand of four cards of the deck of three and of four players.
class KazdaCtverice : public ::testing::TestWithParam<int> {};

TEST_P(KazdaCtverice, CisarPoSeknutiVzdyVybereBarvu) {
    std::vector<Karta> balicek;
    for (Karta k = 1; k <= 32; ++k)
        if (GetParam() == 4 || k % 4 != 0) balicek.push_back(k);
    const std::size_t n = balicek.size();

    Cisar cisar(1);
    int ruk = 0, odmitnuti = 0;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d) {
                    const std::vector<Karta> ruka{balicek[d], balicek[b], balicek[a], balicek[c]};
                    ++ruk;
                    cisar.karty = ruka;
                    cisar.seknul = true;
                    Barva barva = 0;
                    ASSERT_EQ(zpravaVyjimky([&] { barva = cisar.vyberTrumfPC(); }),
                              "<zadna vyjimka>")
                        << ::testing::PrintToString(ruka);
                    ASSERT_TRUE(karetBarvy(ruka, barva) > 0) << ::testing::PrintToString(ruka);
                    ASSERT_TRUE(cisar.seknul);

                    cisar.karty = ruka;
                    cisar.seknul = false;
                    const Barva poprve = cisar.vyberTrumfPC();
                    if (poprve == -1) {
                        ++odmitnuti;
                        ASSERT_TRUE(cisar.seknul);
                    } else {
                        ASSERT_EQ(poprve, barva) << ::testing::PrintToString(ruka);
                        ASSERT_FALSE(cisar.seknul);
                    }
                }
    EXPECT_EQ(ruk, GetParam() == 4 ? 35960 : 10626);
    EXPECT_GT(odmitnuti, 0);
}

INSTANTIATE_TEST_SUITE_P(TriACtyri, KazdaCtverice, ::testing::Values(3, 4));

struct OdpovedKrale {
    std::vector<Karta> ruka;
    bool prijme;
};

TEST(KralPrijmiTrumfPC, PripadySTrumfemKule) {
    const OdpovedKrale pripady[] = {
        {{1, 6, 11, 16}, false},   // nothing above 10, though a trump is held
        {{2, 6, 10, 14}, false},   // four trumps, all 10 or lower
        {{1, 5, 9, 29}, false},    // no trump
        {{2, 6, 10, 29}, true},    // three trumps
        {{2, 6, 10, 17}, true},    // three trumps, the highest card an 11
        {{2, 6, 9, 29}, true},     // two trumps and an ace
        {{2, 6, 9, 31}, true},     // the ace may be of any suit
        {{2, 6, 9, 25}, false},    // two low trumps, no ace
        {{1, 5, 9, 26}, true},     // one trump, a 13
        {{2, 9, 13, 22}, true},    // two trumps, the higher a 12
        {{2, 9, 13, 25}, false},   // one low trump under a high plain card
        {{18, 1, 5, 9}, true},     // one trump, an 11, dealt first
        {{2, 29, 31, 32}, false},  // one low trump under three aces
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::PrintToString(p.ruka));
        Kral kral(2);
        kral.karty = p.ruka;
        EXPECT_EQ(kral.prijmiTrumfPC(2), p.prijme);
        EXPECT_EQ(kral.seknul, !p.prijme);
        EXPECT_TRUE(std::is_sorted(kral.karty.begin(), kral.karty.end()));
    }
}

TEST(KralPrijmiTrumfPC, PoSeknutiVzdyPrijme) {
    for (Barva trumf : {0, 1, 2, 3, 4, 5}) {
        Kral kral(1);
        kral.karty = {9, 5, 1, 13};
        kral.seknul = true;
        EXPECT_TRUE(kral.prijmiTrumfPC(trumf));
        EXPECT_TRUE(kral.seknul);
        EXPECT_EQ(kral.karty, (std::vector<Karta>{9, 5, 1, 13}));
    }
}

TEST(KralPrijmiTrumfPC, NeplatnaVolani) {
    for (Barva trumf : {0, 5}) {
        Kral kral(1);
        kral.karty = {29, 1, 5, 9};
        EXPECT_EQ(zpravaVyjimky([&] { kral.prijmiTrumfPC(trumf); }),
                  "Neplatne cislo barvy! (Funkce prijmiTrumfPC-Kral)");
        EXPECT_FALSE(kral.seknul);
        EXPECT_EQ(kral.karty, (std::vector<Karta>{29, 1, 5, 9}));
    }
    Kral prazdny(1);
    EXPECT_EQ(zpravaVyjimky([&] { prazdny.prijmiTrumfPC(2); }),
              "Kral nema zadnou kartu! (Funkce prijmiTrumfPC-Kral)");
    EXPECT_FALSE(prazdny.seknul);
}

TEST(DrmolOdevzdejKartuPC, NejvyssiTrumfNeboNejvyssiKarta) {
    const struct {
        std::vector<Karta> ruka;
        Barva trumf;
        Karta dar;
    } pripady[] = {
        {{29, 3, 10, 13, 22, 25, 27, 31}, 2, 22},
        {{1, 3, 5, 9, 13, 25, 29, 31}, 2, 31},
        {{1, 2, 3}, 4, 3},
        {{7}, 1, 7},
        {{1, 5, 9, 13, 17, 21, 25, 29}, 1, 29},
    };
    for (const auto& p : pripady) {
        Drmol drmol(0);
        drmol.karty = p.ruka;
        EXPECT_EQ(drmol.odevzdejKartuPC(p.trumf), p.dar);
        std::vector<Karta> zbytek = bez(p.ruka, p.dar);
        std::sort(zbytek.begin(), zbytek.end());
        EXPECT_EQ(drmol.karty, zbytek);
    }
    Drmol prazdny(0);
    EXPECT_EQ(zpravaVyjimky([&] { prazdny.odevzdejKartuPC(1); }),
              "Hrac nema kartu, kterou by mohl odevzdat! (Funkce odevzdejKartuPC-Drmol)");
}

TEST(CisarVratKartuPC, NejnizsiNetrumf) {
    const struct {
        std::vector<Karta> ruka;
        Karta dar;
        Barva trumf;
        Karta vraceno;
    } pripady[] = {
        {{1, 5, 9, 13, 17, 21, 25, 29}, 30, 1, 30},  // the gift itself
        {{30, 2, 3, 17, 26, 9, 13, 31}, 21, 2, 3},   // 2 is a trump, 3 is not
        {{2, 6, 10, 14, 18, 22, 26, 30}, 4, 2, 4},
        {{6, 10, 21, 22, 25, 27, 29, 31}, 1, 3, 1},
    };
    for (const auto& p : pripady) {
        Cisar cisar(3);
        cisar.karty = p.ruka;
        EXPECT_EQ(cisar.vratKartuPC(p.dar, p.trumf), p.vraceno);
        std::vector<Karta> ocekavane = p.ruka;
        ocekavane.push_back(p.dar);
        ocekavane = bez(ocekavane, p.vraceno);
        std::sort(ocekavane.begin(), ocekavane.end());
        EXPECT_EQ(cisar.karty, ocekavane);
    }

    Cisar jenTrumfy(3);
    jenTrumfy.karty = {9, 1, 5};
    EXPECT_EQ(jenTrumfy.vratKartuPC(13, 1), -1);
    EXPECT_EQ(jenTrumfy.karty, (std::vector<Karta>{1, 5, 9, 13}));
}
