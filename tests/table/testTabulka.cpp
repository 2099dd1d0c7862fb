/*
 * Checks that MnozinaHracu::vykresliTabulku draws the players' table as blocks of three orange
 * lines, by comparing its drawing pixel by pixel with a sample drawn directly with al_draw_text.
 * Each test sets the rank order with sestav and draws into the bitmap kresba through nakresli. It
 * then builds the expected lines in vzor through nakresliVzor and blok, and counts mismatches with
 * rozdilnePixely. The width W of one sample label sets the right column's x, mirrored from the
 * left column, and the two rows sit 70 pixels apart.
 */
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MnozinaHracu.h"
#include "allegroTest.h"

namespace {

// This is the same colour nakresliVzor draws in, so counting pixels of it finds table text.
const Rgb oranzova{251, 146, 83};

// Players in rank order (position 0 the Drmol) given by their ids, with the
// tricks of each position.
void sestav(MnozinaHracu& hraci, const std::vector<unsigned>& idPodleHodnosti,
            const std::vector<int>& stychy) {
    // Replacing podleIndexu with the reordered pointers before vytvorHodnosti makes the rank order
    // follow idPodleHodnosti; with {2, 0, 3, 1} the first test expects "Počítač 2" to be the
    // Drmol.
    std::vector<Hrac*> poradi;
    for (unsigned id : idPodleHodnosti) poradi.push_back(hraci.podleIndexu[id]);
    hraci.podleIndexu = poradi;
    hraci.vytvorHodnosti();
    // Tricks are set per rank position, so stychy[0] belongs to the first id given.
    for (unsigned i = 0; i < stychy.size(); ++i)
        hraci.podleHodnosti[i]->stychy = static_cast<std::int16_t>(stychy[i]);
}

struct Radek {
    int x, y;
    std::string text;
};

class TestTabulky : public AllegroTest {
protected:
    void SetUp() override {
        AllegroTest::SetUp();
        kresba = al_create_bitmap(640, 480);
        vzor = al_create_bitmap(640, 480);
        // W is the width of one label and places the right column: for x = 100 that column starts
        // at 640 - 100 - W = 540 - W.
        W = al_get_text_width(pismo, "Počítač 3 (Král)");
        h = al_get_font_line_height(pismo);
    }
    void TearDown() override {
        al_set_target_backbuffer(displej);
        al_destroy_bitmap(kresba);
        al_destroy_bitmap(vzor);
        AllegroTest::TearDown();
    }

