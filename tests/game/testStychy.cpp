/*
 * Drives the trick-playing phase through scripted mouse events and checks it against an
 * independent rebuild of each trick. The fixture installs a pause hook, so every trick's pause
 * calls back into the fixture. The callback works out each rank's played card from the hands
 * before and after, compares the screen with a fresh drawing of table and trick, marks the cards,
 * and queues clicks for the human's next play. Seeded deals cover whole rounds, and parameter
 * tables cover which card a human's clicks select and that computers play without drawing or
 * reading events.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "HerniStul.h"
#include "HerniTextury.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "Stych.h"
#include "allegroTest.h"
#include "hraTest.h"
#include "pauza.h"

namespace {

constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;

// Copies the 640x480 back buffer row by row, so index y*640+x holds pixel (x, y); the bitmap stays
// locked read-only for all the reads and is unlocked before returning.
std::vector<Rgb> obsahObrazovky() {
    ALLEGRO_BITMAP* obraz = al_get_backbuffer(al_get_current_display());
    al_lock_bitmap(obraz, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    std::vector<Rgb> pixely;
    pixely.reserve(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) pixely.push_back(rgb(al_get_pixel(obraz, x, y)));
    al_unlock_bitmap(obraz);
    return pixely;
}

int rozdilnePixely(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    int rozdilne = 0;
    // Counts mismatches only over the shorter length; every capture here is 640*480, so no pixel
    // is skipped.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) rozdilne += !(a[i] == b[i]);
    return rozdilne;
}

class Stychy : public HraTest {
protected:
    void SetUp() override {
        HraTest::SetUp();
        // The pause hook is a plain static function, so it reaches this fixture through aktualni,
        // which TearDown clears after removing the hook.
        aktualni = this;
        nastavCekani(priPauze);
    }
    void TearDown() override {
        nastavCekani(nullptr);
        aktualni = nullptr;
        HraTest::TearDown();
    }

    // An event on card i of the human's row of n cards; beside it for i < 0.
    ALLEGRO_EVENT naKartuUdalost(unsigned typ, int i, int n, unsigned tlacitko) const {
        const int w = al_get_bitmap_width(hra->textury->rub);
        // Centres a row of n cards spaced 40 px in a span of 680 px. For example, n = 3 gives x0 =
        // (560 - w) / 2, and the event lands 5 px right of card i's left edge.
        const int x0 = (680 - 40 * n - w) / 2;
        return AllegroTest::mys(typ, i < 0 ? 320 : x0 + 40 * i + 5, i < 0 ? 300 : 340, tlacitko);
    }
    void naKartu(unsigned typ, int i, int n, unsigned tlacitko = 0) {
        const ALLEGRO_EVENT u = naKartuUdalost(typ, i, n, tlacitko);
        posli(u.type, u.mouse.x, u.mouse.y, u.mouse.button);
    }
    // The human tries his cards from the left: the first one allowed goes.
    void klikniNaVsechnyKarty() {
        const int n = static_cast<int>(hra->hraci->pIndexu(0)->karty.size());
        // Every card gets a queued click. Once the phase takes the first allowed one, the rest
        // stay queued until the next pause flushes them.
        for (int i = 0; i < n; ++i) naKartu(stisk, i, n, 1);
    }

    // At each trick's pause: which card each rank played, read from the
    // hands; what the screen shows against the table and the trick drawn in
    // the order of play that the rules give; what everybody has marked.
    static void priPauze(double sekundy) { aktualni->zkontrolujStych(sekundy); }
    void zkontrolujStych(double sekundy) {
        pauzy.push_back(sekundy);
        const std::vector<Rgb> ukazano = obsahObrazovky();
        MnozinaHracu& hraci = *hra->hraci;

        // The leader comes first, then the other ranks in ascending order; for example, leader 2
        // of 4 gives 2, 0, 1, 3.
        std::vector<std::uint32_t> poradi{vedouci};
        for (std::uint32_t r = 0; r < hraci.pocet; ++r)
            if (r != vedouci) poradi.push_back(r);
        Stych ocekavany;
        for (std::uint32_t r : poradi) {
            std::vector<Karta> zahrane = predtim[r];
            for (Karta k : hraci.pHodnosti(r)->karty)
                zahrane.erase(std::find(zahrane.begin(), zahrane.end(), k));
            ASSERT_EQ(zahrane.size(), 1u) << "rank " << r << " in trick " << pauzy.size();
            ocekavany.idHracu.push_back(hraci.pHodnosti(r)->id);
            ocekavany.karty.push_back(zahrane[0]);
            ocekavany.hodnosti.push_back(static_cast<std::int32_t>(r));
        }
        // Flags are compared before this trick's cards are marked, so at this point they may
        // reflect only earlier tricks.
        for (std::uint32_t id = 0; id < hraci.pocet; ++id)
            EXPECT_EQ(hraci.pIndexu(id)->vynesene.priznaky, odehrane)
                << "id " << id << " before marking trick " << pauzy.size();

        al_clear_to_color(al_map_rgb(0, 0, 0));
        // Draws table and expected trick on black from scratch; any pixel difference means the
        // phase showed something else or in another order.
        HerniStul(hra->hraci, hra->textury, hra->trumf).vykresli(hra->pismo);
        ocekavany.vykresli(*hra->textury);
        EXPECT_EQ(rozdilnePixely(ukazano, obsahObrazovky()), 0) << "trick " << pauzy.size();

        // Cards are numbered 1..32, so card k marks slot k - 1.
        for (Karta k : ocekavany.karty) odehrane[static_cast<std::size_t>(k - 1)] = 1;
        ocekavany.vyhodnot(hra->trumf);
        // The winner is used as a rank: it leads the next order and is counted per rank at the end
        // of the round.
        vedouci = static_cast<std::uint32_t>(ocekavany.vitez);
        vitezove.push_back(vedouci);
        for (std::uint32_t r = 0; r < hraci.pocet; ++r) predtim[r] = hraci.pHodnosti(r)->karty;

        // The clicks for the human's next play; leftovers of this one go.
        al_flush_event_queue(hra->fronta);
        klikniNaVsechnyKarty();
    }

    static inline Stychy* aktualni = nullptr;
    std::vector<double> pauzy;
    std::vector<std::vector<Karta>> predtim;
    std::uint32_t vedouci = 0;  // the Drmol leads the first trick
    std::vector<std::uint32_t> vitezove;
    std::array<std::uint8_t, 32> odehrane{};
};

// A seeded deal of 8 cards to each rank from the deck of the game's size.
std::vector<std::vector<Karta>> rozdej(std::size_t pocet, unsigned semeno) {
    // Four players use all 32 cards, three use the 24 not divisible by 4, so 8 per player deals
    // the whole deck. Card i goes to rank i % pocet.
    std::vector<Karta> balicek;
    for (Karta k = 1; k <= 32; ++k)
        if (pocet == 4 || k % 4 != 0) balicek.push_back(k);
    std::mt19937 generator(semeno);
    std::shuffle(balicek.begin(), balicek.end(), generator);
    std::vector<std::vector<Karta>> ruce(pocet);
    for (std::size_t i = 0; i < 8 * pocet; ++i) ruce[i % pocet].push_back(balicek[i]);
    return ruce;
}

struct PripadKola {
    const char* nazev;
    std::vector<unsigned> idPodleHodnosti;
    unsigned semeno;
    Barva trumf;
};

void PrintTo(const PripadKola& p, std::ostream* os) {
    *os << p.nazev;
}

class CeleKolo : public Stychy, public ::testing::WithParamInterface<PripadKola> {};

TEST_P(CeleKolo, OsmStychuVPoradiPodleHodnostiVitezVynasiDalsi) {
    const PripadKola& p = GetParam();
    // Each case runs three consecutive seeds, with all per-round state reset before each.
    for (unsigned semeno = p.semeno; semeno < p.semeno + 3; ++semeno) {
        SCOPED_TRACE("seed " + std::to_string(semeno));
        delete hra->hraci;
        predtim = rozdej(p.idPodleHodnosti.size(), semeno);
        sestav(p.idPodleHodnosti, predtim, p.trumf);
        pauzy.clear();
        vitezove.clear();
        vedouci = 0;
        odehrane.fill(0);
        al_flush_event_queue(hra->fronta);
        // Clicks for the human's first play go in before the phase starts; later ones come from
        // each pause.
        klikniNaVsechnyKarty();

        hra->hrajStychy();

        // Eight tricks, each ending in exactly one 2-second pause.
        EXPECT_EQ(pauzy, std::vector<double>(8, 2.0));
        std::int16_t soucet = 0;
        for (std::uint32_t r = 0; r < hra->hraci->pocet; ++r) {
            const Hrac& h = hodnost(r);
            EXPECT_TRUE(h.karty.empty()) << "rank " << r;
            // Tricks won per rank must match the winners recorded at the pauses.
            EXPECT_EQ(h.stychy, std::count(vitezove.begin(), vitezove.end(), r)) << "rank " << r;
            EXPECT_EQ(h.vynesene.priznaky, odehrane) << "rank " << r;
            soucet = static_cast<std::int16_t>(soucet + h.stychy);
        }
        EXPECT_EQ(soucet, 8);
        // Each card is marked once: 32 marks for four players, 24 for three.
        EXPECT_EQ(std::count(odehrane.begin(), odehrane.end(), 1), 8 * hra->hraci->pocet);
    }
}

INSTANTIATE_TEST_SUITE_P(Pripady, CeleKolo,
                         ::testing::Values(PripadKola{"CtyriHraciClovekZeman", {2, 0, 3, 1}, 1, 2},
                                           PripadKola{"CtyriHraciClovekCisar", {3, 1, 2, 0}, 11, 4},
                                           PripadKola{"TriHraciClovekDrmol", {0, 2, 1}, 21, 3}),
                         [](const auto& p) { return std::string(p.param.nazev); });

struct Udalost {
    int index;          // -1: beside the hand
    unsigned tlacitko;  // 0: a movement
};

struct PripadVynosu {
    const char* nazev;
    std::vector<Karta> ruka;   // unsorted
    std::vector<Karta> stych;  // played so far, by ids 1, 2, ...
    Barva trumf;
    std::vector<Udalost> udalosti;  // on the sorted hand; the last is taken
    Karta karta;
};

void PrintTo(const PripadVynosu& p, std::ostream* os) {
    *os << p.nazev;
}

class VynosCloveka : public Stychy, public ::testing::WithParamInterface<PripadVynosu> {};

TEST_P(VynosCloveka, BereJenPovolenouKartu) {
    const PripadVynosu& p = GetParam();
    // Four players, the human the Císař: he plays after 0, 1 and 2.
    sestav({1, 2, 3, 0}, {{}, {}, {}, p.ruka}, p.trumf);
    Stych stych;
    // The trick so far is built directly: id i+1 at rank i played p.stych[i].
    for (std::size_t i = 0; i < p.stych.size(); ++i) {
        stych.idHracu.push_back(static_cast<std::int32_t>(i + 1));
        stych.hodnosti.push_back(static_cast<std::int32_t>(i));
        stych.karty.push_back(p.stych[i]);
    }
    const int n = static_cast<int>(p.ruka.size());
    const auto udalost = [&](const Udalost& u) {
        return naKartuUdalost(u.tlacitko == 0 ? pohyb : stisk, u.index, n, u.tlacitko);
    };
    for (const Udalost& u : p.udalosti) {
        const ALLEGRO_EVENT e = udalost(u);
        posli(e.type, e.mouse.x, e.mouse.y, e.mouse.button);
    }

    // The returned card must have left the hand, while the trick passed in stays unchanged, as
    // checked below.
    EXPECT_EQ(hra->vynesKartu(3, stych), p.karta);
    std::vector<Karta> zbytek = p.ruka;
    std::sort(zbytek.begin(), zbytek.end());
    zbytek.erase(std::find(zbytek.begin(), zbytek.end(), p.karta));
    EXPECT_EQ(hodnost(3).karty, zbytek);
    EXPECT_EQ(stych.karty, p.stych);
    EXPECT_TRUE(pauzy.empty());

    // The last redraw, before the last event: the sorted hand with the card
    // under the event before raised, and the trick so far; no other text.
    const std::vector<Rgb> ukazano = obsahObrazovky();
    // Putting the card back and re-sorting rebuilds the hand as it was drawn before the last event
    // took the card.
    hodnost(3).karty.push_back(p.karta);
    hodnost(3).seradKarty();
    HerniStul stul(hra->hraci, hra->textury, hra->trumf);
    // The raised card comes from the next-to-last event; with a single event, nothing is raised.
    if (p.udalosti.size() > 1) stul.kartaPodMysi(udalost(p.udalosti[p.udalosti.size() - 2]));
    al_clear_to_color(al_map_rgb(0, 0, 0));
    stul.vykresli(hra->pismo);
    stych.vykresli(*hra->textury);
    EXPECT_EQ(rozdilnePixely(ukazano, obsahObrazovky()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, VynosCloveka,
    ::testing::Values(
        // Sorted 2, 17, 30.
        PripadVynosu{"VynasiKdyzStychJePrazdny", {30, 2, 17}, {}, 1, {{2, 1}}, 30},
        PripadVynosu{"PravymTlacitkemNeboVedleNic",
                     {30, 2, 17},
                     {},
                     1,
                     {{0, 2}, {-1, 1}, {1, 0}, {1, 3}},
                     17},
        // Kule led; sorted 1 (a trump), 3 (Listy), 14, 26 (Kule).
        PripadVynosu{"PriznaBarvu", {26, 3, 14, 1}, {10, 12, 9}, 1, {{0, 1}, {1, 1}, {3, 1}}, 26},
        // No Kule: sorted 3, 5 (the only trump), 7, 11.
        PripadVynosu{"BezBarvyTrumf", {11, 7, 5, 3}, {10}, 1, {{0, 1}, {3, 1}, {1, 1}}, 5},
        PripadVynosu{"BezBarvyATrumfuCokoli", {4, 7, 3}, {10, 22}, 1, {{0, 1}}, 3}),
    [](const auto& p) { return std::string(p.param.nazev); });

TEST_F(Stychy, PocitacHrajeHnedBezObrazovky) {
    sestav({0, 1, 2}, {{}, {5, 14, 2}, {}}, 3);
    Stych stych;
    stych.idHracu = {0};
    stych.hodnosti = {0};
    stych.karty = {10};
    // A distinctive clear colour reveals any redraw made during the computer's move.
    al_clear_to_color(al_map_rgb(1, 2, 3));
    posli(pohyb, 1, 1);  // must stay queued

    const Karta karta = hra->vynesKartu(1, stych);
    EXPECT_TRUE(karta == 2 || karta == 14) << karta;  // he follows Kule
    EXPECT_EQ(hodnost(1).karty.size(), 2u);
    // The pixel keeps the clear colour, so the computer's move drew nothing.
    EXPECT_EQ(rgb(AllegroTest::pixel(320, 240)), (Rgb{1, 2, 3}));
    ALLEGRO_EVENT zbyla;
    // The movement is still queued, so the computer's move read no events.
    ASSERT_TRUE(al_get_next_event(hra->fronta, &zbyla));
    EXPECT_EQ(zbyla.type, pohyb);
}

TEST_F(Stychy, EscapePriVyberuKartyKonciSNulou) {
    sestav({0, 1, 2}, {{1, 2, 3}, {}, {}}, 1);
    naKartu(pohyb, 0, 3);
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    // The click follows the escape, so a returned card instead of an exit would mean the escape
    // was ignored.
    naKartu(stisk, 0, 3, 1);
    const Stych stych;
    // EXPECT_EXIT runs the call in a child process and requires exit code 0.
    EXPECT_EXIT(hra->vynesKartu(0, stych), ::testing::ExitedWithCode(0), "");
}

}  // namespace
