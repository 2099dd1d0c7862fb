// The button, the deck picture and the window icon.
#include <allegro5/allegro_primitives.h>

#include <cmath>
#include <memory>
#include <vector>

#include "obrazky.h"
#include "platno.h"
#include "symboly.h"

namespace {

// Lists the four corners in the order top, right, bottom, left, so rx and ry are the half-width
// and half-height of the diamond.
void kosoctverec(float cx, float cy, float rx, float ry, ALLEGRO_COLOR c) {
    mnohouhelnik({cx, cy - ry, cx + rx, cy, cx, cy + ry, cx - rx, cy}, c, c, 0);
}

// A wooden frame like the table's, with a bevel and a brass line.
void drevenyRam(float w, float h, float sirka) {
    // The grain, the bevel and the three rings below are all measured from the picture's outer
    // edge inward, so the frame's band is sirka wide on every side.
    const ALLEGRO_COLOR drevo = rgb(52, 30, 18), svetle = rgb(96, 60, 34), tmave = rgb(24, 14, 8);
    obdelnik(0, 0, w, h, drevo);
    // The offset cycles through ((i * 37) % 13) / 13 of the band. Because 37 and 13 share no
    // factor, i = 0..12 gives 13 different streak positions, and i = 13 repeats the first one at
    // 0.4. Each streak is drawn on all four sides at that same distance from the edge.
    for (int i = 0; i < 14; ++i) {
        // A few darker grain streaks along each side.
        const float y = 0.4f + static_cast<float>((i * 37) % 13) * sirka / 13.0f;
        obdelnik(0, y, w, y + 0.35f, pruhledna(10, 6, 2, 0.35f));
        obdelnik(y, 0, y + 0.35f, h, pruhledna(10, 6, 2, 0.25f));
        obdelnik(0, h - y, w, h - y + 0.35f, pruhledna(10, 6, 2, 0.35f));
        obdelnik(w - y, 0, w - y + 0.35f, h, pruhledna(10, 6, 2, 0.25f));
    }
    // The top and left edges get the light tone and the bottom and right edges the dark one. This
    // is the same top-left lighting that the button's bevel uses.
    obdelnik(0, 0, w, 1.5f, svetle);
    obdelnik(0, 0, 1.5f, h, mixBarev(svetle, drevo, 0.4f));
    obdelnik(0, h - 1.5f, w, h, tmave);
    obdelnik(w - 1.5f, 0, w, h, mixBarev(tmave, drevo, 0.3f));
    // The brass line runs through the middle of the band, at 0.45 of its width. The dark line one
    // unit farther in marks where the frame meets the felt.
    ramecek(sirka * 0.45f, sirka * 0.45f, w - sirka * 0.45f, h - sirka * 0.45f, 0.8f,
            rgb(206, 164, 76));
    ramecek(sirka - 1, sirka - 1, w - sirka + 1, h - sirka + 1, 1, tmave);
    ramecek(0, 0, w, h, 1, rgb(16, 10, 6));
}

// Draws a card centred on (cx, cy), turned by uhel degrees, scaled by m.
void polozKartu(const Platno& k, float cx, float cy, float uhel, float m) {
    // The card's large bitmap is treated as kNasobek times the card size: its centre is taken at
    // kSirkaKarty * kNasobek / 2. Scaling by m / kNasobek therefore draws the card m times its
    // nominal size. For example, m = 0.76 shows it 54 by 73 units.
    const float s = m / kNasobek;
    // A soft shadow first, then the card.
    for (int i = 3; i >= 1; --i) {
        ALLEGRO_TRANSFORM t;
        al_identity_transform(&t);
        al_rotate_transform(&t, uhel * kPi / 180);
        al_translate_transform(&t, cx + 1.2f, cy + 1.8f);
        // The canvas's current transform is copied and composed after the card's rotation and
        // translation, so any scaling the canvas already applies still holds. It is put back after
        // each shadow layer, so the bitmap call below draws with the original transform.
        ALLEGRO_TRANSFORM puvodni = *al_get_current_transform();
        al_compose_transform(&t, &puvodni);
        al_use_transform(&t);
        const float r = static_cast<float>(i) * 0.9f;
        al_draw_filled_rounded_rectangle(-kSirkaKarty * m / 2 - r, -kVyskaKarty * m / 2 - r,
                                         kSirkaKarty * m / 2 + r, kVyskaKarty * m / 2 + r, r, r,
                                         pruhledna(0, 0, 0, 0.16f));
        al_use_transform(&puvodni);
    }
    al_draw_scaled_rotated_bitmap(k.velkaBitmapa(), kSirkaKarty * kNasobek / 2.0f,
                                  kVyskaKarty * kNasobek / 2.0f, cx, cy, s, s, uhel * kPi / 180, 0);
}

}  // namespace

