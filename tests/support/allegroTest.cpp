/*
 * Backs the Allegro fixture: SetUp enters the game folder, starts Allegro, and opens a 640x480
 * window, the font and a queue fed by the fixture's own user event source; TearDown frees what was
 * made. Tests push mouse events through that source and read them back from the queue. They
 * inspect drawing through the back buffer or through a snapshot of the X window.
 */
#include "allegroTest.h"

#include <X11/Xutil.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>
#include <allegro5/allegro_x.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

void spustAllegro() {
    // Passing atexit lets Allegro shut itself down at process exit; a failed start records a fatal
    // failure and returns from this function only.
    ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, atexit));
    al_install_mouse();
    al_install_keyboard();
    al_init_image_addon();
    al_init_font_addon();
    al_init_ttf_addon();
    al_init_primitives_addon();
}

void AllegroTest::SetUp() {
    // Relative paths such as data/ below resolve against the game folder only after this change.
    ASSERT_EQ(chdir(DRMOL_HERNI_SLOZKA), 0);
    spustAllegro();
    displej = al_create_display(640, 480);
    ASSERT_NE(displej, nullptr) << "no X display: run the tests under Xvfb";
    pismo = al_load_font("data/DejaVuSansCondensed.ttf", 15, 0);
    ASSERT_NE(pismo, nullptr);
    fronta = al_create_event_queue();
    al_init_user_event_source(&zdroj);
    al_register_event_source(fronta, &zdroj);
}

void AllegroTest::TearDown() {
    // A fatal assertion in SetUp can leave later members null, so each is freed only if it was
    // made; the source is initialised right after the queue with no assertion between, so a queue
    // implies a live source.
    if (fronta != nullptr) {
        al_destroy_event_queue(fronta);
        al_destroy_user_event_source(&zdroj);
    }
    if (pismo != nullptr) al_destroy_font(pismo);
    if (displej != nullptr) al_destroy_display(displej);
}

ALLEGRO_EVENT AllegroTest::mys(unsigned typ, int x, int y, unsigned tlacitko) {
    ALLEGRO_EVENT udalost{};
    udalost.type = typ;
    udalost.mouse.x = x;
    udalost.mouse.y = y;
    udalost.mouse.button = tlacitko;
    return udalost;
}

void AllegroTest::posliMys(unsigned typ, int x, int y, unsigned tlacitko) {
    ALLEGRO_EVENT udalost = mys(typ, x, y, tlacitko);
    al_emit_user_event(&zdroj, &udalost, nullptr);
}

ALLEGRO_EVENT AllegroTest::vezmi() {
    ALLEGRO_EVENT udalost{};
    // On timeout the failure is recorded, but the test goes on with a zeroed event.
    EXPECT_TRUE(al_wait_for_event_timed(fronta, &udalost, 1.0)) << "no event in the queue";
    return udalost;
}

ALLEGRO_COLOR AllegroTest::pixel(int x, int y) {
    return pixelZ(al_get_backbuffer(al_get_current_display()), x, y);
}

ALLEGRO_COLOR AllegroTest::pixelZ(ALLEGRO_BITMAP* obrazek, int x, int y) {
    // Each call locks and unlocks the whole bitmap, so this suits a few pixels, not full scans.
    al_lock_bitmap(obrazek, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    ALLEGRO_COLOR barva = al_get_pixel(obrazek, x, y);
    al_unlock_bitmap(obrazek);
    return barva;
}

namespace {

// Counts the zero bits below a mask's lowest set bit, e.g. 0xff0000 gives 16; a zero mask gives 0.
int posun(unsigned long maska) {
    int n = 0;
    while (maska != 0 && (maska & 1) == 0) {
        maska >>= 1;
        ++n;
    }
    return n;
}

}  // namespace

// The back buffer keeps its content here whether a flip came or not, and
// glReadBuffer(GL_FRONT) reads zeros on llvmpipe; the X server's copy of the
// window holds only what a flip showed.
ALLEGRO_BITMAP* AllegroTest::snimekOkna() {
    ALLEGRO_DISPLAY* okno = al_get_current_display();
    const int w = al_get_display_width(okno);
    const int h = al_get_display_height(okno);
    // A separate X connection, opened on the display named by the environment, reads the window's
    // pixels apart from Allegro.
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) return nullptr;
    XImage* obraz = XGetImage(x, al_get_x_window_id(okno), 0, 0, w, h, AllPlanes, ZPixmap);
    XCloseDisplay(x);
    if (obraz == nullptr) return nullptr;

    const int priznaky = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP* snimek = al_create_bitmap(w, h);
    al_set_new_bitmap_flags(priznaky);
    ALLEGRO_BITMAP* cil = al_get_target_bitmap();
    // al_put_pixel writes to the target bitmap, so the target is switched here and restored
    // afterwards.
    al_set_target_bitmap(snimek);
    al_lock_bitmap(snimek, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
    const int r = posun(obraz->red_mask), g = posun(obraz->green_mask), b = posun(obraz->blue_mask);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const unsigned long p = XGetPixel(obraz, px, py);
            // Each channel is the 8 bits above its mask's shift: with a red mask of 0xff0000, the
            // pixel 0x123456 gives red 0x12.
            al_put_pixel(px, py, al_map_rgb((p >> r) & 255, (p >> g) & 255, (p >> b) & 255));
        }
    al_unlock_bitmap(snimek);
    al_set_target_bitmap(cil);
    XDestroyImage(obraz);
    return snimek;
}

int pocetPixelu(ALLEGRO_BITMAP* obrazek, int x, int y, int w, int h, Rgb barva) {
    al_lock_bitmap(obrazek, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    int pocet = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) pocet += rgb(al_get_pixel(obrazek, px, py)) == barva;
    al_unlock_bitmap(obrazek);
    return pocet;
}

Rgb rgb(ALLEGRO_COLOR barva) {
    unsigned char r, g, b;
    al_unmap_rgb(barva, &r, &g, &b);
    return {r, g, b};
}

void PrintTo(const Rgb& barva, std::ostream* os) {
    *os << "rgb(" << barva.r << ", " << barva.g << ", " << barva.b << ")";
}
