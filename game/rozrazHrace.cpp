#include <cstdint>
#include <cstdlib>
#include <vector>

#include "BalicekKaret.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "RozrazeniHracu.h"
#include "SnimaniBalicku.h"
#include "pauza.h"

namespace {

std::uint32_t pocetKaret(const BalicekKaret& balicek) {
    return static_cast<std::uint32_t>(balicek.karty.size());
}

std::uint32_t poziceCloveka(KaretniHra& hra, SnimaniBalicku& dialog) {
    const BalicekKaret& balicek = *hra.balicek;
    const std::uint32_t n = pocetKaret(balicek);
    std::uint32_t pozice = 0;
    // A value left by an earlier cut may exceed the smaller deck until the
    // next drawing takes the slider back: it is not a choice.
    hra.smyckaFaze([&] { dialog.vykresliVyber(n); },
                   [&] {
                       pozice = dialog.zpracujVyber(hra.udalost);
                       return pozice != 0 && pozice <= n;
                   },
                   true);

    const bool spodniExistuje = !balicek.jePosledni(pozice);
    std::int32_t volba = -1;
    hra.smyckaFaze([&] { dialog.vykresliVolbu(balicek.vyberKartu(pozice), spodniExistuje); },
                   [&] {
                       volba = dialog.zpracujVolbu(hra.udalost, spodniExistuje);
                       return volba != -1;
                   });
    return pozice + static_cast<std::uint32_t>(volba);
}

std::uint32_t pozicePocitace(const KaretniHra& hra) {
    const BalicekKaret& balicek = *hra.balicek;
    const int los = hra.nahodaSnimani ? hra.nahodaSnimani() : std::rand();
    const std::uint32_t j = static_cast<unsigned>(los) % pocetKaret(balicek) + 1;
    // A low card makes the computer take the one below it instead.
    if (balicek.jePosledni(j) || hodnotaKarty(balicek.vyberKartu(j)) > 10) return j;
    return j + 1;
}

}  // namespace

void KaretniHra::rozrazHrace() {
    std::vector<bool> snimaji(hraci->pocet, true);
    SnimaniBalicku dialog(textury, pismo);
    do {
        for (std::uint32_t id = 0; id < hraci->pocet; ++id) {
            if (!snimaji[id]) continue;
            const std::uint32_t pozice =
                id == 0 ? poziceCloveka(*this, dialog) : pozicePocitace(*this);
            hraci->pIndexu(id)->karty.push_back(balicek->vyberKartu(pozice));
            balicek->odeberKartu(pozice);
        }
    } while (kontrolaShody(snimaji));
    hraci->seradPodleSejmutych();
}

bool KaretniHra::kontrolaShody(std::vector<bool>& snimaji) {
    const std::uint32_t pocet = hraci->pocet;
    // Taken before any flag changes: every decision rests on the pass as cut.
    std::vector<int> posledni(pocet, 0);
    for (std::uint32_t id = 0; id < pocet; ++id)
        if (snimaji[id]) posledni[id] = hodnotaKarty(hraci->pIndexu(id)->karty.back());

    std::uint32_t zbyva = 0;
    for (std::uint32_t i = 0; i < pocet; ++i) {
        if (posledni[i] == 0) continue;
        const int prvni = hodnotaKarty(hraci->pIndexu(i)->karty.front());
        bool shoda = false;
        // Only the newest and the first cuts count, not those in between.
        for (std::uint32_t j = 0; j < pocet; ++j)
            shoda = shoda || (j != i && posledni[j] == posledni[i] &&
                              hodnotaKarty(hraci->pIndexu(j)->karty.front()) == prvni);
        snimaji[i] = shoda;
        if (shoda) ++zbyva;
    }

    // The deck is never refilled: a tie that outlasts it stays unresolved,
    // and the ordering by cut cards keeps such players in id order.
    if (zbyva > pocetKaret(*balicek)) {
        snimaji.assign(pocet, false);
        return false;
    }

    if (snimaji[0]) {
        {
            RozrazeniHracu obrazovka(textury, hraci, pismo);
            obrazovka.vykresliShodu();
        }
        // The screen stays up without its object; events wait in the queue.
        pockej(5.0);
    }
    return zbyva > 0;
}

void KaretniHra::ukazRozrazeni() {
    RozrazeniHracu obrazovka(textury, hraci, pismo);
    smyckaFaze([&] { obrazovka.vykresli(); }, [&] { return obrazovka.pokracovat(udalost); });
    pripravKolo();
}
