/*
 * Pins down BalicekKaret. The three-player deck leaves out every card divisible by 4, keeping 24
 * of 32, and the shuffle takes its draws from an injectable generator. Fixed draws expose the
 * shuffle order: it starts from descending order and makes one draw for each card after the first.
 * Positions passed to vyberKartu and odeberKartu are 1-based, and bad positions throw a const
 * char* message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "BalicekKaret.h"
#include "pomucky.h"

namespace {

std::vector<Karta> karetHry(std::int32_t pocetHracu) {
    std::vector<Karta> karty;
    for (Karta k = 1; k <= 32; ++k)
        if (pocetHracu == 4 || k % 4 != 0) karty.push_back(k);
    return karty;
}

std::vector<Karta> sestupne(std::int32_t pocetHracu) {
    std::vector<Karta> karty = karetHry(pocetHracu);
    std::reverse(karty.begin(), karty.end());
    return karty;
}

}  // namespace

class Balicek : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(Balicek, NovyJePlnyAZamichany) {
    BalicekKaret balicek(GetParam());
    EXPECT_EQ(balicek.pocetHracu, GetParam());
    EXPECT_EQ(balicek.dalsi, 0u);
    std::vector<Karta> serazene = balicek.karty;
    std::sort(serazene.begin(), serazene.end());
    EXPECT_EQ(serazene, karetHry(GetParam()));
}

TEST_P(Balicek, GeneratorStaleNula) {
    BalicekKaret balicek(GetParam(), [] { return 0; });
    std::vector<Karta> ocekavane = sestupne(GetParam());
    // Rotating the reversed view left by one moves the last card to the front, so for four players
    // 32..1 becomes 1, 32, 31, ..., 2. A constant 0 makes every step swap into index 0, which
    // carries the last card forward.
    std::rotate(ocekavane.rbegin(), ocekavane.rbegin() + 1, ocekavane.rend());
    EXPECT_EQ(ocekavane.front(), 1);
    EXPECT_EQ(ocekavane[1], GetParam() == 4 ? 32 : 31);
    EXPECT_EQ(balicek.karty, ocekavane);
}

TEST_P(Balicek, TahyJRovnoPNechajiSestupnePoradi) {
    int tahu = 0;
    BalicekKaret balicek(GetParam(), [&tahu] {
        ++tahu;
        return tahu;  // the k-th draw swaps index k with j = k % (k + 1) = k
    });
    EXPECT_EQ(balicek.karty, sestupne(GetParam()));
    const int karet = GetParam() == 4 ? 32 : 24;
    // n - 1 draws for n cards, and the same again for each later zamichej.
    EXPECT_EQ(tahu, karet - 1);

    tahu = 0;
    balicek.zamichej();
    EXPECT_EQ(balicek.karty, sestupne(GetParam()));
    EXPECT_EQ(tahu, karet - 1);
}

TEST_P(Balicek, DalsiKartaAzDoVycerpani) {
    BalicekKaret balicek(GetParam());
    const std::uint32_t karet = GetParam() == 4 ? 32 : 24;
    for (std::uint32_t i = 0; i < karet; ++i) {
        EXPECT_EQ(balicek.dalsiKarta(), balicek.karty[i]);
        EXPECT_EQ(balicek.dalsi, i + 1);
    }
    // After the last card, further calls answer 0 and leave dalsi at the end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(balicek.dalsiKarta(), 0);
        EXPECT_EQ(balicek.dalsi, karet);
    }
    EXPECT_EQ(balicek.karty.size(), karet);
}

TEST_P(Balicek, VyberKartuAJePosledni) {
    BalicekKaret balicek(GetParam());
    const std::vector<Karta> puvodni = balicek.karty;
    const std::uint32_t n = static_cast<std::uint32_t>(puvodni.size());
    // Position 1 is the first card and n the last.
    EXPECT_EQ(balicek.vyberKartu(1), puvodni.front());
    EXPECT_EQ(balicek.vyberKartu(n), puvodni.back());
    EXPECT_TRUE(balicek.jePosledni(n));
    EXPECT_FALSE(balicek.jePosledni(n - 1));
    EXPECT_FALSE(balicek.jePosledni(n + 1));
    EXPECT_FALSE(balicek.jePosledni(0));
    // Out-of-range positions, including the largest uint32, throw and leave the deck unchanged.
    for (std::uint32_t pozice : {0u, n + 1, 0xFFFFFFFFu}) {
        EXPECT_EQ(zpravaVyjimky([&] { balicek.vyberKartu(pozice); }),
                  "Neplatny index karty! (Funkce vyberKartu-BalicekKaret)");
        EXPECT_EQ(zpravaVyjimky([&] { balicek.odeberKartu(pozice); }),
                  "Neplatny index karty! (Funkce odeberKartu-BalicekKaret)");
    }
    EXPECT_EQ(balicek.karty, puvodni);
}

TEST_P(Balicek, OdeberKartuPosouvaDalsi) {
    BalicekKaret balicek(GetParam());
    const std::vector<Karta> puvodni = balicek.karty;
    const std::uint32_t n = static_cast<std::uint32_t>(puvodni.size());
    balicek.dalsiKarta();

    // Removing position 5 drops puvodni[4] and shifts later cards down by one. dalsi stays at 1
    // because the removed card lies after it.
    balicek.odeberKartu(5);
    EXPECT_EQ(balicek.karty.size(), n - 1);
    EXPECT_EQ(balicek.vyberKartu(5), puvodni[5]);
    EXPECT_TRUE(balicek.jePosledni(n - 1));
    EXPECT_FALSE(balicek.jePosledni(n));
    EXPECT_EQ(balicek.dalsi, 1u);
    EXPECT_EQ(balicek.karty, bez(puvodni, puvodni[4]));

    balicek.odeberKartu(1);
    // The second removal takes the first card and the third takes the last, leaving n - 3 cards.
    balicek.odeberKartu(n - 2);
    EXPECT_EQ(balicek.vyberKartu(1), puvodni[1]);
    EXPECT_EQ(balicek.vyberKartu(n - 3), puvodni[n - 2]);

    // zamichej restores the full set of cards and resets dalsi.
    balicek.zamichej();
    EXPECT_EQ(balicek.dalsi, 0u);
    std::vector<Karta> serazene = balicek.karty;
    std::sort(serazene.begin(), serazene.end());
    EXPECT_EQ(serazene, karetHry(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(TriACtyri, Balicek, ::testing::Values(3, 4));

TEST(BalicekKaret, JinyPocetNezCtyriJeHraTri) {
    // Any count other than 4 gets the 24-card deck.
    BalicekKaret balicek(7);
    EXPECT_EQ(balicek.karty.size(), 24u);
}

TEST(BalicekKaret, BezGeneratoruTahaStdRand) {
    std::srand(1234);
    BalicekKaret vychozi(4);
    std::srand(1234);
    BalicekKaret sRand(4, [] { return std::rand(); });
    // With no generator given, the draws come from std::rand.
    EXPECT_EQ(vychozi.karty, sRand.karty);
}
