/*
 * Gets the Král's answer to the suit the Císař named. A computer Král decides in prijmiTrumfPC. A
 * human sees both players' lines, the offer, his four cards, Přijmout and, once per round,
 * Seknout. The result is true when the suit is accepted.
 */
#include <string>

#include "HerniTextury.h"
#include "Hodnosti.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "Tlacitko.h"
#include "grafika.h"
#include "neclenska.h"
#include "radaKaret.h"

bool KaretniHra::prijmiTrumf(Barva nabizenyTrumf) {
    const std::uint32_t n = hraci->pocet;
    // The Král is rank n-2. dynamic_cast to a reference throws std::bad_cast if that object is
    // another class.
    Kral& kral = dynamic_cast<Kral&>(*hraci->pHodnosti(n - 2));
    if (kral.id != 0) return kral.prijmiTrumfPC(nabizenyTrumf);

    Tlacitko prijmout(270, 280, "Přijmout", pismo, false);
    Tlacitko seknout(620, 460, "Seknout", pismo, true);
    const std::string oznameni = std::string("Císař vybral: ") + UkazTrumf(nabizenyTrumf);

    const auto prekresli = [&] {
        al_clear_to_color(al_map_rgb(0, 0, 0));
        al_draw_bitmap(textury->pozadi, 0, 0, 0);
        vypisText(hraci->vratPopisHrace(n - 1, true).c_str(), 30, pismo, al_map_rgb(255, 0, 0));
        vypisText(hraci->vratPopisHrace(n - 2, true).c_str(), 440, pismo, al_map_rgb(255, 0, 0));
        vypisText(oznameni.c_str(), 190, pismo, al_map_rgb(0, 0, 180));
        vykresliRadyKaret(*textury, kral.karty);
        // After one refusal the button is hidden and its click test skipped, so a later offer can
        // only be accepted.
        if (!kral.seknul) seknout.vykresli();
        prijmout.vykresli();
        al_flip_display();
    };

    bool prijato = false;
    smyckaFaze(prekresli, [&] {
        if (prijmout.bylStisknut(udalost)) {
            prijato = true;
            return true;
        }
        if (!kral.seknul && seknout.bylStisknut(udalost)) {
            kral.seknul = true;
            // false makes rozdejPrvniKarty reshuffle and deal again.
            prijato = false;
            return true;
        }
        return false;
    });
    return prijato;
}
