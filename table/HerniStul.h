#pragma once

#include <allegro5/allegro_font.h>

#include <string>

#include "ZobrazeniKaret.h"
#include "karta.h"

// The table view of one decision of the human: background, trump line and
// the four seats.
class HerniStul : public ZobrazeniKaret {
public:
    // Throws for a trump outside 1..4 or a null pointer.
    HerniStul(MnozinaHracu* hraci, HerniTextury* textury, Barva trumf);

    // Neither clears nor shows the screen.
    void vykresli(const ALLEGRO_FONT* pismo) const;

    HerniTextury* texturyStolu;
    std::string textTrumfu;
};
