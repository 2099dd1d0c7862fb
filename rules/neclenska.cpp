/*
 * Converts card numbers, suits and rank places into suits, counts and the names that the screens
 * print, and throws string literals for values outside their tables.
 */
#include "neclenska.h"

Barva barvaKarty(Karta karta) {
    // Through the unsigned cast, 0 and negatives become large values (0 gives 65535), so one
    // comparison rejects everything outside 1..32.
    if (static_cast<std::uint16_t>(karta - 1) > 31) return -1;
    const Barva zbytek = static_cast<Barva>(karta % 4);
    // A remainder of 0 is suit 4: card 4 gives 4 and card 5 gives 1.
    return zbytek == 0 ? 4 : zbytek;
}

std::int32_t karetBarvy(const std::vector<Karta>& karty, Barva barva) {
    if (barva < 1 || barva > 4) throw "Neplatne cislo barvy! (Funkce karetBarvy-neclenska)";
    std::int32_t pocet = 0;
    for (Karta karta : karty) {
        if (barvaKarty(karta) == barva) ++pocet;
    }
    return pocet;
}

Karta nejvyssiVBarve(const std::vector<Karta>& karty, Barva barva) {
    // Within one suit each step of 4 raises the face value, so the largest number is the highest
    // card.
    Karta nejvyssi = -1;
    for (Karta karta : karty) {
        if (barvaKarty(karta) == barva && karta > nejvyssi) nejvyssi = karta;
    }
    return nejvyssi;
}

const char* UkazTrumf(Barva barva) {
    switch (barva) {
        case 1:
            return "Srdce";
        case 2:
            return "Kule";
        case 3:
            return "Listy";
        case 4:
            return "Kříže";
        default:
            throw "Chyba pri urcovani trumfu! (Funkce UkazTrumf-neclenska)";
    }
}

const char* vratHodHrace(std::int32_t misto, std::int32_t pocetHracu) {
    // A game of three has no Zeman: its places above the Drmol skip one.
    const std::int32_t k = (misto > 1 && pocetHracu != 4) ? misto + 1 : misto;
    switch (k) {
        case 1:
            return "Drmol";
        case 2:
            return "Zeman";
        case 3:
            return "Král";
        case 4:
            return "Císař";
        default:
            throw "Neplatne cislo hodnosti! (Funkce vratHodHrace-neclenska)";
    }
}

std::string vratJmenoHrace(std::int32_t id, const char* hodnost) {
    static const char* const jmena[] = {"Člověk", "Počítač 1", "Počítač 2", "Počítač 3"};
    const std::uint32_t index = static_cast<std::uint32_t>(id);
    // The unsigned cast sends a negative id past 4, so it gets the empty name too.
    std::string popis = index < 4 ? jmena[index] : "";
    popis += " (";
    if (hodnost != nullptr) popis += hodnost;
    popis += ")";
    return popis;
}
