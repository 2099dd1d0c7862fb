/*
 * Tests for RozrazeniHracu, the screen that shows every player's drawn cards in a grid of four
 * cells. vykresliShodu shows a tie in id order with no ranks and no button. vykresli shows the
 * result ordered from the Drmol, with ranks and a Pokračuj button, and pokracovat handles the
 * clicks. The helpers compare the cards and texts of a snapshot by redrawing the expected texts
 * over the table picture alone.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "HerniTextury.h"
#include "MnozinaHracu.h"
#include "RozrazeniHracu.h"
#include "allegroTest.h"
#include "docasnaSlozka.h"
#include "grafika.h"
#include "snimky.h"

namespace {

constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
const Rgb cervena{255, 0, 0};
const Rgb modra{0, 0, 180};

// Cell order: 0 top left, 1 top right, 2 bottom left, 3 bottom right. Each label sits at the
// cell's corner, with the cards 25 pixels below it.
constexpr int bunkyX[] = {40, 320, 40, 320};
constexpr int bunkyY[] = {96, 96, 240, 240};

// A centred text is drawn red through vypisText at height y. Any other text is drawn yellow at (x,
// y).
struct Text {
    const char* text;
    int x, y;
    bool naStred;
};

class TestRozrazeni : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        textury = std::make_unique<HerniTextury>();
        cw = al_get_bitmap_width(textury->rub);
        ch = al_get_bitmap_height(textury->rub);
    }
    void TearDown() override {
        hraci.reset();
        textury.reset();
        AllegroTest::TearDown();
    }

    // The number of hands sets the number of players. No ranks are created here.
    void hraciSKartami(std::vector<std::vector<Karta>> ruce) {
        hraci = std::make_unique<MnozinaHracu>(static_cast<std::uint32_t>(ruce.size()));
        for (std::uint32_t id = 0; id < ruce.size(); ++id) hraci->pIndexu(id)->karty = ruce[id];
    }

    // Each text in its exact wording, compared with the same text drawn again
    // over the table picture alone.
    int rozdilyTextu(ALLEGRO_BITMAP* snimek, std::initializer_list<Text> texty) {
        al_draw_bitmap(textury->pozadi, 0, 0, 0);
        for (const Text& t : texty) {
            if (t.naStred)
                vypisText(t.text, t.y, pismo, al_map_rgb(255, 0, 0));
            else
                al_draw_text(pismo, al_map_rgb(255, 255, 0), static_cast<float>(t.x),
                             static_cast<float>(t.y), 0, t.text);
        }
        const Bitmapa vzor = snimekBufferu();
        // Above the cards, which start 25 pixels below a label.
        const int h = std::min(al_get_font_line_height(pismo), 25);
        int pocet = 0;
        for (const Text& t : texty)
            pocet += t.naStred ? rozdily(snimek, 0, t.y, vzor.get(), 0, t.y, 640, h)
                               : rozdily(snimek, t.x, t.y, vzor.get(), t.x, t.y, 275, h);
        return pocet;
    }

    // The cards of cell c, each later one over the one before it.
    int rozdilyKaret(ALLEGRO_BITMAP* snimek, unsigned bunka, const std::vector<Karta>& karty) {
        int pocet = 0;
        for (std::size_t j = 0; j < karty.size(); ++j) {
            // Every card except the last shows only its 30-pixel strip. For three cards the widths
            // are 30, 30 and cw.
            const int w = j + 1 < karty.size() ? 30 : cw;
            pocet += rozdily(snimek, bunkyX[bunka] + 30 * static_cast<int>(j), bunkyY[bunka] + 25,
                             textury->karty[karty[j] - 1], 0, 0, w, ch);
        }
        return pocet;
    }

    std::unique_ptr<HerniTextury> textury;
    std::unique_ptr<MnozinaHracu> hraci;
    int cw = 0, ch = 0;
};

// Each of the three null parameters must throw the same text.
TEST_F(TestRozrazeni, NeplatnyParametrVyhodiZpravu) {
    hraciSKartami({{}, {}, {}});
    const struct {
        HerniTextury* t;
        MnozinaHracu* h;
        ALLEGRO_FONT* p;
    } pripady[] = {{nullptr, hraci.get(), pismo},
                   {textury.get(), nullptr, pismo},
                   {textury.get(), hraci.get(), nullptr}};
    for (const auto& p : pripady) {
        try {
            RozrazeniHracu obrazovka(p.t, p.h, p.p);
            // ADD_FAILURE lets the loop go on to the next case, where FAIL would end the test.
            ADD_FAILURE() << "no throw";
        } catch (const char* zprava) {
            EXPECT_STREQ(zprava,
                         "Predane parametry maji neplatnou hodnotu! (Funkce "
                         "Konstruktor-RozrazeniHracu)");
        }
    }
}

TEST_F(TestRozrazeni, ChybejiciObrazekTlacitkaVyhodiZpravu) {
    hraciSKartami({{}, {}, {}});
    // The constructor must fail with the button's load error when data/pokracuj.bmp is missing
    // from the DocasnaSlozka.
    DocasnaSlozka slozka;
    slozka.odeber({"data/pokracuj.bmp"});
    try {
        RozrazeniHracu obrazovka(textury.get(), hraci.get(), pismo);
        FAIL() << "no throw";
    } catch (const char* zprava) {
        EXPECT_STREQ(zprava, "Nepodarilo se nacist bitmapu tlacitka! (Funkce Konstruktor-grafika)");
    }
}

// On a tie each player keeps its id's cell, and the labels show empty parentheses.
TEST_F(TestRozrazeni, ShodaUkazeVsechnyPodleIdBezHodnostiABezTlacitka) {
    const std::vector<std::vector<Karta>> ruce = {{25, 13, 5}, {26, 14}, {9}};
    hraciSKartami(ruce);
    RozrazeniHracu obrazovka(textury.get(), hraci.get(), pismo);
    obrazovka.vykresliShodu();
    const Bitmapa snimek = snimekBufferu();
    ALLEGRO_BITMAP* s = snimek.get();

    for (unsigned id = 0; id < 3; ++id) EXPECT_EQ(rozdilyKaret(s, id, ruce[id]), 0) << "id " << id;
    // A game of three leaves the last cell, and no button stands there either.
    EXPECT_EQ(rozdily(s, 320, 240, textury->pozadi, 320, 240, 320, 240), 0);
    EXPECT_EQ(rozdilyTextu(s, {{"Aktuálně sejmuté karty jednotlivými hráči.", 0, 35, true},
                               {"Sejmul jsi kartu stejné hodnoty jako jiný hráč. Musíš snímat "
                                "znovu.",
                                0, 60, true},
                               {"Člověk ()", 40, 96, false},
                               {"Počítač 1 ()", 320, 96, false},
                               {"Počítač 2 ()", 40, 240, false}}),
              0);
}

TEST_F(TestRozrazeni, VysledekUkazeHraceOdDrmolaSHodnostmiATlacitko) {
    hraciSKartami({{27, 9}, {10}, {30}, {1}});
    // The expected order matches the first cards held, 1, 10, 27, 30, from the Drmol up. Player
    // 0's hand keeps its own order, 27 before 9.
    hraci->seradPodleSejmutych();
    RozrazeniHracu obrazovka(textury.get(), hraci.get(), pismo);
    obrazovka.vykresli();
    const Bitmapa snimek = snimekBufferu();
    ALLEGRO_BITMAP* s = snimek.get();

    const std::vector<std::vector<Karta>> podleHodnosti = {{1}, {10}, {27, 9}, {30}};
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(rozdilyKaret(s, i, podleHodnosti[i]), 0) << "rank " << i;
    ALLEGRO_BITMAP* tlacitko = obrazovka.pokracuj.bitmapa;
    const int bw = al_get_bitmap_width(tlacitko), bh = al_get_bitmap_height(tlacitko);
    // Only the button's top four rows are compared, at the bottom-right corner 620, 460.
    EXPECT_EQ(rozdily(s, 620 - bw, 460 - bh, tlacitko, 0, 0, bw, 4), 0);
    EXPECT_EQ(rozdilyTextu(s, {{"Získaná postavení hráčů a jejich sejmuté karty.", 0, 50, true},
                               {"Počítač 3 (Drmol)", 40, 96, false},
                               {"Počítač 1 (Zeman)", 320, 96, false},
                               {"Člověk (Král)", 40, 240, false},
                               {"Počítač 2 (Císař)", 320, 240, false}}),
              0);
}

// With three players the Císař holds cell 2.
TEST_F(TestRozrazeni, VysledekHryTriNechaPosledniBunkuPrazdnou) {
    hraciSKartami({{5}, {29}, {21}});
    hraci->seradPodleSejmutych();
    RozrazeniHracu obrazovka(textury.get(), hraci.get(), pismo);
    obrazovka.vykresli();
    const Bitmapa snimek = snimekBufferu();
    EXPECT_EQ(rozdilyKaret(snimek.get(), 2, {29}), 0) << "the Císař in cell 2";
    // Only the upper 150 rows of cell 3 must stay bare, because the button is drawn in that
    // quarter.
    EXPECT_EQ(rozdily(snimek.get(), 320, 240, textury->pozadi, 320, 240, 320, 150), 0);
}

// Only a press with button 1 or 3 inside the button, both corners included, continues. The colour
// follows the last mouse position: blue over the button, red off it. A key event leaves the colour
// as it was.
TEST_F(TestRozrazeni, PokracujeJenKlikLichymTlacitkemNaObrazku) {
    hraciSKartami({{}, {}, {}});
    RozrazeniHracu obrazovka(textury.get(), hraci.get(), pismo);
    const int bw = al_get_bitmap_width(obrazovka.pokracuj.bitmapa);
    const int bh = al_get_bitmap_height(obrazovka.pokracuj.bitmapa);
    const int l = 620 - bw, t = 460 - bh;
    const struct {
        const char* co;
        unsigned typ;
        int x, y;
        unsigned tlacitko;
        bool pokracovat;
        Rgb barva;
    } kroky[] = {
        {"move over it", pohyb, l + 5, t + 5, 0, false, modra},
        {"key", ALLEGRO_EVENT_KEY_DOWN, l + 5, t + 5, 1, false, modra},
        {"release over it", ALLEGRO_EVENT_MOUSE_BUTTON_UP, l + 5, t + 5, 1, false, modra},
        {"move off it", pohyb, l - 1, t, 0, false, cervena},
        {"right button", stisk, l + 5, t + 5, 2, false, modra},
        {"left button on the corner", stisk, l, t, 1, true, modra},
        {"middle button on the far corner", stisk, 620, 460, 3, true, modra},
        {"left button just off it", stisk, 621, 460, 1, false, cervena},
    };
    for (const auto& k : kroky) {
        EXPECT_EQ(obrazovka.pokracovat(mys(k.typ, k.x, k.y, k.tlacitko)), k.pokracovat) << k.co;
        EXPECT_EQ(rgb(obrazovka.pokracuj.barva), k.barva) << k.co;
    }
}

}  // namespace
