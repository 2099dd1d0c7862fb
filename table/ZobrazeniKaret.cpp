/*
 * Draws the table as the human sees it: hand 0 face up along the bottom, hand 1 face down on the
 * left, hand 2 along the top and hand 3 on the right, each seat with its yellow description and
 * trick count. Card sizes come from the back picture. kartaPodMysi shares the bottom row's
 * geometry with vykresliDole and leaves vybrana set, and vykresliDole uses vybrana to raise that
 * card, so an event is handled before the frame that shows it.
 */
#include "ZobrazeniKaret.h"

#include <string>

#include "HerniTextury.h"
#include "MnozinaHracu.h"
#include "grafika.h"

namespace {

int sirkaKarty(const HerniTextury& textury) {
    return al_get_bitmap_width(textury.rub);
}

int vyskaKarty(const HerniTextury& textury) {
    return al_get_bitmap_height(textury.rub);
}

// Left edge of a row of n cards 40 px apart, centred on x = 320.
int zacatekRady(int n, int w) {
    // The row spans 40·(n−1)+w, and centring that on 320 gives this; e.g. n = 8, w = 71: (680 −
    // 320 − 71)/2 = 144.
    return (680 - 40 * n - w) / 2;
}

// Top edge of a column of n cards 30 px apart, centred on y = 240.
int zacatekSloupce(int n, int h) {
    // The column spans 30·(n−1)+h; e.g. n = 8, h = 96: (510 − 240 − 96)/2 = 87.
    return (510 - 30 * n - h) / 2;
}

void vypisPopis(const MnozinaHracu& hraci, std::uint32_t id, float x, float y,
                const ALLEGRO_FONT* pismo) {
    const std::string popis = hraci.vratPopisHrace(id, false);
    al_draw_text(pismo, al_map_rgb(255, 255, 0), x, y, 0, popis.c_str());
}

void vypisStychy(const Hrac& hrac, float x, float y, const ALLEGRO_FONT* pismo) {
    al_draw_textf(pismo, al_map_rgb(255, 255, 0), x, y, 0, "Štychů: %d",
                  static_cast<int>(hrac.stychy));
}

}  // namespace

ZobrazeniKaret::ZobrazeniKaret(MnozinaHracu* hraci_, HerniTextury* textury_)
    : vybrana(36), hraci(hraci_), textury(textury_) {
    if (hraci == nullptr || textury == nullptr)
        throw "Neplatny ukazatel na pole hracu nebo textury! (Funkce Konstruktor-ZobrazeniKaret)";
}

std::uint32_t ZobrazeniKaret::kartaPodMysi(const ALLEGRO_EVENT& udalost) {
    // Reset first, so moving off the hand lowers the raised card.
    vybrana = 36;
    const Hrac& clovek = *hraci->pIndexu(0);
    const int n = static_cast<int>(clovek.karty.size());
    const int w = sirkaKarty(*textury);
    const int nahore = 430 - vyskaKarty(*textury);
    const int x0 = zacatekRady(n, w);
    for (int i = 0; i < n; ++i) {
        // Only the strip the next card leaves visible belongs to a card.
        const int sirka = i == n - 1 ? w : 40;
        // The hit area starts at the unraised top and is 96 px tall whatever the picture's height.
        // Edges count, so with x0 = 144 the shared border x = 184 goes to card 0, which is tested
        // first.
        if (jeVObdelniku(static_cast<std::uint32_t>(x0 + 40 * i),
                         static_cast<std::uint32_t>(nahore), static_cast<std::uint32_t>(sirka), 96,
                         udalost)) {
            vybrana = i;
            // A hover or an even-numbered button still raises the card but returns 32.
            return udalost.mouse.button % 2 == 1 ? static_cast<std::uint32_t>(i) : 32;
        }
    }
    return 32;
}

void ZobrazeniKaret::vykresliDole(const ALLEGRO_FONT* pismo) const {
    const Hrac& hrac = *hraci->pIndexu(0);
    vypisPopis(*hraci, 0, 200, 435, pismo);
    vypisStychy(hrac, 350, 435, pismo);
    const int n = static_cast<int>(hrac.karty.size());
    const int x0 = zacatekRady(n, sirkaKarty(*textury));
    const int y = 430 - vyskaKarty(*textury);
    for (int i = 0; i < n; ++i) {
        const int yKarty = i == vybrana ? y - 20 : y;
        textury->vykresliKartu(hrac.karty[static_cast<std::size_t>(i)],
                               static_cast<std::uint32_t>(x0 + 40 * i),
                               static_cast<std::uint32_t>(yKarty));
    }
}

void ZobrazeniKaret::vykresliVlevo(const ALLEGRO_FONT* pismo) const {
    const Hrac& hrac = *hraci->pIndexu(1);
    vypisPopis(*hraci, 1, 20, 25, pismo);
    vypisStychy(hrac, 20, 45, pismo);
    const int n = static_cast<int>(hrac.karty.size());
    const int y0 = zacatekSloupce(n, vyskaKarty(*textury));
    for (int i = 0; i < n; ++i) textury->vykresliRub(40, static_cast<std::uint32_t>(y0 + 30 * i));
}

void ZobrazeniKaret::vykresliNahore(const ALLEGRO_FONT* pismo) const {
    const Hrac& hrac = *hraci->pIndexu(2);
    vypisPopis(*hraci, 2, 200, 25, pismo);
    vypisStychy(hrac, 350, 25, pismo);
    const int n = static_cast<int>(hrac.karty.size());
    const int x0 = zacatekRady(n, sirkaKarty(*textury));
    for (int i = 0; i < n; ++i) textury->vykresliRub(static_cast<std::uint32_t>(x0 + 40 * i), 50);
}

void ZobrazeniKaret::vykresliVpravo(const ALLEGRO_FONT* pismo) const {
    if (hraci->pocet != 4) return;
    const Hrac& hrac = *hraci->pIndexu(3);
    // The label's left edge comes from the width of a fixed sample, so it does not move with the
    // actual description.
    const int xr = 620 - al_get_text_width(pismo, "Počítač X (Zeman)");
    vypisPopis(*hraci, 3, static_cast<float>(xr), 25, pismo);
    vypisStychy(hrac, static_cast<float>(xr + 30), 45, pismo);
    const int n = static_cast<int>(hrac.karty.size());
    // The column's right edge sits at x = 600.
    const int x = 600 - sirkaKarty(*textury);
    const int y0 = zacatekSloupce(n, vyskaKarty(*textury));
    for (int i = 0; i < n; ++i)
        textury->vykresliRub(static_cast<std::uint32_t>(x),
                             static_cast<std::uint32_t>(y0 + 30 * i));
}
