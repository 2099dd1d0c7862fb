#include "karty.h"

#include <allegro5/allegro_primitives.h>

#include <cmath>
#include <vector>

#include "postavy.h"
#include "symboly.h"

namespace {

constexpr float W = kSirkaKarty, H = kVyskaKarty;
constexpr float kStredIndexu = 12.5f;  // the index column, inside the 30-pixel strip

const char* const kHodnoty[8] = {"7", "8", "9", "10", "S", "Sv", "K", "E"};

// Dark outer line and light inner line: overlapping cards stay apart on any ground.
void okrajKarty() {
    ramecek(0, 0, W, H, 1, rgb(24, 22, 22));
    ramecek(1, 1, W - 1, H - 1, 1, rgb(255, 255, 255));
}

// Value and symbol at the top left, and again at the bottom left with the symbol above,
// both upright: a fanned hand or a stack of cut cards shows at least one of them.
void kresliIndex(int barva, int hodnota, const PismaKaret& p) {
    const OdstinyBarvy o = odstinyBarvy(barva);
    const char* text = kHodnoty[hodnota];
    int bx, by, bw, bh;
    al_get_text_dimensions(p.hodnota.f(), text, &bx, &by, &bw, &bh);
    const float sirka = static_cast<float>(bw) / kNasobek;
    const float zuzeni = sirka > 20.0f ? 20.0f / sirka : 1.0f;
    const float horni = 4.0f - static_cast<float>(by) / kNasobek;
    const float vyskaZnaku = static_cast<float>(bh) / kNasobek;
    const float x = kStredIndexu - (static_cast<float>(bx) / kNasobek + sirka / 2) * zuzeni;
    napis(p.hodnota, o.text, x, horni, 0, text, zuzeni);
    const float symbol = 12.5f;
    const float sy = 4.0f + vyskaZnaku + 3.0f + symbol / 2;
    kresliSymbol(barva, kStredIndexu, sy, symbol);
    kresliSymbol(barva, kStredIndexu, H - sy, symbol);
    napis(p.hodnota, o.text, x, H - 4.0f - vyskaZnaku - static_cast<float>(by) / kNasobek, 0, text,
          zuzeni);
}

void pipy(int barva, int hodnota) {
    constexpr float L = 35.5f, M = 47.0f, R = 58.5f;
    constexpr float r3[3] = {16, 48, 80};
    constexpr float r4[4] = {16, 37.33f, 58.67f, 80};
    struct Pip {
        float x, y;
    };
    std::vector<Pip> p;
    if (hodnota <= 1) {
        for (float y : r3) p.push_back({L, y}), p.push_back({R, y});
        p.push_back({M, 32});
        if (hodnota == 1) p.push_back({M, 64});
    } else {
        for (float y : r4) p.push_back({L, y}), p.push_back({R, y});
        if (hodnota == 2) p.push_back({M, 48});
        if (hodnota == 3) p.push_back({M, 26.67f}), p.push_back({M, 69.33f});
    }
    for (const Pip& q : p) kresliSymbol(barva, q.x, q.y, 13.0f, q.y > 48.5f);
}

void panelFigury(int barva) {
    const OdstinyBarvy o = odstinyBarvy(barva);
    obdelnik(2, 2, W - 2, H - 2, rgb(244, 232, 196));
    // Fine hatching makes the tint read as printed paper.
    for (float x = 2; x < 24; x += 3)
        obdelnik(x, 2, x + 0.5f, H - 2, pruhledna(200, 170, 110, 0.25f));
    obdelnik(23, 5, W - 4, H - 5, rgb(252, 246, 228));
    ramecek(23, 5, W - 4, H - 5, 1, o.text);
}

void eso(int barva) {
    const OdstinyBarvy o = odstinyBarvy(barva);
    const float cx = 45.0f, cy = 48.0f;
    // A burst of fine rays behind the big symbol.
    for (int i = 0; i < 36; ++i) {
        const float a = static_cast<float>(i) * kPi / 18.0f;
        al_draw_line(cx + std::cos(a) * 9, cy + std::sin(a) * 9, cx + std::cos(a) * 19,
                     cy + std::sin(a) * 19, pruhledna(214, 170, 70, 0.55f), 0.6f);
    }
    al_draw_circle(cx, cy, 19.5f, o.text, 0.7f);
    al_draw_circle(cx, cy, 17.8f, pruhledna(214, 170, 70, 0.9f), 0.5f);
    kresliSymbol(barva, cx, cy, 27.0f);
    // Small symbols in the frame's corners.
    kresliSymbol(barva, 29.5f, 13.0f, 7.0f);
    kresliSymbol(barva, W - 10.5f, 13.0f, 7.0f);
    kresliSymbol(barva, 29.5f, H - 13.0f, 7.0f, true);
    kresliSymbol(barva, W - 10.5f, H - 13.0f, 7.0f, true);
}

}  // namespace

