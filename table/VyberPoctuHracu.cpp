/*
 * Shows the player-count screen and turns mouse events into a choice of 3 or 4 players, or 0 for
 * none yet. zpracujUdalost resets both label colours and greens the one whose picture is under the
 * mouse. vykresli only reads those colours, so a highlight appears at the next redraw. Both
 * pictures are the one loaded deck bitmap.
 */
#include "VyberPoctuHracu.h"

#include "HerniTextury.h"
#include "grafika.h"

namespace {

constexpr int levyStred = 160;
constexpr int pravyStred = 480;
constexpr int horniOkraj = 90;

ALLEGRO_COLOR cervena() {
    return al_map_rgb(255, 0, 0);
}
ALLEGRO_COLOR zelena() {
    return al_map_rgb(0, 255, 0);
}

}  // namespace

VyberPoctuHracu::VyberPoctuHracu()
    : obrazekBalicku(nullptr), barvaTri(cervena()), barvaCtyri(cervena()) {
    // If loading fails nothing is held, so the throw leaks nothing even though the destructor will
    // not run.
    obrazekBalicku = al_load_bitmap("data/balicek.bmp");
    if (obrazekBalicku == nullptr)
        throw "Chyba pri inicializaci menu! (Funkce VyberPoctuHracu-VyberPoctuHracu)";
}

VyberPoctuHracu::~VyberPoctuHracu() {
    al_destroy_bitmap(obrazekBalicku);
}

void VyberPoctuHracu::vykresli(const HerniTextury& textury, const ALLEGRO_FONT* pismo) const {
    const int w = al_get_bitmap_width(obrazekBalicku);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(textury.pozadi, 0, 0, 0);
    vypisText("Klikem na balíček karet vyberete počet hráčů ve hře.", 50, pismo, cervena());
    al_draw_bitmap(obrazekBalicku, levyStred - w / 2, horniOkraj, 0);
    al_draw_bitmap(obrazekBalicku, pravyStred - w / 2, horniOkraj, 0);
    al_draw_text(pismo, barvaTri, levyStred, 400, ALLEGRO_ALIGN_CENTRE, "Hra tří hráčů");
    al_draw_text(pismo, barvaCtyri, pravyStred, 400, ALLEGRO_ALIGN_CENTRE, "Hra čtyř hráčů");
    al_flip_display();
}

unsigned VyberPoctuHracu::zpracujUdalost(const ALLEGRO_EVENT& udalost) {
    const auto w = static_cast<unsigned>(al_get_bitmap_width(obrazekBalicku));
    const auto h = static_cast<unsigned>(al_get_bitmap_height(obrazekBalicku));
    const bool klik = udalost.mouse.button % 2 == 1;
    // Both labels go red first, so a label stays green only while the mouse is on its picture.
    barvaTri = cervena();
    barvaCtyri = cervena();
    if (jeVObdelniku(levyStred - w / 2, horniOkraj, w, h, udalost)) {
        barvaTri = zelena();
        if (klik) return 3;
    }
    if (jeVObdelniku(pravyStred - w / 2, horniOkraj, w, h, udalost)) {
        barvaCtyri = zelena();
        return klik ? 4 : 0;
    }
    return 0;
}
