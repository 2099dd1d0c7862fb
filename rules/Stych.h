#pragma once

#include <cstdint>
#include <vector>

#include "karta.h"

class HerniTextury;

// One trick: entry k of each array belongs to the k-th play, entry 0 the lead.
// One record serves every trick of a round.
class Stych {
public:
    Stych() = default;
    Stych(const Stych&) = delete;
    Stych& operator=(const Stych&) = delete;

    // vitez := rank index of the highest trump, else of the highest card of
    // the led suit; 4 when there is none (an empty trick).
    void vyhodnot(Barva trumf);
    // Draws the trick's cards around the table's centre by their players'
    // seats; the body lives with the other screens (table/).
    void vykresli(const HerniTextury& textury) const;

    std::vector<std::int32_t> idHracu;
    std::vector<std::int32_t> hodnosti;
    std::vector<Karta> karty;
    // The leader's rank index while a trick is played, then the winner's.
    std::int32_t vitez = 0;
};
