/*
 * Sends every pause through one replaceable function, al_rest until nastavCekani sets another.
 */
#include "pauza.h"

#include <allegro5/allegro.h>

namespace {
void (*aktualniCekani)(double) = al_rest;
}

void pockej(double sekundy) {
    aktualniCekani(sekundy);
}

void nastavCekani(void (*cekani)(double)) {
    aktualniCekani = cekani != nullptr ? cekani : al_rest;
}
