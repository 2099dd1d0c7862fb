/*
 * Runs the human's cut as two screens. The caller alternates a drawing method with an event method
 * for each. vykresliVyber and zpracujVyber pick a position with the slider and confirm it with
 * Pokračuj. vykresliVolbu and zpracujVolbu then offer the card at that position or the hidden one
 * below it. The dialog owns its deck picture, buttons and slider, and only borrows the textures
 * and font.
 */
#include "SnimaniBalicku.h"

#include "HerniTextury.h"
#include "grafika.h"

namespace {

// One third and two thirds of the window's width.
constexpr int levyStred = 213;
constexpr int pravyStred = 426;
constexpr int spodekTlacitek = 360;
constexpr int horniOkrajKaret = 120;

ALLEGRO_COLOR cervena() {
    return al_map_rgb(255, 0, 0);
}

bool jeMys(const ALLEGRO_EVENT& udalost) {
    return udalost.type == ALLEGRO_EVENT_MOUSE_AXES ||
           udalost.type == ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
}

}  // namespace

SnimaniBalicku::SnimaniBalicku(HerniTextury* pujceneTextury, ALLEGRO_FONT* pujcenePismo)
    : obrazekBalicku(nullptr), pismo(pujcenePismo), textury(pujceneTextury) {
    obrazekBalicku = al_load_bitmap("data/balicek.bmp");
    // The first step needs the picture's height to lay itself out.
    if (obrazekBalicku == nullptr)
        throw "Nepodarilo se nacist obrazek balicku! (Funkce Konstruktor-SnimaniBalicku)";
    // The deck picture is held by a raw pointer, and no destructor runs for a constructor that
    // throws, so the catch frees the picture before rethrowing.
    try {
        pokracuj = std::make_unique<Tlacitko>(620, 460, "Pokračuj", pismo, true);
        // The slider starts at 1 with the range 1..32; vykresliVyber later sets the real maximum.
        posuvnik = std::make_unique<Posuvnik>(455, 150, 1, 32, pismo);
        // Every button loads the same picture, so half of this one's width centres spodni and
        // sejmuta under x 213 and 426. Example: a width of 100 puts spodni at x 163.
        const int pulSirky = al_get_bitmap_width(pokracuj->bitmapa) / 2;
        spodni = std::make_unique<Tlacitko>(levyStred - pulSirky, spodekTlacitek, "Spodní", pismo,
                                            false);
        sejmuta = std::make_unique<Tlacitko>(pravyStred - pulSirky, spodekTlacitek, "Sejmutá",
                                             pismo, false);
    } catch (...) {
        al_destroy_bitmap(obrazekBalicku);
        throw;
    }
}

SnimaniBalicku::~SnimaniBalicku() {
    al_destroy_bitmap(obrazekBalicku);
}

void SnimaniBalicku::vykresliVyber(std::uint32_t n) {
    // aktualizuj steps by this maximum, and the slider's own vykresli then resets a value above
    // it.
    posuvnik->maximum = n;
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(textury->pozadi, 0, 0, 0);
    vypisText("Pomocí posuvníku vyberte pozici karty a klikněte na \"Pokračuj\".", 50, pismo,
              cervena());
    const int h = al_get_bitmap_height(obrazekBalicku);
    // Centres the deck picture in a height of 480. Example: a height of 200 puts it at y 140.
    al_draw_bitmap(obrazekBalicku, 90, static_cast<float>((480 - h) / 2), 0);
    pokracuj->vykresli();
    posuvnik->vykresli();
    al_flip_display();
}

std::uint32_t SnimaniBalicku::zpracujVyber(const ALLEGRO_EVENT& udalost) {
    if (jeMys(udalost)) {
        // A click on the button confirms; the slider never sees it.
        if (pokracuj->bylStisknut(udalost)) return posuvnik->hodnota;
        posuvnik->aktualizuj(udalost);
    } else if (udalost.type == ALLEGRO_EVENT_MOUSE_BUTTON_UP) {
        // Releasing the button ends the drag that aktualizuj began.
        posuvnik->tazeni = false;
    }
    return 0;
}

void SnimaniBalicku::vykresliVolbu(Karta karta, bool spodniExistuje) {
    // Half the back picture's width centres both cards on the one-third and two-thirds columns.
    const auto pulKarty = static_cast<std::uint32_t>(al_get_bitmap_width(textury->rub) / 2);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(textury->pozadi, 0, 0, 0);
    vypisText("Klikem na tlačítko vyberete kartu, kterou si necháte.", 50, pismo, cervena());
    if (spodniExistuje) {
        textury->vykresliRub(levyStred - pulKarty, horniOkrajKaret);
        spodni->vykresli();
    }
    textury->vykresliKartu(karta, pravyStred - pulKarty, horniOkrajKaret);
    sejmuta->vykresli();
    al_flip_display();
}

std::int32_t SnimaniBalicku::zpracujVolbu(const ALLEGRO_EVENT& udalost, bool spodniExistuje) {
    if (!jeMys(udalost)) return -1;
    if (sejmuta->bylStisknut(udalost)) return 0;
    // Without a card below, spodni is not drawn, so its rectangle is ignored.
    if (spodniExistuje && spodni->bylStisknut(udalost)) return 1;
    return -1;
}
