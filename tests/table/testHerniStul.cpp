/*
 * Tests for the table screen: ZobrazeniKaret and HerniStul find the card under the mouse and draw
 * the seats, and Stych draws the cards of a trick. SetUp loads HerniTextury, and the back's size
 * serves as the card size in w and h. Each test builds its players with pripravHrace before it
 * constructs the object under test, because that object only receives pointers to the fixture's
 * players and textures. The drawing tests render onto a Platno, draw the expected picture by hand
 * onto a second Platno, and require rozdily to report zero differing pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HerniStul.h"
#include "HerniTextury.h"
#include "MnozinaHracu.h"
#include "Stych.h"
#include "ZobrazeniKaret.h"
#include "allegroTest.h"
#include "grafika.h"
#include "snimky.h"

namespace {

// Both the ZobrazeniKaret and HerniStul constructors are expected to throw this exact text as a
// const char* when given a null player set or null textures.
const char* const chybaUkazatele =
    "Neplatny ukazatel na pole hracu nebo textury! (Funkce Konstruktor-ZobrazeniKaret)";

// Returns the thrown const char* as a string, or "no throw" if the action returns normally. Any
// other exception type escapes to gtest and fails the test.
std::string zpravaZ(const std::function<void()>& akce) {
    try {
        akce();
    } catch (const char* zprava) {
        return zprava;
    }
    return "no throw";
}

// A 640 x 480 memory picture that is the drawing target while it lives.
class Platno {
public:
    // The old new-bitmap flags are put back right away, so only this bitmap is forced into memory.
    // The old target is saved so the destructor can restore it, and clearing to black gives every
    // test the same starting pixels.
    Platno() {
        const int priznaky = al_get_new_bitmap_flags();
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        obraz = al_create_bitmap(640, 480);
        al_set_new_bitmap_flags(priznaky);
        predchozi = al_get_target_bitmap();
        al_set_target_bitmap(obraz);
        al_clear_to_color(al_map_rgb(0, 0, 0));
    }
    // The previous target is restored before the bitmap is freed. When two Platno objects are
    // nested, destruction in reverse order returns the target to each previous one in turn.
    ~Platno() {
        al_set_target_bitmap(predchozi);
        al_destroy_bitmap(obraz);
    }
    // Copying is deleted because two copies would destroy the same bitmap.
    Platno(const Platno&) = delete;
    Platno& operator=(const Platno&) = delete;

    ALLEGRO_BITMAP* obraz;
    ALLEGRO_BITMAP* predchozi;
};

class HerniStulTest : public AllegroTest {
protected:
    // The textures are loaded for each test. The back's size is read here because most expected
    // coordinates are derived from it.
    void SetUp() override {
        AllegroTest::SetUp();
        textury.emplace();
        w = al_get_bitmap_width(textury->rub);
        h = al_get_bitmap_height(textury->rub);
    }
    // Objects are released in reverse order of creation, and all of them before the base class
    // tears down.
    void TearDown() override {
        hraci.reset();
        textury.reset();
        AllegroTest::TearDown();
    }
    // Ranks in id order: id 0 is the Drmol, the highest id the Císař.
    void pripravHrace(unsigned pocet, std::vector<std::vector<Karta>> ruce = {}) {
        // Ranks are assigned before the hands, and only the first ruce.size() players get cards.
        // The others keep empty hands.
        hraci = std::make_unique<MnozinaHracu>(pocet);
        hraci->vytvorHodnosti();
        for (unsigned id = 0; id < ruce.size(); ++id) hraci->pIndexu(id)->karty = ruce[id];
    }
    // Card values 1 to 32 index the texture array from zero, so card k is karty[k - 1].
    ALLEGRO_BITMAP* karta(Karta k) const { return textury->karty[k - 1]; }

    std::optional<HerniTextury> textury;
    std::unique_ptr<MnozinaHracu> hraci;
    int w = 0, h = 0;
};

TEST_F(HerniStulTest, KonstruktorOdmitaPrazdneUkazateleAChybnyTrumf) {
    pripravHrace(4);
    HerniTextury* t = &*textury;
    MnozinaHracu* m = hraci.get();
    EXPECT_EQ(zpravaZ([&] { ZobrazeniKaret z(nullptr, t); }), chybaUkazatele);
    EXPECT_EQ(zpravaZ([&] { ZobrazeniKaret z(m, nullptr); }), chybaUkazatele);
    EXPECT_EQ(zpravaZ([&] { HerniStul s(nullptr, t, 1); }), chybaUkazatele);
    // Each value outside the four trump suits 1 to 4 must throw the trump error, for HerniStul
    // only.
    for (const Barva trumf : {0, 5, -1})
        EXPECT_EQ(zpravaZ([&] { HerniStul s(m, t, trumf); }),
                  "Chyba pri urcovani trumfu! (Funkce UkazTrumf-neclenska)");
}

// For each trump 1 to 4, checks the trump caption and that a new table starts with vybrana at 36,
// the value the hit tests below leave when no card is under the mouse.
TEST_F(HerniStulTest, TextTrumfuAVychoziStav) {
    pripravHrace(4);
    const char* const texty[] = {"Trumfy jsou: Srdce", "Trumfy jsou: Kule", "Trumfy jsou: Listy",
                                 "Trumfy jsou: Kříže"};
    for (Barva trumf = 1; trumf <= 4; ++trumf) {
        const HerniStul stul(hraci.get(), &*textury, trumf);
        EXPECT_EQ(stul.textTrumfu, texty[trumf - 1]);
        EXPECT_EQ(stul.vybrana, 36);
        EXPECT_EQ(stul.texturyStolu, &*textury);
    }
}

// Eight cards: x0 = (680 - 320 - 71) / 2 = 144 with the game's 71 x 96 cards.
TEST_F(HerniStulTest, KartaPodMysiPodleObdelnikuKaret) {
    // The offsets below are hard-coded for 71 x 96 cards, so the test stops if the textures have
    // another size.
    ASSERT_EQ(w, 71);
    ASSERT_EQ(h, 96);
    pripravHrace(3, {{1, 2, 3, 4, 5, 6, 7, 8}});
    ZobrazeniKaret zobrazeni(hraci.get(), &*textury);
    const int x0 = 144, nahore = 430 - h;
    // A move only changes vybrana. Only a press with button 1 or 3 on a card returns its index,
    // and every other case returns 32.
    const unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES, stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
    // Each card owns a 40-pixel strip starting at x0 + 40 * i, with both edges inclusive, so on
    // the shared border column the earlier card wins. The rectangle spans nahore to nahore + 96,
    // and the last card's strip is the full card width.
    const struct {
        unsigned typ;
        int x, y;
        unsigned tlacitko, vysledek;
        int vybrana;
    } pripady[] = {
        {pohyb, x0, nahore, 0, 32, 0},
        {pohyb, x0 + 40, nahore, 0, 32, 0},  // the shared border column
        {pohyb, x0 + 41, nahore, 0, 32, 1},
        {pohyb, x0 - 1, nahore + 10, 0, 32, 36},
        {pohyb, x0 + 130, nahore, 0, 32, 3},
        {pohyb, x0 + 130, nahore + 96, 0, 32, 3},
        {pohyb, x0 + 130, nahore + 97, 0, 32, 36},
        {pohyb, x0 + 130, nahore - 1, 0, 32, 36},  // the strip of a raised card
        {pohyb, x0 + 280 + 45, nahore, 0, 32, 7},  // the last card's full width
        {pohyb, x0 + 280 + w, nahore, 0, 32, 7},
        {pohyb, x0 + 280 + w + 1, nahore, 0, 32, 36},
        {stisk, x0 + 130, nahore + 50, 1, 3, 3},
        {stisk, x0 + 130, nahore + 50, 2, 32, 3},  // right button only raises
        {stisk, x0 + 130, nahore + 50, 3, 3, 3},
        {stisk, x0 + 300, nahore + 50, 1, 7, 7},
        {stisk, x0 + 300, nahore + 98, 1, 32, 36},
        {stisk, -3, nahore + 50, 1, 32, 36},
    };
    // All cases run on one object, in order. vybrana carries over between rows, so the
    // right-button row still shows the 3 set by the row before it.
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message()
                     << "mouse " << p.x << ", " << p.y << " button " << p.tlacitko);
        EXPECT_EQ(zobrazeni.kartaPodMysi(mys(p.typ, p.x, p.y, p.tlacitko)), p.vysledek);
        EXPECT_EQ(zobrazeni.vybrana, p.vybrana);
    }
}

// Replaces the back with blank bitmaps of other sizes. The horizontal layout follows the back's
// width, but the hit rectangle always stays 96 pixels tall from 430 minus the card height. For 60
// x 120 cards: x0 = (680 - 360 - 60) / 2 = 130, nahore = 310, and the last card ends at 510.
TEST_F(HerniStulTest, ObdelnikyJsouVysoke96AtJeKartaJakkoliVysoka) {
    ALLEGRO_BITMAP* const rub = textury->rub;
    pripravHrace(3, {{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    ZobrazeniKaret zobrazeni(hraci.get(), &*textury);
    const struct { int sirka, vyska; } rozmery[] = {{60, 120}, {71, 80}, {71, 96}};
    for (const auto& r : rozmery) {
        SCOPED_TRACE(::testing::Message() << "card " << r.sirka << " x " << r.vyska);
        // The real back is put back before jiny is destroyed, so the textures never keep a freed
        // bitmap and the fixture later frees only its own.
        ALLEGRO_BITMAP* jiny = al_create_bitmap(r.sirka, r.vyska);
        textury->rub = jiny;
        const int x0 = (680 - 360 - r.sirka) / 2, nahore = 430 - r.vyska;
        const int konec = x0 + 320 + r.sirka;
        const struct {
            int x, y, vybrana;
        } pripady[] = {
            {x0, nahore, 0},         {x0 - 1, nahore, 36},       {konec, nahore + 96, 8},
            {konec + 1, nahore, 36}, {x0 + 10, nahore + 97, 36}, {x0 + 10, nahore - 1, 36},
        };
        for (const auto& p : pripady) {
            // A miss returns 32 and leaves vybrana at 36. A hit returns the same index it stores.
            EXPECT_EQ(zobrazeni.kartaPodMysi(mys(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, p.x, p.y, 1)),
                      p.vybrana == 36 ? 32u : static_cast<unsigned>(p.vybrana))
                << "at " << p.x << ", " << p.y;
            EXPECT_EQ(zobrazeni.vybrana, p.vybrana);
        }
        textury->rub = rub;
        al_destroy_bitmap(jiny);
    }
}

// A press where the cards would lie, with an empty hand, selects nothing.
TEST_F(HerniStulTest, PrazdnaRukaNicNevybira) {
    pripravHrace(3);
    ZobrazeniKaret zobrazeni(hraci.get(), &*textury);
    EXPECT_EQ(zobrazeni.kartaPodMysi(mys(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 320, 380, 1)), 32u);
    EXPECT_EQ(zobrazeni.vybrana, 36);
}

// The whole picture: with three players and no cards only the background,
// the trump line and the texts of three seats.
TEST_F(HerniStulTest, TriHraciBezKaretKresliJenTextyTriMist) {
    pripravHrace(3);
    // Players 1 and 2 get trick counts so the expected texts show nonzero numbers.
    hraci->pIndexu(1)->stychy = 2;
    hraci->pIndexu(2)->stychy = 5;
    const HerniStul stul(hraci.get(), &*textury, 4);
    Platno skutecne;
    stul.vykresli(pismo);

    // The expected picture is compared over the whole screen. A pixel drawn anywhere beyond these
    // texts, such as a card, fails the test.
    Platno ocekavane;
    const ALLEGRO_COLOR zluta = al_map_rgb(255, 255, 0);
    al_draw_bitmap(textury->pozadi, 0, 0, 0);
    al_draw_text(pismo, al_map_rgb(0, 0, 180), 320, 309, ALLEGRO_ALIGN_CENTRE,
                 "Trumfy jsou: Kříže");
    // With three players, id 1 sits top left with its trick count on the next line. Id 2 is at the
    // top with its count on the same line, and the human is at the bottom.
    al_draw_text(pismo, zluta, 20, 25, 0, "Počítač 1 (Král)");
    al_draw_text(pismo, zluta, 20, 45, 0, "Štychů: 2");
    al_draw_text(pismo, zluta, 200, 25, 0, "Počítač 2 (Císař)");
    al_draw_text(pismo, zluta, 350, 25, 0, "Štychů: 5");
    al_draw_text(pismo, zluta, 200, 435, 0, "Člověk (Drmol)");
    al_draw_text(pismo, zluta, 350, 435, 0, "Štychů: 0");
    EXPECT_EQ(rozdily(skutecne.obraz, 0, 0, ocekavane.obraz, 0, 0, 640, 480), 0);
}

TEST_F(HerniStulTest, CtyriMistaSKartamiAZvednutouKartou) {
    pripravHrace(4, {{1, 2, 3, 4, 5, 6, 7, 8},
                     {9, 10, 11, 12, 13, 14, 15},
                     {16, 17, 18, 19, 20, 21},
                     {22, 23, 24, 25, 26}});
    hraci->pIndexu(3)->stychy = 1;
    HerniStul stul(hraci.get(), &*textury, 1);
    // A move over x 274 falls in the strip 264 to 304 of card 3, so that card becomes the raised
    // one without any click.
    stul.kartaPodMysi(mys(ALLEGRO_EVENT_MOUSE_AXES, 144 + 130, 430 - h + 5));
    ASSERT_EQ(stul.vybrana, 3);
    Platno platno;
    stul.vykresli(pismo);
    ALLEGRO_BITMAP* obraz = platno.obraz;

    // Bottom, 8 cards from x0 = 144: each strip shows its own card, so the
    // raised card 3 lies over card 2 and under card 4.
    const Hrac& clovek = *hraci->pIndexu(0);
    // Each card is compared over its own 40-pixel strip, and only the last over its full width.
    // The raised card 3 is compared starting 20 pixels higher.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(::testing::Message() << "bottom card " << i);
        const int y = i == 3 ? 430 - h - 20 : 430 - h;
        EXPECT_EQ(rozdily(obraz, 144 + 40 * i, y, karta(clovek.karty[i]), 0, 0, i == 7 ? w : 40, h),
                  0);
    }
    // Every one of the 800 pixels above the row, in card 3's strip, must differ from the table
    // picture. This shows the raised card really covers that band.
    EXPECT_EQ(
        rozdily(obraz, 144 + 120, 430 - h - 20, textury->pozadi, 144 + 120, 430 - h - 20, 40, 20),
        40 * 20);
    // Left, 7 backs from y0 = (510 - 210 - 96) / 2 = 102.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(rozdily(obraz, 40, 102 + 30 * i, textury->rub, 0, 0, w, i == 6 ? h : 30), 0) << i;
    // The row just above the first left back must still be background.
    EXPECT_EQ(rozdily(obraz, 40, 102 - 1, textury->pozadi, 40, 102 - 1, w, 1), 0);
    // Top, 6 backs from x0 = (680 - 240 - 71) / 2 = 184.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rozdily(obraz, 184 + 40 * i, 50, textury->rub, 0, 0, i == 5 ? w : 40, h), 0) << i;
    // The column just left of the first top back must still be background.
    EXPECT_EQ(rozdily(obraz, 183, 50, textury->pozadi, 183, 50, 1, h), 0);
    // Right, 5 backs from y0 = (510 - 150 - 96) / 2 = 132, right edge at 600.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rozdily(obraz, 600 - w, 132 + 30 * i, textury->rub, 0, 0, w, i == 4 ? h : 30), 0)
            << i;
    // The right backs end at column 599, so column 600 is still background.
    EXPECT_EQ(rozdily(obraz, 600, 132, textury->pozadi, 600, 132, 1, h), 0);

    // The right seat's texts, from xr = 620 - the sample's width.
    Platno ocekavane;
    // The right seat's texts start at a position derived from the font's width of a sample
    // caption. The trick count sits 30 pixels right of that position and one line lower.
    const int xr = 620 - al_get_text_width(pismo, "Počítač X (Zeman)");
    al_draw_bitmap(textury->pozadi, 0, 0, 0);
    al_draw_text(pismo, al_map_rgb(255, 255, 0), xr, 25, 0, "Počítač 3 (Císař)");
    al_draw_text(pismo, al_map_rgb(255, 255, 0), xr + 30, 45, 0, "Štychů: 1");
    // Only the region from x 456 to the right edge is compared, because the expected picture
    // contains none of the other seats.
    EXPECT_EQ(rozdily(obraz, 456, 20, ocekavane.obraz, 456, 20, 184, 45), 0);
}

// Checks where Stych puts each player's card and in what order the cards overlap.
class StychTest : public HerniStulTest {
protected:
    // Where a card of the player with this id lies.
    void misto(int id, int& x, int& y) const {
        // The positions are offsets from the centred card position. With 71 x 96 cards cx = 284
        // and cy = 182, so player 0's card lies at (294, 206).
        const int cx = (640 - w) / 2, cy = (460 - h) / 2;
        const int mista[4][2] = {{cx + 10, cy + h / 4},
                                 {cx - w / 3, cy + 10},
                                 {cx - 10, cy - h / 4},
                                 {cx + w / 3, cy - 10}};
        x = mista[id][0];
        y = mista[id][1];
    }
    // Sets the trick directly and draws it. The expected cards are drawn in the order listed, so
    // that order must match the order in which overlapping cards cover each other.
    void porovnej(const std::vector<std::int32_t>& idHracu, const std::vector<Karta>& karty,
                  const std::vector<std::pair<int, Karta>>& viditelne) {
        stych.idHracu = idHracu;
        stych.karty = karty;
        Platno skutecne;
        stych.vykresli(*textury);
        Platno ocekavane;
        for (const auto& [id, k] : viditelne) {
            int x = 0, y = 0;
            misto(id, x, y);
            al_draw_bitmap(karta(k), static_cast<float>(x), static_cast<float>(y), 0);
        }
        EXPECT_EQ(rozdily(skutecne.obraz, 0, 0, ocekavane.obraz, 0, 0, 640, 480), 0);
    }
    Stych stych;
};

// First pins player 0's position to its formula, then draws each player's card alone.
TEST_F(StychTest, KartaKazdehoMistaSama) {
    int x = 0, y = 0;
    misto(0, x, y);
    EXPECT_EQ(x, (640 - w) / 2 + 10);
    EXPECT_EQ(y, (460 - h) / 2 + h / 4);
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        porovnej({id}, {static_cast<Karta>(5 + id)}, {{id, static_cast<Karta>(5 + id)}});
    }
}

// The same four cards appear in two play orders. Because each later card lies on top, the two
// pictures differ, and each must match its own order.
TEST_F(StychTest, CelyStychVPoradiVynosuPosledniNahore) {
    porovnej({2, 3, 0, 1}, {32, 1, 17, 9}, {{2, 32}, {3, 1}, {0, 17}, {1, 9}});
    porovnej({1, 0, 3, 2}, {9, 17, 1, 32}, {{1, 9}, {0, 17}, {3, 1}, {2, 32}});
}

// An empty trick draws nothing. Pairs are dropped one by one: ids outside 0 to 3 or cards outside
// 1 to 32 are skipped, so only (0, 7) and (3, 12) remain.
TEST_F(StychTest, NeplatneHracANeplatneKartySeNekresli) {
    porovnej({}, {}, {});
    porovnej({4, 1, -1, 0}, {5, 0, 6, 7}, {{0, 7}});
    porovnej({2, 3}, {33, 12}, {{3, 12}});
}

}  // namespace
