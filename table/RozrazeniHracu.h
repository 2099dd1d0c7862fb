#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "Tlacitko.h"

class HerniTextury;
class Hrac;
class MnozinaHracu;

// The seating's two screens: the tie screen, shown during the caller's pause,
// and the result with the ranks, left with "Pokračuj". Each player's hand
// holds exactly the cards he has cut.
class RozrazeniHracu {
public:
    // Nothing is owned but the button; throws for a null pointer.
    RozrazeniHracu(HerniTextury* pujceneTextury, MnozinaHracu* pujceniHraci,
                   ALLEGRO_FONT* pujcenePismo);
    RozrazeniHracu(const RozrazeniHracu&) = delete;
    RozrazeniHracu& operator=(const RozrazeniHracu&) = delete;

    // Every player by rank, the Drmol first; needs the ranks set.
    void vykresli();
    // Every player by id, without ranks; no button.
    void vykresliShodu();
    bool pokracovat(const ALLEGRO_EVENT& udalost);

    Tlacitko pokracuj;
    HerniTextury* textury;
    MnozinaHracu* hraci;
    ALLEGRO_FONT* pismo;

private:
    void vyplnBunku(unsigned bunka, const Hrac& hrac, const char* popisek) const;
};
