#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

class HerniTextury;

// The first screen: two deck pictures, three players on the left, four on
// the right; the label of the picture under the mouse turns green.
class VyberPoctuHracu {
public:
    VyberPoctuHracu();
    ~VyberPoctuHracu();
    VyberPoctuHracu(const VyberPoctuHracu&) = delete;
    VyberPoctuHracu& operator=(const VyberPoctuHracu&) = delete;

    // Draws the whole screen and shows it.
    void vykresli(const HerniTextury& textury, const ALLEGRO_FONT* pismo) const;
    // 3 or 4 for a click on a picture, 0 otherwise; sets the highlights.
    unsigned zpracujUdalost(const ALLEGRO_EVENT& udalost);

    ALLEGRO_BITMAP* obrazekBalicku;
    ALLEGRO_COLOR barvaTri;
    ALLEGRO_COLOR barvaCtyri;
};
