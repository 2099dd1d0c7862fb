/*
 * Gets the Císař's trump choice. A computer Císař uses vyberTrumfPC. A human gets one button per
 * suit plus a one-time Seknout, and the screen says when the Král has refused. The result is the
 * suit 1..4, or 0 for a refused deal.
 */
#include <memory>
#include <vector>

#include "HerniTextury.h"
#include "Hodnosti.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "Tlacitko.h"
#include "grafika.h"
#include "radaKaret.h"

Barva KaretniHra::vyberTrumf() {
    const std::uint32_t n = hraci->pocet;
    // The Císař is rank n-1, the top rank.
    Cisar& cisar = dynamic_cast<Cisar&>(*hraci->pHodnosti(n - 1));
    const Kral& kral = dynamic_cast<const Kral&>(*hraci->pHodnosti(n - 2));
    if (cisar.id != 0) return cisar.vyberTrumfPC();

    static const char* const nazvy[] = {"Srdce", "Kule", "Listy", "Kříže"};
    std::vector<std::unique_ptr<Tlacitko>> barvy;
    // Buttons are 120 pixels apart and centred on x = 320. With n = 3 they sit at 140, 260 and
    // 380, and the fourth name is unused. With n = 4 they sit at 80, 200, 320 and 440.
    for (std::uint32_t k = 0; k < n; ++k)
        barvy.push_back(std::make_unique<Tlacitko>(
            static_cast<std::int32_t>((640 - 120 * n) / 2 + 120 * k), 280, nazvy[k], pismo, false));
    Tlacitko seknout(620, 460, "Seknout", pismo, true);

    const auto prekresli = [&] {
        al_clear_to_color(al_map_rgb(0, 0, 0));
        al_draw_bitmap(textury->pozadi, 0, 0, 0);
        vypisText(hraci->vratPopisHrace(n - 2, true).c_str(), 30, pismo, al_map_rgb(255, 0, 0));
        vypisText(hraci->vratPopisHrace(n - 1, true).c_str(), 440, pismo, al_map_rgb(255, 0, 0));
        if (kral.seknul)
            vypisText("Král nepřijal vybranou barvu, vyberte znovu.", 190, pismo,
                      al_map_rgb(0, 0, 180));
        vykresliRadyKaret(*textury, cisar.karty);
        for (const auto& tlacitko : barvy) tlacitko->vykresli();
        if (!cisar.seknul) seknout.vykresli();
        al_flip_display();
    };

    Barva volba = 0;
    smyckaFaze(prekresli, [&] {
        for (std::uint32_t k = 0; k < n; ++k) {
            if (barvy[k]->bylStisknut(udalost)) {
                // Button k maps to suit k + 1, matching the 1-based suit numbers.
                volba = static_cast<Barva>(k + 1);
                return true;
            }
        }
        if (!cisar.seknul && seknout.bylStisknut(udalost)) {
            cisar.seknul = true;
            // 0 fails the 1..4 check in rozdejPrvniKarty, which then redeals.
            volba = 0;
            return true;
        }
        return false;
    });
    return volba;
}
