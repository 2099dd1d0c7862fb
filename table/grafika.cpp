#include "grafika.h"

#include <cstdio>

ALLEGRO_BITMAP* nactiKartu(std::uint32_t n) {
    if (n - 1 > 31) return nullptr;
    char soubor[16];
    std::snprintf(soubor, sizeof soubor, "data/%u.bmp", static_cast<unsigned>(n));
    return al_load_bitmap(soubor);
}

bool jeVObdelniku(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h,
                  const ALLEGRO_EVENT& udalost) {
    const auto mx = static_cast<std::uint32_t>(udalost.mouse.x);
    const auto my = static_cast<std::uint32_t>(udalost.mouse.y);
    return x <= mx && mx <= x + w && y <= my && my <= y + h;
}

void vypisText(const char* text, int y, const ALLEGRO_FONT* pismo, ALLEGRO_COLOR barva) {
    al_draw_text(pismo, barva, 320, static_cast<float>(y), ALLEGRO_ALIGN_CENTRE, text);
}
