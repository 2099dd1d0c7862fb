#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdint>

class HerniTextury;
class MnozinaHracu;

// The four seats of the table as the human sees them, and the hit test of
// the human's hand. Reads hands and tricks afresh on every call; owns
// nothing.
class ZobrazeniKaret {
public:
    // Throws unless both pointers are set.
    ZobrazeniKaret(MnozinaHracu* hraci, HerniTextury* textury);

    // Index of the card clicked in the human's hand, 32 for none; sets
    // vybrana to the card under the mouse (36 for none).
    std::uint32_t kartaPodMysi(const ALLEGRO_EVENT& udalost);

    void vykresliDole(const ALLEGRO_FONT* pismo) const;
    void vykresliVlevo(const ALLEGRO_FONT* pismo) const;
    void vykresliNahore(const ALLEGRO_FONT* pismo) const;
    // Draws nothing unless four play.
    void vykresliVpravo(const ALLEGRO_FONT* pismo) const;

    // 36 rather than -1 for no card: any index from the hand's size up is none.
    std::int32_t vybrana;
    MnozinaHracu* hraci;
    HerniTextury* textury;
};
