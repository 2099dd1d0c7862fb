/*
 * Tests for Posuvnik, a vertical slider built at x 455, y 150 with two bounds and a font. Its knob
 * starts at x 442 on the top of the track and can be dragged down to y 330. A drag starts on a
 * press, yJezdce follows the mouse's y, and the value is derived from the knob's position. The
 * drag is ended only when the owner clears tazeni. vykresli draws the track, the knob and the
 * labels, and also pulls the knob back when the maximum has been lowered.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include "Posuvnik.h"
#include "allegroTest.h"

namespace {

constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;
constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;

class TestPosuvniku : public AllegroTest {
protected:
    // A press near the knob's top leaves it at the top of the track: dragging.
    static void chyt(Posuvnik& posuvnik) {
        posuvnik.aktualizuj(mys(stisk, 450, 151, 1));
        ASSERT_TRUE(posuvnik.tazeni);
        ASSERT_EQ(posuvnik.yJezdce, 150u);
    }
};

TEST_F(TestPosuvniku, BoundsInEitherOrderEqualOnesWidened) {
    const struct {
        std::uint32_t a, b, minimum, maximum;
    } pripady[] = {{1, 32, 1, 32}, {32, 1, 1, 32}, {5, 5, 5, 12}, {1, 1, 1, 4}, {0, 0, 0, 2}};
    for (const auto& p : pripady) {
        Posuvnik posuvnik(455, 150, p.a, p.b, pismo);
        EXPECT_EQ(posuvnik.minimum, p.minimum) << p.a << ", " << p.b;
        EXPECT_EQ(posuvnik.maximum, p.maximum) << p.a << ", " << p.b;
        EXPECT_EQ(posuvnik.hodnota, p.minimum) << p.a << ", " << p.b;
        EXPECT_EQ(posuvnik.xJezdce, 442u);
        EXPECT_EQ(posuvnik.yJezdce, 150u);
        EXPECT_FALSE(posuvnik.tazeni);
    }
}

TEST_F(TestPosuvniku, DrawsBlackTrackGreenKnobAndItsTexts) {
    const Rgb sedy{100, 100, 100}, cerny{0, 0, 0}, zeleny{0, 255, 0};
    const Rgb cerveny{255, 0, 0}, azurovy{0, 255, 255};
    Posuvnik posuvnik(455, 150, 1, 32, pismo);
    al_clear_to_color(al_map_rgb(sedy.r, sedy.g, sedy.b));
    posuvnik.vykresli();

    const struct {
        int x, y;
        // The track is three pixels wide at x 455 to 457, from y 164 down to 329. The knob fills
        // 442 to 470 by 150 to 163, and the pixels just outside it stay grey.
        Rgb barva;
    } body[] = {
        {455, 164, cerny}, {457, 329, cerny},  {458, 200, sedy},   {454, 200, sedy},
        {455, 330, sedy},  {442, 150, zeleny}, {470, 163, zeleny}, {456, 157, zeleny},
        {441, 150, sedy},  {471, 150, sedy},   {442, 164, sedy},   {442, 149, sedy},
    };
    for (const auto& b : body) EXPECT_EQ(rgb(pixel(b.x, b.y)), b.barva) << b.x << "," << b.y;

    ALLEGRO_BITMAP* buffer = al_get_backbuffer(displej);
    // Red labels appear near the top and the bottom of the track, and the cyan value label appears
    // beside its middle. Matching these against whole-screen totals shows no red or cyan is drawn
    // anywhere else.
    const int minimum = pocetPixelu(buffer, 408, 105, 100, 20, cerveny);
    const int maximum = pocetPixelu(buffer, 408, 375, 100, 20, cerveny);
    EXPECT_GT(minimum, 0);
    EXPECT_GT(maximum, minimum);  // "Maximum 32" has one digit more than "Minimum 1"
    EXPECT_EQ(pocetPixelu(buffer, 0, 0, 640, 480, cerveny), minimum + maximum);
    const int hodnota = pocetPixelu(buffer, 408, 240, 30, 20, azurovy);
    EXPECT_GT(hodnota, 0);
    EXPECT_EQ(pocetPixelu(buffer, 0, 0, 640, 480, azurovy), hodnota);
}

TEST_F(TestPosuvniku, OnlyAnOddButtonPressOnTheKnobStartsADrag) {
    const struct {
        unsigned typ;
        int x, y;
        unsigned tlacitko;
        bool tahne;
    } pripady[] = {
        {pohyb, 450, 155, 0, false}, {stisk, 450, 155, 2, false}, {stisk, 441, 155, 1, false},
        {stisk, 472, 155, 1, false}, {stisk, 450, 165, 1, false}, {stisk, 450, 149, 1, false},
        {stisk, 442, 150, 1, true},  {stisk, 471, 164, 3, true},
    };
    // Only a press with button 1 or 3 inside 442 to 471 by 150 to 164, edges included, starts a
    // drag. Every other event leaves the knob at the top and the value at 1.
    for (const auto& p : pripady) {
        Posuvnik posuvnik(455, 150, 1, 32, pismo);
        posuvnik.aktualizuj(mys(p.typ, p.x, p.y, p.tlacitko));
        EXPECT_EQ(posuvnik.tazeni, p.tahne)
            << "type " << p.typ << ", button " << p.tlacitko << " at " << p.x << "," << p.y;
        if (!p.tahne) {
            EXPECT_EQ(posuvnik.yJezdce, 150u);
            EXPECT_EQ(posuvnik.hodnota, 1u);
        }
    }
}

// While dragging, the knob follows the mouse's y whatever the x, the button or the event type,
// clamped to 150 to 330. Once the owner clears tazeni, a move changes nothing.
TEST_F(TestPosuvniku, KnobFollowsTheMouseAnywhereUntilTheOwnerEndsTheDrag) {
    Posuvnik posuvnik(455, 150, 1, 32, pismo);
    chyt(posuvnik);
    const struct {
        unsigned typ;
        int x, y;
        unsigned tlacitko;
        std::uint32_t yJezdce, hodnota;
    } kroky[] = {
        {pohyb, 0, 300, 0, 291, 26},    // below the knob's middle: its bottom a step below
        {stisk, 200, 200, 2, 195, 9},   // above it: its top a step above
        {pohyb, 600, -50, 0, 150, 1},   // above the window
        {pohyb, 600, 600, 0, 330, 32},  // below the window
        {pohyb, 450, 481, 0, 330, 32},
    };
    for (const auto& k : kroky) {
        posuvnik.aktualizuj(mys(k.typ, k.x, k.y, k.tlacitko));
        EXPECT_EQ(posuvnik.yJezdce, k.yJezdce) << "mouse " << k.x << "," << k.y;
        EXPECT_EQ(posuvnik.hodnota, k.hodnota) << "mouse " << k.x << "," << k.y;
        EXPECT_EQ(posuvnik.xJezdce, 442u);
        EXPECT_TRUE(posuvnik.tazeni);
    }
    posuvnik.tazeni = false;
    posuvnik.aktualizuj(mys(pohyb, 450, 200));
    EXPECT_EQ(posuvnik.yJezdce, 330u);
    EXPECT_EQ(posuvnik.hodnota, 32u);
}

TEST_F(TestPosuvniku, ValueRunsFromOneAtTheTopToTheMaximumAtTheBottom) {
    // Step 7 for 24, 5 for 32: a movement below the knob's middle (y 157) puts
    // its top at mouse y - 7 or mouse y - 9, one at or above it at mouse y - step.
    const struct {
        std::uint32_t maximum;
        int mysY;
        std::uint32_t yJezdce, hodnota;
    } pripady[] = {
        {24, 157, 150, 1},  {24, 164, 157, 1},  {24, 165, 158, 2}, {24, 329, 322, 23},
        {24, 330, 323, 24}, {24, 337, 330, 24}, {32, 157, 152, 1}, {32, 158, 150, 1},
        {32, 164, 155, 1},  {32, 165, 156, 2},  {32, 183, 174, 5}, {32, 333, 324, 31},
        {32, 334, 325, 32}, {32, 339, 330, 32},
    };
    // A new slider is made for each row and grabbed at the top, so each row measures one move from
    // the same start. With 32, a knob top at 155 still gives 1 and 156 gives 2.
    for (const auto& p : pripady) {
        Posuvnik posuvnik(455, 150, 1, p.maximum, pismo);
        chyt(posuvnik);
        posuvnik.aktualizuj(mys(pohyb, 450, p.mysY));
        EXPECT_EQ(posuvnik.yJezdce, p.yJezdce) << "maximum " << p.maximum << ", y " << p.mysY;
        EXPECT_EQ(posuvnik.hodnota, p.hodnota) << "maximum " << p.maximum << ", y " << p.mysY;
    }
}

// After the maximum is lowered, the next vykresli resets the knob to the top and the value to the
// minimum 3 only when the value of 24 no longer fits. With 24 or 30 both the knob and the value
// stay.
TEST_F(TestPosuvniku, LoweredMaximumTakesTheKnobBackAtTheNextRedraw) {
    const struct {
        std::uint32_t maximum, yJezdce, hodnota;
    } pripady[] = {{21, 150, 3}, {23, 150, 3}, {24, 330, 24}, {30, 330, 24}};
    for (const auto& p : pripady) {
        Posuvnik posuvnik(455, 150, 3, 24, pismo);
        chyt(posuvnik);
        posuvnik.aktualizuj(mys(pohyb, 450, 600));
        ASSERT_EQ(posuvnik.hodnota, 24u);
        posuvnik.maximum = p.maximum;
        posuvnik.tazeni = false;
        posuvnik.vykresli();
        EXPECT_EQ(posuvnik.yJezdce, p.yJezdce) << "maximum " << p.maximum;
        EXPECT_EQ(posuvnik.hodnota, p.hodnota) << "maximum " << p.maximum;
        EXPECT_EQ(posuvnik.xJezdce, 442u);
    }
}

}  // namespace
