/*
 * Builds the deck for the player count, shuffles it, deals from the top and supports the cut by
 * 1-based position.
 */
#include "BalicekKaret.h"

#include <cstdlib>
#include <utility>

BalicekKaret::BalicekKaret(std::int32_t pocet, Generator generator)
    : dalsi(0), pocetHracu(pocet), nahoda(std::move(generator)) {
    if (!nahoda) nahoda = [] { return std::rand(); };
    zamichej();
}

void BalicekKaret::zamichej() {
    dalsi = 0;
    karty.clear();
    for (Karta karta = 1; karta <= 32; ++karta) {
        // With any count but four, cards whose number is divisible by 4 are left out. Inserting at
        // the front puts the unshuffled deck in descending order, e.g. 31, 30, 29, 27, ...
        if (pocetHracu == 4 || karta % 4 != 0) karty.insert(karty.begin(), karta);
    }
    // One draw per index from the second to the last, always in this order.
    for (std::size_t p = 1; p < karty.size(); ++p) {
        // j lies in 0..p. For example, p = 3 with a draw of 10 gives j = 2.
        const std::size_t j = static_cast<unsigned>(nahoda()) % (p + 1);
        std::swap(karty[p], karty[j]);
    }
}

Karta BalicekKaret::dalsiKarta() {
    // 0 is the no-card value once every card is handed out.
    if (dalsi >= karty.size()) return 0;
    return karty[dalsi++];
}

Karta BalicekKaret::vyberKartu(std::uint32_t pozice) const {
    // Position 1 is the top card; 0 and anything past the end are rejected.
    if (pozice == 0 || pozice > karty.size())
        throw "Neplatny index karty! (Funkce vyberKartu-BalicekKaret)";
    return karty[pozice - 1];
}

bool BalicekKaret::jePosledni(std::uint32_t pozice) const {
    return pozice == karty.size();
}

void BalicekKaret::odeberKartu(std::uint32_t pozice) {
    if (pozice == 0 || pozice > karty.size())
        throw "Neplatny index karty! (Funkce odeberKartu-BalicekKaret)";
    karty.erase(karty.begin() + (pozice - 1));
}
