/*
 * Keeps the three or four players in two views, podleHodnosti by rank index and podleIndexu by id,
 * and replaces them with objects of their rank classes whenever ranks are set. The constructor
 * fills both views with plain players in id order. At a round end, seradPodleStychu reorders the
 * rank view by tricks, then noveHodnosti copies that order into the id view so that vytvorHodnosti
 * builds the new objects from it and sorts the id view back by id. At the seating,
 * seradPodleSejmutych orders the id view by the cut cards, and vytvorHodnostiSKartami rebuilds the
 * players while carrying their hands over.
 */
#include "MnozinaHracu.h"

#include <memory>
#include <utility>

#include "Hodnosti.h"
#include "neclenska.h"

namespace {

// Position 0 is the Drmol, the last position the Cisar and the one before it the Kral; any
// position left over is a Zeman. Three players give Drmol, Kral, Cisar, and four give Drmol,
// Zeman, Kral, Cisar.
std::unique_ptr<Hrac> novaHodnost(std::uint32_t pozice, std::uint32_t pocet, std::int32_t id) {
    if (pozice == 0) return std::make_unique<Drmol>(id);
    if (pozice == pocet - 1) return std::make_unique<Cisar>(id);
    if (pozice == pocet - 2) return std::make_unique<Kral>(id);
    return std::make_unique<Zeman>(id);
}

// Passes of neighbour exchanges until one makes none: stable, and the order
// of the passes is the rule the ranks follow.
template <typename Vymenit>
void seradSousedy(std::vector<Hrac*>& hraci, Vymenit vymenit) {
    bool vymeneno = true;
    while (vymeneno) {
        vymeneno = false;
        for (std::size_t i = 0; i + 1 < hraci.size(); ++i) {
            if (vymenit(*hraci[i], *hraci[i + 1])) {
                std::swap(hraci[i], hraci[i + 1]);
                vymeneno = true;
            }
        }
    }
}

}  // namespace

MnozinaHracu::MnozinaHracu(std::uint32_t pocetHracu) : pocet(pocetHracu) {
    if (pocet != 3 && pocet != 4) throw "Neplatny pocet hracu! (Funkce Konstruktor-MnozinaHracu)";
    // With the room reserved, the push_backs below never reallocate.
    podleHodnosti.reserve(pocet);
    podleIndexu.reserve(pocet);
    for (std::uint32_t id = 0; id < pocet; ++id) {
        auto hrac = std::make_unique<Hrac>(static_cast<std::int32_t>(id));
        podleIndexu.push_back(hrac.get());
        podleHodnosti.push_back(hrac.release());
    }
}

MnozinaHracu::~MnozinaHracu() {
    // Both views hold the same pointers, so only one of them deletes; deleting through both would
    // free each player twice.
    for (Hrac* hrac : podleIndexu) delete hrac;
}

Hrac* MnozinaHracu::pHodnosti(std::uint32_t hodnost) const {
    if (hodnost >= pocet) throw "Neplatny index pole hracu! (Funkce pHodnosti-MnozinaHracu)";
    return podleHodnosti[hodnost];
}

Hrac* MnozinaHracu::pIndexu(std::uint32_t idHrace) const {
    if (idHrace >= pocet) throw "Neplatny index pole hracu! (Funkce pIndexu-MnozinaHracu)";
    return podleIndexu[idHrace];
}

std::string MnozinaHracu::vratPopisHrace(std::uint32_t index, bool jeHodnost) const {
    if (index >= pocet) throw "Neplatny index pole hracu! (Funkce vratPopisHrace-MnozinaHracu)";
    const Hrac* hrac = jeHodnost ? podleHodnosti[index] : podleIndexu[index];
    return vratJmenoHrace(hrac->id, hrac->nazevPozice());
}

void MnozinaHracu::seradPodleStychu() {
    // Example: tricks 3, 1, 4, 0 add up to 8, and the passes leave them as 0, 1, 3, 4, with the
    // fewest-tricks player at index 0.
    std::int16_t soucet = 0;
    for (const Hrac* hrac : podleHodnosti)
        soucet = static_cast<std::int16_t>(soucet + hrac->stychy);
    if (soucet != 8)
        throw "Soucet stychu jednotlivych hracu neodpovida! (Funkce seradPodleStychu-MnozinaHracu)";
    seradSousedy(podleHodnosti, [](const Hrac& a, const Hrac& b) { return a.stychy > b.stychy; });
}

void MnozinaHracu::vytvorHodnosti() {
    // The new objects are made before the old ones go, so that a failed
    // allocation leaves the set whole.
    std::vector<std::unique_ptr<Hrac>> nove;
    // Needs both views to hold the same players. Each new object takes the id of the player at the
    // same position in podleIndexu, so that order decides the ranks.
    nove.reserve(pocet);
    for (std::uint32_t pozice = 0; pozice < pocet; ++pozice)
        nove.push_back(novaHodnost(pozice, pocet, podleIndexu[pozice]->id));

    // Each old player is deleted once, and its replacement goes into both views at the same
    // position.
    for (std::uint32_t pozice = 0; pozice < pocet; ++pozice) {
        delete podleIndexu[pozice];
        podleIndexu[pozice] = nove[pozice].get();
        podleHodnosti[pozice] = nove[pozice].release();
    }
    // The ids are compared as unsigned, so a negative id sorts last. Example with three players:
    // podleIndexu ids [2, 0, 1] give Drmol id 2, Kral id 0 and Cisar id 1 in podleHodnosti, and
    // podleIndexu ends as [id 0, id 1, id 2].
    seradSousedy(podleIndexu, [](const Hrac& a, const Hrac& b) {
        return static_cast<std::uint32_t>(a.id) > static_cast<std::uint32_t>(b.id);
    });
}

void MnozinaHracu::vytvorHodnostiSKartami() {
    std::vector<std::vector<Karta>> ruce;
    ruce.reserve(pocet);
    // The hands are copied in podleIndexu order. vytvorHodnosti puts the new object for
    // podleIndexu[pozice] at podleHodnosti[pozice], so ruce[pozice] goes back to the same id.
    for (const Hrac* hrac : podleIndexu) ruce.push_back(hrac->karty);
    vytvorHodnosti();
    for (std::uint32_t pozice = 0; pozice < pocet; ++pozice) {
        std::vector<Karta>& ruka = podleHodnosti[pozice]->karty;
        ruka.insert(ruka.end(), ruce[pozice].begin(), ruce[pozice].end());
    }
}

void MnozinaHracu::seradPodleSejmutych() {
    // Moves a right when its first face value that differs from b's is higher. Example: faces [9]
    // and [7] swap, so the lowest cut becomes the Drmol. Equal faces, or a empty, keep the order.
    seradSousedy(podleIndexu, [](const Hrac& a, const Hrac& b) {
        if (a.karty.empty()) return false;
        for (std::size_t i = 0; i < a.karty.size() && i < b.karty.size(); ++i) {
            const int hodnotaA = hodnotaKarty(a.karty[i]);
            const int hodnotaB = hodnotaKarty(b.karty[i]);
            if (hodnotaA != hodnotaB) return hodnotaA > hodnotaB;
        }
        return false;
    });
    vytvorHodnostiSKartami();
}

void MnozinaHracu::noveHodnosti() {
    // Position 0 now holds the player with the fewest tricks, who becomes the new Drmol.
    podleIndexu = podleHodnosti;
    vytvorHodnosti();
}
