#pragma once

#include <allegro5/allegro.h>

#include <memory>

// Comparing what was drawn with the pictures that should be there.

struct NicitelBitmapy {
    void operator()(ALLEGRO_BITMAP* b) const { al_destroy_bitmap(b); }
};
using Bitmapa = std::unique_ptr<ALLEGRO_BITMAP, NicitelBitmapy>;

// A memory copy of the back buffer, so that many pixels read fast.
Bitmapa snimekBufferu();

// Pixels of the w x h rectangle at (x, y) of a that differ from the same
// size rectangle at (xb, yb) of b.
int rozdily(ALLEGRO_BITMAP* a, int x, int y, ALLEGRO_BITMAP* b, int xb, int yb, int w, int h);

// Pixels where the whole picture differs from the snapshot at (x, y).
int rozdilyObrazku(ALLEGRO_BITMAP* snimek, ALLEGRO_BITMAP* obrazek, int x, int y);
