/*
 * Plays the eight tricks of a round. In each trick the leader plays first and the rest follow by
 * rank. The full trick is then drawn and held for two seconds, and its cards are marked in every
 * player's record of played cards. Finally the trick is scored and the winner's trick count goes
 * up. vynesKartu lets a computer player pick by its own rules and loops on a human's clicks until
 * overVynos accepts one.
 */
#include <allegro5/allegro.h>

#include "HerniStul.h"
#include "HerniTextury.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "Stych.h"
#include "pauza.h"

void KaretniHra::hrajStychy() {
    // vitez starts at 0: the Drmol leads the first trick.
    Stych stych;
    // Each player holds eight cards after dealing and exchange, so eight tricks empty the hands.
    for (int zbyva = 8; zbyva > 0; --zbyva) {
        stych.idHracu.clear();
        stych.hodnosti.clear();
        stych.karty.clear();
        // vitez is not cleared with the lists, so after vyhodnot it still names the rank that
        // leads this trick.
        const auto vedouci = static_cast<std::uint32_t>(stych.vitez);
        const auto zahraj = [&](std::uint32_t hodnost) {
            const Karta karta = vynesKartu(hodnost, stych);
            // The three lists stay parallel: entry i of each describes the i-th card played.
            stych.idHracu.push_back(hraci->pHodnosti(hodnost)->id);
            stych.karty.push_back(karta);
            stych.hodnosti.push_back(static_cast<std::int32_t>(hodnost));
        };
        // The others follow by rank, not around the table.
        zahraj(vedouci);
        for (std::uint32_t hodnost = 0; hodnost < hraci->pocet; ++hodnost)
            if (hodnost != vedouci) zahraj(hodnost);

        {
            const HerniStul stul(hraci, textury, trumf);
            al_clear_to_color(al_map_rgb(0, 0, 0));
            stul.vykresli(pismo);
            stych.vykresli(*textury);
            al_flip_display();
        }
        pockej(2.0);

        // This marks the human's record as well, and vyberVynosPC reads these flags through
        // jeNejvyssiVBarve.
        for (std::uint32_t id = 0; id < hraci->pocet; ++id)
            hraci->pIndexu(id)->vynesene.pridejKarty(stych.karty);
        stych.vyhodnot(trumf);
        // vitez is a rank, so it is mapped to that rank's player before counting the trick.
        ++hraci->pHodnosti(static_cast<std::uint32_t>(stych.vitez))->stychy;
    }
}

Karta KaretniHra::vynesKartu(std::uint32_t hodnost, const Stych& stych) {
    Hrac* hrac = hraci->pHodnosti(hodnost);
    // id 0 is the human; every other id is played by the computer.
    if (hrac->id != 0) return hrac->vynesKartuPC(stych.karty, trumf);

    // The view shows and indexes the hand in this order.
    hrac->seradKarty();
    HerniStul stul(hraci, textury, trumf);
    Karta karta = 0;
    smyckaFaze(
        [&] {
            al_clear_to_color(al_map_rgb(0, 0, 0));
            stul.vykresli(pismo);
            stych.vykresli(*textury);
            al_flip_display();
        },
        [&] {
            // -1 tells overVynos that nothing was led, so any card is allowed.
            const Karta vynesena = stych.karty.empty() ? Karta{-1} : stych.karty.front();
            karta = hrac->overVynos(stul.kartaPodMysi(udalost), vynesena, trumf);
            // overVynos returns 0 for a refused or missed card, which keeps the loop waiting.
            return karta >= 1 && karta <= 32;
        });
    return karta;
}
