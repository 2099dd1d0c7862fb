/*
 * Tests Tlacitko, a picture button with a caption. The tests cover where the constructor places it
 * from a bottom corner, which mouse events count as a press, how events change its colour, how it
 * draws, how it cuts long captions and what it throws when its picture cannot be loaded. The
 * fixture loads data/pokracuj.bmp itself to learn the picture's w and h, so the expected places
 * follow the real file. Events come from the mys helper with a type, position and button.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Tlacitko.h"
#include "allegroTest.h"
#include "docasnaSlozka.h"

namespace {

// Short names for the two Allegro event types fed to bylStisknut.
constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
// Caption colours: red when the mouse is off the button, blue when it is over it.
const Rgb cervena{255, 0, 0};
const Rgb modra{0, 0, 180};

class TestTlacitka : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        obrazek = al_load_bitmap("data/pokracuj.bmp");
        ASSERT_NE(obrazek, nullptr);
        w = al_get_bitmap_width(obrazek);
        h = al_get_bitmap_height(obrazek);
    }
    void TearDown() override {
        al_destroy_bitmap(obrazek);
        AllegroTest::TearDown();
    }

    ALLEGRO_BITMAP* obrazek = nullptr;
    int w = 0, h = 0;
};

TEST_F(TestTlacitka, CornerGivesPlaceAndHitRectangleIncludesBothEdges) {
    const struct {
        int x, yDole;
        bool vpravo;
        int levy, horni;
    } pripady[] = {{620, 460, true, 620 - w, 460 - h}, {170, 360, false, 170, 360 - h}};
    for (const auto& p : pripady) {
        Tlacitko tlacitko(p.x, p.yDole, "Pokračuj", pismo, p.vpravo);
        EXPECT_EQ(tlacitko.x, static_cast<std::uint32_t>(p.levy));
        EXPECT_EQ(tlacitko.y, static_cast<std::uint32_t>(p.horni));
        // r = l + w and b = t + h. The hit test includes both edges, so the hit area is w + 1 by h
        // + 1 pixels, and one pixel beyond any side misses.
        const int l = p.levy, t = p.horni, r = p.levy + w, b = p.horni + h;
        const struct {
            int mx, my;
            bool zasah;
        } body[] = {{l, t, true},      {r, b, true},      {l, b, true},      {r, t, true},
                    {l - 1, t, false}, {l, t - 1, false}, {r + 1, b, false}, {r, b + 1, false}};
        for (const auto& bod : body)
            EXPECT_EQ(tlacitko.bylStisknut(mys(stisk, bod.mx, bod.my, 1)), bod.zasah)
                << "corner " << p.x << "," << p.yDole << ", mouse " << bod.mx << "," << bod.my;
    }
}

TEST_F(TestTlacitka, MovementOnlyHighlightsOddButtonPressClicks) {
    Tlacitko tlacitko(170, 360, "Pokračuj", pismo, false);
    const int uvnitrX = 170 + w / 2, uvnitrY = 360 - h / 2;
    const struct {
        unsigned typ;
        int mx, my;
        unsigned tlacitko;
        bool stisknuto;
        Rgb barva;
    } kroky[] = {
        {pohyb, uvnitrX, uvnitrY, 0, false, modra}, {pohyb, 10, 10, 0, false, cervena},
        {stisk, uvnitrX, uvnitrY, 1, true, modra},  {stisk, uvnitrX, uvnitrY, 2, false, modra},
        {stisk, uvnitrX, uvnitrY, 3, true, modra},  {stisk, 10, 10, 1, false, cervena},
    };
    // The button starts red. Mouse movement changes only the colour and never reports a press. A
    // press with button 1 or 3 inside reports true, while button 2 inside reports false yet still
    // turns it blue. A press outside turns it red.
    EXPECT_EQ(rgb(tlacitko.barva), cervena);
    for (const auto& k : kroky) {
        EXPECT_EQ(tlacitko.bylStisknut(mys(k.typ, k.mx, k.my, k.tlacitko)), k.stisknuto)
            << "type " << k.typ << ", button " << k.tlacitko << " at " << k.mx << "," << k.my;
        EXPECT_EQ(rgb(tlacitko.barva), k.barva)
            << "type " << k.typ << ", button " << k.tlacitko << " at " << k.mx << "," << k.my;
    }
}

TEST_F(TestTlacitka, DrawsPictureAtItsPlaceWithCaptionInItsColour) {
    Tlacitko tlacitko(170, 360, "Pokračuj", pismo, false);
    const int x = 170, y = 360 - h;
    const struct {
        int mx;
        Rgb barva, jina;
    } stavy[] = {{10, cervena, modra}, {x + 1, modra, cervena}};
    for (const auto& s : stavy) {
        // A move event sets the colour first: x = 10 is outside the button and x + 1 is inside.
        tlacitko.bylStisknut(mys(pohyb, s.mx, y + 1));
        al_clear_to_color(al_map_rgb(0, 0, 0));
        tlacitko.vykresli();
        ALLEGRO_BITMAP* buffer = al_get_backbuffer(displej);

        // The four corner pixels of the picture must come through unchanged.
        for (auto [px, py] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_EQ(rgb(pixel(x + px, y + py)), rgb(pixelZ(obrazek, px, py)));
        // The pixels one step left of, above, right of and below the picture must stay black, so
        // nothing is drawn outside it.
        for (auto [px, py] : {std::pair{x - 1, y}, {x, y - 1}, {x + w, y + h - 1}, {x, y + h}})
            EXPECT_EQ(rgb(pixel(px, py)), (Rgb{0, 0, 0})) << px << "," << py;

        // The caption adds its colour, all of it on the picture.
        const int napis = pocetPixelu(buffer, x, y, w, h, s.barva);
        // More caption-colour pixels than the bare picture has shows the caption was drawn. An
        // equal count over the whole screen puts all of it on the picture, and an unchanged count
        // of the other colour shows the caption uses only one colour.
        EXPECT_GT(napis, pocetPixelu(obrazek, 0, 0, w, h, s.barva));
        EXPECT_EQ(pocetPixelu(buffer, 0, 0, 640, 480, s.barva), napis);
        EXPECT_EQ(pocetPixelu(buffer, x, y, w, h, s.jina),
                  pocetPixelu(obrazek, 0, 0, w, h, s.jina));
    }
}

TEST_F(TestTlacitka, LongCaptionIsCutAtAWholeCharacterBefore50Bytes) {
    auto kolikrat = [](const char* kus, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += kus;
        return s;
    };
    const struct {
        std::string popisek;
        std::size_t zbyva;
    } pripady[] = {
        {"Přijmout", 9},         {kolikrat("a", 49), 49},       {kolikrat("a", 50), 49},
        {kolikrat("č", 30), 48}, {"a" + kolikrat("č", 30), 49}, {kolikrat("€", 17), 48},
    };
    // The text buffer keeps at most 49 bytes and never splits a UTF-8 character. 30 × "č" (60
    // bytes) keeps 24 characters, which is 48 bytes, and one "a" before them makes 49. 17 × "€"
    // (51 bytes) keeps 16 characters, 48 bytes. "Přijmout" fits whole at 9 bytes.
    for (const auto& p : pripady) {
        Tlacitko tlacitko(170, 360, p.popisek.c_str(), pismo, false);
        // strnlen is bounded by the buffer size, so a missing terminator cannot make it read past
        // the buffer.
        EXPECT_EQ(strnlen(tlacitko.text, sizeof tlacitko.text), p.zbyva) << p.popisek;
        EXPECT_EQ(std::memcmp(tlacitko.text, p.popisek.data(), p.zbyva), 0) << p.popisek;
        // Every byte after the kept text must be zero.
        for (std::size_t i = p.zbyva; i < sizeof tlacitko.text; ++i)
            EXPECT_EQ(tlacitko.text[i], '\0') << p.popisek << " at " << i;
    }
}

TEST_F(TestTlacitka, MissingOrUnreadablePictureThrows) {
    for (bool poskozeny : {false, true}) {
        // Each pass gets its own DocasnaSlozka, with the picture either removed or damaged.
        DocasnaSlozka slozka;
        if (poskozeny)
            slozka.poskod("data/pokracuj.bmp");
        else
            slozka.odeber({"data/pokracuj.bmp"});
        // If the constructor does not throw, zprava stays null and EXPECT_STREQ fails.
        const char* zprava = nullptr;
        try {
            Tlacitko tlacitko(170, 360, "Pokračuj", pismo, false);
        } catch (const char* z) {
            zprava = z;
        }
        EXPECT_STREQ(zprava, "Nepodarilo se nacist bitmapu tlacitka! (Funkce Konstruktor-grafika)")
            << (poskozeny ? "unreadable" : "missing");
    }
}

}  // namespace
