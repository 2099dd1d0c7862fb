#pragma once

// Small helpers shared by the rules tests.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Hrac.h"
#include "karta.h"

// The text thrown as const char* by f, or a marker for anything else.
template <typename F>
std::string zpravaVyjimky(F&& f) {
    try {
        f();
    } catch (const char* zprava) {
        return zprava;
    } catch (...) {
        return "<jina vyjimka>";
    }
    return "<zadna vyjimka>";
}

inline std::vector<Karta> bez(std::vector<Karta> karty, Karta karta) {
    karty.erase(std::find(karty.begin(), karty.end(), karta));
    return karty;
}

inline bool obsahuje(const std::vector<Karta>& karty, Karta karta) {
    return std::find(karty.begin(), karty.end(), karta) != karty.end();
}

// A plain player holding the given hand.
struct HracSKartami : Hrac {
    explicit HracSKartami(std::vector<Karta> ruka, std::int32_t idHrace = 1) : Hrac(idHrace) {
        karty = std::move(ruka);
    }
};
