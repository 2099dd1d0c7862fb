/*
 * Drawing helpers the screens share: card pictures by number, a mouse hit test on rectangles,
 * centred text, a text button built on that hit test, and a blocking two-second view of one card.
 */
#include "grafika.h"

#include <cstdio>
#include <memory>

#include "pauza.h"

ALLEGRO_BITMAP* nactiKartu(std::uint32_t n) {
    // One unsigned comparison covers both ends: n = 0 wraps to the largest value and n = 33 gives
    // 32, and both exceed 31.
    if (n - 1 > 31) return nullptr;
    char soubor[16];
    // The longest name, data/32.bmp, takes 12 bytes with its NUL.
    std::snprintf(soubor, sizeof soubor, "data/%u.bmp", static_cast<unsigned>(n));
    return al_load_bitmap(soubor);
}

bool jeVObdelniku(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h,
                  const ALLEGRO_EVENT& udalost) {
    const auto mx = static_cast<std::uint32_t>(udalost.mouse.x);
    const auto my = static_cast<std::uint32_t>(udalost.mouse.y);
    // x = 144, w = 40 covers 144 to 184, which is 41 columns.
    return x <= mx && mx <= x + w && y <= my && my <= y + h;
}

void vypisText(const char* text, int y, const ALLEGRO_FONT* pismo, ALLEGRO_COLOR barva) {
    al_draw_text(pismo, barva, 320, static_cast<float>(y), ALLEGRO_ALIGN_CENTRE, text);
}

bool textoveTlacitko(const char* text, std::uint32_t x, std::uint32_t y, std::uint32_t w,
                     std::uint32_t h, const ALLEGRO_FONT* pismo, const ALLEGRO_EVENT& udalost) {
    const bool podMysi = jeVObdelniku(x, y, w, h, udalost);
    if (podMysi && udalost.mouse.button % 2 == 1) return true;
    const ALLEGRO_COLOR barva = podMysi ? al_map_rgb(0, 255, 0) : al_map_rgb(255, 0, 0);
    al_draw_text(pismo, barva, static_cast<float>(x + w / 2), 400, ALLEGRO_ALIGN_CENTRE, text);
    return false;
}

namespace {

// Lets unique_ptr free the pictures on every exit, the throw included; an empty pointer never
// reaches the deleter.
struct NicitelBitmapy {
    void operator()(ALLEGRO_BITMAP* bitmapa) const { al_destroy_bitmap(bitmapa); }
};
using Bitmapa = std::unique_ptr<ALLEGRO_BITMAP, NicitelBitmapy>;

}  // namespace

void ukazPrijatouKartu(const char* text, Karta karta, const ALLEGRO_FONT* pismo) {
    // Declared in this order so that the table picture goes first on return.
    const Bitmapa obrazekKarty(nactiKartu(static_cast<std::uint32_t>(karta)));
    const Bitmapa pozadi(al_load_bitmap("data/background.bmp"));
    if (!obrazekKarty || !pozadi)
        throw "Chyba pri nacitani pozadi nebo karty! (Funkce ukazPrijatouKartu-grafika)";

    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(pozadi.get(), 0, 0, 0);
    vypisText(text, 30, pismo, al_map_rgb(255, 0, 0));
    const int w = al_get_bitmap_width(obrazekKarty.get());
    const int h = al_get_bitmap_height(obrazekKarty.get());
    // Centred: a 71 × 96 picture lands at (284, 192).
    al_draw_bitmap(obrazekKarty.get(), static_cast<float>((640 - w) / 2),
                   static_cast<float>((480 - h) / 2), 0);
    al_flip_display();
    // Goes through pockej so that tests can replace the wait.
    pockej(2.0);
}