ALLEGRO_BITMAP* vytvorTlacitko() {
    Platno p(kSirkaTlacitka, kVyskaTlacitka);
    // With no usable canvas the function returns null, which the caller reports as a failure.
    if (!p.jePlatne()) return nullptr;
    p.zacni();
    const float w = kSirkaTlacitka, h = kVyskaTlacitka, m = 4;
    // A raised ivory plaque: bevelled rim lit from the top left...
    obdelnik(0, 0, w, h, rgb(236, 224, 192));
    // The four rings are d = 1..4 in from the edge, with blend t = 0, 1/3, 2/3 and 1. The top and
    // left strips blend two light creams and the bottom and right two browns, so the rim looks lit
    // from the top left.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3.0f, d = static_cast<float>(i) + 1;
        obdelnik(d, d, w - d, d + 1, mixBarev(rgb(255, 255, 250), rgb(246, 238, 216), t));
        obdelnik(d, d, d + 1, h - d, mixBarev(rgb(255, 254, 246), rgb(244, 236, 212), t));
        obdelnik(d, h - d - 1, w - d, h - d, mixBarev(rgb(170, 146, 100), rgb(222, 206, 168), t));
        obdelnik(w - d - 1, d, w - d, h - d, mixBarev(rgb(184, 160, 112), rgb(226, 212, 176), t));
    }
    // ...and a white field where the caption stands (rows 9..25, columns 23..81), where
    // red reads at 4:1 and dark blue at 12.7:1.
    obdelnik(m + 1, m + 1, w - m - 1, h - m - 1, rgb(255, 255, 255));
    // A thin gold frame and a diamond at each end.
    const ALLEGRO_COLOR zlata = rgb(196, 150, 58);
    // The gold frame sits at m = 4. The white field starts one unit inside it, so the frame line
    // is not covered.
    ramecek(m, m, w - m, h - m, 0.8f, zlata);
    // Each end gets a gold diamond 3.2 by 4.2 and then a smaller cream one on top of it, which
    // leaves a gold outline around a pale centre. The two ends are 12 units in from the left and
    // right edges.
    kosoctverec(12, h / 2, 3.2f, 4.2f, zlata);
    kosoctverec(w - 12, h / 2, 3.2f, 4.2f, zlata);
    kosoctverec(12, h / 2, 1.3f, 1.8f, rgb(255, 250, 236));
    kosoctverec(w - 12, h / 2, 1.3f, 1.8f, rgb(255, 250, 236));
    // The dark outer border is drawn last so that it lies over the outermost bevel strips.
    ramecek(0, 0, w, h, 1, rgb(58, 36, 18));
    return p.zmensi();
}

