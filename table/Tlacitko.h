#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdint>

// A picture with a caption on it. Its size is the picture's, read when needed.
class Tlacitko {
public:
    // (xRohu, yRohu) is the picture's bottom-left corner, or its bottom-right one
    // when zarovnatVpravo. The font stays the owner's.
    Tlacitko(std::int32_t xRohu, std::int32_t yRohu, const char* popisek,
             ALLEGRO_FONT* pujcenePismo, bool zarovnatVpravo);
    ~Tlacitko();
    Tlacitko(const Tlacitko&) = delete;
    Tlacitko& operator=(const Tlacitko&) = delete;

    void vykresli() const;
    // True for a press of an odd-numbered button on it; any mouse event on it
    // turns the caption dark blue, one off it turns it red again.
    bool bylStisknut(const ALLEGRO_EVENT& udalost);

    std::uint32_t x;
    std::uint32_t y;
    // Cut at a whole UTF-8 character so that the terminating NUL always fits.
    char text[50];
    ALLEGRO_BITMAP* bitmapa;
    ALLEGRO_FONT* pismo;
    ALLEGRO_COLOR barva;
};
