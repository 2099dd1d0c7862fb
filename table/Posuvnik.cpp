/*
 * Implements a vertical slider. The constructor puts the knob at the top with the minimum as its
 * value. vykresli draws the track, the knob and three labels. aktualizuj moves the knob with the
 * mouse and maps its height on the 180-pixel track to a value from 1 to maximum.
 */
#include "Posuvnik.h"

#include <allegro5/allegro_primitives.h>

#include <algorithm>

#include "grafika.h"

namespace {

constexpr std::uint32_t delkaDrahy = 180;
constexpr std::uint32_t sirkaJezdce = 29;
constexpr std::uint32_t vyskaJezdce = 14;

float f(std::int64_t souradnice) {
    return static_cast<float>(souradnice);
}

}  // namespace

Posuvnik::Posuvnik(std::uint32_t xDrahy, std::uint32_t yDrahy, std::uint32_t a, std::uint32_t b,
                   ALLEGRO_FONT* pujcenePismo) {
    if (a == b) b = 2 * a + 2;
    minimum = std::min(a, b);
    maximum = std::max(a, b);
    x = xDrahy;
    y = yDrahy;
    // The 29-wide knob starts 13 pixels left of the 3-wide track, so it straddles it.
    xJezdce = x - 13;
    yJezdce = y;
    hodnota = minimum;
    tazeni = false;
    pismo = pujcenePismo;
}

void Posuvnik::vykresli() {
    // This happens when the owner has lowered maximum below the current value.
    if (hodnota > maximum) {
        xJezdce = x - 13;
        yJezdce = y;
        hodnota = minimum;
    }
    al_draw_filled_rectangle(f(x), f(y), f(x + 3), f(y + delkaDrahy), al_map_rgb(0, 0, 0));
    al_draw_filled_rectangle(f(xJezdce), f(yJezdce), f(xJezdce + sirkaJezdce),
                             f(yJezdce + vyskaJezdce), al_map_rgb(0, 255, 0));
    // Working in 64 bits keeps x - 45 and y - 45 from wrapping when x or y is below 45.
    const float xTextu = f(std::int64_t{x} - 45);
    al_draw_textf(pismo, al_map_rgb(255, 0, 0), xTextu, f(std::int64_t{y} - 45), 0, "Minimum %u",
                  minimum);
    al_draw_textf(pismo, al_map_rgb(255, 0, 0), xTextu, f(y + 225), 0, "Maximum %u", maximum);
    al_draw_textf(pismo, al_map_rgb(0, 255, 255), xTextu, f(y + 90), 0, "%u", hodnota);
}

void Posuvnik::aktualizuj(const ALLEGRO_EVENT& udalost) {
    if (!tazeni) {
        if (!jeVObdelniku(xJezdce, yJezdce, sirkaJezdce, vyskaJezdce, udalost)) return;
        // A press with an even button number starts no drag.
        if (udalost.mouse.button % 2 == 0) return;
    }
    tazeni = true;

    // The knob keeps one step between itself and the mouse.
    const std::int64_t krok = delkaDrahy / maximum;
    const std::int64_t mysY = udalost.mouse.y;
    std::int64_t novy =
        mysY > std::int64_t{yJezdce} + vyskaJezdce / 2 ? mysY + krok - vyskaJezdce : mysY - krok;
    // The top may reach y + 180, so at the bottom the knob hangs below the track.
    novy = std::clamp<std::int64_t>(novy, y, std::int64_t{y} + delkaDrahy);
    yJezdce = static_cast<std::uint32_t>(novy);

    // Example: maximum 32 with the knob 90 below the top gives 90 * 32 / 180 + 1 = 17. At the top
    // it gives 1, and at the bottom 33, which is held to 32.
    const std::uint64_t podil = std::uint64_t{yJezdce - y} * maximum / delkaDrahy + 1;
    hodnota = static_cast<std::uint32_t>(std::min<std::uint64_t>(podil, maximum));
}
