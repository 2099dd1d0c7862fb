#pragma once

#include <allegro5/allegro.h>

#include <cstdint>
#include <vector>

#include "HerniTextury.h"
#include "karta.h"

// The card row of the two trump screens: four places, each as wide as a
// card and 30 pixels apart, centred in the window. The other player's four
// backs stand at the top, the screen's owner's hand face up below, in the
// order dealt.
inline void vykresliRadyKaret(const HerniTextury& textury, const std::vector<Karta>& ruka) {
    const int w = al_get_bitmap_width(textury.rub);
    const int h = al_get_bitmap_height(textury.rub);
    const auto misto = [w](int i) {
        return static_cast<std::uint32_t>(275 - 2 * w + i * (w + 30));
    };
    for (int i = 0; i < 4; ++i) textury.vykresliRub(misto(i), 70);
    for (std::size_t i = 0; i < ruka.size(); ++i)
        textury.vykresliKartu(ruka[i], misto(static_cast<int>(i)),
                              static_cast<std::uint32_t>(410 - h));
}
