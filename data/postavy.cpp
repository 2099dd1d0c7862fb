/*
 * Draws the court-card figures (spodek, svršek, král) into a portrait frame under the current
 * transform, in final-pixel coordinates around kStred. Each figure paints only its upper half in
 * painter's order: trup for the coat, sleeves and hands, then hlava, then headgear and the suit
 * symbol placed near a hand. kresliPostavu paints that half, paints it again through a vertical
 * mirror about y = kPas, and lays a thin band over the seam. Shades for coat, trim and text come
 * from odstinyBarvy(barva).
 */
#include "postavy.h"

#include <allegro5/allegro_primitives.h>

#include <vector>

#include "platno.h"
#include "symboly.h"

namespace {

constexpr float kStred = 45.0f;  // middle of the portrait frame
constexpr float kPas = 48.0f;    // where the upper half meets its mirror image

// Skin colour, shared by the face and the hands.
ALLEGRO_COLOR kuze() {
    return rgb(248, 214, 180);
}
ALLEGRO_COLOR linka() {
    return rgb(46, 30, 28);
}

// vlasy colours the hair, brows, beard and a plain moustache. vousy adds a beard and turns the
// moustache grey, and knir alone gives a moustache in the hair colour.
void hlava(ALLEGRO_COLOR vlasy, bool vousy, bool knir) {
    const ALLEGRO_COLOR obrys = rgb(120, 70, 50);
    // Hair behind the head, then neck, face and features.
    al_draw_filled_ellipse(kStred, 20.5f, 7.6f, 7.8f, vlasy);
    al_draw_filled_rectangle(kStred - 2.6f, 26.0f, kStred + 2.6f, 32.0f, rgb(228, 184, 146));
    // The face outline is drawn 0.4 larger before the face, so only a 0.4 rim shows.
    al_draw_filled_ellipse(kStred, 21.5f, 6.1f + 0.4f, 7.0f + 0.4f, obrys);
    al_draw_filled_ellipse(kStred, 21.5f, 6.1f, 7.0f, kuze());
    al_draw_filled_ellipse(kStred - 3.8f, 24.0f, 1.3f, 0.9f, pruhledna(235, 110, 100, 0.35f));
    al_draw_filled_ellipse(kStred + 3.8f, 24.0f, 1.3f, 0.9f, pruhledna(235, 110, 100, 0.35f));
    const ALLEGRO_COLOR oko = rgb(40, 30, 30);
    al_draw_filled_ellipse(kStred - 2.3f, 20.8f, 0.85f, 0.7f, rgb(255, 255, 255));
    al_draw_filled_ellipse(kStred + 2.3f, 20.8f, 0.85f, 0.7f, rgb(255, 255, 255));
    // Both pupils sit 0.2 right of their whites' centres (−2.1 against −2.3, +2.5 against +2.3),
    // so the eyes look sideways together.
    al_draw_filled_circle(kStred - 2.1f, 20.9f, 0.55f, oko);
    al_draw_filled_circle(kStred + 2.5f, 20.9f, 0.55f, oko);
    al_draw_line(kStred - 3.6f, 18.9f, kStred - 1.2f, 18.6f, vlasy, 0.6f);
    al_draw_line(kStred + 1.2f, 18.6f, kStred + 3.6f, 18.9f, vlasy, 0.6f);
    al_draw_line(kStred + 0.2f, 21.2f, kStred + 0.7f, 23.6f, rgb(196, 136, 106), 0.5f);
    if (vousy) {
        const std::vector<float> b = {
            kStred - 6.0f, 22.0f, kStred - 3.5f, 26.2f, kStred, 26.9f, kStred + 3.5f, 26.2f,
            kStred + 6.0f, 22.0f, kStred + 5.2f, 28.5f, kStred, 33.0f, kStred - 5.2f, 28.5f};
        mnohouhelnik(b, vlasy, obrys, 0.25f);
    }
    if (knir || vousy) {
        const ALLEGRO_COLOR c = vousy ? rgb(190, 186, 178) : vlasy;
        al_draw_line(kStred - 3.0f, 25.6f, kStred - 0.3f, 24.8f, c, 0.9f);
        al_draw_line(kStred + 0.3f, 24.8f, kStred + 3.0f, 25.6f, c, 0.9f);
    }
    // The mouth is drawn last, so no later stroke covers it.
    al_draw_line(kStred - 1.2f, 26.0f, kStred + 1.2f, 26.0f, rgb(176, 56, 56), 0.6f);
}

// Coat with lapels, and the two hands where the figure holds its things.
void trup(const OdstinyBarvy& o, float rukaLX, float rukaLY, float rukaPX, float rukaPY) {
    // The bottom edge lies exactly on kPas, so the mirrored copy meets it without a gap.
    const std::vector<float> kabat = {25.5f, kPas,  26.0f, 39.0f, 30.0f, 34.0f, 39.0f, 31.2f,
                                      51.0f, 31.2f, 60.0f, 34.0f, 64.0f, 39.0f, 64.5f, kPas};
    mnohouhelnik(kabat, o.kabat, linka(), 0.35f);
    const std::vector<float> klopy = {39.0f, 31.2f, kStred, 41.0f, 51.0f, 31.2f,
                                      48.0f, 31.2f, kStred, 37.0f, 42.0f, 31.2f};
    mnohouhelnik(klopy, o.lem, linka(), 0.2f);
    al_draw_filled_rectangle(kStred - 0.9f, 41.0f, kStred + 0.9f, kPas, o.lem);
    // Buttons fall at y = 43 and 46; 49 fails y < 47, so each half has two.
    for (float y = 43.0f; y < kPas - 1; y += 3.0f) al_draw_filled_circle(kStred, y, 0.55f, linka());
    // Sleeves from the shoulders to the hands.
    const ALLEGRO_COLOR rukav = o.kabat;
    for (int i = 0; i < 2; ++i) {
        const float sx = i == 0 ? 31.0f : 59.0f, sy = 35.5f;
        const float hx = i == 0 ? rukaLX : rukaPX, hy = i == 0 ? rukaLY : rukaPY;
        // The dark 5.6 stroke under the 4.8 sleeve leaves a 0.4 outline on each side, and the
        // translucent 1.2 stroke shades its middle.
        al_draw_line(sx, sy, hx, hy, linka(), 5.6f);
        al_draw_line(sx, sy, hx, hy, rukav, 4.8f);
        al_draw_line(sx, sy, hx, hy, pruhledna(0, 0, 0, 0.18f), 1.2f);
        // Hands are drawn after the sleeve so they cover its end.
        al_draw_filled_circle(hx, hy, 2.0f, linka());
        al_draw_filled_circle(hx, hy, 1.7f, kuze());
    }
}

void spodek(int barva, const OdstinyBarvy& o) {
    trup(o, 35.0f, 44.0f, 56.0f, 44.5f);
    hlava(rgb(150, 92, 40), false, false);
    // A beret with a feather, tipped to one side.
    al_draw_filled_ellipse(kStred - 0.5f, 14.8f, 8.6f, 3.7f, linka());
    al_draw_filled_ellipse(kStred - 0.5f, 14.6f, 8.2f, 3.3f, o.kabat);
    al_draw_filled_ellipse(kStred - 1.5f, 13.4f, 4.5f, 1.4f, pruhledna(255, 255, 255, 0.3f));
    al_draw_filled_circle(kStred - 0.5f, 11.6f, 1.0f, o.lem);
    // al_draw_spline takes a non-const pointer to 4 control points; the temporary vector lives
    // until the end of the call. The dark 2.0 pass under the 1.3 pass forms the feather's outline.
    al_draw_spline(std::vector<float>{kStred + 5.0f, 13.5f, kStred + 8.0f, 10.0f, kStred + 11.0f,
                                      8.0f, kStred + 15.0f, 8.0f}
                       .data(),
                   linka(), 2.0f);
    al_draw_spline(std::vector<float>{kStred + 5.0f, 13.5f, kStred + 8.0f, 10.0f, kStred + 11.0f,
                                      8.0f, kStred + 15.0f, 8.0f}
                       .data(),
                   o.lem, 1.3f);
    // The spodek holds his suit low.
    kresliSymbol(barva, 35.0f, 41.0f, 10.0f);
}

void svrsek(int barva, const OdstinyBarvy& o) {
    // The right hand is raised to (60, 22), under the symbol at (60, 13.5).
    trup(o, 36.0f, 44.5f, 60.0f, 22.0f);
    // A ruff collar.
    for (int i = -3; i <= 3; ++i) {
        // Seven circles from x = 39 to 51 sag by 0.06·i², reaching 31.54 at the ends; they come
        // before hlava, so the neck and head paint over them.
        const float x = kStred + static_cast<float>(i) * 2.0f, y = 31.0f + (i * i) * 0.06f;
        al_draw_filled_circle(x, y, 1.55f, rgb(150, 140, 130));
        al_draw_filled_circle(x, y, 1.3f, rgb(252, 252, 246));
    }
    hlava(rgb(84, 52, 28), false, true);
    // A tall hat with a brim and a curled plume.
    const std::vector<float> klobouk = {kStred - 5.8f, 14.6f, kStred - 4.8f, 6.8f,
                                        kStred + 4.8f, 6.8f,  kStred + 5.8f, 14.6f};
    mnohouhelnik(klobouk, o.kabat, linka(), 0.35f);
    al_draw_filled_rectangle(kStred - 5.5f, 11.6f, kStred + 5.5f, 13.4f, o.lem);
    al_draw_filled_ellipse(kStred, 15.0f, 10.5f, 2.4f, linka());
    al_draw_filled_ellipse(kStred, 14.8f, 10.1f, 2.0f, o.kabat);
    const std::vector<float> pero = {kStred - 4.0f,  11.0f, kStred - 8.0f,  4.5f,
                                     kStred - 15.0f, 6.0f,  kStred - 17.0f, 12.5f};
    // pero is const, so its data() pointer is const; a copy supplies the writable pointer
    // al_draw_spline needs.
    al_draw_spline(std::vector<float>(pero).data(), linka(), 2.8f);
    al_draw_spline(std::vector<float>(pero).data(), o.vypln, 2.0f);
    // The svršek raises his suit high.
    kresliSymbol(barva, 60.0f, 13.5f, 10.0f);
}

void kral(int barva, const OdstinyBarvy& o) {
    trup(o, 37.0f, 44.5f, 58.5f, 42.0f);
    // An ermine collar over the shoulders.
    const std::vector<float> hermelin = {26.0f,  38.0f, 30.5f, 32.8f, 39.0f, 30.4f, 51.0f, 30.4f,
                                         59.5f,  32.8f, 64.0f, 38.0f, 58.0f, 36.6f, 52.0f, 35.0f,
                                         kStred, 36.0f, 38.0f, 35.0f, 32.0f, 36.6f};
    mnohouhelnik(hermelin, rgb(252, 252, 248), rgb(130, 120, 110), 0.25f);
    // Six ermine marks at x = 30.5, 36.3, …, 59.5.
    for (int i = 0; i < 6; ++i) {
        const float x = 30.5f + static_cast<float>(i) * 5.8f;
        al_draw_line(x, 33.4f, x, 35.0f, rgb(20, 20, 20), 0.7f);
    }
    hlava(rgb(230, 228, 222), true, true);
    // The crown.
    const std::vector<float> koruna = {
        kStred - 6.6f, 15.5f, kStred - 7.4f, 6.5f, kStred - 3.5f, 10.6f, kStred, 4.8f,
        kStred + 3.5f, 10.6f, kStred + 7.4f, 6.5f, kStred + 6.6f, 15.5f};
    mnohouhelnik(koruna, rgb(240, 192, 52), rgb(120, 80, 10), 0.35f);
    al_draw_filled_rectangle(kStred - 6.6f, 13.0f, kStred + 6.6f, 15.5f, rgb(212, 156, 28));
    al_draw_filled_circle(kStred, 14.2f, 1.0f, rgb(200, 20, 40));
    al_draw_filled_circle(kStred - 3.9f, 14.2f, 0.8f, rgb(30, 80, 200));
    al_draw_filled_circle(kStred + 3.9f, 14.2f, 0.8f, rgb(30, 80, 200));
    al_draw_filled_circle(kStred - 7.4f, 6.5f, 1.0f, rgb(252, 232, 150));
    al_draw_filled_circle(kStred, 4.8f, 1.0f, rgb(252, 232, 150));
    al_draw_filled_circle(kStred + 7.4f, 6.5f, 1.0f, rgb(252, 232, 150));
    // A sceptre topped with his suit.
    al_draw_line(58.5f, 47.0f, 58.5f, 19.0f, rgb(120, 80, 10), 1.7f);
    al_draw_line(58.5f, 47.0f, 58.5f, 19.0f, rgb(240, 192, 52), 1.0f);
    al_draw_filled_circle(58.5f, 42.0f, 1.7f, kuze());
    kresliSymbol(barva, 58.5f, 14.0f, 9.5f);
}

void polovina(int barva, int figura) {
    // figura 0 draws a spodek, 1 a svršek, and any other value a král.
    const OdstinyBarvy o = odstinyBarvy(barva);
    if (figura == 0)
        spodek(barva, o);
    else if (figura == 1)
        svrsek(barva, o);
    else
        kral(barva, o);
}

}  // namespace

void kresliPostavu(int barva, int figura) {
    // The caller's transform is kept so the mirror can be composed onto it and restored
    // afterwards.
    const ALLEGRO_TRANSFORM puvodni = *al_get_current_transform();
    polovina(barva, figura);
    // The lower half is the upper one mirrored, as on double-ended court cards.
    ALLEGRO_TRANSFORM t;
    al_identity_transform(&t);
    // Together these map y to 2·kPas − y: the crown tip at 4.8 lands at 91.2, and x is unchanged.
    al_scale_transform(&t, 1.0f, -1.0f);
    al_translate_transform(&t, 0.0f, 2 * kPas);
    al_compose_transform(&t, &puvodni);
    al_use_transform(&t);
    polovina(barva, figura);
    // The transform is restored before the band, so the band is drawn unmirrored.
    al_use_transform(&puvodni);
    const OdstinyBarvy o = odstinyBarvy(barva);
    // A 1-pixel band centred on kPas, from x = 24 to 66, slightly wider than the coat (25.5 to
    // 64.5), covers the seam.
    al_draw_filled_rectangle(24.0f, kPas - 0.5f, 66.0f, kPas + 0.5f, o.text);
}
