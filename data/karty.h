// Card faces and the card back, drawn at (0, 0) of the current canvas.
#pragma once

#include <memory>

#include "platno.h"

constexpr int kSirkaKarty = 71, kVyskaKarty = 96;

struct PismaKaret {
    const Pismo& hodnota;  // bold, the index value
};

// Card n in 1..32: suit n % 4 (0 read as 4), value index (n - 1) / 4 for 7, 8, 9, 10,
// spodek, svršek, král, eso.
void kresliLic(int n, const PismaKaret& pisma);
void kresliRub();
// A new canvas with card n drawn on it, 0 for the back; null when no canvas could be made.
std::unique_ptr<Platno> platnoKarty(int n, const PismaKaret& pisma);
