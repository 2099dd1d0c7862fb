// Properties over many seeded random deals: whole rounds played by the rules,
// and random positions for the computer's choices.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "BalicekKaret.h"
#include "Hodnosti.h"
#include "MnozinaHracu.h"
#include "Stych.h"
#include "neclenska.h"
#include "pomucky.h"

namespace {

// Keeps the low 31 bits so the int handed to BalicekKaret is never negative.
int nahodne(std::mt19937& rng) {
    return static_cast<int>(rng() & 0x7FFFFFFF);
}

// All 32 cards for four players; for three, multiples of 4 are dropped, leaving 24, eight for each
// player.
std::vector<Karta> karetHry(std::uint32_t pocetHracu) {
    std::vector<Karta> karty;
    for (Karta k = 1; k <= 32; ++k)
        if (pocetHracu == 4 || k % 4 != 0) karty.push_back(k);
    return karty;
}

// Gives ruka.size() when the card is absent; callers check obsahuje first.
std::uint32_t indexV(const std::vector<Karta>& ruka, Karta karta) {
    return static_cast<std::uint32_t>(std::find(ruka.begin(), ruka.end(), karta) - ruka.begin());
}

::testing::AssertionResult clovekBySmel(const std::vector<Karta>& ruka,
                                        const std::vector<Karta>& stych, Barva trumf, Karta karta) {
    if (!obsahuje(ruka, karta)) return ::testing::AssertionFailure() << karta << " not in hand";
    HracSKartami zkouska(ruka);
    // The computer's card must pass the same overVynos check as a human's; the first card of the
    // trick is the led one, -1 when the computer leads.
    const Karta vynesena = stych.empty() ? Karta(-1) : stych.front();
    if (zkouska.overVynos(indexV(ruka, karta), vynesena, trumf) != karta)
        return ::testing::AssertionFailure()
               << "overVynos refuses " << karta << " from " << ::testing::PrintToString(ruka)
               << " on " << ::testing::PrintToString(stych) << ", trump " << trumf;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult clovekBySmelDarovat(std::vector<Karta> ruka, Barva trumf, Karta dar) {
    std::sort(ruka.begin(), ruka.end());
    if (!obsahuje(ruka, dar)) return ::testing::AssertionFailure() << dar << " not in hand";
    HracSKartami zkouska(ruka);
    if (zkouska.overOdevzdani(indexV(ruka, dar), trumf) != dar)
        return ::testing::AssertionFailure()
               << "overOdevzdani refuses " << dar << " from " << ::testing::PrintToString(ruka)
               << ", trump " << trumf;
    return ::testing::AssertionSuccess();
}

// The first four cards to the Císař and the Král, at most three attempts.
Barva rozdejPrvniKarty(MnozinaHracu& hraci, BalicekKaret& balicek, int& pokusu) {
    // Ranks run from 0, the Drmol, to pocet - 1, the Císař; a failed dynamic_cast to a reference
    // throws std::bad_cast.
    Cisar& cisar = dynamic_cast<Cisar&>(*hraci.pHodnosti(hraci.pocet - 1));
    Kral& kral = dynamic_cast<Kral&>(*hraci.pHodnosti(hraci.pocet - 2));
    Barva trumf = 0;
    // Each attempt clears both hands, reshuffles and deals four cards to each in turn; the deal
    // ends once a suit in 1..4 is named and accepted. After three failures the loop leaves pokusu
    // at 4, which odehrajKolo rejects.
    for (pokusu = 1; pokusu <= 3; ++pokusu) {
        cisar.vynuluj();
        kral.vynuluj();
        balicek.zamichej();
        for (int i = 0; i < 4; ++i) {
            cisar.karty.push_back(balicek.dalsiKarta());
            kral.karty.push_back(balicek.dalsiKarta());
        }
        trumf = cisar.vyberTrumfPC();
        // The range check keeps a refusal of -1 from reaching prijmiTrumfPC.
        if (trumf >= 1 && trumf <= 4 && kral.prijmiTrumfPC(trumf)) return trumf;
    }
    return trumf;
}

void rozdejZbytek(MnozinaHracu& hraci, BalicekKaret& balicek) {
    auto dej = [&](std::uint32_t hodnost) {
        hraci.pHodnosti(hodnost)->karty.push_back(balicek.dalsiKarta());
    };
    // Three players: four passes of one card each to ranks 2 and 1 and two to rank 0 bring
    // everyone to 8. Four players: ranks 1 and 0 get four each, then four passes of one to every
    // rank leave all at 8.
    for (int i = 0; i < 4; ++i) {
        if (hraci.pocet == 3) {
            dej(2), dej(1), dej(0), dej(0);
        } else {
            dej(1), dej(0);
        }
    }
    if (hraci.pocet == 4)
        for (int i = 0; i < 4; ++i) dej(1), dej(2), dej(3), dej(0);
}

void odehrajKolo(MnozinaHracu& hraci, BalicekKaret& balicek, int& pokusu) {
    const std::uint32_t n = hraci.pocet;
    for (std::uint32_t r = 0; r < n; ++r) hraci.pHodnosti(r)->vynuluj();
    balicek.zamichej();

    const Barva trumf = rozdejPrvniKarty(hraci, balicek, pokusu);
    ASSERT_LE(pokusu, 3);
    ASSERT_GE(trumf, 1);
    ASSERT_LE(trumf, n == 4 ? 4 : 3);

    rozdejZbytek(hraci, balicek);
    for (std::uint32_t r = 0; r < n; ++r) ASSERT_EQ(hraci.pHodnosti(r)->karty.size(), 8u);
    // dalsiKarta is expected to give 0 once the deck is spent, so every card was dealt.
    ASSERT_EQ(balicek.dalsiKarta(), 0);

    Drmol& drmol = dynamic_cast<Drmol&>(*hraci.pHodnosti(0));
    Cisar& cisar = dynamic_cast<Cisar&>(*hraci.pHodnosti(n - 1));
    const std::vector<Karta> rukaDrmola = drmol.karty;
    // The Drmol hands over a card a human could, the Císař returns a non-trump, possibly the gift
    // itself, and both end at eight cards.
    const Karta dar = drmol.odevzdejKartuPC(trumf);
    ASSERT_TRUE(clovekBySmelDarovat(rukaDrmola, trumf, dar));
    const Karta vraceno = cisar.vratKartuPC(dar, trumf);
    ASSERT_GE(vraceno, 1);
    ASSERT_NE(barvaKarty(vraceno), trumf);
    drmol.karty.push_back(vraceno);

    Stych stych;
    std::vector<Karta> odehrane;
    for (int kolo = 0; kolo < 8; ++kolo) {
        // The Stych is reused: its card lists are cleared, but vitez, the rank that won the last
        // trick, names the leader; a fresh Stych's vitez must already be a valid rank.
        stych.idHracu.clear();
        stych.hodnosti.clear();
        stych.karty.clear();
        const std::uint32_t vynasi = static_cast<std::uint32_t>(stych.vitez);
        ASSERT_LT(vynasi, n);
        std::vector<std::uint32_t> poradi{vynasi};
        // The leader plays first, then the other ranks upward from 0, not around a table.
        for (std::uint32_t r = 0; r < n; ++r)
            if (r != vynasi) poradi.push_back(r);
        for (std::uint32_t r : poradi) {
            Hrac* hrac = hraci.pHodnosti(r);
            const std::vector<Karta> ruka = hrac->karty;
            const Karta karta = hrac->vynesKartuPC(stych.karty, trumf);
            ASSERT_TRUE(clovekBySmel(ruka, stych.karty, trumf, karta));
            stych.idHracu.push_back(hrac->id);
            stych.karty.push_back(karta);
            stych.hodnosti.push_back(static_cast<std::int32_t>(r));
        }
        // Flags are updated for every player before the next trick, so vynesKartuPC can see which
        // cards are gone.
        for (std::uint32_t r = 0; r < n; ++r) hraci.pHodnosti(r)->vynesene.pridejKarty(stych.karty);
        stych.vyhodnot(trumf);
        ASSERT_GE(stych.vitez, 0);
        ASSERT_LT(stych.vitez, std::int32_t(n));
        // vitez is read as a rank index, both to credit the trick here and to pick the next
        // leader.
        ++hraci.pHodnosti(static_cast<std::uint32_t>(stych.vitez))->stychy;
        odehrane.insert(odehrane.end(), stych.karty.begin(), stych.karty.end());
    }

    // After eight tricks every hand is empty, the tricks add up to 8, and each player's flags mark
    // exactly the played cards, which, sorted, equal the game's deck with each card once.
    int soucet = 0;
    for (std::uint32_t r = 0; r < n; ++r) {
        const Hrac* hrac = hraci.pHodnosti(r);
        EXPECT_TRUE(hrac->karty.empty());
        soucet += hrac->stychy;
        for (Karta k = 1; k <= 32; ++k)
            EXPECT_EQ(hrac->vynesene.priznaky[k - 1], obsahuje(odehrane, k) ? 1 : 0);
    }
    EXPECT_EQ(soucet, 8);
    std::sort(odehrane.begin(), odehrane.end());
    EXPECT_EQ(odehrane, karetHry(n));
}

}  // namespace

class CelaKola : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(CelaKola, KazdaKartaJednouAOsmStychu) {
    const std::uint32_t n = GetParam();
    int rozdaniPoPokusech[4] = {};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        BalicekKaret balicek(static_cast<std::int32_t>(n), [&rng] { return nahodne(rng); });
        MnozinaHracu hraci(n);
        // Shuffling podleIndexu before vytvorHodnosti starts each seed from random ranks, the
        // first in the list becoming the Drmol.
        std::vector<Hrac*> poradi = hraci.podleIndexu;
        std::shuffle(poradi.begin(), poradi.end(), rng);
        hraci.podleIndexu = poradi;
        hraci.vytvorHodnosti();

