/*
 * Draws the four suit symbols as vector shapes with Allegro primitives and supplies each suit's
 * palette. kresliSymbol takes the palette from odstinyBarvy, can turn the current transform half a
 * turn about the centre, and then picks one of four drawing helpers by suit. Each helper scales
 * its geometry by the height v. The heart and the leaf share one parametric outline, which umisti
 * places, and pasKruhu cuts the bell's band. kule, listy and krize draw each piece in outline
 * colour first and lay the fill over it, so a rim of width t survives.
 */
#include "symboly.h"

#include <allegro5/allegro_primitives.h>

#include <cmath>
#include <vector>

#include "platno.h"

namespace {

using Body = std::vector<float>;

// Heart curve, point down, scaled to height 1 and centred on the origin.
Body obrysSrdce(float sirka, int n) {
    Body b;
    for (int i = 0; i < n; ++i) {
        // Samples n points evenly over one turn. At t = π, x = 0 and y = 17, so after the shift
        // below the point sits at (17 − 2.5) / 29 = 0.5, the bottom of the shape.
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float s = std::sin(t);
        const float x = 16 * s * s * s;
        // y is negated so the point faces down in Allegro's y-down coordinates.
        const float y =
            -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        b.push_back(x / 29.0f * sirka);
        // After negation y spans about −12..17; subtracting the midpoint 2.5 and dividing by the
        // span 29 centres the shape at height 1. x spans ±16, so sirka 0.95 gives a width of about
        // 1.05.
        b.push_back((y - 2.5f) / 29.0f);
    }
    return b;
}

Body umisti(const Body& tvar, float cx, float cy, float sx, float sy) {
    // Works on x, y pairs, so tvar must hold an even count. x scales by sx and y by sy about the
    // origin before the shape moves to (cx, cy).
    Body b(tvar.size());
    for (size_t i = 0; i < tvar.size(); i += 2) {
        b[i] = cx + tvar[i] * sx;
        b[i + 1] = cy + tvar[i + 1] * sy;
    }
    return b;
}

// The region of a circle between two horizontal lines, as a polygon.
Body pasKruhu(float cx, float cy, float r, float y1, float y2) {
    Body b;
    const int n = 12;
    // Walks the right edge from y1 to y2, then the left edge back from y2 to y1. That gives 26
    // vertices that close into one band.
    for (int i = 0; i <= n; ++i) {
        const float y = y1 + (y2 - y1) * static_cast<float>(i) / n;
        // fmax keeps the root defined where a line passes outside the circle; dx then collapses to
        // 0.
        const float dx = std::sqrt(std::fmax(0.0f, r * r - (y - cy) * (y - cy)));
        b.push_back(cx + dx);
        b.push_back(y);
    }
    for (int i = n; i >= 0; --i) {
        const float y = y1 + (y2 - y1) * static_cast<float>(i) / n;
        const float dx = std::sqrt(std::fmax(0.0f, r * r - (y - cy) * (y - cy)));
        b.push_back(cx - dx);
        b.push_back(y);
    }
    return b;
}

void srdce(const OdstinyBarvy& o, float cx, float cy, float v) {
    const Body b = umisti(obrysSrdce(0.95f, 72), cx, cy, v, v);
    // The outline width grows at 4% of the height, with a floor of 0.35 px: v = 20 gives 0.8.
    mnohouhelnik(b, o.vypln, o.obrys, std::fmax(0.35f, v * 0.04f));
    if (v >= 12) {
        // A soft gloss on the left lobe makes it read as a shape, not a blot.
        al_draw_filled_ellipse(cx - v * 0.2f, cy - v * 0.2f, v * 0.09f, v * 0.13f, o.detail);
    }
}

void kule(const OdstinyBarvy& o, float cx, float cy, float v) {
    const float r = v * 0.4f;
    const float sy = cy + v * 0.08f;
    const float t = std::fmax(0.35f, v * 0.04f);
    // The loop on top, half hidden by the bell.
    const float ry = sy - r - v * 0.06f;
    // Each disc is drawn r + t wide in outline colour and then r wide in fill, which leaves a ring
    // of width t. The loop comes first because the bell's disc must overlap it.
    al_draw_filled_circle(cx, ry, v * 0.11f + t, o.obrys);
    al_draw_filled_circle(cx, ry, v * 0.11f, o.vypln);
    al_draw_filled_circle(cx, sy, r + t, o.obrys);
    al_draw_filled_circle(cx, sy, r, o.vypln);
    // The band round the middle and the slit with its two sound holes.
    const Body pas = protiHodinam(pasKruhu(cx, sy, r, sy - r * 0.32f, sy - r * 0.02f));
    al_draw_filled_polygon(pas.data(), static_cast<int>(pas.size() / 2), o.detail);
    al_draw_line(cx - r, sy - r * 0.32f, cx + r, sy - r * 0.32f, o.obrys, t * 0.8f);
    al_draw_line(cx - r, sy - r * 0.02f, cx + r, sy - r * 0.02f, o.obrys, t * 0.8f);
    // The slit sits 0.45 r below the centre. A hole caps each end, and a line runs from its middle
    // down to the bell's rim.
    const float ys = sy + r * 0.45f;
    al_draw_line(cx - r * 0.45f, ys, cx + r * 0.45f, ys, o.obrys, std::fmax(0.5f, v * 0.05f));
    al_draw_filled_circle(cx - r * 0.45f, ys, std::fmax(0.45f, v * 0.055f), o.obrys);
    al_draw_filled_circle(cx + r * 0.45f, ys, std::fmax(0.45f, v * 0.055f), o.obrys);
    al_draw_line(cx, ys, cx, sy + r, o.obrys, std::fmax(0.4f, v * 0.035f));
    // This gloss uses a fixed cream tint rather than the palette's detail colour.
    if (v >= 12)
        al_draw_filled_ellipse(cx - r * 0.45f, sy - r * 0.62f, r * 0.2f, r * 0.12f,
                               pruhledna(255, 250, 220, 0.8f));
}

void listy(const OdstinyBarvy& o, float cx, float cy, float v) {
    // A linden leaf: an upturned heart with a stem.
    const float t = std::fmax(0.35f, v * 0.04f);
    Body tvar = obrysSrdce(0.86f, 72);
    // Negating y turns the heart's point upwards, so it becomes the leaf's tip.
    for (size_t i = 1; i < tvar.size(); i += 2) tvar[i] = -tvar[i];
    const float telo = v * 0.84f;
    const float ty = cy - v * 0.08f;
    const float paty = ty + telo * 0.42f;  // the notch where the stem starts
    const Body stopka =
        protiHodinam({cx - v * 0.045f, paty - v * 0.05f, cx + v * 0.045f, paty - v * 0.05f,
                      cx + v * 0.07f, cy + v * 0.5f, cx - v * 0.07f, cy + v * 0.5f});
    // The stem's outline is drawn before the leaf so the leaf covers its top. Its width 2t
    // straddles the edge, so t stays visible once the stem is filled.
    al_draw_polygon(stopka.data(), 4, ALLEGRO_LINE_JOIN_ROUND, o.obrys, t * 2, 4);
    const Body b = umisti(tvar, cx, ty, telo, telo);
    mnohouhelnik(b, o.vypln, o.obrys, t);
    // The stem fill goes on after the leaf's outline and hides it where the two meet, so stem and
    // blade join without a line.
    al_draw_filled_polygon(stopka.data(), 4, o.vypln);
    // Veins appear only from v = 9: a midrib from the notch up to 0.45 telo above the leaf's
    // centre, and three pairs of side veins, each 0.2 telo higher and shorter than the last (d =
    // 0.245, 0.19, 0.135 telo).
    if (v >= 9) {
        const float w = std::fmax(0.4f, v * 0.035f);
        al_draw_line(cx, paty, cx, ty - telo * 0.45f, o.detail, w);
        for (int i = 1; i <= 3; ++i) {
            const float y = paty - telo * 0.2f * static_cast<float>(i);
            const float d = telo * (0.3f - 0.055f * static_cast<float>(i));
            al_draw_line(cx, y + telo * 0.02f, cx - d, y - d * 0.55f, o.detail, w * 0.8f);
            al_draw_line(cx, y + telo * 0.02f, cx + d, y - d * 0.55f, o.detail, w * 0.8f);
        }
    }
}

void krize(const OdstinyBarvy& o, float cx, float cy, float v) {
    // A trefoil cross: three leaves and a flared foot.
    const float r = v * 0.23f;
    const float t = std::fmax(0.3f, v * 0.03f);
    // The leaf centres are one on the axis 0.24 v up and two 0.245 v to each side, 0.05 v down.
    const float lx[3] = {cx, cx - v * 0.245f, cx + v * 0.245f};
    const float ly[3] = {cy - v * 0.24f, cy + v * 0.05f, cy + v * 0.05f};
    const Body noha = protiHodinam({cx - v * 0.05f, cy, cx + v * 0.05f, cy, cx + v * 0.08f,
                                    cy + v * 0.36f, cx + v * 0.22f, cy + v * 0.5f, cx - v * 0.22f,
                                    cy + v * 0.5f, cx - v * 0.08f, cy + v * 0.36f});
    // All outlines are drawn before any fill. The fills then cover the outlines where leaves and
    // foot overlap, so only the outer edge of the whole shape stays dark.
    al_draw_polygon(noha.data(), 6, ALLEGRO_LINE_JOIN_ROUND, o.obrys, t * 2, 4);
    for (int i = 0; i < 3; ++i) al_draw_filled_circle(lx[i], ly[i], r + t, o.obrys);
    al_draw_filled_polygon(noha.data(), 6, o.vypln);
    for (int i = 0; i < 3; ++i) al_draw_filled_circle(lx[i], ly[i], r, o.vypln);
    // This disc fills the gap where the three leaves meet.
    al_draw_filled_circle(cx, cy - v * 0.02f, r * 0.7f, o.vypln);
    if (v >= 12)
        for (int i = 0; i < 3; ++i)
            al_draw_filled_ellipse(lx[i] - r * 0.35f, ly[i] - r * 0.38f, r * 0.22f, r * 0.14f,
                                   o.detail);
}

}  // namespace

