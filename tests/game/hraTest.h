#pragma once

#include <allegro5/allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "Hrac.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"

// A real game object in the game folder, with an event source of the test's
// own on its queue. The real mouse and keyboard are taken off the queue so
// that stray X events cannot disturb what a test feeds in.
class HraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_EQ(chdir(DRMOL_HERNI_SLOZKA), 0);
        hra = std::make_unique<KaretniHra>();
        al_unregister_event_source(hra->fronta, al_get_mouse_event_source());
        al_unregister_event_source(hra->fronta, al_get_keyboard_event_source());
        al_unregister_event_source(hra->fronta, al_get_display_event_source(hra->displej));
        al_flush_event_queue(hra->fronta);
        al_init_user_event_source(&zdroj);
        al_register_event_source(hra->fronta, &zdroj);
    }
    void TearDown() override {
        al_destroy_user_event_source(&zdroj);
        hra.reset();
    }

    void posli(unsigned typ, int x = 0, int y = 0, unsigned tlacitko = 0, int klavesa = 0) {
        ALLEGRO_EVENT udalost{};
        udalost.type = typ;
        if (typ == ALLEGRO_EVENT_KEY_DOWN || typ == ALLEGRO_EVENT_KEY_UP ||
            typ == ALLEGRO_EVENT_KEY_CHAR) {
            udalost.keyboard.keycode = klavesa;
        } else {
            udalost.mouse.x = x;
            udalost.mouse.y = y;
            udalost.mouse.button = tlacitko;
        }
        al_emit_user_event(&zdroj, &udalost, nullptr);
    }

    // Ranked players: ids by rank (position 0 the Drmol), each with a hand.
    void sestav(const std::vector<unsigned>& idPodleHodnosti,
                const std::vector<std::vector<Karta>>& ruce, Barva trumf) {
        hra->hraci = new MnozinaHracu(static_cast<std::uint32_t>(idPodleHodnosti.size()));
        MnozinaHracu& hraci = *hra->hraci;
        std::vector<Hrac*> poradi;
        for (unsigned id : idPodleHodnosti) poradi.push_back(hraci.podleIndexu[id]);
        hraci.podleIndexu = poradi;
        hraci.vytvorHodnosti();
        for (std::size_t r = 0; r < ruce.size(); ++r) hraci.podleHodnosti[r]->karty = ruce[r];
        hra->trumf = trumf;
    }
    Hrac& hodnost(std::uint32_t r) { return *hra->hraci->pHodnosti(r); }

    std::unique_ptr<KaretniHra> hra;
    ALLEGRO_EVENT_SOURCE zdroj{};
};
