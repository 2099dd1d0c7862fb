/*
 * Draws the seating screens on a 2 x 2 grid. vykresli shows each player by rank with his label and
 * cut cards, plus the Pokračuj button. vykresliShodu shows the same grid by id after a tie.
 * pokracovat reports a click on the button. Both drawing methods clear, draw and flip the display
 * themselves.
 */
#include "RozrazeniHracu.h"

#include <string>

#include "HerniTextury.h"
#include "MnozinaHracu.h"
#include "grafika.h"
#include "neclenska.h"

namespace {

// Cells 0 and 2 form the left column and 1 and 3 the right; cells 0 and 1 form the top row.
constexpr int bunkyX[] = {40, 320, 40, 320};
constexpr int bunkyY[] = {96, 96, 240, 240};

ALLEGRO_COLOR cervena() {
    return al_map_rgb(255, 0, 0);
}

}  // namespace

RozrazeniHracu::RozrazeniHracu(HerniTextury* pujceneTextury, MnozinaHracu* pujceniHraci,
                               ALLEGRO_FONT* pujcenePismo)
    : pokracuj(620, 460, "Pokračuj", pujcenePismo, true),
      textury(pujceneTextury),
      hraci(pujceniHraci),
      pismo(pujcenePismo) {
    // The button is already built here, so a throw still destroys it.
    if (textury == nullptr || hraci == nullptr || pismo == nullptr)
        throw "Predane parametry maji neplatnou hodnotu! (Funkce Konstruktor-RozrazeniHracu)";
}

void RozrazeniHracu::vyplnBunku(unsigned bunka, const Hrac& hrac, const char* popisek) const {
    const int x = bunkyX[bunka];
    const int y = bunkyY[bunka];
    al_draw_text(pismo, al_map_rgb(255, 255, 0), static_cast<float>(x), static_cast<float>(y), 0,
                 popisek);
    // Each later cut lies over the one before it.
    for (std::size_t j = 0; j < hrac.karty.size(); ++j)
        textury->vykresliKartu(hrac.karty[j], static_cast<std::uint32_t>(x + 30 * j),
                               static_cast<std::uint32_t>(y + 25));
}

void RozrazeniHracu::vykresli() {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(textury->pozadi, 0, 0, 0);
    vypisText("Získaná postavení hráčů a jejich sejmuté karty.", 50, pismo, cervena());
    for (unsigned i = 0; i < hraci->pocet; ++i)
        vyplnBunku(i, *hraci->pHodnosti(i), hraci->vratPopisHrace(i, true).c_str());
    pokracuj.vykresli();
    al_flip_display();
}

void RozrazeniHracu::vykresliShodu() {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(textury->pozadi, 0, 0, 0);
    vypisText("Aktuálně sejmuté karty jednotlivými hráči.", 35, pismo, cervena());
    vypisText("Sejmul jsi kartu stejné hodnoty jako jiný hráč. Musíš snímat znovu.", 60, pismo,
              cervena());
    // No ranks yet: the labels carry empty parentheses.
    for (unsigned i = 0; i < hraci->pocet; ++i) {
        const Hrac& hrac = *hraci->pIndexu(i);
        vyplnBunku(i, hrac, vratJmenoHrace(hrac.id, "").c_str());
    }
    al_flip_display();
}

bool RozrazeniHracu::pokracovat(const ALLEGRO_EVENT& udalost) {
    // Only mouse moves and presses reach the button, so its highlight follows the mouse; every
    // other event gives false.
    if (udalost.type != ALLEGRO_EVENT_MOUSE_AXES && udalost.type != ALLEGRO_EVENT_MOUSE_BUTTON_DOWN)
        return false;
    return pokracuj.bylStisknut(udalost);
}
