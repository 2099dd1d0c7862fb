/*
 * Checks the menu that picks the table size. zvolPocHracu reads queued mouse events, and a click
 * on the left or right deck picture creates the players and the deck. Escape exits with code 0,
 * and a missing picture throws before anything is created.
 */
#include <gtest/gtest.h>

#include "BalicekKaret.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "docasnaSlozka.h"
#include "hraTest.h"

namespace {

using ZvolPocHracu = HraTest;

TEST_F(ZvolPocHracu, LevyBalicekDavaTriHraceA24Karet) {
    posli(ALLEGRO_EVENT_MOUSE_AXES, 160, 150);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 160, 150, 1);
    hra->zvolPocHracu();
    ASSERT_NE(hra->hraci, nullptr);
    ASSERT_NE(hra->balicek, nullptr);
    EXPECT_EQ(hra->hraci->pocet, 3u);
    EXPECT_EQ(hra->balicek->karty.size(), 24u);
    // Ids follow index order.
    for (unsigned id = 0; id < 3; ++id)
        EXPECT_EQ(hra->hraci->pIndexu(id)->id, static_cast<int>(id));
}

TEST_F(ZvolPocHracu, PravyBalicekDavaCtyriHraceA32KaretIBezPredchoziholPohybu) {
    // Button 3 is accepted with no move before it.
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 480, 150, 3);
    hra->zvolPocHracu();
    EXPECT_EQ(hra->hraci->pocet, 4u);
    EXPECT_EQ(hra->balicek->karty.size(), 32u);
}

TEST_F(ZvolPocHracu, ProstredniTlacitkoPohybAPopiskyNevybiraji) {
    // A middle-button click, a move, a click at (480, 405) and a button release are all ignored.
    // The final left click on the left deck decides.
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 480, 150, 2);
    posli(ALLEGRO_EVENT_MOUSE_AXES, 160, 150);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 480, 405, 1);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 480, 150, 1);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 160, 150, 1);
    hra->zvolPocHracu();
    EXPECT_EQ(hra->hraci->pocet, 3u);
}

TEST_F(ZvolPocHracu, EscapeNaMenuKonciSNulou) {
    posli(ALLEGRO_EVENT_MOUSE_AXES, 160, 150);
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 160, 150, 1);
    EXPECT_EXIT(hra->zvolPocHracu(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ZvolPocHracu, ChybejiciObrazekBalickuVyhodiZpravu) {
    DocasnaSlozka slozka;
    // Runs without data/balicek.bmp.
    slozka.odeber({"data/balicek.bmp"});
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 160, 150, 1);
    try {
        hra->zvolPocHracu();
        FAIL() << "no throw";
    } catch (const char* zprava) {
        EXPECT_STREQ(zprava,
                     "Chyba pri inicializaci menu! (Funkce VyberPoctuHracu-VyberPoctuHracu)");
    }
    // Nothing is created when setup fails.
    EXPECT_EQ(hra->hraci, nullptr);
    EXPECT_EQ(hra->balicek, nullptr);
}

}  // namespace