// The values follow the field order of OdstinyBarvy. default serves kKrize and also any number
// outside 1..3, so an unknown suit draws with the Kříže palette.
OdstinyBarvy odstinyBarvy(int barva) {
    // Text, body, outline, detail, coat, trim.
    switch (barva) {
        case kSrdce:
            return {rgb(205, 18, 30), rgb(222, 26, 38),
                    rgb(120, 0, 10),  pruhledna(255, 200, 200, 0.7f),
                    rgb(196, 28, 40), rgb(236, 196, 70)};
        case kKule:
            return {rgb(168, 92, 0),   rgb(246, 184, 40), rgb(110, 55, 0),
                    rgb(214, 112, 14), rgb(206, 104, 22), rgb(252, 214, 96)};
        case kListy:
            return {rgb(14, 84, 32),   rgb(16, 86, 34),  rgb(2, 38, 12),
                    rgb(110, 180, 96), rgb(34, 118, 56), rgb(236, 196, 70)};
        default:
            return {rgb(22, 22, 30), rgb(28, 28, 38),
                    rgb(0, 0, 0),    pruhledna(200, 200, 220, 0.5f),
                    rgb(36, 44, 84), rgb(200, 200, 215)};
    }
}

void kresliSymbol(int barva, float cx, float cy, float velikost, bool otocit) {
    // Copied by value, because al_use_transform below replaces the current transform.
    const ALLEGRO_TRANSFORM puvodni = *al_get_current_transform();
    if (otocit) {
        // The steps are: move to the origin, make a half-turn, move back, then apply the caller's
        // transform on top. The symbol therefore spins about its own centre in local coordinates.
        ALLEGRO_TRANSFORM t;
        al_identity_transform(&t);
        al_translate_transform(&t, -cx, -cy);
        al_rotate_transform(&t, kPi);
        al_translate_transform(&t, cx, cy);
        al_compose_transform(&t, &puvodni);
        al_use_transform(&t);
    }
    const OdstinyBarvy o = odstinyBarvy(barva);
    switch (barva) {
        case kSrdce:
            srdce(o, cx, cy, velikost);
            break;
        case kKule:
            kule(o, cx, cy, velikost);
            break;
        case kListy:
            listy(o, cx, cy, velikost);
            break;
        default:
            krize(o, cx, cy, velikost);
            break;
    }
    // Restored on both paths, so callers keep their own transform.
    al_use_transform(&puvodni);
}
