/*
 * Tests the table drawing helpers: the inclusive rectangle hit test, the text button's colour,
 * position and press detection, real waiting after a replaced pause, and the display of a received
 * card. TestPrijateKarty swaps the pause for zaznamenej. It records each duration, snapshots the
 * window at the first pause and emits a click, so tests can check what was shown, how long the
 * pause was and which events stay queued.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "allegroTest.h"
#include "docasnaSlozka.h"
#include "grafika.h"
#include "pauza.h"

namespace {

constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
const Rgb cervena{255, 0, 0};
const Rgb zelena{0, 255, 0};

ALLEGRO_EVENT udalost(unsigned typ, int x, int y, unsigned tlacitko = 0) {
    return AllegroTest::mys(typ, x, y, tlacitko);
}

TEST(TestObdelniku, BothEdgesInsideOnePixelBeyondOutside) {
    struct Pripad {
        std::uint32_t x, y, w, h;
        int mx, my;
        bool uvnitr;
    };
    const Pripad pripady[] = {
        {100, 200, 50, 30, 100, 200, true},
        {100, 200, 50, 30, 150, 230, true},
        {100, 200, 50, 30, 150, 200, true},
        {100, 200, 50, 30, 100, 230, true},
        {100, 200, 50, 30, 99, 200, false},
        {100, 200, 50, 30, 100, 199, false},
        {100, 200, 50, 30, 151, 230, false},
        {100, 200, 50, 30, 150, 231, false},
        {7, 9, 0, 0, 7, 9, true},
        {7, 9, 0, 0, 8, 9, false},
        {7, 9, 0, 0, 7, 10, false},
        {7, 9, 0, 0, 6, 9, false},
        {7, 9, 0, 0, 7, 8, false},
        {0, 0, 640, 480, 0, 0, true},
        {0, 0, 640, 480, -1, 0, false},
        {0, 0, 640, 480, 0, -1, false},
        {0, 0, 640, 480, -300, -300, false},
    };
    // Both edges count as inside, so x 100 with w 50 accepts 100..150 and rejects 99 and 151. A
    // 0x0 rectangle holds only its corner, and negative mouse positions must stay outside despite
    // the unsigned rectangle.
    for (const Pripad& p : pripady) {
        // A plain movement carries button 0 and is enough.
        EXPECT_EQ(jeVObdelniku(p.x, p.y, p.w, p.h, udalost(pohyb, p.mx, p.my)), p.uvnitr)
            << "rectangle " << p.x << "," << p.y << " " << p.w << "x" << p.h << ", mouse " << p.mx
            << "," << p.my;
    }
}

class TestTextovehoTlacitka : public AllegroTest {};

TEST_F(TestTextovehoTlacitka, OddPressInsideReturnsTrueAndDrawsNothing) {
    const struct {
        unsigned typ, tlacitko;
        bool stisknuto;
    } pripady[] = {{pohyb, 0, false}, {stisk, 1, true}, {stisk, 2, false}, {stisk, 3, true}};
    // Buttons 1 and 3 count as a press, with nothing drawn; movement and button 2 draw the button.
    for (const auto& p : pripady) {
        al_clear_to_color(al_map_rgb(0, 0, 0));
        const bool vysledek =
            textoveTlacitko("Hra", 100, 380, 200, 40, pismo, udalost(p.typ, 150, 400, p.tlacitko));
        EXPECT_EQ(vysledek, p.stisknuto) << "button " << p.tlacitko;
        const int cerne = pocetPixelu(al_get_backbuffer(displej), 0, 0, 640, 480, {0, 0, 0});
        if (p.stisknuto)
            EXPECT_EQ(cerne, 640 * 480) << "button " << p.tlacitko;
        else
            EXPECT_LT(cerne, 640 * 480) << "button " << p.tlacitko;
    }
}

TEST_F(TestTextovehoTlacitka, DrawsAtY400CentredGreenUnderMouseRedElsewhere) {
    const struct {
        std::uint32_t x, y, w, h;
        int mx, my;
        Rgb barva;
    } pripady[] = {
        {200, 50, 240, 40, 300, 60, zelena},
        {200, 50, 240, 40, 300, 91, cervena},
        {0, 300, 201, 100, 200, 400, zelena},
        {0, 300, 201, 100, 202, 400, cervena},
    };
    for (const auto& p : pripady) {
        al_clear_to_color(al_map_rgb(0, 0, 0));
        EXPECT_FALSE(
            textoveTlacitko("Tři hráči", p.x, p.y, p.w, p.h, pismo, udalost(pohyb, p.mx, p.my)));
        ALLEGRO_BITMAP* buffer = al_get_backbuffer(displej);
        // The text is expected centred at x + w/2 on row 400, whatever y is: x 0 with w 201 gives
        // 100.
        const int stred = static_cast<int>(p.x + p.w / 2);
        const int vcelku = pocetPixelu(buffer, 0, 0, 640, 480, p.barva);
        EXPECT_GT(vcelku, 0) << "mouse " << p.mx << "," << p.my;
        // Every pixel of the colour must lie in the 80x20 box at the centre, so none is drawn
        // elsewhere.
        EXPECT_EQ(pocetPixelu(buffer, stred - 40, 400, 80, 20, p.barva), vcelku)
            << "mouse " << p.mx << "," << p.my;
    }
}

TEST(TestPauzy, NullBringsRealWaitingBack) {
    spustAllegro();
    // A no-op wait is installed and then cleared, so the timing below shows that nullptr restores
    // real waiting.
    nastavCekani([](double) {});
    nastavCekani(nullptr);
    const auto zacatek = std::chrono::steady_clock::now();
    pockej(0.05);
    // Allows 5 ms below the requested 50.
    EXPECT_GE(std::chrono::steady_clock::now() - zacatek, std::chrono::milliseconds(45));
}

class TestPrijateKarty : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        // The static state outlives each test, so it is reset here, after the base SetUp, so that
        // zdroj is ready.
        pauzy.clear();
        snimek = nullptr;
        // zaznamenej is static and cannot reach zdroj, hence the pointer.
        zdrojPauzy = &zdroj;
        nastavCekani(zaznamenej);
    }
    void TearDown() override {
        // Real waiting comes back before the base TearDown destroys the display and the source.
        nastavCekani(nullptr);
        al_destroy_bitmap(snimek);
        AllegroTest::TearDown();
    }

    // Stands in for the pause: what the window shows then, and a click that
    // the player makes meanwhile.
    static void zaznamenej(double sekundy) {
        pauzy.push_back(sekundy);
        // Only the first pause is captured, showing what the window held when waiting began.
        if (snimek == nullptr) snimek = snimekOkna();
        ALLEGRO_EVENT klik = mys(stisk, 123, 45, 1);
        al_emit_user_event(zdrojPauzy, &klik, nullptr);
    }

    static inline std::vector<double> pauzy;
    static inline ALLEGRO_BITMAP* snimek = nullptr;
    static inline ALLEGRO_EVENT_SOURCE* zdrojPauzy = nullptr;
};

// Compares a at offset (ax, ay) with b from its origin, pixel by pixel through pixelZ.
int rozdilnePixely(ALLEGRO_BITMAP* a, int ax, int ay, ALLEGRO_BITMAP* b, int w, int h) {
    int rozdilne = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rozdilne +=
                !(rgb(AllegroTest::pixelZ(a, ax + x, ay + y)) == rgb(AllegroTest::pixelZ(b, x, y)));
    return rozdilne;
}

TEST_F(TestPrijateKarty, ShowsTableLineAndCentredCardThenPausesTwoSeconds) {
    ukazPrijatouKartu("Dostal jsi kartu", 7, pismo);

    ASSERT_EQ(pauzy, std::vector<double>{2.0});
    ASSERT_NE(snimek, nullptr);
    ALLEGRO_BITMAP* pozadi = al_load_bitmap("data/background.bmp");
    ALLEGRO_BITMAP* karta = al_load_bitmap("data/7.bmp");
    ASSERT_NE(pozadi, nullptr);
    ASSERT_NE(karta, nullptr);

    for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}})
        EXPECT_EQ(rgb(pixelZ(snimek, x, y)), rgb(pixelZ(pozadi, x, y))) << x << "," << y;

    const int w = al_get_bitmap_width(karta), h = al_get_bitmap_height(karta);
    // The card is centred: a card 100 wide in the 640-wide window would start at x 270.
    const int x0 = (640 - w) / 2, y0 = (480 - h) / 2;
    EXPECT_EQ(rozdilnePixely(snimek, x0, y0, karta, w, h), 0);
    // Pixels just left of, right of, above and below the card must still show the background.
    for (auto [x, y] : {std::pair{x0 - 1, y0}, {x0 + w, y0 + h - 1}, {x0, y0 - 1}, {x0, y0 + h}})
        EXPECT_EQ(rgb(pixelZ(snimek, x, y)), rgb(pixelZ(pozadi, x, y))) << x << "," << y;

    // The red line stands from y = 30 down, nothing of it above.
    EXPECT_EQ(pocetPixelu(snimek, 0, 0, 640, 30, cervena),
              pocetPixelu(pozadi, 0, 0, 640, 30, cervena));
    EXPECT_GT(pocetPixelu(snimek, 0, 30, 640, 20, cervena),
              pocetPixelu(pozadi, 0, 30, 640, 20, cervena));

    al_destroy_bitmap(karta);
    al_destroy_bitmap(pozadi);
}

TEST_F(TestPrijateKarty, EventsOfThePauseStayQueuedForTheNextWait) {
    posliMys(pohyb, 10, 20);
    ukazPrijatouKartu("Dostal jsi kartu", 32, pismo);

    // The movement sent before the call and the click emitted during the pause must both come out,
    // in that order.
    const ALLEGRO_EVENT predtim = vezmi();
    EXPECT_EQ(predtim.type, pohyb);
    const ALLEGRO_EVENT klik = vezmi();
    EXPECT_EQ(klik.type, stisk);
    EXPECT_EQ(klik.mouse.x, 123);
    EXPECT_EQ(klik.mouse.y, 45);
    EXPECT_EQ(klik.mouse.button, 1u);
}

TEST_F(TestPrijateKarty, MissingPictureThrowsBeforeAnythingIsDrawn) {
    const struct {
        Karta karta;
        const char* chybi;
    } pripady[] = {
        {0, nullptr}, {33, nullptr}, {-1, nullptr}, {5, "data/5.bmp"}, {5, "data/background.bmp"},
    };
    const Rgb stopa{1, 2, 3};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message()
                     << "card " << p.karta << ", missing " << (p.chybi ? p.chybi : "nothing"));
        // Each case gets its own copy of data/ and its own working directory, both gone at the end
        // of the iteration.
        DocasnaSlozka slozka;
        if (p.chybi != nullptr) slozka.odeber({p.chybi});
        // Both buffers hold the trace colour.
        al_clear_to_color(al_map_rgb(stopa.r, stopa.g, stopa.b));
        al_flip_display();
        al_clear_to_color(al_map_rgb(stopa.r, stopa.g, stopa.b));

        const char* zprava = nullptr;
        try {
            ukazPrijatouKartu("Dostal jsi kartu", p.karta, pismo);
        } catch (const char* z) {
            zprava = z;
        }
        EXPECT_STREQ(zprava,
                     "Chyba pri nacitani pozadi nebo karty! (Funkce ukazPrijatouKartu-grafika)");
        EXPECT_TRUE(pauzy.empty());
        EXPECT_EQ(pocetPixelu(al_get_backbuffer(displej), 0, 0, 640, 480, stopa), 640 * 480);
        ALLEGRO_BITMAP* okno = snimekOkna();
        EXPECT_EQ(pocetPixelu(okno, 0, 0, 640, 480, stopa), 640 * 480);
        al_destroy_bitmap(okno);
    }
}

}  // namespace
