/*
 * Sets up and tears down the game's Allegro resources and runs the event loop shared by its
 * phases. The constructor initialises Allegro first, because the TTF addon the font needs is
 * started there, then creates the pictures and font; any failure ends the program. smyckaFaze
 * keeps each event in the member udalost, which the phase's callbacks read. pripravKolo resets
 * per-round state.
 */
#include "KaretniHra.h"

#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdlib>
#include <ctime>
#include <new>

#include "BalicekKaret.h"
#include "HerniTextury.h"
#include "MnozinaHracu.h"
#include "chyba.h"

KaretniHra::KaretniHra()
    : hraci(nullptr),
      trumf(0),
      textury(nullptr),
      balicek(nullptr),
      displej(nullptr),
      ikona(nullptr),
      pismo(nullptr),
      fronta(nullptr),
      udalost{} {
    if (!inicializujAllegro()) {
        zapisChybu(
            "Nepodarilo se inicializovat graficke rozhrani! (Funkce Konstruktor-KaretniHra)");
        std::exit(-1);
    }
    textury = new (std::nothrow) HerniTextury();
    pismo = al_load_font("data/DejaVuSansCondensed.ttf", 15, 0);
    if (pismo == nullptr || textury == nullptr) {
        zapisChybu("Chyba pri vytvareni dynmickych promennych! (Funkce Konstruktor-KaretniHra)");
        std::exit(-1);
    }
}

bool KaretniHra::inicializujAllegro() {
    if (!al_install_system(ALLEGRO_VERSION_INT, atexit)) return false;
    // Seeded once here. This drives std::rand, the fallback when nahodaSnimani is empty.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Failures of these show later, as a missing device, picture or font.
    al_install_mouse();
    al_install_keyboard();
    al_init_image_addon();
    al_init_font_addon();
    al_init_ttf_addon();
    al_init_primitives_addon();
    if (!al_is_keyboard_installed() || !al_is_mouse_installed()) return false;
    al_set_app_name("Drmol 4.0.1");
    displej = al_create_display(640, 480);
    // The paths are relative, so the icon and font load only when the working directory holds
    // data/.
    ikona = al_load_bitmap("data/ikona.bmp");
    fronta = al_create_event_queue();
    if (displej == nullptr || ikona == nullptr || fronta == nullptr) return false;
    // Mouse and keyboard must already be installed for their event sources to exist here.
    al_register_event_source(fronta, al_get_display_event_source(displej));
    al_register_event_source(fronta, al_get_mouse_event_source());
    al_register_event_source(fronta, al_get_keyboard_event_source());
    al_set_display_icon(displej, ikona);
    return true;
}

KaretniHra::~KaretniHra() {
    delete hraci;
    delete balicek;
    delete textury;
    al_destroy_bitmap(ikona);
    al_destroy_font(pismo);
    al_destroy_display(displej);
    al_destroy_event_queue(fronta);
}

void KaretniHra::testUkonceni() const {
    // exit() on purpose: the round is abandoned as it stands and Allegro's
    // own exit handler closes the window.
    if (udalost.type == ALLEGRO_EVENT_DISPLAY_CLOSE) std::exit(0);
    if (udalost.type == ALLEGRO_EVENT_KEY_DOWN && udalost.keyboard.keycode == ALLEGRO_KEY_ESCAPE)
        std::exit(0);
}

void KaretniHra::smyckaFaze(const std::function<void()>& prekresli,
                            const std::function<bool()>& zpracuj, bool sUvolnenim) {
    for (;;) {
        // udalost is a member so that zpracuj can read the event just received.
        al_wait_for_event(fronta, &udalost);
        // A burst of events is worked off with a single redraw.
        if (al_is_event_queue_empty(fronta)) prekresli();
        testUkonceni();
        const bool mys = udalost.type == ALLEGRO_EVENT_MOUSE_AXES ||
                         udalost.type == ALLEGRO_EVENT_MOUSE_BUTTON_DOWN ||
                         (sUvolnenim && udalost.type == ALLEGRO_EVENT_MOUSE_BUTTON_UP);
        // Key presses other than Escape, and all other event types, are dropped without a hit
        // test.
        if (mys && zpracuj()) return;
    }
}

void KaretniHra::pripravKolo() {
    // hraci and balicek start null in the constructor, so they must exist before the first round.
    // The loop runs over ranks 0..pocet−1.
    for (unsigned r = 0; r < hraci->pocet; ++r) hraci->pHodnosti(r)->vynuluj();
    balicek->zamichej();
    // 0 lies outside the suits 1..4.
    trumf = 0;
}
