#pragma once

// The game's pauses block its one thread. Tests put a function of their own
// in place of al_rest, so that they neither wait nor lose track of the pause.
void pockej(double sekundy);

// Null brings al_rest back.
void nastavCekani(void (*cekani)(double));
