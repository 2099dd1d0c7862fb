#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <gtest/gtest.h>

#include <cstdint>

// A real Allegro window, the game's font and a queue fed by an event source
// of the test's own. Works in the game folder, so data/ is at hand.
class AllegroTest : public ::testing::Test {
public:
    static ALLEGRO_EVENT mys(unsigned typ, int x, int y, unsigned tlacitko = 0);
    // The back buffer's pixel. Under Xvfb the back buffer keeps what was
    // drawn after a flip, so this also reads a screen that has been shown.
    static ALLEGRO_COLOR pixel(int x, int y);
    static ALLEGRO_COLOR pixelZ(ALLEGRO_BITMAP* obrazek, int x, int y);

protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a mouse event into the queue, as the mouse driver would.
    void posliMys(unsigned typ, int x, int y, unsigned tlacitko = 0);
    // Takes the next event from the queue (fails the test when none comes).
    ALLEGRO_EVENT vezmi();
    // What the X server shows in the window now, so what the last flip put
    // there, as a memory bitmap that the caller destroys.
    static ALLEGRO_BITMAP* snimekOkna();

    ALLEGRO_DISPLAY* displej = nullptr;
    ALLEGRO_FONT* pismo = nullptr;
    ALLEGRO_EVENT_QUEUE* fronta = nullptr;
    ALLEGRO_EVENT_SOURCE zdroj{};
};

// Allegro colour as bytes, for readable failures.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
Rgb rgb(ALLEGRO_COLOR barva);
// How many pixels of the w x h rectangle at (x, y) have exactly this colour.
int pocetPixelu(ALLEGRO_BITMAP* obrazek, int x, int y, int w, int h, Rgb barva);
void PrintTo(const Rgb& barva, std::ostream* os);

// Starts Allegro as the game does (system, mouse, keyboard, addons).
void spustAllegro();
