/*
 * Builds the trump line once in the constructor, where UkazTrumf throws for a bad suit. Each
 * drawing then puts down the background and that line, and draws the four seats through the base
 * ZobrazeniKaret.
 */
#include "HerniStul.h"

#include "HerniTextury.h"
#include "grafika.h"
#include "neclenska.h"

HerniStul::HerniStul(MnozinaHracu* hraci_, HerniTextury* textury_, Barva trumf)
    : ZobrazeniKaret(hraci_, textury_),
      texturyStolu(textury_),
      textTrumfu(std::string("Trumfy jsou: ") + UkazTrumf(trumf)) {}

void HerniStul::vykresli(const ALLEGRO_FONT* pismo) const {
    al_draw_bitmap(texturyStolu->pozadi, 0, 0, 0);
    vypisText(textTrumfu.c_str(), 309, pismo, al_map_rgb(0, 0, 180));
    vykresliVlevo(pismo);
    vykresliNahore(pismo);
    vykresliVpravo(pismo);
    // Last, so that the human's hand lies over everything else.
    vykresliDole(pismo);
}