    void nakresli(const MnozinaHracu& hraci, int x, int y) {
        al_set_target_bitmap(kresba);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        hraci.vykresliTabulku(x, y, pismo);
    }
    // What the table must look like: these lines, orange, left-aligned.
    void nakresliVzor(const std::vector<Radek>& radky) {
        al_set_target_bitmap(vzor);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        for (const Radek& r : radky)
            al_draw_text(pismo, al_map_rgb(251, 146, 83), static_cast<float>(r.x),
                         static_cast<float>(r.y), 0, r.text.c_str());
    }
    int rozdilnePixely() {
        // Both bitmaps are locked read-only before the 640 × 480 loop. Each pixel whose rgb
        // differs counts once, so 0 means identical images.
        al_lock_bitmap(kresba, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
        al_lock_bitmap(vzor, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
        int rozdilne = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                rozdilne += !(rgb(al_get_pixel(kresba, x, y)) == rgb(al_get_pixel(vzor, x, y)));
        al_unlock_bitmap(vzor);
        al_unlock_bitmap(kresba);
        return rozdilne;
    }
    // One block of three lines at (x, y).
    std::vector<Radek> blok(int x, int y, const char* popis, const char* stychy,
                            const char* bude) const {
        // Lines are one font line height h apart, so a block spans 3h pixels down.
        return {{x, y, popis}, {x, y + h, stychy}, {x, y + 2 * h, bude}};
    }

    ALLEGRO_BITMAP* kresba = nullptr;
    ALLEGRO_BITMAP* vzor = nullptr;
    int W = 0;
    int h = 0;
};

// Flattens the blocks, in order, into one list of lines for nakresliVzor.
std::vector<Radek> spoj(std::vector<std::vector<Radek>> bloky) {
    std::vector<Radek> vse;
    for (auto& b : bloky) vse.insert(vse.end(), b.begin(), b.end());
    return vse;
}

TEST_F(TestTabulky, FourPlayersFillTwoRowsOfTwoBlocksByRankOrder) {
    MnozinaHracu hraci(4);
    sestav(hraci, {2, 0, 3, 1}, {0, 1, 3, 4});
    // The second place, x = 40, puts the right column at 600 - W, so the test checks the mirroring
    // and not a fixed column.
    for (auto [x, y] : {std::pair{100, 100}, {40, 150}}) {
        nakresli(hraci, x, y);
        const int vpravo = 640 - x - W;
        nakresliVzor(spoj({
            blok(x, y, "Počítač 2 (Drmol)", "Počet štychů: 0", "Hráč bude: Drmol"),
            blok(vpravo, y, "Člověk (Zeman)", "Počet štychů: 1", "Hráč bude: Zeman"),
            blok(x, y + 70, "Počítač 3 (Král)", "Počet štychů: 3", "Hráč bude: Král"),
            blok(vpravo, y + 70, "Počítač 1 (Císař)", "Počet štychů: 4", "Hráč bude: Císař"),
        }));
        EXPECT_EQ(rozdilnePixely(), 0) << "table at " << x << "," << y;
    }
    // Zero differences would also hold if both images were blank, so the drawing must contain some
    // orange.
    EXPECT_GT(pocetPixelu(kresba, 0, 0, 640, 480, oranzova), 0);
}

TEST_F(TestTabulky, ThreePlayersLeaveTheLowerRightEmptyAndShowTheComingRank) {
    MnozinaHracu hraci(3);
    // After the round end's sort: the Císař took the fewest tricks.
    sestav(hraci, {0, 2, 1}, {3, 3, 2});
    // Swapping positions 0 and 2 leaves each player's own rank in the label. Position 0 now shows
    // "Počítač 1 (Císař)" with 2 tricks yet "Hráč bude: Drmol", because the last line follows the
    // table position.
    std::swap(hraci.podleHodnosti[0], hraci.podleHodnosti[2]);
    nakresli(hraci, 100, 100);
    // The right column's label is wider than the sample and overhangs x = 540.
    nakresliVzor(spoj({
        blok(100, 100, "Počítač 1 (Císař)", "Počet štychů: 2", "Hráč bude: Drmol"),
        blok(540 - W, 100, "Počítač 2 (Král)", "Počet štychů: 3", "Hráč bude: Král"),
        blok(100, 170, "Člověk (Drmol)", "Počet štychů: 3", "Hráč bude: Císař"),
    }));
    EXPECT_EQ(rozdilnePixely(), 0);
    // The lower right area from (320, 170), 320 × 310 pixels, must be entirely black, since three
    // players leave no fourth block.
    EXPECT_EQ(pocetPixelu(kresba, 320, 170, 320, 310, {0, 0, 0}), 320 * 310);
}

TEST_F(TestTabulky, WideLabelInTheRightColumnReachesPastTheSampleWidth) {
    MnozinaHracu hraci(4);
    sestav(hraci, {0, 1, 2, 3}, {0, 0, 0, 0});
    std::swap(hraci.podleHodnosti[1], hraci.podleHodnosti[3]);  // "Počítač 3 (Císař)"
    nakresli(hraci, 100, 100);
    const int sirka = al_get_text_width(pismo, "Počítač 3 (Císař)");
    // The assert keeps the probed strip at x = 540, sirka - W wide, from being empty or negative.
    // Fewer black pixels than its area means the label drew past the sample width.
    ASSERT_GT(sirka, W);
    const int plocha = (sirka - W) * h;
    EXPECT_LT(pocetPixelu(kresba, 540, 100, sirka - W, h, {0, 0, 0}), plocha);
}

TEST_F(TestTabulky, EmptySetDrawsNothing) {
    MnozinaHracu hraci(3);
    // pocet is 0 only for the draw and goes back to 3 afterwards, so the set is as it was built.
    // The whole 640 × 480 picture must stay black.
    hraci.pocet = 0;
    nakresli(hraci, 100, 100);
    hraci.pocet = 3;
    EXPECT_EQ(pocetPixelu(kresba, 0, 0, 640, 480, {0, 0, 0}), 640 * 480);
}

}  // namespace
