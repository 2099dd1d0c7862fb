/*
 * Tests VyberPoctuHracu, the screen for choosing three or four players. The tests cover which
 * mouse positions highlight or pick each deck picture, what the screen draws and the error its
 * constructor throws without data/balicek.bmp. The two pictures are centred on x = 160 and x = 480
 * with their tops at y = 90. zpracujUdalost returns 3 or 4 for a pick and 0 otherwise.
 */
#include <gtest/gtest.h>

#include <optional>

#include "HerniTextury.h"
#include "VyberPoctuHracu.h"
#include "allegroTest.h"
#include "docasnaSlozka.h"
#include "snimky.h"

namespace {

const Rgb cervena{255, 0, 0};
const Rgb zelena{0, 255, 0};

class VyberPoctuHracuTest : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        // The menu is held in an optional so it is built only after AllegroTest::SetUp, and
        // TearDown destroys it before the base tears down.
        menu.emplace();
        w = al_get_bitmap_width(menu->obrazekBalicku);
        h = al_get_bitmap_height(menu->obrazekBalicku);
    }
    unsigned udalost(int x, int y, unsigned tlacitko,
                     unsigned typ = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN) {
        return menu->zpracujUdalost(mys(typ, x, y, tlacitko));
    }
    // Pure colour pixels of a label line at y = 400, centred on x.
    static int pixelyBarvy(ALLEGRO_BITMAP* snimek, int x, const Rgb& barva) {
        // A strip 121 pixels wide and 18 high, starting at x - 60 and y = 400, around each
        // picture's label.
        return pocetPixelu(snimek, x - 60, 400, 121, 18, barva);
    }

    void TearDown() override {
        menu.reset();
        AllegroTest::TearDown();
    }

    std::optional<VyberPoctuHracu> menu;
    int w = 0, h = 0;
};

TEST_F(VyberPoctuHracuTest, ZvyrazneniAVolbaPodleObrazkuSOkraji) {
    const int levy = 160 - w / 2, pravy = 480 - w / 2;
    const struct {
        int x, y;
        unsigned typ, tlacitko, vysledek;
        bool tri, ctyri;
    } pripady[] = {
        {levy, 90, ALLEGRO_EVENT_MOUSE_AXES, 0, 0, true, false},
        {levy + w, 90 + h, ALLEGRO_EVENT_MOUSE_AXES, 0, 0, true, false},
        {levy + w + 1, 90, ALLEGRO_EVENT_MOUSE_AXES, 0, 0, false, false},
        {levy, 90 + h + 1, ALLEGRO_EVENT_MOUSE_AXES, 0, 0, false, false},
        {levy - 1, 90, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 1, 0, false, false},
        {levy + 5, 95, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 1, 3, true, false},
        {levy + w, 90 + h, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 3, 3, true, false},
        {levy + 5, 95, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 2, 0, true, false},
        {pravy, 90, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 1, 4, false, true},
        {pravy + w, 90 + h, ALLEGRO_EVENT_MOUSE_AXES, 0, 0, false, true},
        {pravy + 10, 100, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 2, 0, false, true},
        {pravy + 10, 100, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 3, 4, false, true},
        {160, 405, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 1, 0, false, false},  // the label
        {480, 405, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 1, 0, false, false},
        {-5, 100, ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 1, 0, false, false},
    };
    // The rows run in order on one menu, so each colour check sees the state left by that event.
    // Both edges count: levy + w and 90 + h still hit, and one pixel further misses. Buttons 1 and
    // 3 pick, while button 2 returns 0 but still highlights. The labels at y = 405 and points off
    // both pictures pick nothing and clear both highlights.
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message()
                     << "mouse " << p.x << ", " << p.y << " button " << p.tlacitko);
        EXPECT_EQ(udalost(p.x, p.y, p.tlacitko, p.typ), p.vysledek);
        EXPECT_EQ(rgb(menu->barvaTri), p.tri ? zelena : cervena);
        EXPECT_EQ(rgb(menu->barvaCtyri), p.ctyri ? zelena : cervena);
    }
}

TEST_F(VyberPoctuHracuTest, KresliPozadiTitulekObaBalickyAPopisky) {
    HerniTextury textury;
    // Hovering over the right picture makes the four-player label green and the three-player label
    // red.
    udalost(480, 150, 0, ALLEGRO_EVENT_MOUSE_AXES);
    menu->vykresli(textury, pismo);
    const Bitmapa snimek = snimekBufferu();

    // The table above the title and below the labels.
    EXPECT_EQ(rozdily(snimek.get(), 0, 0, textury.pozadi, 0, 0, 640, 45), 0);
    EXPECT_EQ(rozdily(snimek.get(), 0, 425, textury.pozadi, 0, 425, 640, 55), 0);
    for (int x0 : {160 - w / 2, 480 - w / 2})
        EXPECT_EQ(rozdilyObrazku(snimek.get(), menu->obrazekBalicku, x0, 90), 0);
    EXPECT_GT(pixelyBarvy(snimek.get(), 160, cervena), 5);
    EXPECT_EQ(pixelyBarvy(snimek.get(), 160, zelena), 0);
    EXPECT_GT(pixelyBarvy(snimek.get(), 480, zelena), 5);
    EXPECT_EQ(pixelyBarvy(snimek.get(), 480, cervena), 0);
    // The title strip at y = 50 must contain red text.
    EXPECT_GT(pocetPixelu(snimek.get(), 120, 50, 400, 18, cervena), 20);
}

using VyberPoctuHracuBezObrazku = AllegroTest;

TEST_F(VyberPoctuHracuBezObrazku, KonstruktorHlasiChybejiciBalicek) {
    DocasnaSlozka slozka;
    slozka.odeber({"data/balicek.bmp"});
    try {
        VyberPoctuHracu menu;
        // Reached only if the constructor does not throw.
        FAIL() << "no throw";
    } catch (const char* zprava) {
        EXPECT_STREQ(zprava,
                     "Chyba pri inicializaci menu! (Funkce VyberPoctuHracu-VyberPoctuHracu)");
    }
}

}  // namespace
