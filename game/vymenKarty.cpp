#include <allegro5/allegro.h>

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
    HerniStul stul(hraci, textury, trumf);
    Karta volba = 0;
    smyckaFaze(
        [&] {
            al_clear_to_color(al_map_rgb(0, 0, 0));
            stul.vykresli(pismo);
            vypisText("Vyberte kartu, kterou odevzdáte císaři.", 240, pismo, al_map_rgb(0, 0, 180));
            al_flip_display();
        },
        [&] {
            volba = drmol.overOdevzdani(stul.kartaPodMysi(udalost), trumf);
            return volba >= 1 && volba <= 32;
        });
    return volba;
}

Karta KaretniHra::vratDrmolovi(Karta dar) {
    Cisar& cisar = hodnost<Cisar>(*hraci, hraci->pocet - 1);
    if (cisar.id != 0) return cisar.vratKartuPC(dar, trumf);

    ukazPrijatouKartu("Drmol Vám odevzdal tuto kartu:", dar, pismo);
    cisar.karty.push_back(dar);
    cisar.seradKarty();
    HerniStul stul(hraci, textury, trumf);
    Karta volba = 0;
    smyckaFaze(
        [&] {
            al_clear_to_color(al_map_rgb(0, 0, 0));
            stul.vykresli(pismo);
            vypisText("Vyberte kartu, kterou vrátíte drmolovi.", 240, pismo, al_map_rgb(0, 0, 180));
            al_flip_display();
        },
        [&] {
            // Nothing led: any of the nine cards may go back.
            volba = cisar.overVynos(stul.kartaPodMysi(udalost), -1, trumf);
            return volba >= 1 && volba <= 32;
        });
    ukazPrijatouKartu("Vrátil jste tuto kartu:", volba, pismo);
    return volba;
}
