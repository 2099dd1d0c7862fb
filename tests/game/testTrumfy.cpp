/*
 * Drives the trump phase through HraTest's game: vyberTrumf for the Císař and prijmiTrumf for the
 * Král, each fed mouse and key events queued beforehand with posli. rozdelHodnosti rebuilds the
 * players so that a chosen id holds each rank, and cisar and kral then reach the last two ranks to
 * set their hands and seknul flags. Computer holders must answer without drawing or reading the
 * queue. Human holders are checked by which clicks a button takes, by the flag afterwards, and by
 * comparing the final frame with one redrawn from the layout's numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HerniTextury.h"
#include "Hodnosti.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "Tlacitko.h"
#include "allegroTest.h"
#include "grafika.h"
#include "hraTest.h"
#include "snimky.h"

namespace {

// Cleared onto the screen before a computer decision, so any drawing would show at the centre
// pixel.
const Rgb pozadiTestu{10, 20, 30};

class TrumfyTest : public HraTest {
protected:
    // poradi[r] is the id of the player of rank index r.
    void rozdelHodnosti(const std::vector<unsigned>& poradi) {
        delete hra->hraci;
        hra->hraci = new MnozinaHracu(static_cast<unsigned>(poradi.size()));
        // The copy is taken before the loop because podleIndexu is overwritten in place, and
        // reading it directly could pick up entries already moved. For example, {1, 2, 0} puts id
        // 1 at rank 0 and id 0, the human, at rank 2, which is the Císař with three players.
        const std::vector<Hrac*> podleId = hra->hraci->podleIndexu;
        for (std::size_t r = 0; r < poradi.size(); ++r)
            hra->hraci->podleIndexu[r] = podleId[poradi[r]];
        hra->hraci->vytvorHodnosti();
    }
    Cisar& cisar() const {
        // The top rank, pocet - 1. The reference dynamic_cast throws std::bad_cast if that slot
        // holds no Cisar.
        return dynamic_cast<Cisar&>(*hra->hraci->pHodnosti(hra->hraci->pocet - 1));
    }
    Kral& kral() const {
        // One rank below the Císař, pocet - 2.
        return dynamic_cast<Kral&>(*hra->hraci->pHodnosti(hra->hraci->pocet - 2));
    }
    void klikni(int x, int y, unsigned tlacitko = 1) {
        posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, x, y, tlacitko);
    }
    // A memory copy of the back buffer, which under Xvfb holds the last frame.
    ALLEGRO_BITMAP* snimek() const {
        const int priznaky = al_get_new_bitmap_flags();
        // The memory flag is set only for the clone, and the caller's flags are restored after it,
        // so later bitmaps are created as before.
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        ALLEGRO_BITMAP* kopie = al_clone_bitmap(al_get_backbuffer(hra->displej));
        al_set_new_bitmap_flags(priznaky);
        return kopie;
    }
    // The parts both trump screens share, from the layout's own numbers.
    void kresliOcekavane(const char* popisNahore, const char* popisDole, const char* oznameni,
                         const std::vector<Karta>& ruka) const {
        const int w = al_get_bitmap_width(hra->textury->rub);
        const int h = al_get_bitmap_height(hra->textury->rub);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        al_draw_bitmap(hra->textury->pozadi, 0, 0, 0);
        vypisText(popisNahore, 30, hra->pismo, al_map_rgb(255, 0, 0));
        vypisText(popisDole, 440, hra->pismo, al_map_rgb(255, 0, 0));
        // The notice line is drawn only when one is given.
        if (oznameni != nullptr) vypisText(oznameni, 190, hra->pismo, al_map_rgb(0, 0, 180));
        for (int i = 0; i < 4; ++i) {
            // Four cards of width w with 30 px gaps span 4w + 90 px, from 275 - 2w to 365 + 2w.
            // That centres them on x 320 whatever w is. Backs go in the top row at y 70, and faces
            // sit with their bottom edge at 410.
            const int x = 275 - 2 * w + i * (w + 30);
            hra->textury->vykresliRub(static_cast<unsigned>(x), 70);
            hra->textury->vykresliKartu(ruka[static_cast<std::size_t>(i)], static_cast<unsigned>(x),
                                        static_cast<unsigned>(410 - h));
        }
    }
    // The phase's last frame against the expected one drawn after it.
    void porovnejSObrazovkou(const std::function<void()>& kresli) {
        // The actual frame must be copied before kresli draws over the same back buffer.
        ALLEGRO_BITMAP* skutecne = snimek();
        kresli();
        ALLEGRO_BITMAP* ocekavane = snimek();
        // rozdily must report 0 over the whole 640 x 480 screen.
        EXPECT_EQ(rozdily(skutecne, 0, 0, ocekavane, 0, 0, 640, 480), 0);
        al_destroy_bitmap(ocekavane);
        al_destroy_bitmap(skutecne);
    }
    // True when the "Seknout" place shows the bare background.
    bool bezSeknout() {
        ALLEGRO_BITMAP* obraz = snimek();
        // 104 x 30 from (516, 430) is the Seknout button's area. It is compared with the same part
        // of the background texture.
        const int rozdil = rozdily(obraz, 516, 430, hra->textury->pozadi, 516, 430, 104, 30);
        al_destroy_bitmap(obraz);
        return rozdil == 0;
    }
    void pripravPocitacovouVolbu() {
        al_clear_to_color(al_map_rgb(pozadiTestu.r, pozadiTestu.g, pozadiTestu.b));
        // The queued click falls inside Srdce of a three-player screen (140..244), so a screen
        // that read events would take it.
        posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 160, 260, 1);
    }
    // Nothing drawn and the event still queued.
    void overNicNevzal() const {
        // A queue still holding the click and an untouched centre pixel show that the decision
        // neither read events nor drew. The flush then empties the queue for the next case.
        EXPECT_FALSE(al_is_event_queue_empty(hra->fronta));
        EXPECT_EQ(rgb(AllegroTest::pixel(320, 240)), pozadiTestu);
        al_flush_event_queue(hra->fronta);
    }
};

// Three players: the human is the Drmol, ids 1 and 2 the Král and the Císař.
TEST_F(TrumfyTest, PocitacovyCisarRozhodneHnedBezObrazovky) {
    // Rows: an all-Srdce hand without and then with the flag, and a hand with three Kule.
    // Unflagged, the Srdce hand answers -1; flagged, the same hand must name Srdce (1).
    const struct {
        std::vector<Karta> ruka;
        bool seknul;
        Barva vysledek;
    } pripady[] = {
        {{13, 1, 9, 5}, false, -1},
        {{13, 1, 9, 5}, true, 1},
        {{25, 2, 6, 10}, false, 2},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vysledek);
        rozdelHodnosti({0, 1, 2});
        cisar().karty = p.ruka;
        cisar().seknul = p.seknul;
        pripravPocitacovouVolbu();
        EXPECT_EQ(hra->vyberTrumf(), p.vysledek);
        // The flag ends set if it already was, or if the answer was -1.
        EXPECT_EQ(cisar().seknul, p.seknul || p.vysledek == -1);
        overNicNevzal();
    }
}

TEST_F(TrumfyTest, PocitacovyKralRozhodneHnedBezObrazovky) {
    // Rows: Kule offered to a hand without Kule is refused; Kule offered to three Kule is
    // accepted; a Král already flagged accepts Listy even with no Listy.
    const struct {
        std::vector<Karta> ruka;
        Barva trumf;
        bool seknul, vysledek;
    } pripady[] = {
        {{1, 5, 9, 29}, 2, false, false},
        {{2, 6, 10, 29}, 2, false, true},
        {{1, 5, 9, 13}, 3, true, true},
    };
    for (const auto& p : pripady) {
        rozdelHodnosti({0, 1, 2});
        kral().karty = p.ruka;
        kral().seknul = p.seknul;
        pripravPocitacovouVolbu();
        EXPECT_EQ(hra->prijmiTrumf(p.trumf), p.vysledek);
        // A refusal sets the flag, and a set flag stays set.
        EXPECT_EQ(kral().seknul, p.seknul || !p.vysledek);
        overNicNevzal();
    }
}

// Suit buttons 120 px apart from (640 - 120 n) / 2, bottom edge at 280; any
// suit may be named, here with a hand of Srdce only.
TEST_F(TrumfyTest, CloveksCisarVybiraBarvuTlacitkem) {
    // Covers both table sizes and every suit index of each.
    for (const unsigned pocet : {3u, 4u}) {
        for (unsigned k = 0; k < pocet; ++k) {
            SCOPED_TRACE(::testing::Message() << pocet << " players, suit " << k + 1);
            // The human, id 0, is placed last so that they hold the Císař rank.
            rozdelHodnosti(pocet == 3 ? std::vector<unsigned>{1, 2, 0}
                                      : std::vector<unsigned>{1, 2, 3, 0});
            cisar().karty = {1, 5, 9, 13};
            // Left edge of button k. For example, four players and k = 2 give 80 + 240 = 320. The
            // y of 250 lies above the bottom edge at 280.
            const int x = static_cast<int>((640 - 120 * pocet) / 2 + 120 * k);
            klikni(x, 250);
            EXPECT_EQ(hra->vyberTrumf(), static_cast<Barva>(k + 1));
            EXPECT_FALSE(cisar().seknul);
            EXPECT_TRUE(al_is_event_queue_empty(hra->fronta));
        }
    }
}

TEST_F(TrumfyTest, SeknoutJenJednouAOstatniUdalostiNevybiraji) {
    rozdelHodnosti({1, 2, 0});
    cisar().karty = {1, 5, 9, 13};
    // The bottom-right corner inside 516..620 x 430..460 picks Seknout, which answers 0 and sets
    // the flag.
    klikni(619, 459);
    EXPECT_EQ(hra->vyberTrumf(), 0);
    EXPECT_TRUE(cisar().seknul);

    klikni(600, 450);     // where "Seknout" was
    klikni(500, 260);     // where "Kříže" stands in a game of four
    klikni(290, 260, 2);  // "Kule" with the right button
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 290, 260, 1);
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_A);
    posli(ALLEGRO_EVENT_MOUSE_AXES, 150, 260);
    klikni(139, 260);     // just left of "Srdce"
    klikni(400, 281);     // just below "Listy"
    klikni(484, 280, 3);  // the corner of "Listy"
    // With the flag set, the second call shows no Seknout. Every queued event before the last is
    // ignored, including the button-2 click, and the button-3 click on Listy's corner is taken.
    EXPECT_EQ(hra->vyberTrumf(), 3);
    EXPECT_TRUE(al_is_event_queue_empty(hra->fronta));
    // Seknout is no longer drawn.
    EXPECT_TRUE(bezSeknout());
}

TEST_F(TrumfyTest, ObrazovkaVolbyTriHracu) {
    rozdelHodnosti({1, 2, 0});
    cisar().karty = {29, 1, 18, 7};  // shown as dealt, not sorted
    klikni(260, 260);
    EXPECT_EQ(hra->vyberTrumf(), 2);
    porovnejSObrazovkou([&] {
        // Id 2 holds the Král and is labelled at the top; the human Císař is labelled at the
        // bottom.
        kresliOcekavane("Počítač 2 (Král)", "Člověk (Císař)", nullptr, {29, 1, 18, 7});
        for (const auto& [x, text] : {std::pair{140, "Srdce"}, {260, "Kule"}, {380, "Listy"}})
            Tlacitko(x, 280, text, hra->pismo, false).vykresli();
        // Seknout is offered because the flag was still clear. With true, x 620 gives the 516..620
        // span noted further down.
        Tlacitko(620, 460, "Seknout", hra->pismo, true).vykresli();
    });
}

TEST_F(TrumfyTest, ObrazovkaPoOdmitnutichOznameniBezSeknout) {
    rozdelHodnosti({1, 2, 3, 0});
    cisar().karty = {32, 3, 14, 21};
    // With both flags set, the screen shows the refusal notice and leaves out Seknout.
    cisar().seknul = true;
    kral().seknul = true;
    klikni(440, 260);
    EXPECT_EQ(hra->vyberTrumf(), 4);
    porovnejSObrazovkou([&] {
        kresliOcekavane("Počítač 3 (Král)", "Člověk (Císař)",
                        "Král nepřijal vybranou barvu, vyberte znovu.", {32, 3, 14, 21});
        for (const auto& [x, text] :
             {std::pair{80, "Srdce"}, {200, "Kule"}, {320, "Listy"}, {440, "Kříže"}})
            Tlacitko(x, 280, text, hra->pismo, false).vykresli();
    });
}

TEST_F(TrumfyTest, EscapeNaObrazovceVolbyKonciSNulou) {
    rozdelHodnosti({1, 2, 0});
    cisar().karty = {1, 5, 9, 13};
    posli(ALLEGRO_EVENT_MOUSE_AXES, 10, 10);
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    klikni(140, 260);
    // The Escape is queued before the click, so the call exits with code 0 before any suit is
    // taken.
    EXPECT_EXIT(hra->vyberTrumf(), ::testing::ExitedWithCode(0), "");
}

// "Přijmout" at 270..374 x 250..280, "Seknout" at 516..620 x 430..460.
TEST_F(TrumfyTest, CloveksKralPrijmeNeboSekne) {
    // Rows: a click inside Přijmout; a click on Seknout's top-left corner; a set flag, where a
    // click where Seknout would be is ignored and Přijmout's bottom-right corner is taken; and
    // clicks just left of and below Přijmout that are ignored before its top-left corner is taken.
    const struct {
        bool seknul;
        std::vector<std::pair<int, int>> kliky;
        bool vysledek;
    } pripady[] = {
        {false, {{300, 260}}, true},
        {false, {{516, 430}}, false},
        {true, {{600, 450}, {374, 280}}, true},
        {false, {{269, 260}, {300, 281}, {270, 250}}, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message() << "answer " << p.vysledek << " flag " << p.seknul);
        // {1, 0, 2} makes the human, id 0, rank 1, which is the Král with three players.
        rozdelHodnosti({1, 0, 2});
        kral().karty = {1, 5, 9, 13};
        kral().seknul = p.seknul;
        // A release, a right-button click on Přijmout and Enter are queued first in every case,
        // and each must be ignored.
        posli(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 300, 260, 1);
        klikni(300, 260, 2);
        posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ENTER);
        for (const auto& [x, y] : p.kliky) klikni(x, y);
        EXPECT_EQ(hra->prijmiTrumf(3), p.vysledek);
        EXPECT_EQ(kral().seknul, p.seknul || !p.vysledek);
        EXPECT_TRUE(al_is_event_queue_empty(hra->fronta));
        // Seknout is missing exactly when the flag was set beforehand.
        EXPECT_EQ(bezSeknout(), p.seknul);
    }
}

TEST_F(TrumfyTest, ObrazovkaOdpovediSNazvemBarvy) {
    // {1, 2, 0, 3} puts the human at rank 2, the Král of four, with id 3 as the Císař.
    rozdelHodnosti({1, 2, 0, 3});
    kral().karty = {30, 4, 17, 8};
    klikni(300, 260);
    // The offered suit 4 is named in the notice line.
    EXPECT_TRUE(hra->prijmiTrumf(4));
    porovnejSObrazovkou([&] {
        kresliOcekavane("Počítač 3 (Císař)", "Člověk (Král)", "Císař vybral: Kříže",
                        {30, 4, 17, 8});
        Tlacitko(620, 460, "Seknout", hra->pismo, true).vykresli();
        Tlacitko(270, 280, "Přijmout", hra->pismo, false).vykresli();
    });
}

TEST_F(TrumfyTest, EscapeNaObrazovceOdpovediKonciSNulou) {
    rozdelHodnosti({1, 0, 2});
    kral().karty = {1, 5, 9, 13};
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    klikni(300, 260);
    // The Escape precedes the click on Přijmout, so the process exits with code 0.
    EXPECT_EXIT(hra->prijmiTrumf(1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
