// The pictures other than the cards. Each returns a new memory bitmap, or null on failure.
#pragma once

#include <allegro5/allegro.h>

#include "karty.h"

constexpr int kSirkaTlacitka = 104, kVyskaTlacitka = 30;
constexpr int kSirkaBalicku = 150, kVyskaBalicku = 208;
constexpr int kVelikostIkony = 48;

ALLEGRO_BITMAP* vytvorStul();
ALLEGRO_BITMAP* vytvorTlacitko();
ALLEGRO_BITMAP* vytvorBalicek(const PismaKaret& pisma);
ALLEGRO_BITMAP* vytvorIkonu(const PismaKaret& pisma);
