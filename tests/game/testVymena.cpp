/*
 * Tests the card exchange after trumps: odevzdejCisari, where the human Drmol picks the card to
 * give, and vymenKarty, which runs the whole exchange. SetUp hands every wait to zaznamenej, which
 * logs its length with the card face found at the screen centre. That lets a test check which card
 * was shown and for how long. sestav seats the players and hands, and naKartu queues events aimed
 * at one card of the human's row. The checks compare final hands, the wait log and pixel regions
 * of the last frame, and, for computers, that nothing was drawn and the queue is untouched.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HerniTextury.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "allegroTest.h"
#include "hraTest.h"
#include "pauza.h"

namespace {

constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;

// The face drawn where the received-card screen puts its card, 0 for none.
Karta kartaUprostred(const HerniTextury& textury) {
    // The current display's back buffer holds the last drawn frame.
    ALLEGRO_BITMAP* obraz = al_get_backbuffer(al_get_current_display());
    const int w = al_get_bitmap_width(textury.rub), h = al_get_bitmap_height(textury.rub);
    // Top-left corner of a w x h card centred on 640 x 480.
    const int x0 = (640 - w) / 2, y0 = (480 - h) / 2;
    al_lock_bitmap(obraz, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    Karta nalezena = 0;
    // Faces 1..32 are tried in order, and the loop stops at the first exact match. A frame with no
    // centred face returns 0.
    for (Karta k = 1; k <= 32 && nalezena == 0; ++k) {
        ALLEGRO_BITMAP* lic = textury.karty[k - 1];
        // Each face is locked read-only only while its pixels are compared, and is unlocked before
        // the next one.
        al_lock_bitmap(lic, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
        bool shoda = true;
        for (int y = 0; y < h && shoda; ++y)
            for (int x = 0; x < w && shoda; ++x)
                shoda = rgb(al_get_pixel(obraz, x0 + x, y0 + y)) == rgb(al_get_pixel(lic, x, y));
        al_unlock_bitmap(lic);
        if (shoda) nalezena = k;
    }
    al_unlock_bitmap(obraz);
    return nalezena;
}

class Vymena : public HraTest {
protected:
    void SetUp() override {
        HraTest::SetUp();
        pauzy.clear();
        // The static recorder cannot reach the fixture, so the textures pointer is stored in a
        // static before the hook is installed.
        texturyPauzy = hra->textury;
        nastavCekani(zaznamenej);
    }
    void TearDown() override {
        // The hook is removed before the base teardown, since texturyPauzy points into hra.
        nastavCekani(nullptr);
        HraTest::TearDown();
    }

    struct Pauza {
        double sekundy;
        Karta karta;  // the card the screen showed meanwhile
        // Lets whole logs be compared with EXPECT_EQ.
        bool operator==(const Pauza& o) const { return sekundy == o.sekundy && karta == o.karta; }
    };
    static void zaznamenej(double sekundy) {
        // The card is read at the moment of the wait, so each entry records what was on screen
        // while that wait lasted.
        pauzy.push_back({sekundy, kartaUprostred(*texturyPauzy)});
    }
    // Static so that the plain-function hook can append to it. It is cleared in SetUp, so a log
    // never carries over between tests.
    static inline std::vector<Pauza> pauzy;
    static inline const HerniTextury* texturyPauzy = nullptr;

    // An event on card i of the human's row of n cards.
    void naKartu(unsigned typ, int i, int n, unsigned tlacitko = 0) {
        const int w = al_get_bitmap_width(hra->textury->rub);
        // The row is 40 (n - 1) + w wide and centred, giving (640 - 40 (n - 1) - w) / 2 = (680 -
        // 40n - w) / 2. Every card but the last shows only a 40 px strip, so x0 + 40i + 5 lands on
        // card i.
        const int x0 = (680 - 40 * n - w) / 2;
        posli(typ, x0 + 40 * i + 5, 340, tlacitko);
    }
};

struct Klik {
    int index;
    unsigned tlacitko;
};

struct PripadDaru {
    const char* nazev;
    std::vector<Karta> ruka;  // unsorted, as dealt
    Barva trumf;
    std::vector<Klik> kliky;  // on the sorted hand; only the last is taken
    Karta dar;
};

// Lets gtest print each case by its name.
void PrintTo(const PripadDaru& p, std::ostream* os) {
    *os << p.nazev;
}

class DarCloveka : public Vymena, public ::testing::WithParamInterface<PripadDaru> {};

TEST_P(DarCloveka, BereJenKartuKterouPravidlaDovoli) {
    const PripadDaru& p = GetParam();
    // Only the human's hand is filled in; ranks follow ids 0..3, so the human is the Drmol.
    sestav({0, 1, 2, 3}, {p.ruka, {}, {}, {}}, p.trumf);
    posli(stisk, 320, 300, 1);  // beside the hand
    for (const Klik& k : p.kliky) naKartu(stisk, k.index, 8, k.tlacitko);

    EXPECT_EQ(hra->odevzdejCisari(), p.dar);
    std::vector<Karta> zbytek = p.ruka;
    std::sort(zbytek.begin(), zbytek.end());
    // The hand must come back sorted, with only the given card gone.
    zbytek.erase(std::find(zbytek.begin(), zbytek.end(), p.dar));
    EXPECT_EQ(hodnost(0).karty, zbytek);
    // Choosing the gift makes no wait.
    EXPECT_TRUE(pauzy.empty());
}

// NejvyssiTrumf: left clicks on 10, 29 and 31 and a right-button click on 22 are refused, and
// button 3 on 22 is taken. With no trump in hand, either ace may be given while other cards are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Pripady, DarCloveka,
    ::testing::Values(
        // Sorted 3, 10, 13, 22, 25, 27, 29, 31: only 22, the highest Kule.
        PripadDaru{"NejvyssiTrumf",
                   {31, 3, 22, 10, 29, 13, 27, 25},
                   2,
                   {{1, 1}, {6, 1}, {7, 1}, {3, 2}, {3, 3}},
                   22},
        // No Kule; 29 and 31 are the aces.
        PripadDaru{"BezTrumfuPrvniEso", {29, 31, 1, 5, 9, 13, 17, 21}, 2, {{5, 1}, {6, 1}}, 29},
        PripadDaru{"BezTrumfuDruheEso", {29, 31, 1, 5, 9, 13, 17, 21}, 2, {{0, 1}, {7, 1}}, 31}),
    [](const auto& p) { return std::string(p.param.nazev); });

// Whether the w x h cut of the screen at (x, y) is the face's top-left w x h.
bool vyrezJeLic(int x, int y, ALLEGRO_BITMAP* lic, int w, int h) {
    ALLEGRO_BITMAP* obraz = al_get_backbuffer(al_get_current_display());
    // Both bitmaps are locked read-only and unlocked in reverse order. The scan stops at the first
    // differing pixel.
    al_lock_bitmap(obraz, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    al_lock_bitmap(lic, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    bool shoda = true;
    for (int py = 0; py < h && shoda; ++py)
        for (int px = 0; px < w && shoda; ++px)
            shoda = rgb(al_get_pixel(obraz, x + px, y + py)) == rgb(al_get_pixel(lic, px, py));
    al_unlock_bitmap(lic);
    al_unlock_bitmap(obraz);
    return shoda;
}

TEST_F(Vymena, StulDaruUkazujeSerazenouRukuZvednutouKartuAPokyn) {
    sestav({0, 1, 2, 3}, {{31, 3, 22, 10, 29, 13, 27, 25}, {}, {}, {}}, 2);
    // The move raises card 3 in the redraw that comes before the click.
    naKartu(pohyb, 3, 8);
    naKartu(stisk, 3, 8, 1);
    ASSERT_EQ(hra->odevzdejCisari(), 22);

    // The last redraw came before the click: 22 raised under the pointer.
    const HerniTextury& t = *hra->textury;
    const int w = al_get_bitmap_width(t.rub), h = al_get_bitmap_height(t.rub);
    const int x0 = (680 - 40 * 8 - w) / 2;
    const Karta serazene[] = {3, 10, 13, 22, 25, 27, 29, 31};
    for (int i = 0; i < 8; ++i) {
        // The row's bottom edge is at 430, and the raised card sits 20 px higher.
        const int y = 430 - h - (i == 3 ? 20 : 0);
        // Covered cards are checked on their visible 40 px strip, and the last card in full.
        EXPECT_TRUE(vyrezJeLic(x0 + 40 * i, y, t.karty[serazene[i] - 1], i == 7 ? w : 40, h))
            << "card " << i;
    }
    const Rgb modra{0, 0, 180};
    // Finding more of that blue in the band y 240..257 than the background texture has there shows
    // that the instruction was drawn.
    EXPECT_GT(pocetPixelu(al_get_backbuffer(hra->displej), 0, 240, 640, 18, modra),
              pocetPixelu(t.pozadi, 0, 240, 640, 18, modra));
}

TEST_F(Vymena, ClovekDrmolDostaneNejnizsiNetrumfCisareNaKonecRuky) {
    sestav({0, 1, 2, 3},
           {{31, 3, 22, 10, 29, 13, 27, 25},
            {1, 5, 9, 11, 12, 15, 16, 19},
            {4, 7, 8, 17, 20, 21, 23, 28},
            {32, 2, 6, 14, 18, 26, 30, 24}},
           2);
    // The human gives 22, the highest Kule. The Císař's only non-trumps are 24 and 32, so 24 comes
    // back.
    naKartu(stisk, 3, 8, 1);
    hra->vymenKarty();
    // The Drmol keeps his sorted hand minus 22, with the received 24 appended at the end rather
    // than sorted in.
    EXPECT_EQ(hodnost(0).karty, (std::vector<Karta>{3, 10, 13, 25, 27, 29, 31, 24}));
    // The Císař's hand stays sorted with 22 inserted.
    EXPECT_EQ(hodnost(3).karty, (std::vector<Karta>{2, 6, 14, 18, 22, 26, 30, 32}));
    // One 2 s wait, with 24 at the centre.
    EXPECT_EQ(pauzy, (std::vector<Pauza>{{2.0, 24}}));
    // The exchange marks card 22 (flag index 21) as played for no player.
    for (const Hrac* h : hra->hraci->podleHodnosti) EXPECT_EQ(h->vynesene.priznaky[21], 0);
}

struct PripadVraceni {
    const char* nazev;
    int index;  // in the nine sorted cards 1, 5, 9, 13, 14, 15, 17, 18, 22
    Karta vracena;
};

void PrintTo(const PripadVraceni& p, std::ostream* os) {
    *os << p.nazev;
}

class VraceniCloveka : public Vymena, public ::testing::WithParamInterface<PripadVraceni> {};

TEST_P(VraceniCloveka, VratiKteroukoliZDevitiKaret) {
    const PripadVraceni& p = GetParam();
    // Three players; the human is the Císař, the computer Drmol gives 5, his
    // only Srdce.
    sestav({1, 2, 0},
           {{2, 3, 5, 7, 10, 11, 19, 23},
            {6, 21, 25, 26, 27, 29, 30, 31},
            {22, 9, 1, 13, 14, 15, 17, 18}},
           1);
    // A click beside the row and a right-button click on the target card are ignored; the
    // following left click returns that card.
    posli(stisk, 320, 300, 1);
    naKartu(stisk, p.index, 9, 2);
    naKartu(stisk, p.index, 9, 1);
    hra->vymenKarty();

    std::vector<Karta> devet{1, 5, 9, 13, 14, 15, 17, 18, 22};
    devet.erase(std::find(devet.begin(), devet.end(), p.vracena));
    // The Císař keeps the other eight, still sorted.
    EXPECT_EQ(hodnost(2).karty, devet);
    // The Drmol's hand without the 5 gets the returned card appended.
    EXPECT_EQ(hodnost(0).karty, (std::vector<Karta>{2, 3, 7, 10, 11, 19, 23, p.vracena}));
    // Two 2 s waits: the first shows the received 5, the second the returned card.
    EXPECT_EQ(pauzy, (std::vector<Pauza>{{2.0, 5}, {2.0, p.vracena}}));
}

// Any of the nine may go back: the card just received, a Srdce trump, or the last index.
INSTANTIATE_TEST_SUITE_P(Pripady, VraceniCloveka,
                         ::testing::Values(PripadVraceni{"Dar", 1, 5},
                                           PripadVraceni{"Trumf", 6, 17},
                                           PripadVraceni{"PosledniZDeviti", 8, 22}),
                         [](const auto& p) { return std::string(p.param.nazev); });

TEST_F(Vymena, PocitaceSeVymeniHnedBezObrazovky) {
    // The human is the Král: id 1 Drmol, id 3 Zeman, id 0 Král, id 2 Císař.
    sestav({1, 3, 0, 2},
           {{27, 3, 22, 10, 29, 13, 31, 25},
            {1, 5, 9, 11, 12, 15, 16, 19},
            {4, 7, 8, 17, 20, 21, 23, 28},
            {32, 2, 6, 14, 18, 26, 30, 24}},
           2);
    // A distinctive colour that any drawing would change at the centre.
    al_clear_to_color(al_map_rgb(1, 2, 3));
    posli(pohyb, 1, 1);  // must stay queued
    // The giving Drmol (id 1) and the Císař (id 2) are both computers here.
    hra->vymenKarty();

    // Same outcome as when the human chose 22: the highest Kule goes, and 24 comes back.
    EXPECT_EQ(hodnost(0).karty, (std::vector<Karta>{3, 10, 13, 25, 27, 29, 31, 24}));
    EXPECT_EQ(hodnost(3).karty, (std::vector<Karta>{2, 6, 14, 18, 22, 26, 30, 32}));
    EXPECT_TRUE(pauzy.empty());
    EXPECT_EQ(rgb(AllegroTest::pixel(320, 240)), (Rgb{1, 2, 3}));
    ALLEGRO_EVENT zbyla;
    // The move queued before the call is still there.
    ASSERT_TRUE(al_get_next_event(hra->fronta, &zbyla));
    EXPECT_EQ(zbyla.type, pohyb);
}

TEST_F(Vymena, EscapePriVyberuKonciSNulou) {
    sestav({0, 1, 2}, {{1, 2, 3, 5, 6, 7, 9, 10}, {}, {}}, 1);
    naKartu(pohyb, 0, 8);
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    naKartu(stisk, 7, 8, 1);
    // The Escape follows the move and precedes the click on card 7, so the call exits with code 0
    // before any card is taken.
    EXPECT_EXIT(hra->odevzdejCisari(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
