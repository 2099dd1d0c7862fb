#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "karta.h"

// The deck of one game: 24 cards for three players (no Kříže), 32 for four.
// Positions are 1-based from the top card.
class BalicekKaret {
public:
    // Non-negative random draws; an empty function means std::rand, which the
    // start-up seeds. Tests pass their own draws.
    using Generator = std::function<int()>;

    // The new deck is full and shuffled.
    explicit BalicekKaret(std::int32_t pocetHracu, Generator nahoda = {});

    // Rebuilds the full deck, shuffles it and starts handing out from the top.
    void zamichej();
    // The next card from the top, 0 once all have been handed out.
    Karta dalsiKarta();
    Karta vyberKartu(std::uint32_t pozice) const;
    bool jePosledni(std::uint32_t pozice) const;
    void odeberKartu(std::uint32_t pozice);

    // Index 0 is the top card.
    std::vector<Karta> karty;
    // Cards handed out since the last rebuild.
    std::uint32_t dalsi;
    std::int32_t pocetHracu;

private:
    Generator nahoda;
};