        for (int kolo = 0; kolo < 3; ++kolo) {
            int pokusu = 0;
            odehrajKolo(hraci, balicek, pokusu);
            // A failed ASSERT inside odehrajKolo returns only from that function, so the test
            // stops here on it.
            if (HasFatalFailure()) return;
            // pokusu is 1 to 3 after a passing round; slot 0 stays unused.
            ++rozdaniPoPokusech[pokusu];
            // seradPodleStychu reorders ranks so tricks never fall going up; noveHodnosti then
            // builds the rank objects for the next round.
            hraci.seradPodleStychu();
            for (std::uint32_t r = 1; r < n; ++r)
                ASSERT_LE(hraci.pHodnosti(r - 1)->stychy, hraci.pHodnosti(r)->stychy);
            hraci.noveHodnosti();
        }
    }
    // The deals took every number of attempts, refusals of both kinds among them.
    EXPECT_GT(rozdaniPoPokusech[1], 0);
    EXPECT_GT(rozdaniPoPokusech[2], 0);
    EXPECT_GT(rozdaniPoPokusech[3], 0);
}

INSTANTIATE_TEST_SUITE_P(TriACtyri, CelaKola, ::testing::Values(3u, 4u));

// Random positions: a hand of 1..8 cards, a trick under way, earlier tricks
// marked as played, any trump of the game.
TEST(NahodnePozice, PocitacHrajeJenCoBySmelClovek) {
    for (unsigned seed = 1; seed <= 20000; ++seed) {
        std::mt19937 rng(seed);
        // Odd seeds play three, even seeds four; hand, trick and earlier cards are cut from one
        // shuffled deck, so none repeats, and each remaining card is marked played on a coin flip.
        const std::uint32_t n = seed % 2 ? 3 : 4;
        std::vector<Karta> karty = karetHry(n);
        std::shuffle(karty.begin(), karty.end(), rng);
        const Barva trumf = static_cast<Barva>(1 + rng() % (n == 4 ? 4 : 3));
        const std::size_t vRuce = 1 + rng() % 8;
        // At most n - 1 cards precede the computer in the trick.
        const std::size_t veStychu = rng() % n;
        const std::vector<Karta> ruka(karty.begin(), karty.begin() + vRuce);
        const std::vector<Karta> stych(karty.begin() + vRuce, karty.begin() + vRuce + veStychu);
        std::vector<Karta> drive;
        for (auto it = karty.begin() + vRuce + veStychu; it != karty.end(); ++it)
            if (rng() % 2) drive.push_back(*it);

        HracSKartami pocitac(ruka);
        pocitac.vynesene.pridejKarty(drive);
        const Karta karta = pocitac.vynesKartuPC(stych, trumf);
        ASSERT_TRUE(clovekBySmel(ruka, stych, trumf, karta)) << "seed " << seed;
        ASSERT_EQ(pocitac.karty.size(), ruka.size() - 1);
    }
}

TEST(NahodnePozice, DrmolDarujeJenCoBySmelClovek) {
    for (unsigned seed = 1; seed <= 20000; ++seed) {
        std::mt19937 rng(seed);
        const std::uint32_t n = seed % 2 ? 3 : 4;
        std::vector<Karta> karty = karetHry(n);
        std::shuffle(karty.begin(), karty.end(), rng);
        const Barva trumf = static_cast<Barva>(1 + rng() % (n == 4 ? 4 : 3));
        // The Drmol here may hold 1 to 9 cards.
        const std::vector<Karta> ruka(karty.begin(), karty.begin() + 1 + rng() % 9);

        Drmol drmol(static_cast<std::int32_t>(seed % n));
        drmol.karty = ruka;
        const Karta dar = drmol.odevzdejKartuPC(trumf);
        ASSERT_TRUE(clovekBySmelDarovat(ruka, trumf, dar)) << "seed " << seed;
    }
}
