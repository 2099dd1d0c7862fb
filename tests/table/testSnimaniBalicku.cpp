/*
 * Tests for SnimaniBalicku, the two-step cut dialog. In the first step vykresliVyber sets the
 * slider's maximum to the deck size and draws the deck. zpracujVyber returns 0 until Pokračuj is
 * clicked, then returns the slider's value. In the second step vykresliVolbu shows the cut card
 * and, when a card lies below, a back and the Spodní button. zpracujVolbu returns 0 for Sejmutá, 1
 * for Spodní and -1 otherwise. One dialog serves each test, so the slider's value carries over
 * between calls.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "HerniTextury.h"
#include "SnimaniBalicku.h"
#include "allegroTest.h"
#include "docasnaSlozka.h"
#include "grafika.h"
#include "snimky.h"

namespace {

constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
constexpr unsigned uvolneni = ALLEGRO_EVENT_MOUSE_BUTTON_UP;
const Rgb cervena{255, 0, 0};
const Rgb zelena{0, 255, 0};
const Rgb cerna{0, 0, 0};

class TestSnimani : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        textury = std::make_unique<HerniTextury>();
        dialog.emplace(textury.get(), pismo);
        bw = al_get_bitmap_width(dialog->pokracuj->bitmapa);
        bh = al_get_bitmap_height(dialog->pokracuj->bitmapa);
        cw = al_get_bitmap_width(textury->rub);
    }
    void TearDown() override {
        dialog.reset();
        textury.reset();
        AllegroTest::TearDown();
    }

    std::uint32_t vyber(unsigned typ, int x, int y, unsigned tlacitko = 0) {
        return dialog->zpracujVyber(mys(typ, x, y, tlacitko));
    }
    // Clicks the centre of Pokračuj with the left button.
    std::uint32_t klikNaPokracuj() { return vyber(stisk, 620 - bw / 2, 460 - bh / 2, 1); }
    // The knob from where it stands to below the track's bottom.
    void tahniDolu() {
        vyber(stisk, 450, static_cast<int>(dialog->posuvnik->yJezdce) + 1, 1);
        ASSERT_TRUE(dialog->posuvnik->tazeni);
        vyber(pohyb, 450, 479);
        vyber(uvolneni, 450, 479, 1);
    }

    // What the screen should show of a text in its exact wording: the same
    // line drawn again over the table picture alone.
    int rozdilyTextu(ALLEGRO_BITMAP* snimek, const char* text, int y) {
        al_draw_bitmap(textury->pozadi, 0, 0, 0);
        vypisText(text, y, pismo, al_map_rgb(255, 0, 0));
        const Bitmapa vzor = snimekBufferu();
        return rozdily(snimek, 0, y, vzor.get(), 0, y, 640, al_get_font_line_height(pismo));
    }

    std::unique_ptr<HerniTextury> textury;
    std::optional<SnimaniBalicku> dialog;
    int bw = 0, bh = 0, cw = 0;
};

TEST_F(TestSnimani, TlacitkaAPosuvnikStojiNaSvychMistech) {
    EXPECT_EQ(dialog->pokracuj->x, static_cast<std::uint32_t>(620 - bw));
    EXPECT_EQ(dialog->pokracuj->y, static_cast<std::uint32_t>(460 - bh));
    // Spodní and Sejmutá are centred on x 213 and 426, with their bottoms at 360. Pokračuj sits in
    // the corner ending at 620, 460.
    EXPECT_EQ(dialog->spodni->x, static_cast<std::uint32_t>(213 - bw / 2));
    EXPECT_EQ(dialog->sejmuta->x, static_cast<std::uint32_t>(426 - bw / 2));
    EXPECT_EQ(dialog->spodni->y, static_cast<std::uint32_t>(360 - bh));
    EXPECT_EQ(dialog->sejmuta->y, static_cast<std::uint32_t>(360 - bh));
    EXPECT_STREQ(dialog->pokracuj->text, "Pokračuj");
    EXPECT_STREQ(dialog->spodni->text, "Spodní");
    EXPECT_STREQ(dialog->sejmuta->text, "Sejmutá");
    EXPECT_EQ(dialog->posuvnik->x, 455u);
    EXPECT_EQ(dialog->posuvnik->y, 150u);
    EXPECT_EQ(dialog->posuvnik->minimum, 1u);
    EXPECT_EQ(dialog->posuvnik->maximum, 32u);
    EXPECT_EQ(dialog->posuvnik->hodnota, 1u);
}

TEST_F(TestSnimani, PrvniKrokVraciHodnotuPosuvnikuJenNaKlikNaPokracuj) {
    const int px = 620 - bw / 2, py = 460 - bh / 2;
    const struct {
        const char* co;
        unsigned typ;
        int x, y;
        unsigned tlacitko;
        std::uint32_t vysledek;
        bool tazeni;
    } kroky[] = {
        {"key", ALLEGRO_EVENT_KEY_DOWN, px, py, 1, 0, false},
        {"move over the button", pohyb, px, py, 0, 0, false},
        {"right press on the button", stisk, px, py, 2, 0, false},
        {"click before any drag", stisk, px, py, 1, 1, false},
        {"right press on the knob", stisk, 450, 155, 2, 0, false},
        {"press on the knob", stisk, 450, 151, 1, 0, true},
        {"drag below the track", pohyb, 450, 479, 0, 0, true},
        {"release anywhere", uvolneni, 10, 10, 1, 0, false},
        {"move after the drag", pohyb, 450, 200, 0, 0, false},
        {"middle-button click", stisk, 620 - bw, 460, 3, 32, false},
    };
    // All steps run on one dialog in order. A release ends the drag even far from the knob, and a
    // middle-button press on the button's bottom-left corner then returns 32.
    for (const auto& k : kroky) {
        EXPECT_EQ(vyber(k.typ, k.x, k.y, k.tlacitko), k.vysledek) << k.co;
        EXPECT_EQ(dialog->posuvnik->tazeni, k.tazeni) << k.co;
    }
    EXPECT_EQ(dialog->posuvnik->hodnota, 32u);
}

TEST_F(TestSnimani, KresleniVyberuNastaviMaximumPodleBalicku) {
    // A later cut: the value left by the earlier one stays when it still fits.
    const struct {
        std::uint32_t n, predtim, potom;
    } pripady[] = {{24, 32, 1}, {28, 32, 1}, {32, 32, 32}, {28, 28, 28}, {24, 28, 1}};
    // The same dialog is reused across rows. Each row first sets the maximum to predtim and drags
    // the knob to the bottom, so the value is predtim. Redrawing with n keeps that value when it
    // fits and otherwise resets it to 1. For example, 32 then 24 gives 1, while 28 then 28 keeps
    // 28.
    for (const auto& p : pripady) {
        dialog->vykresliVyber(p.predtim);
        tahniDolu();
        ASSERT_EQ(klikNaPokracuj(), p.predtim);
        dialog->vykresliVyber(p.n);
        EXPECT_EQ(dialog->posuvnik->maximum, p.n);
        EXPECT_EQ(klikNaPokracuj(), p.potom) << p.predtim << " then " << p.n;
        tahniDolu();
        EXPECT_EQ(klikNaPokracuj(), p.n) << "a drag to the bottom with " << p.n;
    }
}

TEST_F(TestSnimani, PrvniKrokKresliBalicekPosuvnikTlacitkoATexty) {
    dialog->vykresliVyber(24);
    const Bitmapa snimek = snimekBufferu();
    ALLEGRO_BITMAP* s = snimek.get();
    const int h = al_get_bitmap_height(dialog->obrazekBalicku);
    EXPECT_EQ(rozdily(s, 0, 0, textury->pozadi, 0, 0, 80, 40), 0);
    // The deck picture lies at x 90, centred vertically, and the pixel just left of it is still
    // background.
    EXPECT_EQ(rozdilyObrazku(s, dialog->obrazekBalicku, 90, (480 - h) / 2), 0);
    EXPECT_EQ(rozdily(s, 89, 240, textury->pozadi, 89, 240, 1, 1), 0);
    EXPECT_EQ(rozdily(s, 620 - bw, 460 - bh, dialog->pokracuj->bitmapa, 0, 0, bw, 4), 0);
    EXPECT_EQ(rgb(al_get_pixel(s, 456, 250)), cerna);          // the track
    EXPECT_EQ(rgb(al_get_pixel(s, 450, 157)), zelena);         // the knob at the top
    EXPECT_GT(pocetPixelu(s, 408, 375, 100, 20, cervena), 0);  // "Maximum 24"
    EXPECT_GT(pocetPixelu(s, 408, 105, 100, 20, cervena), 0);  // "Minimum 1"
    EXPECT_EQ(
        rozdilyTextu(s, "Pomocí posuvníku vyberte pozici karty a klikněte na \"Pokračuj\".", 50),
        0);
}

TEST_F(TestSnimani, DruhyKrokUkazeRubAtlacitkoSpodniJenKdyzPodKartouNecoLezi) {
    const Karta karta = 30;
    for (const bool spodniExistuje : {true, false}) {
        SCOPED_TRACE(spodniExistuje ? "a card below" : "the last card");
        dialog->vykresliVolbu(karta, spodniExistuje);
        const Bitmapa snimek = snimekBufferu();
        ALLEGRO_BITMAP* s = snimek.get();
        const int vlevo = 213 - cw / 2, vpravo = 426 - cw / 2;
        // The face of the cut card lies in the right column at y 120.
        EXPECT_EQ(rozdilyObrazku(s, textury->karty[karta - 1], vpravo, 120), 0);
        EXPECT_EQ(rozdily(s, 426 - bw / 2, 360 - bh, dialog->sejmuta->bitmapa, 0, 0, bw, 4), 0);
        // Without a card below, both the back's place and Spodní's place must show the table
        // picture. The back is compared 96 rows tall.
        ALLEGRO_BITMAP* rub = spodniExistuje ? textury->rub : textury->pozadi;
        EXPECT_EQ(rozdily(s, vlevo, 120, rub, spodniExistuje ? 0 : vlevo, spodniExistuje ? 0 : 120,
                          cw, 96),
                  0);
        const int xSpodni = 213 - bw / 2, ySpodni = 360 - bh;
        EXPECT_EQ(
            rozdily(s, xSpodni, ySpodni, spodniExistuje ? dialog->spodni->bitmapa : textury->pozadi,
                    spodniExistuje ? 0 : xSpodni, spodniExistuje ? 0 : ySpodni, bw, 4),
            0);
        EXPECT_EQ(rozdilyTextu(s, "Klikem na tlačítko vyberete kartu, kterou si necháte.", 50), 0);
    }
}

TEST_F(TestSnimani, DruhyKrokRozlisujeSejmutouASpodni) {
    const int ySt = 360 - bh / 2;
    const struct {
        const char* co;
        unsigned typ;
        int x, y;
        unsigned tlacitko;
        bool spodniExistuje;
        std::int32_t vysledek;
    } pripady[] = {
        {"Sejmutá", stisk, 426, ySt, 1, true, 0},
        {"Sejmutá on the last card", stisk, 426, ySt, 1, false, 0},
        {"Sejmutá's edge, middle button", stisk, 426 - bw / 2, 360, 3, true, 0},
        {"Spodní", stisk, 213, ySt, 1, true, 1},
        {"Spodní, middle button", stisk, 213 + bw / 2, 360 - bh, 3, true, 1},
        {"where Spodní would stand", stisk, 213, ySt, 1, false, -1},
        {"right button on Sejmutá", stisk, 426, ySt, 2, true, -1},
        {"move over Spodní", pohyb, 213, ySt, 0, true, -1},
        {"release on Sejmutá", uvolneni, 426, ySt, 1, true, -1},
        {"between the buttons", stisk, 320, ySt, 1, true, -1},
        {"on the card", stisk, 426, 150, 1, true, -1},
    };
    // The drag flag is set so the test can show that the second step leaves the slider alone.
    dialog->posuvnik->tazeni = true;
    // Buttons 1 and 3 both choose, and the buttons' edges count as inside. Spodní answers only
    // when a card lies below, and everything else gives -1.
    for (const auto& p : pripady)
        EXPECT_EQ(dialog->zpracujVolbu(mys(p.typ, p.x, p.y, p.tlacitko), p.spodniExistuje),
                  p.vysledek)
            << p.co;
    EXPECT_TRUE(dialog->posuvnik->tazeni) << "the second step never ends a drag";
}

TEST_F(TestSnimani, ChybejiciObrazekVyhodiZpravu) {
    const struct {
        const char* soubor;
        const char* zprava;
    } pripady[] = {
        {"data/balicek.bmp",
         "Nepodarilo se nacist obrazek balicku! (Funkce Konstruktor-SnimaniBalicku)"},
        {"data/pokracuj.bmp",
         "Nepodarilo se nacist bitmapu tlacitka! (Funkce Konstruktor-grafika)"},
    };
    // Each row makes a new folder, so only one file is missing at a time and each file's absence
    // gives its own message.
    for (const auto& p : pripady) {
        DocasnaSlozka slozka;
        slozka.odeber({p.soubor});
        try {
            SnimaniBalicku jiny(textury.get(), pismo);
            ADD_FAILURE() << "no throw without " << p.soubor;
        } catch (const char* zprava) {
            EXPECT_STREQ(zprava, p.zprava);
        }
    }
}

}  // namespace
