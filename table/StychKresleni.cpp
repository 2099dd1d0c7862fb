/*
 * Draws the cards of a trick around the table's centre, each offset toward the seat of the player
 * who played it. Later plays are drawn over earlier ones.
 */
#include <allegro5/allegro.h>

#include "HerniTextury.h"
#include "Stych.h"

void Stych::vykresli(const HerniTextury& textury) const {
    const int w = al_get_bitmap_width(textury.rub);
    const int h = al_get_bitmap_height(textury.rub);
    // The centre position puts a card in the middle of a 640 x 460 area. Example: a 70 x 100 card
    // gives 285, 180.
    const int cx = (640 - w) / 2;
    const int cy = (460 - h) / 2;
    for (std::size_t i = 0; i < karty.size() && i < idHracu.size(); ++i) {
        int x = 0;
        int y = 0;
        // Id 0 lies below the centre, 1 to the left, 2 above and 3 to the right. A play with any
        // other id is skipped.
        switch (idHracu[i]) {
            case 0:
                x = cx + 10;
                y = cy + h / 4;
                break;
            case 1:
                x = cx - w / 3;
                y = cy + 10;
                break;
            case 2:
                x = cx - 10;
                y = cy - h / 4;
                break;
            case 3:
                x = cx + w / 3;
                y = cy - 10;
                break;
            default:
                continue;
        }
        textury.vykresliKartu(karty[i], static_cast<std::uint32_t>(x),
                              static_cast<std::uint32_t>(y));
    }
}
