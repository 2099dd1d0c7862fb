/*
 * Asks for the player count, then creates the set of players and the deck for it. A failed
 * allocation throws a message that main logs.
 */
#include <new>

#include "BalicekKaret.h"
#include "HerniTextury.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "VyberPoctuHracu.h"

void KaretniHra::zvolPocHracu() {
    VyberPoctuHracu menu;
    unsigned pocet = 0;
    smyckaFaze([&] { menu.vykresli(*textury, pismo); },
               [&] {
                   pocet = menu.zpracujUdalost(udalost);
                   // A result of 2 or less means no count has been chosen yet.
                   return pocet > 2;
               });
    hraci = new (std::nothrow) MnozinaHracu(pocet);
    balicek = new (std::nothrow) BalicekKaret(static_cast<int>(pocet));
    if (hraci == nullptr || balicek == nullptr)
        throw "Chyba pri vytvareni dynamickych promennych! (Funkce zvolPocHracu-KaretniHra)";
}
