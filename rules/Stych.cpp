/*
 * Finds the winner of a trick. Trump decides when any trump lies in the trick, otherwise the
 * lead's suit does. The highest card of that suit names the play whose rank index goes into vitez.
 */
#include "Stych.h"

#include "neclenska.h"

void Stych::vyhodnot(Barva trumf) {
    const bool maTrumf = karetBarvy(karty, trumf) > 0;
    vitez = 4;
    if (karty.empty()) return;
    const Barva rozhodujici = maTrumf ? trumf : barvaKarty(karty.front());
    const Karta nejvyssi = nejvyssiVBarve(karty, rozhodujici);
    for (std::size_t i = 0; i < karty.size() && i < hodnosti.size(); ++i) {
        if (karty[i] == nejvyssi) {
            vitez = hodnosti[i];
            return;
        }
    }
}
