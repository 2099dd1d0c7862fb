#include <allegro5/allegro.h>

#include <functional>

#include "HerniStul.h"
#include "Hodnosti.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "grafika.h"

namespace {

// The cast cannot fail: the set of players makes the rank objects so.
template <typename Trida>
Trida& hodnost(const MnozinaHracu& hraci, std::uint32_t index) {
    return dynamic_cast<Trida&>(*hraci.pHodnosti(index));
}

// The human picks a card of his sorted hand on the table, with the
// instruction in the middle, until the check takes one out of the hand.
Karta vyberZRuky(KaretniHra& hra, const char* pokyn,
                 const std::function<Karta(std::uint32_t)>& over) {
    HerniStul stul(hra.hraci, hra.textury, hra.trumf);
    Karta volba = 0;
    hra.smyckaFaze(
        [&] {
            al_clear_to_color(al_map_rgb(0, 0, 0));
            stul.vykresli(hra.pismo);
            vypisText(pokyn, 240, hra.pismo, al_map_rgb(0, 0, 180));
            al_flip_display();
        },
        [&] {
            volba = over(stul.kartaPodMysi(hra.udalost));
            return volba >= 1 && volba <= 32;
        });
    return volba;
}

}  // namespace

void KaretniHra::vymenKarty() {
    const Karta dar = odevzdejCisari();
    const Karta vracena = vratDrmolovi(dar);
    Hrac* drmol = hraci->pHodnosti(0);
    drmol->karty.push_back(vracena);
    if (drmol->id == 0) ukazPrijatouKartu("Od Císaře jste obdrželi tuto kartu:", vracena, pismo);
}

Karta KaretniHra::odevzdejCisari() {
    Drmol& drmol = hodnost<Drmol>(*hraci, 0);
    if (drmol.id != 0) return drmol.odevzdejKartuPC(trumf);

    // The check and the view both index the sorted hand.
    drmol.seradKarty();
    return vyberZRuky(*this, "Vyberte kartu, kterou odevzdáte císaři.",
                      [&](std::uint32_t index) { return drmol.overOdevzdani(index, trumf); });
}

Karta KaretniHra::vratDrmolovi(Karta dar) {
    Cisar& cisar = hodnost<Cisar>(*hraci, hraci->pocet - 1);
    if (cisar.id != 0) return cisar.vratKartuPC(dar, trumf);

    ukazPrijatouKartu("Drmol Vám odevzdal tuto kartu:", dar, pismo);
    cisar.karty.push_back(dar);
    cisar.seradKarty();
    // Nothing led: any of the nine cards may go back.
    const Karta volba =
        vyberZRuky(*this, "Vyberte kartu, kterou vrátíte drmolovi.",
                   [&](std::uint32_t index) { return cisar.overVynos(index, -1, trumf); });
    ukazPrijatouKartu("Vrátil jste tuto kartu:", volba, pismo);
    return volba;
}
