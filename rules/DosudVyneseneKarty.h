#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "karta.h"

// The cards seen played in the current round, one flag per card.
class DosudVyneseneKarty {
public:
    DosudVyneseneKarty();

    // True when every higher card of the card's suit has been played; the
    // card's own flag does not count. Throws for a card outside 1..32.
    bool jeNejvyssiVBarve(Karta karta) const;

    // Marks every card 1..32 of the list; other values are skipped.
    void pridejKarty(const std::vector<Karta>& karty);

    // Entry i belongs to card i + 1.
    std::array<std::uint8_t, 32> priznaky;
};
