/*
 * Loads the card back, the background and the 32 card faces once and frees them in the destructor.
 * A picture that fails to load writes the error log and ends the program.
 */
#include "HerniTextury.h"

#include <cstdlib>

#include "chyba.h"
#include "grafika.h"

// Zeroing the array first leaves every slot that was not loaded null.
HerniTextury::HerniTextury() : karty{} {
    rub = al_load_bitmap("data/rub.bmp");
    pozadi = al_load_bitmap("data/background.bmp");
    if (rub == nullptr || pozadi == nullptr) {
        zapisChybu("Chyba pri nacitani rubu nebo pozadi! (Funkce Konstruktor-HerniTextury)");
        std::exit(-1);
    }
    for (std::uint32_t n = 1; n <= 32; ++n) {
        karty[n - 1] = nactiKartu(n);
        if (karty[n - 1] == nullptr) {
            zapisChybu("Chyba pri nacitani obrazku karty! (Funkce Konstruktor-HerniTextury)");
            std::exit(-1);
        }
    }
}

HerniTextury::~HerniTextury() {
    al_destroy_bitmap(rub);
    al_destroy_bitmap(pozadi);
    for (ALLEGRO_BITMAP* karta : karty) al_destroy_bitmap(karta);
}

void HerniTextury::vykresliKartu(Karta karta, std::uint32_t x, std::uint32_t y) const {
    // Card n draws karty[n - 1]. The unsigned cast turns 0 and negatives into large indices, so
    // one test skips every value outside 1..32.
    const auto i = static_cast<std::uint16_t>(karta - 1);
    if (i > 31) return;
    al_draw_bitmap(karty[i], static_cast<float>(x), static_cast<float>(y), 0);
}

void HerniTextury::vykresliRub(std::uint32_t x, std::uint32_t y) const {
    al_draw_bitmap(rub, static_cast<float>(x), static_cast<float>(y), 0);
}
