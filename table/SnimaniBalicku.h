#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdint>
#include <memory>

#include "Posuvnik.h"
#include "Tlacitko.h"
#include "karta.h"

class HerniTextury;

// The human's cut in two steps: a position chosen with the slider, then the
// card at it ("Sejmutá") or the one below it ("Spodní"). One dialog serves
// every cut of a seating, so the slider keeps its value between cuts.
class SnimaniBalicku {
public:
    // The textures and the font stay the caller's.
    SnimaniBalicku(HerniTextury* pujceneTextury, ALLEGRO_FONT* pujcenePismo);
    ~SnimaniBalicku();
    SnimaniBalicku(const SnimaniBalicku&) = delete;
    SnimaniBalicku& operator=(const SnimaniBalicku&) = delete;

    // n, at least 1, is the number of cards in the deck: the slider's range
    // becomes 1..n.
    void vykresliVyber(std::uint32_t n);
    // The slider's value on a click on "Pokračuj", otherwise 0. A click
    // before the first drawing of a later cut gives the value that the
    // earlier cut left, which may exceed the deck's present count.
    std::uint32_t zpracujVyber(const ALLEGRO_EVENT& udalost);

    // spodniExistuje: a card lies below the chosen one.
    void vykresliVolbu(Karta karta, bool spodniExistuje);
    // 0 keeps the chosen card, 1 the one below it, -1 while nothing is chosen.
    std::int32_t zpracujVolbu(const ALLEGRO_EVENT& udalost, bool spodniExistuje);

    std::unique_ptr<Tlacitko> pokracuj;
    std::unique_ptr<Tlacitko> sejmuta;
    std::unique_ptr<Tlacitko> spodni;
    std::unique_ptr<Posuvnik> posuvnik;
    ALLEGRO_BITMAP* obrazekBalicku;
    ALLEGRO_FONT* pismo;
    HerniTextury* textury;
};
