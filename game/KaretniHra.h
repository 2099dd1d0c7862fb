#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "karta.h"

class BalicekKaret;
class HerniTextury;
class MnozinaHracu;
class Stych;

// The one game object: owns the players, the deck, the pictures and the
// Allegro window, icon, font and event queue, and runs the phases.
class KaretniHra {
public:
    // Returns only with the game ready to play; any failure is written to
    // the error log and ends the program with -1.
    KaretniHra();
    ~KaretniHra();
    KaretniHra(const KaretniHra&) = delete;
    KaretniHra& operator=(const KaretniHra&) = delete;

    // Phases of a game, in the order main() calls them.
    void zvolPocHracu();
    void rozrazHrace();
    void ukazRozrazeni();
    void rozdejPrvniKarty();
    void rozdejZbytek();
    void vymenKarty();
    void hrajStychy();
    // True to play another round.
    bool konecKola();

    // Steps of the phases.
    // Seating (rozrazHrace.cpp):
    // snimaji: one flag per player id, set for those who cut in the pass just
    // ended; the untied lose theirs. True while a tie is left.
    bool kontrolaShody(std::vector<bool>& snimaji);
    // Trumps (vyberTrumf.cpp, prijmiTrumf.cpp): a suit 1..4; 0 when the
    // human Cisar refused, -1 when the computer did.
    Barva vyberTrumf();
    bool prijmiTrumf(Barva nabizenyTrumf);
    // Exchange (vymenKarty.cpp): each returns the card already removed from
    // the giver's hand.
    Karta odevzdejCisari();
    Karta vratDrmolovi(Karta dar);
    // Tricks (hrajStychy.cpp): the card played by the player of that rank.
    Karta vynesKartu(std::uint32_t hodnost, const Stych& stych);

    // Round reset: tricks and hands cleared, deck rebuilt and shuffled.
    void pripravKolo();

    // Ends the program with 0 on the window's close or an Escape press.
    void testUkonceni() const;

    // The loop every waiting phase runs: wait for an event; redraw when the
    // queue has run empty; Escape/close test; hand mouse movement and button
    // presses (and, when asked, releases) to the phase's hit tests until
    // they return true.
    void smyckaFaze(const std::function<void()>& prekresli, const std::function<bool()>& zpracuj,
                    bool sUvolnenim = false);

    MnozinaHracu* hraci;
    Barva trumf;
    HerniTextury* textury;
    BalicekKaret* balicek;
    ALLEGRO_DISPLAY* displej;
    ALLEGRO_BITMAP* ikona;
    ALLEGRO_FONT* pismo;
    ALLEGRO_EVENT_QUEUE* fronta;
    ALLEGRO_EVENT udalost;
    // The computers' random cuts; empty means std::rand. Tests supply draws.
    std::function<int()> nahodaSnimani;

private:
    bool inicializujAllegro();
};