ALLEGRO_BITMAP* vytvorBalicek(const PismaKaret& pisma) {
    Platno p(kSirkaBalicku, kVyskaBalicku);
    if (!p.jePlatne()) return nullptr;
    const float w = kSirkaBalicku, h = kVyskaBalicku, ram = 8;
    // The card back (card 0) and the four aces are drawn on canvases of their own before this
    // canvas is started.
    std::unique_ptr<Platno> esa[4], rub = platnoKarty(0, pisma);
    // Cards 29 to 32 all have value index (29 - 1) / 4 = 7, the ace. Their suits are 29 % 4 = 1 up
    // to 32 % 4 = 0, which is read as 4, so one ace of each suit is drawn.
    for (int i = 0; i < 4; ++i) esa[i] = platnoKarty(29 + i, pisma);
    // Returning here also frees any card canvases already made, since they are held by unique_ptr.
    if (!rub) return nullptr;
    for (const auto& e : esa)
        if (!e) return nullptr;
    // platnoKarty starts each card canvas with zacni, so this canvas is started only after all
    // five cards have been drawn.
    p.zacni();
    drevenyRam(w, h, ram);
    // Felt inside, brightest under an imagined lamp.
    al_set_clipping_rectangle(static_cast<int>(ram) * kNasobek, static_cast<int>(ram) * kNasobek,
                              static_cast<int>(w - 2 * ram) * kNasobek,
                              static_cast<int>(h - 2 * ram) * kNasobek);
    obdelnik(0, 0, w, h, rgb(10, 40, 22));
    const int pruhy = 40;
    // The ellipses go from the largest (t = 1) down to the smallest (t = 1/40), so each one covers
    // the middle of the one before. The colour weight t * t changes less from ring to ring near
    // the centre than near the rim.
    for (int i = pruhy; i >= 1; --i) {
        const float t = static_cast<float>(i) / pruhy;
        al_draw_filled_ellipse(w / 2, h * 0.45f, (w - 2 * ram) * 0.8f * t,
                               (h - 2 * ram) * 0.62f * t,
                               mixBarev(rgb(46, 108, 64), rgb(10, 40, 22), t * t));
    }
    ramecek(ram, ram, w - ram, h - ram, 1.5f, pruhledna(0, 0, 0, 0.35f));
    // The four aces fanned behind the deck.
    const float uhly[4] = {-24, -8, 8, 24};
    for (int i = 0; i < 4; ++i) {
        const float a = uhly[i] * kPi / 180;
        const float r = 70;
        // Each ace is rotated by its own angle and placed 70 units from a pivot at (w / 2, 128),
        // so all four fan out from one point. For -24 degrees the centre lands at (w / 2 - 28.5,
        // 64.1).
        polozKartu(*esa[i], w / 2 + std::sin(a) * r, 128 - std::cos(a) * r, uhly[i], 0.76f);
    }
    // The deck: a pile of backs, its edges showing, the top one slightly turned.
    const float dx = w / 2 + 1, dy = 150;
    // Nine card edges are drawn from the bottom of the pile, offset o = 4.95, down to the one just
    // under the top, o = 0.55. Only the bottom one, i = 9, gets a shadow. Every third edge (i = 9,
    // 6, 3) is drawn darker so the layers read apart.
    for (int i = 9; i >= 1; --i) {
        const float o = static_cast<float>(i) * 0.55f;
        ALLEGRO_TRANSFORM t, puvodni = *al_get_current_transform();
        al_identity_transform(&t);
        al_rotate_transform(&t, -4 * kPi / 180);
        al_translate_transform(&t, dx + o * 0.6f, dy + o);
        al_compose_transform(&t, &puvodni);
        al_use_transform(&t);
        // The half-size 0.82 * 71 / 2 by 0.82 * 96 / 2 matches the 0.82 scale of the top card.
        // Both use the same -4 degree turn, so the edges line up under it.
        const float pw = kSirkaKarty * 0.82f / 2, ph = kVyskaKarty * 0.82f / 2;
        if (i == 9)
            al_draw_filled_rectangle(-pw + 1, -ph + 2, pw + 2.5f, ph + 3,
                                     pruhledna(0, 0, 0, 0.35f));
        al_draw_filled_rectangle(-pw, -ph, pw, ph,
                                 i % 3 == 0 ? rgb(214, 206, 188) : rgb(246, 240, 226));
        al_draw_rectangle(-pw, -ph, pw, ph, rgb(120, 110, 96), 0.3f);
        al_use_transform(&puvodni);
    }
    // The top card goes at offset 0 and is drawn after the pile so it lies over every edge.
    polozKartu(*rub, dx, dy, -4, 0.82f);
    // Resets the clip to the whole canvas before the picture is handed on.
    al_set_clipping_rectangle(0, 0, static_cast<int>(w) * kNasobek, static_cast<int>(h) * kNasobek);
    return p.zmensi();
}

ALLEGRO_BITMAP* vytvorIkonu(const PismaKaret& pisma) {
    Platno p(kVelikostIkony, kVelikostIkony);
    if (!p.jePlatne()) return nullptr;
    // Both card canvases are freed automatically on every return path.
    std::unique_ptr<Platno> rub = platnoKarty(0, pisma), eso = platnoKarty(29, pisma);
    if (!rub || !eso) return nullptr;
    p.zacni();
    const float s = kVelikostIkony;
    // With a band 3.5 units wide, the green field drawn next starts exactly where the frame's band
    // ends.
    drevenyRam(s, s, 3.5f);
    obdelnik(3.5f, 3.5f, s - 3.5f, s - 3.5f, rgb(22, 78, 42));
    al_draw_filled_ellipse(s / 2, s / 2, s * 0.36f, s * 0.36f, pruhledna(90, 170, 100, 0.35f));
    const float ex = s / 2 + 5.5f, ey = s / 2 - 1.0f, m = 0.34f;
    // The back is drawn first, so the ace, turned 10 degrees the other way, overlaps it.
    polozKartu(*rub, s / 2 - 6.5f, s / 2 + 1.5f, -14, m);
    polozKartu(*eso, ex, ey, 10, m);
    // At this size the ace's own heart is too small: draw a bold one over it.
    ALLEGRO_TRANSFORM t, puvodni = *al_get_current_transform();
    al_identity_transform(&t);
    al_rotate_transform(&t, 10 * kPi / 180);
    al_translate_transform(&t, ex, ey);
    al_compose_transform(&t, &puvodni);
    al_use_transform(&t);
    // This uses the same centre and 10 degree turn as the ace, so the ivory rectangle, 2.2 units
    // inside the card's edges, covers its face. The heart is then drawn at the card's centre.
    al_draw_filled_rectangle(-kSirkaKarty * m / 2 + 2.2f, -kVyskaKarty * m / 2 + 2.2f,
                             kSirkaKarty * m / 2 - 2.2f, kVyskaKarty * m / 2 - 2.2f,
                             rgb(252, 251, 246));
    kresliSymbol(kSrdce, 0, 0.5f, 15);
    al_use_transform(&puvodni);
    return p.zmensi();
}
