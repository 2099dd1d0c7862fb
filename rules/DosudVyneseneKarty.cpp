/*
 * Holds one flag per card. Flags are set as tricks end, and the computer's lead checks them to see
 * whether a card is the top one left in its suit.
 */
#include "DosudVyneseneKarty.h"

DosudVyneseneKarty::DosudVyneseneKarty() : priznaky{} {}

bool DosudVyneseneKarty::jeNejvyssiVBarve(Karta karta) const {
    if (karta < 1 || karta > 32)
        throw "Neplatny index karty! (Funkce jeNejvyssiVBarve-DosudVyneseneKarty)";
    // Same-suit cards are four apart, so card 18 checks the flags of 22, 26 and 30.
    for (int vyssi = karta + 4; vyssi <= 32; vyssi += 4) {
        if (priznaky[vyssi - 1] == 0) return false;
    }
    return true;
}

void DosudVyneseneKarty::pridejKarty(const std::vector<Karta>& karty) {
    for (Karta karta : karty) {
        if (karta >= 1 && karta <= 32) priznaky[karta - 1] = 1;
    }
}
