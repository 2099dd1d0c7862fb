/*
 * Keeps each player's hand, trick count and played-card record. It also checks a human's clicked
 * index against the rules for playing a card and for the Drmol's gift.
 */
#include "Hrac.h"

#include <algorithm>

#include "neclenska.h"

Hrac::Hrac(std::int32_t idHrace) : stychy(0), id(idHrace) {}

Hrac::~Hrac() = default;

const char* Hrac::nazevPozice() const {
    // Only the rank classes give a name; a plain Hrac throws.
    throw "Virtualni funkce nazevPozice";
}

void Hrac::vynuluj() {
    stychy = 0;
    karty.clear();
}

void Hrac::seradKarty() {
    std::sort(karty.begin(), karty.end());
}

void Hrac::poctyKaretBarev(std::int32_t* pole) const {
    if (pole == nullptr) throw "Neplatny ukazatel na pole karet! (Funkce poctyKaretBarev-Hrac)";
    for (Barva barva = 1; barva <= 4; ++barva) pole[barva - 1] = karetBarvy(karty, barva);
}

Karta Hrac::odeber(std::uint32_t index) {
    const Karta karta = karty[index];
    karty.erase(karty.begin() + index);
    return karta;
}

Karta Hrac::overVynos(std::uint32_t index, Karta vynesena, Barva trumf) {
    // An index past the hand returns 0, so the caller keeps waiting.
    if (index >= karty.size()) return 0;
    if (vynesena != -1) {
        const Barva vynesenaBarva = barvaKarty(vynesena);
        Barva povinna = -1;
        // The led suit must be followed. Without it a trump is required; with neither, any card
        // goes. For example, holding no led card but two trumps, a non-trump is refused.
        if (karetBarvy(karty, vynesenaBarva) > 0) {
            povinna = vynesenaBarva;
        } else if (karetBarvy(karty, trumf) > 0) {
            povinna = trumf;
        }
        if (povinna != -1 && barvaKarty(karty[index]) != povinna) return 0;
    }
    return odeber(index);
}

Karta Hrac::overOdevzdani(std::uint32_t index, Barva trumf) {
    if (index >= karty.size()) return 0;
    const Karta karta = karty[index];
    if (barvaKarty(karta) == trumf) {
        // Only the highest trump held may go.
        for (auto it = karty.rbegin(); it != karty.rend(); ++it) {
            if (barvaKarty(*it) == trumf) {
                // The hand is sorted, so the first trump seen from the back is the highest. A
                // higher one there refuses this card.
                if (*it > karta) return 0;
                break;
            }
        }
    } else {
        if (karetBarvy(karty, trumf) > 0) return 0;
        // Without trumps any card of the highest value held may go.
        const Karta posledni = karty.back();
        // For example, if posledni is 30 and barvaKarty(30) is 2, the bound is 29, so only cards
        // 29 to 32 pass.
        const int nejnizsiTehoLica = posledni + 1 - barvaKarty(posledni);
        if (karta < nejnizsiTehoLica) return 0;
    }
    return odeber(index);
}
