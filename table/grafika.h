#pragma once

// Drawing helpers and widgets shared by the screens.

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdint>

#include "karta.h"

// A new picture of card n (the caller destroys it), or null for n outside
// 1..32 or a file that cannot be loaded.
ALLEGRO_BITMAP* nactiKartu(std::uint32_t n);

// The event's mouse position lies in the rectangle, both edges included.
// Coordinates compare unsigned, so a position left of or above the window
// lies in no rectangle.
bool jeVObdelniku(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h,
                  const ALLEGRO_EVENT& udalost);

// One line centred on x = 320 with its top at y.
void vypisText(const char* text, int y, const ALLEGRO_FONT* pismo, ALLEGRO_COLOR barva);

// A text label acting as a button: true, drawing nothing, for a press of an
// odd-numbered button in the rectangle; otherwise draws the text centred on
// x + w/2 at y = 400 whatever y is, green under the mouse, red elsewhere.
bool textoveTlacitko(const char* text, std::uint32_t x, std::uint32_t y, std::uint32_t w,
                     std::uint32_t h, const ALLEGRO_FONT* pismo, const ALLEGRO_EVENT& udalost);

// Shows the card alone on the table under the line of text for 2 seconds.
// Events arriving meanwhile stay queued for the caller's next wait.
void ukazPrijatouKartu(const char* text, Karta karta, const ALLEGRO_FONT* pismo);
