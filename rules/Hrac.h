#pragma once

#include <cstdint>
#include <vector>

#include "DosudVyneseneKarty.h"
#include "karta.h"

// One player, human or computer. The rank classes derive from it; the set of
// players owns every player and destroys it through this base.
class Hrac {
public:
    explicit Hrac(std::int32_t idHrace);
    virtual ~Hrac();
    Hrac(const Hrac&) = delete;
    Hrac& operator=(const Hrac&) = delete;

    // The rank's name; a plain player has no rank and throws.
    virtual const char* nazevPozice() const;

    // New round: no tricks, no cards. The played cards stay marked.
    void vynuluj();
    void seradKarty();
    // pole[s - 1] := number of cards of suit s in the hand, s = 1..4.
    void poctyKaretBarev(std::int32_t* pole) const;

    // The human's checks. Each removes and returns the chosen card, or returns
    // 0 and leaves the hand alone when the choice is not allowed.
    // vynesena is the trick's first card, -1 when nothing has been led.
    Karta overVynos(std::uint32_t index, Karta vynesena, Barva trumf);
    // The Drmol's gift; needs the hand sorted.
    Karta overOdevzdani(std::uint32_t index, Barva trumf);

    // The computer's card for the trick so far; removes it and leaves the
    // hand sorted.
    Karta vynesKartuPC(const std::vector<Karta>& stych, Barva trumf);

    std::int16_t stychy;
    std::int32_t id;
    std::vector<Karta> karty;
    DosudVyneseneKarty vynesene;

private:
    // Both return an index into the sorted hand, which holds at least two
    // cards and at least one that is not a trump.
    std::uint32_t vyberVynosPC(Barva trumf) const;
    std::uint32_t vyberKartuKPriznaniPC(const std::vector<Karta>& stych, Barva trumf) const;

    Karta odeber(std::uint32_t index);
};
