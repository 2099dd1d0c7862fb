// The double-ended portraits of the figures inside the card's frame.
#pragma once

// figura: 0 spodek, 1 svršek, 2 král.
void kresliPostavu(int barva, int figura);
