/*
 * Tests the end-of-round screen konecKola on hand-built players. A click on Pokračuj must rerank
 * the players by tricks, clear tricks and hands, and return true. A click on Ukončit returns
 * false, orders the rank list by tricks, and leaves ranks and tricks as they were. Other events
 * keep the screen waiting, a wrong trick total throws before anything is drawn, and Escape ends
 * the program with 0.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HerniTextury.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "allegroTest.h"
#include "hraTest.h"

namespace {

constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
// Inside the 104 x 30 button pictures standing on y = 360.
constexpr int yTlacitek = 345;
// The pixel checks put the buttons at x 170–274 and 370–474, y 330–360, so these points hit their
// middles.
constexpr int xPokracuj = 220;
constexpr int xUkoncit = 420;

struct HracSeStychy {
    unsigned id;
    int stychy;
};

class KonecKola : public HraTest {
protected:
    // Players given in rank order, position 0 the Drmol.
    void sestav(const std::vector<HracSeStychy>& podleHodnosti) {
        hra->hraci = new MnozinaHracu(static_cast<std::uint32_t>(podleHodnosti.size()));
        MnozinaHracu& hraci = *hra->hraci;
        std::vector<Hrac*> poradi;
        // The index list is rebuilt in the given id order before ranks are made, so rank i goes to
        // the i-th listed player; tricks are then set rank by rank.
        for (const HracSeStychy& h : podleHodnosti) poradi.push_back(hraci.podleIndexu[h.id]);
        hraci.podleIndexu = poradi;
        hraci.vytvorHodnosti();
        for (std::size_t i = 0; i < podleHodnosti.size(); ++i)
            hraci.podleHodnosti[i]->stychy = static_cast<std::int16_t>(podleHodnosti[i].stychy);
    }
    // "id:rank" by rank position.
    std::vector<std::string> hodnosti() const {
        std::vector<std::string> vysledek;
        for (const Hrac* h : hra->hraci->podleHodnosti)
            vysledek.push_back(std::to_string(h->id) + ":" + h->nazevPozice());
        return vysledek;
    }
};

struct PripadPoradi {
    const char* nazev;
    std::vector<HracSeStychy> hraci;
    std::vector<std::string> potom;  // after "Pokračuj"
};

void PrintTo(const PripadPoradi& p, std::ostream* os) {
    *os << p.nazev;
}

class KonecKolaPoradi : public KonecKola, public ::testing::WithParamInterface<PripadPoradi> {};

TEST_P(KonecKolaPoradi, PokracujDavaHodnostiPodlePoctuStychu) {
    sestav(GetParam().hraci);
    posli(stisk, xPokracuj, yTlacitek, 1);
    EXPECT_TRUE(hra->konecKola());
    EXPECT_EQ(hodnosti(), GetParam().potom);
    for (const Hrac* h : hra->hraci->podleHodnosti) {
        EXPECT_EQ(h->stychy, 0);
        EXPECT_TRUE(h->karty.empty());
    }
    // Afterwards the index list is back in id order.
    for (unsigned id = 0; id < hra->hraci->pocet; ++id)
        EXPECT_EQ(hra->hraci->pIndexu(id)->id, static_cast<int>(id));
}

// The valid cases total 8 tricks, 3+3+2 and 0+4+2+2; the failing test below uses 7.
INSTANTIATE_TEST_SUITE_P(Pripady, KonecKolaPoradi,
                         ::testing::Values(
                             // Drmol 3, Král 3, Císař 2: equal counts keep the lower rank lower.
                             PripadPoradi{"TriHraciSeShodou",
                                          {{0, 3}, {1, 3}, {2, 2}},
                                          {"2:Drmol", "0:Král", "1:Císař"}},
                             // Drmol 0, Zeman 4, Král 2, Císař 2: the Zeman becomes the Císař.
                             PripadPoradi{"CtyriHraci",
                                          {{3, 0}, {1, 4}, {0, 2}, {2, 2}},
                                          {"3:Drmol", "0:Zeman", "2:Král", "1:Císař"}}),
                         [](const auto& p) { return std::string(p.param.nazev); });

TEST_F(KonecKola, UkoncitNechavaHodnostiAPoradiPodleStychu) {
    sestav({{0, 3}, {1, 3}, {2, 2}});
    const Hrac* cisar = hra->hraci->podleHodnosti[2];
    // Button 3 is odd, so it counts as a press.
    posli(stisk, xUkoncit, yTlacitek, 3);
    EXPECT_FALSE(hra->konecKola());
    // The list is sorted by tricks, fewest first, but every player keeps his rank name: the Císař
    // with 2 now leads.
    EXPECT_EQ(hodnosti(), (std::vector<std::string>{"2:Císař", "0:Drmol", "1:Král"}));
    EXPECT_EQ(hra->hraci->podleHodnosti[0], cisar);
    EXPECT_EQ(cisar->stychy, 2);
}

TEST_F(KonecKola, JinaUdalostNicNemeniAObrazovkaMaNadpisTabulkuOtazkuATlacitka) {
    sestav({{3, 0}, {1, 4}, {0, 2}, {2, 2}});
    // Five events that must not end the screen come before the real click; the move leaves Ukončit
    // highlighted for the last redraw.
    posli(stisk, 100, 450, 1);              // beside both buttons
    posli(stisk, xPokracuj, yTlacitek, 2);  // even button
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_UP, xPokracuj, yTlacitek, 1);
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ENTER);
    posli(pohyb, xUkoncit, yTlacitek);
    posli(stisk, xUkoncit, yTlacitek, 1);
    EXPECT_FALSE(hra->konecKola());
    // Not continued, so ranks stay; the list is sorted by tricks, with the tie at 2 kept in its
    // old order.
    EXPECT_EQ(hodnosti(), (std::vector<std::string>{"3:Drmol", "0:Král", "2:Císař", "1:Zeman"}));

    // The last redraw came before the click, with the mouse over "Ukončit".
    ALLEGRO_BITMAP* obraz = al_get_backbuffer(hra->displej);
    ALLEGRO_BITMAP* pozadi = hra->textury->pozadi;
    const auto pribylo = [&](int x, int y, int w, int h, Rgb barva) {
        // Counts only pixels of the colour beyond what the background already has there.
        return pocetPixelu(obraz, x, y, w, h, barva) - pocetPixelu(pozadi, x, y, w, h, barva);
    };
    const Rgb cervena{255, 0, 0}, zluta{255, 255, 0}, oranzova{251, 146, 83}, modra{0, 0, 180};
    // Red title at y 50–70, an orange table, a yellow question, Pokračuj red and Ukončit dark
    // blue, as Tlacitko colours its caption off and on the mouse.
    EXPECT_GT(pribylo(0, 50, 640, 20, cervena), 0);
    EXPECT_EQ(pribylo(0, 0, 640, 50, cervena), 0);
    EXPECT_GT(pribylo(100, 100, 440, 130, oranzova), 0);
    EXPECT_EQ(pribylo(0, 0, 640, 100, oranzova), 0);
    EXPECT_GT(pribylo(0, 270, 640, 20, zluta), 0);
    EXPECT_GT(pribylo(170, 330, 104, 30, cervena), 0);
    EXPECT_EQ(pribylo(170, 330, 104, 30, modra), 0);
    EXPECT_GT(pribylo(370, 330, 104, 30, modra), 0);
    EXPECT_EQ(pribylo(370, 330, 104, 30, cervena), 0);
    // Top-left corner: the table picture under everything.
    EXPECT_EQ(rgb(AllegroTest::pixel(0, 0)), rgb(AllegroTest::pixelZ(pozadi, 0, 0)));
}

TEST_F(KonecKola, SpatnySoucetStychuSelzeDriveNezSeCokoliNakresli) {
    sestav({{0, 3}, {1, 3}, {2, 1}});
    // A colour nothing draws, to show the screen was untouched after the throw.
    al_clear_to_color(al_map_rgb(1, 2, 3));
    posli(stisk, xPokracuj, yTlacitek, 1);
    try {
        hra->konecKola();
        FAIL() << "no throw";
    } catch (const char* zprava) {
        EXPECT_STREQ(zprava,
                     "Soucet stychu jednotlivych hracu neodpovida! (Funkce "
                     "seradPodleStychu-MnozinaHracu)");
    }
    // Ranks and order are unchanged after the throw.
    EXPECT_EQ(hodnosti(), (std::vector<std::string>{"0:Drmol", "1:Král", "2:Císař"}));
    EXPECT_EQ(rgb(AllegroTest::pixel(320, 240)), (Rgb{1, 2, 3}));
}

TEST_F(KonecKola, EscapeKonciSNulou) {
    sestav({{0, 3}, {1, 3}, {2, 2}});
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    // Escape is queued ahead of a valid click, so the exit comes before the click is read.
    posli(stisk, xPokracuj, yTlacitek, 1);
    EXPECT_EXIT(hra->konecKola(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
