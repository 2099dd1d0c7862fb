#pragma once

// Free functions on cards, suits, ranks and players.

#include <cstdint>
#include <string>
#include <vector>

#include "karta.h"

// Suit 1..4 of a card 1..32, -1 for anything else.
Barva barvaKarty(Karta karta);

// Entries outside 1..32 are never counted. Throws for a suit outside 1..4.
std::int32_t karetBarvy(const std::vector<Karta>& karty, Barva barva);

// The most valuable card of the suit in the list, -1 when it holds none.
Karta nejvyssiVBarve(const std::vector<Karta>& karty, Barva barva);

// "Srdce", "Kule", "Listy", "Kříže"; throws for anything else.
const char* UkazTrumf(Barva barva);

// The rank at place misto from the bottom (1 = Drmol) among pocetHracu
// players; any count other than 4 is a game of three. Throws for no such rank.
const char* vratHodHrace(std::int32_t misto, std::int32_t pocetHracu);

// "Člověk (Císař)", "Počítač 2 (Drmol)"; an unknown id gives an empty name.
std::string vratJmenoHrace(std::int32_t id, const char* hodnost);
