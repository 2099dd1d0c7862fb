#pragma once

#include <allegro5/allegro.h>

#include <cstdint>

#include "karta.h"

// The pictures the table uses all game long. The card back's size is the
// size of every card in the layouts.
class HerniTextury {
public:
    // Returns only with all 34 pictures loaded; otherwise writes the error
    // log and ends the program with -1.
    HerniTextury();
    ~HerniTextury();
    HerniTextury(const HerniTextury&) = delete;
    HerniTextury& operator=(const HerniTextury&) = delete;

    // Draws nothing for a value outside 1..32.
    void vykresliKartu(Karta karta, std::uint32_t x, std::uint32_t y) const;
    void vykresliRub(std::uint32_t x, std::uint32_t y) const;

    ALLEGRO_BITMAP* rub;
    ALLEGRO_BITMAP* pozadi;
    ALLEGRO_BITMAP* karty[32];
};
