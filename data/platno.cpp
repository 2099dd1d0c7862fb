/*
 * Implements a supersampled canvas: drawing goes into a bitmap kNasobek times larger, and zmensi
 * box-averages it down into the final picture. zacni makes that large bitmap the target with a
 * transform that scales final-pixel coordinates up, and napis scales enlarged fonts back down, so
 * shapes and text share one coordinate system. The rest are stateless helpers: premultiplied and
 * sRGB colours, WCAG contrast, hashed value noise, and polygons whose winding is corrected before
 * filling.
 */
#include "platno.h"

#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cmath>
#include <utility>
#include <vector>

Platno::Platno(int sirka, int vyska)
    : w(sirka), h(vyska), velka(al_create_bitmap(sirka * kNasobek, vyska * kNasobek)) {}

Platno::~Platno() {
    if (velka != nullptr) al_destroy_bitmap(velka);
}

void Platno::zacni() const {
    // The target is set first because al_use_transform acts on the current target bitmap.
    al_set_target_bitmap(velka);
    ALLEGRO_TRANSFORM t;
    al_identity_transform(&t);
    pouzijTransformaci(t);
}

ALLEGRO_BITMAP* Platno::zmensi() const {
    ALLEGRO_BITMAP* mala = al_create_bitmap(w, h);
    if (mala == nullptr) return nullptr;
    // Both bitmaps are locked as ABGR_8888_LE, so each pixel's bytes are R, G, B, A in memory
    // order; k = 0..2 below are the colour channels.
    const ALLEGRO_LOCKED_REGION* zdroj =
        al_lock_bitmap(velka, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
    const ALLEGRO_LOCKED_REGION* cil =
        al_lock_bitmap(mala, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY);
    // If only one lock succeeded, that one is released before the new bitmap is destroyed.
    if (zdroj == nullptr || cil == nullptr) {
        if (zdroj != nullptr) al_unlock_bitmap(velka);
        if (cil != nullptr) al_unlock_bitmap(mala);
        al_destroy_bitmap(mala);
        return nullptr;
    }
    // With kNasobek = 4, each final pixel averages 16 samples.
    constexpr int n = kNasobek * kNasobek;
    for (int y = 0; y < h; ++y) {
        auto* radek = static_cast<unsigned char*>(cil->data) + y * cil->pitch;
        for (int x = 0; x < w; ++x) {
            int soucet[3] = {0, 0, 0};
            for (int j = 0; j < kNasobek; ++j) {
                // Rows are stepped by pitch, not by width, because locked rows may be padded; each
                // source pixel is 4 bytes.
                const auto* z = static_cast<const unsigned char*>(zdroj->data) +
                                (y * kNasobek + j) * zdroj->pitch + x * kNasobek * 4;
                for (int i = 0; i < kNasobek; ++i)
                    for (int k = 0; k < 3; ++k) soucet[k] += z[i * 4 + k];
            }
            for (int k = 0; k < 3; ++k)
                radek[x * 4 + k] = static_cast<unsigned char>((soucet[k] + n / 2) / n);
            // Alpha is forced to 255, so the result is opaque whatever the canvas held.
            radek[x * 4 + 3] = 255;
        }
    }
    al_unlock_bitmap(velka);
    al_unlock_bitmap(mala);
    return mala;
}

Pismo::Pismo(const std::string& soubor, int velikost)
    : font(al_load_ttf_font(soubor.c_str(), velikost * kNasobek, 0)) {}

Pismo::~Pismo() {
    if (font != nullptr) al_destroy_font(font);
}

float Pismo::sirkaTextu(const char* text) const {
    return static_cast<float>(al_get_text_width(font, text)) / kNasobek;
}

void napis(const Pismo& pismo, ALLEGRO_COLOR barva, float x, float y, int zarovnani,
           const char* text, float zuzeni) {
    ALLEGRO_TRANSFORM puvodni = *al_get_current_transform();
    ALLEGRO_TRANSFORM t;
    al_identity_transform(&t);
    // The scale undoes the font's enlargement and applies zuzeni horizontally. The canvas
    // transform composed after it enlarges again, so glyphs end up at nominal size in final
    // pixels, narrowed about the point x, y.
    al_scale_transform(&t, zuzeni / kNasobek, 1.0f / kNasobek);
    al_translate_transform(&t, x, y);
    al_compose_transform(&t, &puvodni);
    al_use_transform(&t);
    al_draw_text(pismo.f(), barva, 0, 0, zarovnani, text);
    al_use_transform(&puvodni);
}

ALLEGRO_COLOR pruhledna(int r, int g, int b, float alfa) {
    // For example, (255, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
    return al_map_rgba_f(r / 255.0f * alfa, g / 255.0f * alfa, b / 255.0f * alfa, alfa);
}

ALLEGRO_COLOR rgb(int r, int g, int b) {
    return al_map_rgb(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                      static_cast<unsigned char>(b));
}

float naLinearni(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float naSrgb(float l) {
    // The output is clamped so that out-of-range linear values still give a valid channel.
    if (l <= 0.0f) return 0.0f;
    if (l >= 1.0f) return 1.0f;
    return l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1.0f / 2.4f) - 0.055f;
}

float jas(unsigned char r, unsigned char g, unsigned char b) {
    return 0.2126f * naLinearni(r / 255.0f) + 0.7152f * naLinearni(g / 255.0f) +
           0.0722f * naLinearni(b / 255.0f);
}

float kontrast(float a, float b) {
    // The ratio is at least 1 whatever the argument order; white (1) against black (0) gives 1.05
    // / 0.05 = 21.
    return a > b ? (a + 0.05f) / (b + 0.05f) : (b + 0.05f) / (a + 0.05f);
}

float sum(int x, int y, std::uint32_t semeno) {
    // Unsigned arithmetic wraps by definition, so the hash is identical on every platform.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + semeno * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits fit exactly in a float's mantissa, giving a value in [0, 1).
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

float hladkySum(float x, float y, std::uint32_t semeno) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep 3t² − 2t³ has zero slope at lattice points; t = 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = sum(ix, iy, semeno), b = sum(ix + 1, iy, semeno);
    const float c = sum(ix, iy + 1, semeno), d = sum(ix + 1, iy + 1, semeno);
    // This is bilinear interpolation of the four corner values.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fraktalniSum(float x, float y, std::uint32_t semeno, int oktavy) {
    float soucet = 0, vaha = 0.5f, celkem = 0;
    for (int i = 0; i < oktavy; ++i) {
        // Each octave uses its own seed, frequency times 2.03 and half the weight.
        soucet += vaha * hladkySum(x, y, semeno + static_cast<std::uint32_t>(i) * 101u);
        celkem += vaha;
        x *= 2.03f;
        y *= 2.03f;
        vaha *= 0.5f;
    }
    // Dividing by the total weight keeps the result in [0, 1); oktavy must be at least 1,
    // otherwise celkem stays 0.
    return soucet / celkem;
}

void pouzijTransformaci(const ALLEGRO_TRANSFORM& mistni) {
    ALLEGRO_TRANSFORM t = mistni;
    // al_scale_transform applies after mistni, so mistni works in final pixels.
    al_scale_transform(&t, kNasobek, kNasobek);
    al_use_transform(&t);
}

std::vector<float> protiHodinam(std::vector<float> b) {
    float plocha = 0;
    const size_t n = b.size();
    for (size_t i = 0; i < n; i += 2) {
        const size_t j = (i + 2) % n;
        // This is the shoelace sum. The square (0,0), (1,0), (1,1), (0,1), which runs clockwise on
        // a y-down screen, gives +2, so it gets reversed.
        plocha += b[i] * b[j + 1] - b[j] * b[i + 1];
    }
    if (plocha > 0)
        for (size_t i = 0, j = n - 2; i < j; i += 2, j -= 2) {
            std::swap(b[i], b[j]);
            std::swap(b[i + 1], b[j + 1]);
        }
    return b;
}

void mnohouhelnik(const std::vector<float>& body, ALLEGRO_COLOR vypln, ALLEGRO_COLOR obrys,
                  float tloustka) {
    const std::vector<float> b = protiHodinam(body);
    const int n = static_cast<int>(b.size() / 2);
    // The stroke is centred on the edge at twice the width, and the fill drawn after it covers the
    // inner half, leaving tloustka outside.
    if (tloustka > 0) al_draw_polygon(b.data(), n, ALLEGRO_LINE_JOIN_ROUND, obrys, tloustka * 2, 4);
    al_draw_filled_polygon(b.data(), n, vypln);
}

void obdelnik(float x1, float y1, float x2, float y2, ALLEGRO_COLOR c) {
    al_draw_filled_rectangle(x1, y1, x2, y2, c);
}

void ramecek(float x1, float y1, float x2, float y2, float t, ALLEGRO_COLOR c) {
    // The four strips lie inside the rectangle and overlap at the corners.
    obdelnik(x1, y1, x2, y1 + t, c);
    obdelnik(x1, y2 - t, x2, y2, c);
    obdelnik(x1, y1, x1 + t, y2, c);
    obdelnik(x2 - t, y1, x2, y2, c);
}

ALLEGRO_COLOR mixBarev(ALLEGRO_COLOR a, ALLEGRO_COLOR b, float t) {
    // Alpha is always 1; t = 0 gives a and t = 1 gives b.
    return al_map_rgba_f(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1);
}
