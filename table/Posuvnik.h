#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdint>

// A vertical track 3 x 180 with a knob 29 x 14 across it. The owner may set
// maximum (never below 1) at any time and ends a drag by clearing tazeni on a
// button release.
class Posuvnik {
public:
    // The bounds may come in either order; equal ones a, a become a, 2a + 2.
    Posuvnik(std::uint32_t xDrahy, std::uint32_t yDrahy, std::uint32_t a, std::uint32_t b,
             ALLEGRO_FONT* pujcenePismo);
    Posuvnik(const Posuvnik&) = delete;
    Posuvnik& operator=(const Posuvnik&) = delete;

    // Takes the knob back to the top first when the value exceeds the maximum.
    void vykresli();
    // A press of an odd-numbered button on the knob starts a drag; while it
    // lasts every event moves the knob, wherever the mouse is.
    void aktualizuj(const ALLEGRO_EVENT& udalost);

    std::uint32_t x;
    std::uint32_t y;
    std::uint32_t xJezdce;
    std::uint32_t yJezdce;
    std::uint32_t minimum;
    std::uint32_t maximum;
    std::uint32_t hodnota;
    bool tazeni;
    ALLEGRO_FONT* pismo;
};
