#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Hrac.h"

struct ALLEGRO_FONT;

// The three or four players of a game, by rank index (0 the Drmol) and by
// player id (0 the human). The set owns the players and replaces them by new
// objects of their rank classes whenever the ranks are set, so a pointer it
// hands out is valid only until then.
class MnozinaHracu {
public:
    // Plain players with ids 0..pocet-1, in id order in both views.
    explicit MnozinaHracu(std::uint32_t pocetHracu);
    ~MnozinaHracu();
    MnozinaHracu(const MnozinaHracu&) = delete;
    MnozinaHracu& operator=(const MnozinaHracu&) = delete;

    Hrac* pHodnosti(std::uint32_t hodnost) const;
    Hrac* pIndexu(std::uint32_t idHrace) const;
    // "Počítač 3 (Král)": by rank index when jeHodnost, else by player id.
    std::string vratPopisHrace(std::uint32_t index, bool jeHodnost) const;

    // Round end: orders podleHodnosti by tricks, fewest first, equal counts
    // keeping their current order. The objects keep their current ranks until
    // noveHodnosti. Throws, changing nothing, unless the tricks add up to 8.
    void seradPodleStychu();
    // Fresh rank objects in the order of podleIndexu (position 0 the new
    // Drmol); only the ids carry over.
    void vytvorHodnosti();
    // The same, and every player keeps his hand.
    void vytvorHodnostiSKartami();
    // End of the seating: the first ranks from the face values of the cut
    // cards, which the players keep.
    void seradPodleSejmutych();
    // After seradPodleStychu: the coming ranks become the ranks.
    void noveHodnosti();

    // The round-end table from (x, y): every player's label, tricks and
    // coming rank. The body lives with the other screens (table/).
    void vykresliTabulku(std::int32_t x, std::int32_t y, const ALLEGRO_FONT* pismo) const;

    std::uint32_t pocet;
    // Both views hold the same players; podleIndexu owns them.
    std::vector<Hrac*> podleHodnosti;
    std::vector<Hrac*> podleIndexu;
};
