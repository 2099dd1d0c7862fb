// The table picture: a dark walnut frame, green baize, a pool of lamp light in the middle.
// Its brightness is set by where the screens write: dark under red, yellow, orange and
// cyan texts, light under the dark-blue notices, a middle tone where both meet.
#include <allegro5/allegro.h>

#include <algorithm>
#include <cmath>

#include "obrazky.h"
#include "platno.h"

namespace {

constexpr int kW = 640, kH = 480;

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Signed distance to a rounded rectangle, negative inside.
float odRohoveho(float x, float y, float x1, float y1, float x2, float y2, float r) {
    const float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const float qx = std::fabs(x - cx) - ((x2 - x1) / 2 - r);
    const float qy = std::fabs(y - cy) - ((y2 - y1) / 2 - r);
    const float vx = std::max(qx, 0.0f), vy = std::max(qy, 0.0f);
    return std::sqrt(vx * vx + vy * vy) + std::min(std::max(qx, qy), 0.0f) - r;
}

struct Barva {
    float r, g, b;  // linear light
};

Barva mix(const Barva& a, const Barva& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Barva krat(const Barva& a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}

// A colour of the given hue scaled to the given WCAG luminance.
Barva sJasem(const Barva& odstin, float l) {
    const float j = 0.2126f * odstin.r + 0.7152f * odstin.g + 0.0722f * odstin.b;
    return krat(odstin, l / j);
}

// The felt surface and its edge: playing area x 18..622, y 86..388.
constexpr float kPlstX1 = 18, kPlstY1 = 86, kPlstX2 = 622, kPlstY2 = 388, kPlstR = 26;
constexpr float kPolstar = 7;  // the leather cushion round the felt

// Luminance of the bare felt, of its shaded rim and of the lamp's pool. The rim holds the
// slider's red labels at 4.5:1; the pool is a middle tone, the compromise between the
// dark-blue notices and the yellow and cyan texts that share it.
constexpr float kJasPlsti = 0.021f, kJasOkraje = 0.0080f, kJasSvetla = 0.235f;
// Where orange round-end lines meet the long dark-blue notice: both at about 2.4:1.
constexpr float kJasSporu = 0.147f;

// The lamp's pool: an ellipse under the notices at y = 240 and 309 and the question at
// 270, kept off the orange blocks above it and the seat label on its left.
float svetlo(float x, float y) {
    const float dx = (x - 320.0f) / 176.0f, dy = (y - 276.0f) / 76.0f;
    const float s = 1.0f - smooth(0.80f, 1.05f, std::sqrt(dx * dx + dy * dy));
    // A touch darker where the slider's cyan value shares the row with dark blue and yellow.
    const float ax = (x - 418.0f) / 22.0f, ay = (y - 250.0f) / 14.0f;
    return s * (1.0f - 0.11f * std::exp(-(ax * ax + ay * ay)));
}

// A gold ribbon printed on the felt, under the notices at y = 190, with forked tails
// tucked behind its ends. Returns how much of the pixel it covers and sets its luminance.
// It dims towards the ends, where it shares its rows with the orange blocks of the round
// end.
constexpr float kStuhaY1 = 186, kStuhaY2 = 213, kStuhaX1 = 163, kStuhaX2 = 477;

float stuha(float x, float y, float& jasStuhy) {
    const float sx = (kStuhaX1 + kStuhaX2) / 2, pul = (kStuhaX2 - kStuhaX1) / 2;
    const float u = std::fabs(x - sx);  // both ends alike
    const float oblouk = 2.5f * (1.0f - std::min(1.0f, (u / pul) * (u / pul)));
    // The ends narrow a little, to share fewer rows with the orange lines.
    const float zuzeni = 3.0f * smooth(90.0f, 120.0f, u);
    const float y1 = kStuhaY1 - oblouk + zuzeni * 0.4f, y2 = kStuhaY2 - oblouk - zuzeni;
    const float dPas = std::max({y1 - y, y - y2, u - pul});
    const float ty1 = kStuhaY1 + 8, ty2 = kStuhaY2 + 7, tm = (ty1 + ty2) / 2, tp = (ty2 - ty1) / 2;
    const float zarez = 8.0f * (1.0f - std::fabs(y - tm) / tp);  // the fork's notch
    const float dOcas = std::max({ty1 - y, y - ty2, u - (pul + 24.0f - zarez), pul - 14.0f - u});
    const bool ocas = dPas > 0 && dOcas < dPas;
    const float d = std::min(dPas, dOcas);
    if (ocas) {
        // The tail, darker still where it folds under the band.
        jasStuhy = u < pul + 1 ? 0.022f : 0.05f + 0.012f * std::sin((y - ty1) / (ty2 - ty1) * kPi);
    } else {
        const float kraj = smooth(80.0f, 98.0f, u);
        jasStuhy = 0.27f + (kJasSporu - 0.27f) * kraj;
        // Sheen along the upper edge, shadow along the lower one, both outside the text rows.
        const float v = (y - y1) / (y2 - y1);
        jasStuhy *= 1.0f + 0.35f * (1.0f - kraj) * std::exp(-((v - 0.1f) * (v - 0.1f)) / 0.004f);
        jasStuhy *= 1.0f - 0.35f * smooth(0.82f, 1.0f, v);
        jasStuhy *= 1.0f - 0.6f * smooth(-1.8f, -0.8f, d);  // a dark printed edge
    }
    return 1.0f - smooth(-0.5f, 0.5f, d);
}

Barva plst(float x, float y, float dOkraje) {
    const float s = svetlo(x, y);
    // Fibres and a faint cloudiness, a few per cent either way.
    const float vlakna = sum(static_cast<int>(x), static_cast<int>(y), 11u) - 0.5f;
    const float mraky = fraktalniSum(x / 36.0f, y / 36.0f, 23u, 4) - 0.5f;
    const float textura = 1.0f + 0.08f * vlakna + 0.08f * mraky;
    // The cushion throws a soft shadow onto the felt along its edge.
    const float zaklad = kJasOkraje + (kJasPlsti - kJasOkraje) * smooth(34.0f, 100.0f, -dOkraje);
    const float stin = 0.6f + 0.4f * smooth(0.0f, 10.0f, -dOkraje);
    const float l = (zaklad + (kJasSvetla - zaklad) * s) * stin;
    const Barva tmava{0.20f, 1.0f, 0.46f}, tepla{0.40f, 1.0f, 0.34f};
    Barva c = sJasem(mix(tmava, tepla, s), l);
    float jasStuhy = 0;
    const float pokryti = stuha(x, y, jasStuhy);
    if (pokryti > 0) c = mix(c, sJasem({1.0f, 0.58f, 0.07f}, jasStuhy), pokryti);
    return krat(c, textura);
}

// Dark walnut: mitred boards, grain along each board, a brass inlay near the outer edge
// and a polished round-over on it. Everything that texts cross stays below 0.0085
// luminance, where red still reads at 4.5:1.
Barva drevo(float x, float y) {
    const float odLeva = x, odPrava = kW - x, odHora = y, odDola = kH - y;
    const float bok = std::min(odLeva, odPrava) / kPlstX1;
    const float cela = y < kH / 2 ? odHora / kPlstY1 : odDola / (kH - kPlstY2);
    const bool svisle = bok < cela;
    const float podel = svisle ? y : x, napric = svisle ? x : y;
    const std::uint32_t kus = svisle ? (odLeva < odPrava ? 1u : 2u) : (y < kH / 2 ? 3u : 4u);
    const float kresba = fraktalniSum(podel / 140.0f, napric / 9.0f, 5u + kus, 4);
    const float leta = 0.5f + 0.5f * std::sin(napric * 0.55f + kresba * 18.0f);
    const float poru = sum(static_cast<int>(x), static_cast<int>(y), 7u + kus) - 0.5f;
    float l = 0.0080f * (0.62f + 0.38f * leta * leta + 0.10f * poru);
    // A hairline where the boards meet at the corners.
    if (std::fabs(bok - cela) * kPlstX1 < 0.6f && std::min(odLeva, odPrava) < kPlstX1 + kPolstar)
        l *= 0.45f;
    // Polished round-over along the outer edge, lit from above.
    const float okraj = std::min({odLeva, odPrava, odHora, odDola});
    if (okraj < 7.0f) {
        const float t = okraj / 7.0f;
        const float lesk = odHora <= okraj + 0.01f ? 5.0f : odDola <= okraj + 0.01f ? 1.2f : 2.4f;
        l *= 1.0f + lesk * std::exp(-((t - 0.45f) * (t - 0.45f)) / 0.05f);
        if (okraj < 1.0f) l *= 0.4f;
    }
    Barva c = sJasem({1.0f, 0.50f, 0.25f}, l);
    // The brass inlay runs 11 px inside the outer edge, where no text ever stands.
    const float mosaz = std::fabs(okraj - 11.0f);
    if (mosaz < 1.2f) {
        const float t = 1.0f - smooth(0.4f, 1.2f, mosaz);
        const float zlato =
            0.20f + 0.12f * (sum(static_cast<int>(x) / 3, static_cast<int>(y) / 3, 9u));
        c = mix(c, sJasem({1.0f, 0.62f, 0.18f}, zlato), t);
    }
    return c;
}

// The padded leather rail between wood and felt, rounded and lit from above.
Barva polstar(float x, float y, float d) {
    const float t = d / kPolstar;  // 0 at the felt, 1 at the wood
    const float nahore = y < kPlstY1 + kPlstR ? 1.0f : 0.0f;
    const float boky = (x < kPlstX1 + kPlstR || x > kPlstX2 - kPlstR) ? 0.5f : 0.0f;
    const float lesk = std::exp(-((t - 0.55f) * (t - 0.55f)) / 0.03f);
    const float l = 0.0035f + 0.0055f * lesk * (0.35f + nahore + boky) +
                    0.0015f * (sum(static_cast<int>(x), static_cast<int>(y), 13u) - 0.5f);
    return sJasem({1.0f, 0.62f, 0.42f}, l * (0.55f + 0.45f * std::sin(kPi * t)));
}

unsigned char bajt(float linearni) {
    return static_cast<unsigned char>(std::lround(naSrgb(linearni) * 255.0f));
}

}  // namespace

ALLEGRO_BITMAP* vytvorStul() {
    ALLEGRO_BITMAP* b = al_create_bitmap(kW, kH);
    if (b == nullptr) return nullptr;
    const ALLEGRO_LOCKED_REGION* z =
        al_lock_bitmap(b, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY);
    if (z == nullptr) {
        al_destroy_bitmap(b);
        return nullptr;
    }
    for (int y = 0; y < kH; ++y) {
        auto* radek = static_cast<unsigned char*>(z->data) + y * z->pitch;
        for (int x = 0; x < kW; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float d = odRohoveho(px, py, kPlstX1, kPlstY1, kPlstX2, kPlstY2, kPlstR);
            Barva c = d < 0.5f ? plst(px, py, d) : polstar(px, py, d);
            if (d > -0.5f) c = mix(c, polstar(px, py, std::max(d, 0.0f)), smooth(-0.5f, 0.5f, d));
            if (d > kPolstar - 0.5f)
                c = mix(c, drevo(px, py), smooth(kPolstar - 0.5f, kPolstar + 0.5f, d));
            radek[x * 4 + 0] = bajt(c.r);
            radek[x * 4 + 1] = bajt(c.g);
            radek[x * 4 + 2] = bajt(c.b);
            radek[x * 4 + 3] = 255;
        }
    }
    al_unlock_bitmap(b);
    return b;
}
