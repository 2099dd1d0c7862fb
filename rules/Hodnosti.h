#pragma once

// The rank classes. Only the set of players makes them; a phase reaches one
// through MnozinaHracu::pHodnosti and a dynamic_cast to the class it expects.

#include <cstdint>

#include "Hrac.h"
#include "karta.h"

class Cisar final : public Hrac {
public:
    explicit Cisar(std::int32_t idHrace);
    const char* nazevPozice() const override;

    // On the first four cards: a suit 1..4, or -1 to refuse the deal
    // ("Seknout"), which sets seknul. Sorts the hand.
    Barva vyberTrumfPC();
    // Takes the Drmol's gift and gives back the lowest card that is not a
    // trump; -1 (hand kept) when every card is a trump.
    Karta vratKartuPC(Karta dar, Barva trumf);

    // Refused once this round: never refuses again.
    bool seknul;
};

class Kral final : public Hrac {
public:
    explicit Kral(std::int32_t idHrace);
    const char* nazevPozice() const override;

    // On the first four cards: accept the suit the Císař named, or refuse it,
    // which sets seknul.
    bool prijmiTrumfPC(Barva trumf);

    bool seknul;
};

class Zeman final : public Hrac {
public:
    explicit Zeman(std::int32_t idHrace);
    const char* nazevPozice() const override;
};

class Drmol final : public Hrac {
public:
    explicit Drmol(std::int32_t idHrace);
    const char* nazevPozice() const override;

    // The gift to the Císař: the highest trump, else the highest card.
    Karta odevzdejKartuPC(Barva trumf);
};
