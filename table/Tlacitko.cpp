/*
 * Implements a picture button with a centred label. The constructor copies the label into a fixed
 * buffer and places the picture by one corner. vykresli draws both. bylStisknut tests a mouse
 * event against the picture's rectangle and turns the label blue while the mouse is over it.
 */
#include "Tlacitko.h"

#include <cstring>

#include "grafika.h"

namespace {

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool jePokracovaciBajt(char bajt) {
    return (static_cast<unsigned char>(bajt) & 0xC0) == 0x80;
}

}  // namespace

Tlacitko::Tlacitko(std::int32_t xRohu, std::int32_t yRohu, const char* popisek,
                   ALLEGRO_FONT* pujcenePismo, bool zarovnatVpravo) {
    pismo = pujcenePismo;
    barva = al_map_rgb(255, 0, 0);

    std::size_t delka = strnlen(popisek, sizeof text);
    // A label that fills the buffer is cut one byte short to leave room for the terminator. The
    // cut then steps back while it would fall inside a multi-byte character, so no partial
    // character is copied.
    if (delka == sizeof text) {
        delka = sizeof text - 1;
        while (delka > 0 && jePokracovaciBajt(popisek[delka])) --delka;
    }
    // Zeroing the buffer supplies the terminator after the copied bytes.
    std::memset(text, 0, sizeof text);
    std::memcpy(text, popisek, delka);

    bitmapa = al_load_bitmap("data/pokracuj.bmp");
    if (bitmapa == nullptr)
        throw "Nepodarilo se nacist bitmapu tlacitka! (Funkce Konstruktor-grafika)";

    const int w = al_get_bitmap_width(bitmapa);
    const int h = al_get_bitmap_height(bitmapa);
    // The given corner is the bottom-left one, or the bottom-right one when zarovnatVpravo.
    x = static_cast<std::uint32_t>(zarovnatVpravo ? xRohu - w : xRohu);
    y = static_cast<std::uint32_t>(yRohu - h);
}

Tlacitko::~Tlacitko() {
    al_destroy_bitmap(bitmapa);
}

void Tlacitko::vykresli() const {
    const int w = al_get_bitmap_width(bitmapa);
    const int h = al_get_bitmap_height(bitmapa);
    al_draw_bitmap(bitmapa, static_cast<float>(x), static_cast<float>(y), 0);
    // 15 is the font's pixel size: the line stands in the middle of the picture.
    al_draw_text(pismo, barva, static_cast<float>(x + w / 2),
                 static_cast<float>(static_cast<std::int64_t>(y) + (h - 15) / 2),
                 ALLEGRO_ALIGN_CENTRE, text);
}

bool Tlacitko::bylStisknut(const ALLEGRO_EVENT& udalost) {
    barva = al_map_rgb(255, 0, 0);
    const auto w = static_cast<std::uint32_t>(al_get_bitmap_width(bitmapa));
    const auto h = static_cast<std::uint32_t>(al_get_bitmap_height(bitmapa));
    if (!jeVObdelniku(x, y, w, h, udalost)) return false;
    barva = al_map_rgb(0, 0, 180);
    // Any event inside the picture highlights it, but only an odd button number counts as a press.
    return udalost.mouse.button % 2 == 1;
}
