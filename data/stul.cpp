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

// The lamp's pool: an ellipse under the notices at y = 240 and 309 and the question at
// 270, kept off the orange blocks above it and the seat label on its left.
float svetlo(float x, float y) {
    const float dx = (x - 320.0f) / 176.0f, dy = (y - 276.0f) / 76.0f;
    const float s = 1.0f - smooth(0.80f, 1.05f, std::sqrt(dx * dx + dy * dy));
    // A touch darker where the slider's cyan value shares the row with dark blue and yellow.
    const float ax = (x - 418.0f) / 22.0f, ay = (y - 250.0f) / 14.0f;
    return s * (1.0f - 0.11f * std::exp(-(ax * ax + ay * ay)));
}

// A gold ribbon under the notices at y = 190, cut to the texts' ink as nahled.sh measures
// it: the long notice "Král nepřijal…" covers x 169-471, y 192-206, and the orange
// second-row blocks of the round end cover x 101-212 (their "Počet štychů" line ends at
// 201) and x 440-551, y 188-217. The bright panel fills the room between the orange
// blocks; the notice's ends, which share their pixels with the orange lines, lie on the
// ribbon's folded-under ends in the tone that serves both best; the orange lines keep the
// dark felt everywhere else. The edges fall between pixels, so no tone bleeds across.
struct Obdelnik {
    int x1, y1, x2, y2;  // first and last column and row
    bool obsahuje(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};
// The panel; its top and bottom arch up a little towards the middle.
constexpr Obdelnik kStit{213, 186, 427, 213};
constexpr float kOblouk = 2.0f;
// The turn from the panel to the ends, only as tall as the notice's letters.
constexpr Obdelnik kOhybVlevo{202, 192, 212, 205}, kOhybVpravo{428, 192, 439, 205};
constexpr Obdelnik kKonecVlevo{169, 192, 201, 205}, kKonecVpravo{440, 192, 471, 205};
// Below this row no letter of the notice nor of an orange line touches the turn or the ends.
constexpr int kDoleVolno = 203;
// Forked tails behind the ends, under the orange lines: dark enough for them.
constexpr Obdelnik kOcasVlevo{155, 195, 168, 208}, kOcasVpravo{472, 195, 485, 208};
// The panel and the turn are bright enough for dark blue at 4.5:1; the ends give dark
// blue and orange both about 2.4:1, the most one tone can.
constexpr float kJasStitu = 0.40f, kJasSporu = 0.147f, kJasOcasu = 0.035f;

// How much of the pixel at (x, y) the ribbon covers, and its luminance there.
float stuha(float x, float y, float& jasStuhy) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float tkani = 1.0f + 0.04f * (sum(ix, iy, 17u) - 0.5f);  // the satin's weave
    if (kStit.x1 <= ix && ix <= kStit.x2) {
        // The arch flattens out before the panel's ends, below the orange labels' corners.
        const float u = (x - (kStit.x1 + kStit.x2 + 1) / 2.0f) / ((kStit.x2 - kStit.x1 + 1) / 2.0f);
        const float yy = y + kOblouk * std::max(0.0f, 1.0f - u * u / 0.8f);
        const float d = odRohoveho(x, yy, kStit.x1, kStit.y1, kStit.x2 + 1, kStit.y2 + 1, 3.0f);
        const float pokryti = 1.0f - smooth(-0.5f, 0.5f, d);
        if (pokryti > 0) {
            const float odHora = yy - kStit.y1, odDola = kStit.y2 + 1 - yy;
            // Lit from above: a sheen over the letters, a shadow below their descenders.
            float l = kJasStitu * (1.08f - 0.12f * odHora / (odHora + odDola));
            l *= 1.0f + 0.35f * std::exp(-(odHora - 3.0f) * (odHora - 3.0f) / 1.5f);
            l *= 1.0f - 0.35f * std::max(0.0f, 1.0f - odDola / 4.0f);
            // A printed edge where the panel meets the felt, not where it turns into the ends.
            const bool uOhybu = kOhybVlevo.y1 <= iy && iy <= kOhybVlevo.y2;
            const float odKraje = uOhybu ? std::min(odHora, odDola) : -d;
            l *= 0.55f + 0.45f * smooth(0.5f, 1.5f, odKraje);
            jasStuhy = l * tkani;
            return pokryti;
        }
    }
    for (const Obdelnik& o : {kOhybVlevo, kOhybVpravo})
        if (o.obsahuje(ix, iy)) {
            // A curl catching the light, its lower edge in shadow.
            const int odStitu = ix < kStit.x1 ? kStit.x1 - 1 - ix : ix - kStit.x2 - 1;
            const float t = static_cast<float>(odStitu) / static_cast<float>(o.x2 - o.x1);
            const float lesk = std::exp(-(t - 0.35f) * (t - 0.35f) / 0.08f);
            jasStuhy = (0.34f + 0.08f * lesk) * (iy > kDoleVolno ? 0.75f : 1.0f) * tkani;
            return 1;
        }
    if (kKonecVlevo.obsahuje(ix, iy) || kKonecVpravo.obsahuje(ix, iy)) {
        jasStuhy = kJasSporu * (iy > kDoleVolno ? 0.7f : 1.0f) * tkani;
        return 1;
    }
    for (const Obdelnik& o : {kOcasVlevo, kOcasVpravo})
        if (o.obsahuje(ix, iy)) {
            // The fork's notch, cut from the outer end.
            const float stred = (o.y1 + o.y2 + 1) / 2.0f, pul = (o.y2 + 1 - o.y1) / 2.0f;
            const int odKonce = ix < kKonecVlevo.x1 ? ix - o.x1 : o.x2 - ix;
            if (static_cast<float>(odKonce) < 6.0f * (1.0f - std::fabs(y - stred) / pul)) return 0;
            jasStuhy = kJasOcasu * (0.7f + 0.3f * static_cast<float>(odKonce) / 13.0f) * tkani;
            return 1;
        }
    return 0;
}

Barva plst(float x, float y, float dOkraje) {
    float jasStuhy = 0;
    const float pokryti = stuha(x, y, jasStuhy);
    const Barva zlata{1.0f, 0.58f, 0.07f};
    if (pokryti >= 1) return sJasem(zlata, jasStuhy);
    const float s = svetlo(x, y);
    // Fibres and a faint cloudiness, a few per cent either way; the lamp flattens them.
    const float vlakna = sum(static_cast<int>(x), static_cast<int>(y), 11u) - 0.5f;
    const float mraky = fraktalniSum(x / 36.0f, y / 36.0f, 23u, 4) - 0.5f;
    const float textura = 1.0f + (0.08f * vlakna + 0.08f * mraky) * (1.0f - 0.5f * s);
    // The cushion throws a soft shadow onto the felt along its edge, the ribbon a short one
    // down and to the right.
    const float zaklad = kJasOkraje + (kJasPlsti - kJasOkraje) * smooth(34.0f, 100.0f, -dOkraje);
    float stin = 0.6f + 0.4f * smooth(0.0f, 10.0f, -dOkraje);
    float jasStinu = 0;
    stin *= 1.0f - 0.45f * stuha(x - 2.0f, y - 2.5f, jasStinu);
    const float l = (zaklad + (kJasSvetla - zaklad) * s) * stin;
    const Barva tmava{0.20f, 1.0f, 0.46f}, tepla{0.40f, 1.0f, 0.34f};
    const Barva c = krat(sJasem(mix(tmava, tepla, s), l), textura);
    return pokryti > 0 ? mix(c, sJasem(zlata, jasStuhy), pokryti) : c;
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
