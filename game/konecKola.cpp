/*
 * Shows each player's tricks with current and next ranks, then asks whether to play on. It returns
 * true only for Pokračuj, after the new ranks are set; Ukončit ends the loop with false.
 */
#include <allegro5/allegro.h>

#include "HerniTextury.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "Tlacitko.h"
#include "grafika.h"

bool KaretniHra::konecKola() {
    // Before anything is drawn: a wrong sum of tricks fails here.
    hraci->seradPodleStychu();
    Tlacitko pokracuj(170, 360, "Pokračuj", pismo, false);
    Tlacitko ukoncit(370, 360, "Ukončit", pismo, false);
    bool dale = false;
    smyckaFaze(
        [&] {
            al_clear_to_color(al_map_rgb(0, 0, 0));
            al_draw_bitmap(textury->pozadi, 0, 0, 0);
            vypisText("Počty štychů hráčů, jejich současné a budoucí hodnosti.", 50, pismo,
                      al_map_rgb(255, 0, 0));
            hraci->vykresliTabulku(100, 100, pismo);
            vypisText("Chcete ve hře pokračovat?", 270, pismo, al_map_rgb(255, 255, 0));
            pokracuj.vykresli();
            ukoncit.vykresli();
            al_flip_display();
        },
        [&] {
            if (pokracuj.bylStisknut(udalost)) {
                // The ranks are reassigned here, before returning, so the next deal already sees
                // the new order.
                hraci->noveHodnosti();
                dale = true;
                return true;
            }
            return ukoncit.bylStisknut(udalost);
        });
    return dale;
}
