#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <functional>

#include "karta.h"

class BalicekKaret;
class HerniTextury;
class MnozinaHracu;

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

private:
    bool inicializujAllegro();
};
