#pragma once

#include <cstdint>

// A card is 1..32 (0 for no card): suit = number % 4 with 0 read as 4,
// value index = (number - 1) / 4, faces 7, 8, 9, 10, 11, 12, 13, 14 (ace).
using Karta = std::int16_t;

// 1 Srdce, 2 Kule, 3 Listy, 4 Kříže; a game of three leaves suit 4 out.
using Barva = std::int16_t;

// Index into the players ordered by rank, 0 the lowest (Drmol).
using Hodnost = std::int16_t;

// Face value 7..14 of a card 1..32; the suit never counts in it.
constexpr int hodnotaKarty(Karta karta) {
    return (karta - 1) / 4 + 7;
}

constexpr bool jeEso(Karta karta) {
    return karta > 28;
}
