/*
 * Tests vynesKartuPC, the computer's choice of card, on fixed positions. overTahy plays each Tah
 * on a fresh HracSKartami with the given earlier cards marked played, then checks the card chosen
 * and that the hand left is sorted and short of it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Hrac.h"
#include "pomucky.h"

namespace {

struct Tah {
    std::vector<Karta> ruka;
    // Cards already in this trick, led card first; empty means the computer leads.
    std::vector<Karta> stych;
    Barva trumf;
    std::vector<Karta> vynesene;  // cards of the round's earlier tricks
    Karta karta;
    const char* proc;
};

void overTahy(const std::vector<Tah>& tahy) {
    for (const Tah& t : tahy) {
        SCOPED_TRACE(t.proc);
        HracSKartami hrac(t.ruka);
        hrac.vynesene.pridejKarty(t.vynesene);
        EXPECT_EQ(hrac.vynesKartuPC(t.stych, t.trumf), t.karta);
        std::vector<Karta> zbytek = bez(t.ruka, t.karta);
        std::sort(zbytek.begin(), zbytek.end());
        EXPECT_EQ(hrac.karty, zbytek);
    }
}

}  // namespace

TEST(VynesKartuPC, JednaKartaAVsechnyTrumfy) {
    overTahy({
        {{5}, {}, 2, {}, 5, "one card, leading"},
        {{5}, {10}, 2, {}, 5, "one card, even when a trump would be due"},
        {{30, 6, 22}, {}, 2, {}, 30, "all trumps, leading"},
        {{6, 22, 30}, {9}, 2, {}, 30, "all trumps, following"},
        {{6, 22, 30}, {14}, 2, {}, 30, "all trumps, trumps led"},
    });
}

TEST(VynesKartuPC, VynosEso) {
    // The cases fit aces taken from 32 down, a later ace replacing the kept one only if its suit
    // is strictly shorter: in {3, 7, 29, 30, 31}, 30 replaces 31 and 29 does not replace 30.
    overTahy({
        {{1, 3, 13, 29, 31}, {}, 2, {}, 31, "the ace of the shorter suit"},
        {{1, 2, 29, 30}, {}, 2, {}, 30, "equal counts: the higher suit, the trump ace too"},
        {{29, 30, 31, 32}, {}, 1, {}, 32, "all counts equal: the first ace met"},
        {{3, 7, 29, 30, 31}, {}, 2, {}, 30, "only a strictly shorter suit replaces the ace kept"},
        {{1, 5, 9, 30, 29}, {}, 3, {}, 30, "a lone ace beats the long suit's ace"},
        {{2, 6, 10, 14, 29}, {}, 2, {}, 29, "the lone ace among trumps"},
    });
}

TEST(VynosNejvyssiZbyvajici, AzPoVynesenychVyssich) {
    // A card whose higher suit-mates are all marked played is led, the higher of two such first,
    // as 25 over 10; with none, the lowest non-trump goes.
    overTahy({
        {{2, 9, 14, 21}, {}, 2, {}, 9, "nothing still out: the lowest non-trump"},
        {{2, 9, 14, 21}, {}, 2, {25, 29}, 21, "the queen once king and ace are out"},
        {{3, 21, 27}, {}, 2, {25, 29}, 21, "from the top down: 27 is not the highest"},
        {{1, 5, 26}, {}, 2, {30}, 26, "a trump may be led as the highest still out"},
        {{2, 6, 9}, {}, 2, {}, 9, "the lowest card that is not a trump"},
        {{10, 25}, {}, 3, {29, 14, 18, 22, 26, 30}, 25, "two candidates: the higher one first"},
    });
}

TEST(PriznaniPC, VynesenaBarvaVRuce) {
    // Holding the led suit, its highest card is played when it beats every card in the trick and
    // no trump lies there, else the lowest; when trumps are led the lowest trump goes even if a
    // higher one would win.
    overTahy({
        {{3, 13, 25}, {9}, 2, {}, 25, "the highest beats 9, so it is played"},
        {{3, 9, 13}, {25}, 2, {}, 9, "nothing beats the king: the lowest"},
        {{13, 25}, {9, 6}, 2, {}, 13, "a trump in the trick: the lowest"},
        {{3, 10, 30}, {6}, 2, {}, 10, "trumps led: the lowest trump, though 30 would win"},
        {{13, 25}, {9, 21}, 2, {}, 25, "the king beats the queen played second"},
        {{13, 25}, {9, 29}, 2, {}, 13, "the ace in the trick beats the king"},
        {{8, 12, 1}, {4, 31}, 1, {}, 12, "four players: Kříže led, the highest beats 4"},
        {{8, 12, 1}, {4, 29}, 1, {}, 8, "four players: Kříže led and trumped, the lowest"},
    });
}

TEST(PriznaniPC, BezVyneseneBarvy) {
    // Without the led suit the lowest trump above the trick's highest trump is played, or the
    // lowest trump when none can beat it or none lies there; with no trump at all, the lowest
    // card.
    overTahy({
        {{3, 7, 11}, {9}, 2, {}, 3, "no Srdce, no trump: the lowest card"},
        {{7, 3, 9}, {6}, 2, {}, 3, "trumps led, none held: the lowest card"},
        {{3, 10, 22}, {9}, 2, {}, 10, "no trump in the trick: the lowest trump"},
        {{3, 10, 22, 30}, {9, 14}, 2, {}, 22, "the lowest trump above 14"},
        {{3, 10, 22}, {9, 30}, 2, {}, 10, "no trump beats the ace: the lowest trump"},
        {{3, 10, 22, 26}, {9, 14, 18}, 2, {}, 22, "above the highest trump of the trick"},
    });
}

TEST(VynesKartuPC, Chyby) {
    HracSKartami prazdny({});
    EXPECT_EQ(zpravaVyjimky([&] { prazdny.vynesKartuPC({}, 2); }),
              "Hrac nema kartu, kterou by mohl vynest! (Funkce vynesKartuPC-Hrac)");

    for (Barva trumf : {0, 5}) {
        HracSKartami hrac({3, 1});
        EXPECT_EQ(zpravaVyjimky([&] { hrac.vynesKartuPC({}, trumf); }),
                  "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)");
        EXPECT_EQ(hrac.karty.size(), 2u);

        // A single card is returned before the trump is checked, so the bad trumps pass.
        HracSKartami jedna({3});
        EXPECT_EQ(jedna.vynesKartuPC({}, trumf), 3);
    }
}
