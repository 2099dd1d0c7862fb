/*
 * Draws the round-end table. For each rank index it shows the player's label, his trick count and
 * the rank he will get, in two columns of two rows.
 */
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "MnozinaHracu.h"
#include "neclenska.h"

void MnozinaHracu::vykresliTabulku(std::int32_t x, std::int32_t y,
                                   const ALLEGRO_FONT* pismo) const {
    const ALLEGRO_COLOR oranzova = al_map_rgb(251, 146, 83);
    // The right column is placed by a sample label, so a wider one overhangs.
    const std::int32_t sirkaVzoru = al_get_text_width(pismo, "Počítač 3 (Král)");
    const std::int32_t radek = al_get_font_line_height(pismo);
    for (std::uint32_t i = 0; i < pocet; ++i) {
        // Even indices start at x. Odd ones mirror that from the right edge of the 640-wide
        // window: with x 40 and a sample width of 120, they start at 480.
        const auto levy = static_cast<float>(i % 2 == 0 ? x : 640 - x - sirkaVzoru);
        // Indices 0 and 1 form the top row, and 2 and 3 the row 70 pixels lower.
        const std::int32_t horni = i < 2 ? y : y + 70;
        al_draw_text(pismo, oranzova, levy, static_cast<float>(horni), 0,
                     vratPopisHrace(i, true).c_str());
        al_draw_textf(pismo, oranzova, levy, static_cast<float>(horni + radek), 0,
                      "Počet štychů: %d", podleHodnosti[i]->stychy);
        // After seradPodleStychu, index i holds the player with the i-th fewest tricks, and place
        // i + 1 names his coming rank. Example: with three players, index 2 reads Císař.
        al_draw_textf(
            pismo, oranzova, levy, static_cast<float>(horni + 2 * radek), 0, "Hráč bude: %s",
            vratHodHrace(static_cast<std::int32_t>(i) + 1, static_cast<std::int32_t>(pocet)));
    }
}
