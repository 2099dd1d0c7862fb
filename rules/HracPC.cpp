// The computer's play of a card: the same fixed rules for every rank.

#include "Hrac.h"
#include "neclenska.h"

Karta Hrac::vynesKartuPC(const std::vector<Karta>& stych, Barva trumf) {
    if (karty.empty()) throw "Hrac nema kartu, kterou by mohl vynest! (Funkce vynesKartuPC-Hrac)";
    seradKarty();
    if (karty.size() == 1) return odeber(0);
    const std::uint32_t posledni = static_cast<std::uint32_t>(karty.size() - 1);
    if (static_cast<std::size_t>(karetBarvy(karty, trumf)) == karty.size()) return odeber(posledni);
    return odeber(stych.empty() ? vyberVynosPC(trumf) : vyberKartuKPriznaniPC(stych, trumf));
}

std::uint32_t Hrac::vyberVynosPC(Barva trumf) const {
    const std::uint32_t posledni = static_cast<std::uint32_t>(karty.size() - 1);

    // The ace of the shortest suit; on equal counts the ace met first (the
    // higher suit) stays.
    if (jeEso(karty[posledni])) {
        std::int32_t pocty[4];
        poctyKaretBarev(pocty);
        std::int32_t nejmene = 32;
        std::uint32_t vybrana = posledni;
        for (std::uint32_t i = posledni + 1; i-- > 0 && jeEso(karty[i]);) {
            const std::int32_t pocet = pocty[barvaKarty(karty[i]) - 1];
            if (pocet < nejmene) {
                nejmene = pocet;
                vybrana = i;
            }
        }
        return vybrana;
    }

    for (std::uint32_t i = posledni + 1; i-- > 0;) {
        if (vynesene.jeNejvyssiVBarve(karty[i])) return i;
    }

    for (std::uint32_t i = 0; i <= posledni; ++i) {
        if (barvaKarty(karty[i]) != trumf) return i;
    }
    return posledni;  // not reached: the caller leaves only hands with a non-trump
}

namespace {

// Index of the lowest card of the suit in a sorted hand, or of the lowest one
// above nad; the caller knows there is one.
std::uint32_t nejnizsiVBarve(const std::vector<Karta>& karty, Barva barva, Karta nad = 0) {
    for (std::uint32_t i = 0; i < karty.size(); ++i) {
        if (barvaKarty(karty[i]) == barva && karty[i] > nad) return i;
    }
    return 0;
}

std::uint32_t indexKarty(const std::vector<Karta>& karty, Karta karta) {
    for (std::uint32_t i = 0; i < karty.size(); ++i) {
        if (karty[i] == karta) return i;
    }
    return 0;
}

}  // namespace

std::uint32_t Hrac::vyberKartuKPriznaniPC(const std::vector<Karta>& stych, Barva trumf) const {
    const Barva vynesena = barvaKarty(stych.front());

    if (karetBarvy(karty, vynesena) > 0) {
        // A trump in the trick (trumps led included) makes following low
        // the only sensible play.
        if (karetBarvy(stych, trumf) > 0) return nejnizsiVBarve(karty, vynesena);
        const Karta nejvyssiVeStychu = nejvyssiVBarve(stych, vynesena);
        const Karta nejvyssiMoje = nejvyssiVBarve(karty, vynesena);
        if (nejvyssiVeStychu > nejvyssiMoje) return nejnizsiVBarve(karty, vynesena);
        return indexKarty(karty, nejvyssiMoje);
    }

    if (karetBarvy(karty, trumf) == 0) return 0;
    if (karetBarvy(stych, trumf) == 0) return nejnizsiVBarve(karty, trumf);
    const Karta nejvyssiTrumfVeStychu = nejvyssiVBarve(stych, trumf);
    if (nejvyssiTrumfVeStychu > nejvyssiVBarve(karty, trumf)) return nejnizsiVBarve(karty, trumf);
    return nejnizsiVBarve(karty, trumf, nejvyssiTrumfVeStychu);
}
