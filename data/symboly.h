// The four suit symbols, drawn as vectors at any size.
#pragma once

#include <allegro5/allegro.h>

// Suits in the game's numbering: 1 Srdce, 2 Kule, 3 Listy, 4 Kříže.
constexpr int kSrdce = 1, kKule = 2, kListy = 3, kKrize = 4;

// Each suit keeps its own brightness (Kule light, Srdce middle, Listy dark, Kříže black),
// so that the suits stay apart for a colour-blind player too.
struct OdstinyBarvy {
    ALLEGRO_COLOR text;    // index and frame lines on a light face
    ALLEGRO_COLOR vypln;   // body of the symbol
    ALLEGRO_COLOR obrys;   // outline of the symbol
    ALLEGRO_COLOR detail;  // veins, band, highlights inside the symbol
    ALLEGRO_COLOR kabat;   // coat of the figures
    ALLEGRO_COLOR lem;     // trim of the coat
};

OdstinyBarvy odstinyBarvy(int barva);

// Symbol centred on (cx, cy), velikost its height in pixels. otocit turns it upside down.
void kresliSymbol(int barva, float cx, float cy, float velikost, bool otocit = false);
