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
