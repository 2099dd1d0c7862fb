/*
 * Tests that HerniTextury loads the background, the back and 32 card faces of the back's size, and
 * that it draws faces and the back at the given place. Each test starts from a magenta backbuffer,
 * so any drawn pixel shows up. nactiKartu is checked with ZaznamSouboru, which records the paths
 * that get opened.
 */
#include <gtest/gtest.h>

#include "HerniTextury.h"
#include "allegroTest.h"
#include "grafika.h"
#include "snimky.h"
#include "zaznamSouboru.h"

namespace {

const Rgb purpurova{255, 0, 255};  // no picture of the game uses it

class HerniTexturyTest : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        // With the screen all magenta, counting magenta pixels afterwards tells whether anything
        // at all was drawn.
        al_clear_to_color(al_map_rgb(purpurova.r, purpurova.g, purpurova.b));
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
    // None of the values 0, 33 or -1 may draw. The count below proves all 640 * 480 pixels are
    // still magenta.
    for (Karta karta : {Karta{0}, Karta{33}, Karta{-1}}) textury.vykresliKartu(karta, 100, 50);
    EXPECT_EQ(pocetPixelu(snimekBufferu().get(), 0, 0, 640, 480, purpurova), 640 * 480);
}

TEST_F(HerniTexturyTest, KresliTvarKartyARubNaMiste) {
    HerniTextury textury;
    textury.vykresliKartu(32, 100, 50);
    textury.vykresliKartu(1, 300, 200);
    textury.vykresliRub(500, 10);
    const Bitmapa snimek = snimekBufferu();
    // Faces are indexed from zero, so card 32 is karty[31] and card 1 is karty[0].
    EXPECT_EQ(rozdilyObrazku(snimek.get(), textury.karty[31], 100, 50), 0);
    EXPECT_EQ(rozdilyObrazku(snimek.get(), textury.karty[0], 300, 200), 0);
    EXPECT_EQ(rozdilyObrazku(snimek.get(), textury.rub, 500, 10), 0);
}

TEST_F(HerniTexturyTest, NactiKartuMimoRozsahVraciNullANicNeotevre) {
    ZaznamSouboru zaznam;
    // Values out of range give null before any file is opened, so nothing is recorded.
    EXPECT_EQ(nactiKartu(0), nullptr);
    EXPECT_EQ(nactiKartu(33), nullptr);
    EXPECT_TRUE(zaznam.cesty().empty());

    ALLEGRO_BITMAP* pet = nactiKartu(5);
    ASSERT_NE(pet, nullptr);
    // Every path recorded for card 5 must be its own file. The bitmap returned belongs to the
    // caller, which destroys it.
    for (const std::string& cesta : zaznam.cesty()) EXPECT_EQ(cesta, "data/5.bmp");
    al_destroy_bitmap(pet);
}

}  // namespace
