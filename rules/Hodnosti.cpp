/*
 * Holds the computer's rank decisions. The Císař picks a trump from his lowest four sorted cards
 * and suit counts, refusing the deal at most once. The Král accepts or refuses the offered suit by
 * the same four cards. The Drmol gives away his highest trump.
 */
#include "Hodnosti.h"

#include <algorithm>

#include "neclenska.h"

namespace {

// The trump rules look at the lowest four cards of the sorted hand, k0..k3.
// In play the hand holds exactly four; a shorter one is read as far as it
// goes, so k3 is then its highest card.
std::size_t indexK3(const std::vector<Karta>& karty) {
    // Both callers throw on an empty hand first, since size 0 would make this wrap.
    return std::min<std::size_t>(karty.size(), 4) - 1;
}

}  // namespace

Cisar::Cisar(std::int32_t idHrace) : Hrac(idHrace), seknul(false) {}

const char* Cisar::nazevPozice() const {
    return "Císař";
}

Barva Cisar::vyberTrumfPC() {
    if (karty.empty()) throw "Cisar nema zadnou kartu! (Funkce vyberTrumfPC-Cisar)";
    seradKarty();
    const std::size_t i3 = indexK3(karty);
    const Karta k3 = karty[i3];

    // The first refusal comes when even k3, the highest of the four, is worth 10 or less.
    if (!seknul && hodnotaKarty(k3) <= 10) {
        seknul = true;
        return -1;
    }

    std::int32_t pocty[4];
    poctyKaretBarev(pocty);

    for (Barva barva = 1; barva <= 4; ++barva) {
        // Three or four cards of one suit decide it; the lower suit number is checked first.
        if (pocty[barva - 1] > 2) return barva;
    }

    const Barva barvaK3 = barvaKarty(k3);
    // Equal counts over four cards mean one card per suit. Then k3's suit is taken only with an
    // ace or after an earlier refusal.
    if (pocty[0] == pocty[1] && pocty[1] == pocty[2] && pocty[2] == pocty[3]) {
        if (jeEso(k3) || seknul) return barvaK3;
        seknul = true;
        return -1;
    }

    if (pocty[barvaK3 - 1] == 2) return barvaK3;

    // The search goes down from the card below k3 for a suit holding two cards. With counts
    // 2,1,1,0 and k3 alone in its suit, it finds that pair.
    for (std::size_t i = i3; i-- > 0;) {
        const Barva barva = barvaKarty(karty[i]);
        if (pocty[barva - 1] != 2) continue;
        // The pair is taken when the deal was already refused, k3 is an ace, or the pair's card is
        // worth more than 10.
        if (seknul || jeEso(k3) || hodnotaKarty(karty[i]) > 10) return barva;
        seknul = true;
        return -1;
    }

    // Four cards that reach here always hold a pair, so only a shorter hand arrives.
    if (seknul) throw "Doslo k chybe pri vybirani trumfu cisarem! (Funkce vyberTrumfPC-Cisar)";
    seknul = true;
    return -1;
}

Karta Cisar::vratKartuPC(Karta dar, Barva trumf) {
    karty.push_back(dar);
    seradKarty();
    for (auto it = karty.begin(); it != karty.end(); ++it) {
        // The hand is sorted ascending, so the first non-trump is the lowest one.
        if (barvaKarty(*it) != trumf) {
            const Karta karta = *it;
            karty.erase(it);
            return karta;
        }
    }
    return -1;
}

Kral::Kral(std::int32_t idHrace) : Hrac(idHrace), seknul(false) {}

const char* Kral::nazevPozice() const {
    return "Král";
}

bool Kral::prijmiTrumfPC(Barva trumf) {
    // A Král who refused once this round always accepts, so the third deal ends with a trump.
    if (seknul) return true;
    if (trumf < 1 || trumf > 4) throw "Neplatne cislo barvy! (Funkce prijmiTrumfPC-Kral)";
    if (karty.empty()) throw "Kral nema zadnou kartu! (Funkce prijmiTrumfPC-Kral)";

    std::int32_t pocty[4];
    poctyKaretBarev(pocty);
    seradKarty();
    const std::size_t i3 = indexK3(karty);
    const Karta k3 = karty[i3];

    bool prijme = false;
    // He accepts only if k3 is worth more than 10 and he has three or more trumps, two trumps with
    // an ace as k3, or some trump worth 11 or more.
    if (hodnotaKarty(k3) > 10) {
        const std::int32_t trumfu = pocty[trumf - 1];
        if (trumfu > 2 || (trumfu == 2 && jeEso(k3))) {
            prijme = true;
        } else if (trumfu > 0) {
            // Starting at i3 + 1 with i-- covers k3 down to k0.
            for (std::size_t i = i3 + 1; i-- > 0 && !prijme;)
                prijme = barvaKarty(karty[i]) == trumf && hodnotaKarty(karty[i]) >= 11;
        }
    }
    if (!prijme) seknul = true;
    return prijme;
}

Zeman::Zeman(std::int32_t idHrace) : Hrac(idHrace) {}

const char* Zeman::nazevPozice() const {
    return "Zeman";
}

Drmol::Drmol(std::int32_t idHrace) : Hrac(idHrace) {}

const char* Drmol::nazevPozice() const {
    return "Drmol";
}

Karta Drmol::odevzdejKartuPC(Barva trumf) {
    if (karty.empty())
        throw "Hrac nema kartu, kterou by mohl odevzdat! (Funkce odevzdejKartuPC-Drmol)";
    seradKarty();
    // The highest card is the fallback when no trump is held.
    auto vybrana = karty.end() - 1;
    for (auto it = karty.rbegin(); it != karty.rend(); ++it) {
        if (barvaKarty(*it) == trumf) {
            // base() - 1 turns the reverse iterator into the forward one for the same card.
            vybrana = it.base() - 1;
            break;
        }
    }
    const Karta karta = *vybrana;
    karty.erase(vybrana);
    return karta;
}
