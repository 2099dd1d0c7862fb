#include <gtest/gtest.h>

#include "HerniTextury.h"
#include "allegroTest.h"
#include "grafika.h"
#include "zaznamSouboru.h"

namespace {

const Rgb purpurova{255, 0, 255};  // no picture of the game uses it

class HerniTexturyTest : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        al_clear_to_color(al_map_rgb(purpurova.r, purpurova.g, purpurova.b));
    }
    // Every n-th pixel of the picture drawn at (x, y) equals the picture's own.
    static void jeVykreslen(ALLEGRO_BITMAP* obrazek, int x, int y) {
        for (int dy = 0; dy < al_get_bitmap_height(obrazek); dy += 7)
            for (int dx = 0; dx < al_get_bitmap_width(obrazek); dx += 5)
                ASSERT_EQ(rgb(pixel(x + dx, y + dy)), rgb(pixelZ(obrazek, dx, dy)))
                    << "at " << dx << ", " << dy;
    }
};

TEST_F(HerniTexturyTest, NactePozadiRubAVsech32TvariVeVelikostiRubu) {
    HerniTextury textury;
    EXPECT_EQ(al_get_bitmap_width(textury.pozadi), 640);
    EXPECT_EQ(al_get_bitmap_height(textury.pozadi), 480);
    for (ALLEGRO_BITMAP* tvar : textury.karty) {
        ASSERT_NE(tvar, nullptr);
        EXPECT_EQ(al_get_bitmap_width(tvar), al_get_bitmap_width(textury.rub));
        EXPECT_EQ(al_get_bitmap_height(tvar), al_get_bitmap_height(textury.rub));
    }
}

TEST_F(HerniTexturyTest, KartaMimo1Az32SeNekresli) {
    HerniTextury textury;
    for (Karta karta : {Karta{0}, Karta{33}, Karta{-1}}) textury.vykresliKartu(karta, 100, 50);
    for (int y = 50; y < 150; y += 9)
        for (int x = 100; x < 175; x += 9) ASSERT_EQ(rgb(pixel(x, y)), purpurova);
}

TEST_F(HerniTexturyTest, KresliTvarKartyARubNaMiste) {
    HerniTextury textury;
    textury.vykresliKartu(32, 100, 50);
    jeVykreslen(textury.karty[31], 100, 50);
    textury.vykresliKartu(1, 300, 200);
    jeVykreslen(textury.karty[0], 300, 200);
    textury.vykresliRub(500, 10);
    jeVykreslen(textury.rub, 500, 10);
}

TEST_F(HerniTexturyTest, NactiKartuMimoRozsahVraciNullANicNeotevre) {
    ZaznamSouboru zaznam;
    EXPECT_EQ(nactiKartu(0), nullptr);
    EXPECT_EQ(nactiKartu(33), nullptr);
    EXPECT_TRUE(zaznam.cesty().empty());

    ALLEGRO_BITMAP* pet = nactiKartu(5);
    ASSERT_NE(pet, nullptr);
    for (const std::string& cesta : zaznam.cesty()) EXPECT_EQ(cesta, "data/5.bmp");
    al_destroy_bitmap(pet);
}

}  // namespace