void kresliLic(int n, const PismaKaret& pisma) {
    const int barva = n % 4 == 0 ? 4 : n % 4;
    const int hodnota = (n - 1) / 4;
    obdelnik(0, 0, W, H, rgb(252, 251, 246));
    if (hodnota < 4) {
        pipy(barva, hodnota);
    } else {
        panelFigury(barva);
        if (hodnota == 7)
            eso(barva);
        else
            kresliPostavu(barva, hodnota - 4);
    }
    kresliIndex(barva, hodnota, pisma);
    okrajKarty();
}

void kresliRub() {
    const ALLEGRO_COLOR cervena = rgb(142, 20, 34), tmava = rgb(96, 10, 20);
    const ALLEGRO_COLOR zlata = rgb(222, 180, 92), krem = rgb(246, 236, 214);
    obdelnik(0, 0, W, H, krem);
    obdelnik(4, 4, W - 4, H - 4, cervena);
    // A diagonal lattice with gold studs, kept inside the red field by clipping (the card
    // stands at the canvas's origin).
    const float mx = W / 2, my = H / 2;
    int kx, ky, kw, kh;
    al_get_clipping_rectangle(&kx, &ky, &kw, &kh);
    al_set_clipping_rectangle(4 * kNasobek, 4 * kNasobek, (kSirkaKarty - 8) * kNasobek,
                              (kVyskaKarty - 8) * kNasobek);
    const float krok = 7.0f;
    for (int i = -20; i <= 20; ++i) {
        const float a = mx - my + static_cast<float>(i) * krok;
        const float b = mx + my + static_cast<float>(i) * krok;
        al_draw_line(a - 10, -10, a + H + 10, H + 10, tmava, 0.9f);
        al_draw_line(b + 10, -10, b - H - 10, H + 10, tmava, 0.9f);
    }
    for (int i = -20; i <= 20; ++i)
        for (int j = -20; j <= 20; ++j) {
            const float x = mx + static_cast<float>(i + j) * krok / 2;
            const float y = my + static_cast<float>(j - i) * krok / 2;
            if (x > 0 && x < W && y > 0 && y < H) al_draw_filled_circle(x, y, 0.75f, zlata);
        }
    al_set_clipping_rectangle(kx, ky, kw, kh);
    ramecek(4, 4, W - 4, H - 4, 1, tmava);
    ramecek(6.5f, 6.5f, W - 6.5f, H - 6.5f, 0.6f, zlata);
    // The medallion in the middle: the four suits on ivory in a gold ring.
    al_draw_filled_ellipse(mx, my, 18.0f, 24.0f, tmava);
    al_draw_filled_ellipse(mx, my, 16.2f, 22.2f, zlata);
    al_draw_filled_ellipse(mx, my, 14.6f, 20.6f, krem);
    al_draw_ellipse(mx, my, 12.9f, 18.9f, zlata, 0.5f);
    kresliSymbol(kSrdce, mx, my - 9.0f, 8.5f);
    kresliSymbol(kKule, mx + 6.8f, my + 0.5f, 8.5f);
    kresliSymbol(kListy, mx, my + 9.5f, 8.5f);
    kresliSymbol(kKrize, mx - 6.8f, my + 0.5f, 8.5f);
    okrajKarty();
}

std::unique_ptr<Platno> platnoKarty(int n, const PismaKaret& pisma) {
    auto p = std::make_unique<Platno>(kSirkaKarty, kVyskaKarty);
    if (!p->jePlatne()) return nullptr;
    p->zacni();
    if (n == 0)
        kresliRub();
    else
        kresliLic(n, pisma);
    return p;
}
