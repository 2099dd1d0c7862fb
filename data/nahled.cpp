// Composes the drawn pictures into screens as the game shows them, saves them as PNG and
// prints the contrast of every text against the table picture where the screens put it.
//   nahledObrazku <data folder> <regular font> <output folder>
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platno.h"

namespace {

// Owns every picture and the font that the previews and measurements use. Any pointer left null by
// a failed load is skipped when freeing.
struct Obrazky {
    ALLEGRO_BITMAP* pozadi = nullptr;
    ALLEGRO_BITMAP* rub = nullptr;
    ALLEGRO_BITMAP* tlacitko = nullptr;
    ALLEGRO_BITMAP* balicek = nullptr;
    ALLEGRO_BITMAP* ikona = nullptr;
    // Index 0 is never loaded, so card n is found at karty[n] for n in 1..32.
    ALLEGRO_BITMAP* karty[33] = {};
    ALLEGRO_FONT* pismo = nullptr;

    // Every file is tried even after one fails, so the result reports whether all of them loaded.
    // Whatever did load is still freed by the destructor.
    bool nacti(const std::string& d, const std::string& font) {
        pozadi = al_load_bitmap((d + "/background.bmp").c_str());
        rub = al_load_bitmap((d + "/rub.bmp").c_str());
        tlacitko = al_load_bitmap((d + "/pokracuj.bmp").c_str());
        balicek = al_load_bitmap((d + "/balicek.bmp").c_str());
        ikona = al_load_bitmap((d + "/ikona.bmp").c_str());
        bool ok = pozadi && rub && tlacitko && balicek && ikona;
        for (int n = 1; n <= 32; ++n) {
            karty[n] = al_load_bitmap((d + "/" + std::to_string(n) + ".bmp").c_str());
            ok = ok && karty[n] != nullptr;
        }
        // The size 15 is also what tlacitko and zmerTlacitko assume when they centre a caption
        // vertically with (h - 15) / 2.
        pismo = al_load_ttf_font(font.c_str(), 15, 0);
        return ok && pismo != nullptr;
    }
    ~Obrazky() {
        for (ALLEGRO_BITMAP* b : {pozadi, rub, tlacitko, balicek, ikona})
            if (b) al_destroy_bitmap(b);
        for (ALLEGRO_BITMAP* b : karty)
            if (b) al_destroy_bitmap(b);
        if (pismo) al_destroy_font(pismo);
    }
};

// Plain values, so that nothing calls Allegro before it starts.
const ALLEGRO_COLOR kCervena = {1, 0, 0, 1}, kModra = {0, 0, 180 / 255.0f, 1},
                    kZluta = {1, 1, 0, 1}, kOranzova = {251 / 255.0f, 146 / 255.0f, 83 / 255.0f, 1},
                    kZelena = {0, 1, 0, 1}, kAzurova = {0, 1, 1, 1};

// Matches on r, g and b exactly and ignores alpha. The placements hold copies of the same
// constants, so the exact float comparison finds them; any other colour gives "?".
const char* jmenoBarvy(const ALLEGRO_COLOR& b) {
    const std::pair<ALLEGRO_COLOR, const char*> jmena[] = {
        {kCervena, "red"},     {kModra, "blue"},   {kZluta, "yellow"},
        {kOranzova, "orange"}, {kZelena, "green"}, {kAzurova, "cyan"}};
    for (const auto& [c, jmeno] : jmena)
        if (c.r == b.r && c.g == b.g && c.b == b.b) return jmeno;
    return "?";
}

// A place where a screen writes on the bare table picture, with every text that can
// stand there.
struct Umisteni {
    const char* kde;  // the screen
    ALLEGRO_COLOR barva;
    float x, y;
    // This is passed to al_draw_text as its flags. Only 0, for left-aligned, and
    // ALLEGRO_ALIGN_CENTRE occur here.
    int zarovnani;
    // vsechno draws only the first text. The measurements use all of them.
    std::vector<std::string> texty;
};

// "Name (rank)" labels of the given players with each of the given ranks.
std::vector<std::string> popisky(std::initializer_list<int> hraci,
                                 std::initializer_list<const char*> hodnosti) {
    // Each player index must be in 0..3. Players form the outer loop and ranks the inner one, so
    // popisky({1}, {"Král", "Císař"}) gives "Počítač 1 (Král)" and then "Počítač 1 (Císař)". An
    // empty rank gives "Name ()".
    static const char* const jmena[4] = {"Člověk", "Počítač 1", "Počítač 2", "Počítač 3"};
    std::vector<std::string> t;
    for (int i : hraci)
        for (const char* h : hodnosti) t.push_back(std::string(jmena[i]) + " (" + h + ")");
    return t;
}

// Both ends are included, so sCislem("Štychů: ", 0, 8) gives nine strings, "Štychů: 0" to "Štychů:
// 8". If od is greater than po the list is empty.
std::vector<std::string> sCislem(const char* zacatek, int od, int po) {
    std::vector<std::string> t;
    for (int i = od; i <= po; ++i) t.push_back(zacatek + std::to_string(i));
    return t;
}

std::vector<std::string> sBarvou(const char* zacatek) {
    std::vector<std::string> t;
    for (const char* b : {"Srdce", "Kule", "Listy", "Kříže"}) t.push_back(zacatek + std::string(b));
    return t;
}

// Every place where a screen writes on the bare table picture.
std::vector<Umisteni> vsechnaUmisteni(const ALLEGRO_FONT* f) {
    // The right seat's label is placed so that text as wide as "Počítač X (Zeman)" ends at x =
    // 620. stulSKartami uses the same formula, so the measured place is the one drawn.
    const float xr = 620.0f - static_cast<float>(al_get_text_width(f, "Počítač X (Zeman)"));
    // The right column of round-end blocks is placed so that "Počítač 3 (Král)" ends at x = 540.
    // konecKola and ukazkaTextu compute the same value.
    const float xt = 540.0f - static_cast<float>(al_get_text_width(f, "Počítač 3 (Král)"));
    // The font's line height spaces the three rows of each round-end block.
    const float h = static_cast<float>(al_get_font_line_height(f));
    const int c = ALLEGRO_ALIGN_CENTRE;
    const auto kdokoli = {0, 1, 2, 3};
    // The table view's labels carry the ranks of both games; the seating's tie none.
    const auto hodnost = {"Drmol", "Zeman", "Král", "Císař"};
    const auto seShodou = {"Drmol", "Zeman", "Král", "Císař", ""};
    const std::vector<std::string> stychu = sCislem("Štychů: ", 0, 8);
    const std::vector<std::string> snimani = {
        "Pomocí posuvníku vyberte pozici karty a klikněte na \"Pokračuj\".",
        "Klikem na tlačítko vyberete kartu, kterou si necháte."};
    const std::vector<std::string> vymena = {"Vyberte kartu, kterou odevzdáte císaři.",
                                             "Vyberte kartu, kterou vrátíte drmolovi."};
    const std::vector<std::string> prijate = {
        "Od Císaře jste obdrželi tuto kartu:", "Drmol Vám odevzdal tuto kartu:",
        "Vrátil jste tuto kartu:"};
    const char* shoda = "Sejmul jsi kartu stejné hodnoty jako jiný hráč. Musíš snímat znovu.";
    const char* tabulka = "Počty štychů hráčů, jejich současné a budoucí hodnosti.";
    std::vector<Umisteni> u = {
        {"menu", kCervena, 320, 50, c, {"Klikem na balíček karet vyberete počet hráčů ve hře."}},
        {"menu", kCervena, 160, 400, c, {"Hra tří hráčů"}},
        {"menu", kZelena, 160, 400, c, {"Hra tří hráčů"}},
        {"menu", kCervena, 480, 400, c, {"Hra čtyř hráčů"}},
        {"menu", kZelena, 480, 400, c, {"Hra čtyř hráčů"}},
        {"cut", kCervena, 320, 50, c, snimani},
        {"cut", kCervena, 410, 105, 0, {"Minimum 1"}},
        {"cut", kAzurova, 410, 240, 0, sCislem("", 1, 32)},
        {"cut", kCervena, 410, 375, 0, {"Maximum 24", "Maximum 32"}},
        {"seating", kCervena, 320, 50, c, {"Získaná postavení hráčů a jejich sejmuté karty."}},
        {"tie", kCervena, 320, 35, c, {"Aktuálně sejmuté karty jednotlivými hráči."}},
        {"tie", kCervena, 320, 60, c, {shoda}},
        {"seating", kZluta, 40, 96, 0, popisky(kdokoli, seShodou)},
        {"seating", kZluta, 320, 96, 0, popisky(kdokoli, seShodou)},
        {"seating", kZluta, 40, 240, 0, popisky(kdokoli, seShodou)},
        {"seating", kZluta, 320, 240, 0, popisky(kdokoli, seShodou)},
        {"trump", kCervena, 320, 30, c, popisky(kdokoli, {"Král"})},
        {"trump", kCervena, 320, 440, c, popisky(kdokoli, {"Císař"})},
        {"trump", kModra, 320, 190, c, {"Král nepřijal vybranou barvu, vyberte znovu."}},
        {"answer", kCervena, 320, 30, c, popisky(kdokoli, {"Císař"})},
        {"answer", kCervena, 320, 440, c, popisky(kdokoli, {"Král"})},
        {"answer", kModra, 320, 190, c, sBarvou("Císař vybral: ")},
        {"received", kCervena, 320, 30, c, prijate},
        {"exchange", kModra, 320, 240, c, vymena},
        {"table", kModra, 320, 309, c, sBarvou("Trumfy jsou: ")},
        {"table", kZluta, 20, 25, 0, popisky({1}, hodnost)},
        {"table", kZluta, 20, 45, 0, stychu},
        {"table", kZluta, 200, 25, 0, popisky({2}, hodnost)},
        {"table", kZluta, 350, 25, 0, stychu},
        {"table", kZluta, xr, 25, 0, popisky({3}, hodnost)},
        {"table", kZluta, xr + 30, 45, 0, stychu},
        {"table", kZluta, 200, 435, 0, popisky({0}, hodnost)},
        {"table", kZluta, 350, 435, 0, stychu},
        {"round end", kCervena, 320, 50, c, {tabulka}},
        {"round end", kZluta, 320, 270, c, {"Chcete ve hře pokračovat?"}},
    };
    // The round end's blocks by place in the ranking: any player with any rank of the
    // game, any number of tricks, and the rank that the place gives.
    const char* const budou[2][4] = {{"Drmol", "Král", "Císař"},
                                     {"Drmol", "Zeman", "Král", "Císař"}};
    // Place i of the ranking goes to the left column (x = 100) when i is even and to the right
    // column (xt) when it is odd. It goes to the upper row (y = 100) for i < 2 and the lower one
    // (y = 170) otherwise. For example, the fourth place of a game of four is at (xt, 170).
    for (int pocet = 3; pocet <= 4; ++pocet) {
        const char* kde = pocet == 3 ? "round end 3" : "round end 4";
        const std::vector<std::string> jmena =
            pocet == 3 ? popisky({0, 1, 2}, {"Drmol", "Král", "Císař"}) : popisky(kdokoli, hodnost);
        for (int i = 0; i < pocet; ++i) {
            const float x = i % 2 == 0 ? 100.0f : xt, y = i < 2 ? 100.0f : 170.0f;
            u.push_back({kde, kOranzova, x, y, 0, jmena});
            u.push_back({kde, kOranzova, x, y + h, 0, sCislem("Počet štychů: ", 0, 8)});
            // Only the first pocet entries of each row of budou are read, so the unset fourth
            // entry of the three-player row is never used.
            const std::string bude = std::string("Hráč bude: ") + budou[pocet - 3][i];
            u.push_back({kde, kOranzova, x, y + 2 * h, 0, {bude}});
        }
    }
    return u;
}

constexpr int kSirka = 640, kVyska = 480;

// The glyph pixels of a placement: those that one of its texts covers at least half.
struct Kresba {
    // Filled in ascending order, so the pixels run row by row from the top.
    std::vector<int> pixely;                         // y * kSirka + x, each once
    int x1 = kSirka, y1 = kVyska, x2 = -1, y2 = -1;  // their bounding box, inclusive
    // Tests the bounding box only, not the glyphs. For a Kresba with no pixels x1 > x2, so it
    // contains no point.
    bool obsahuje(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// Each text is drawn in white on a cleared, transparent mask. Only the box around its line is
// scanned, and any pixel with alpha of at least 0.5 is marked. The pokryto grid merges all the
// texts, so a pixel that several texts cover is listed once.
Kresba nakresli(const ALLEGRO_FONT* f, const Umisteni& u, ALLEGRO_BITMAP* maska) {
    std::vector<char> pokryto(kSirka * kVyska, 0);
    const int h = al_get_font_line_height(f);
    for (const std::string& t : u.texty) {
        // Set on every pass because the mask was locked and unlocked during the previous one, and
        // it must be the target when the next text is drawn.
        al_set_target_bitmap(maska);
        al_clear_to_color(al_map_rgba(0, 0, 0, 0));
        al_draw_text(f, al_map_rgb(255, 255, 255), u.x, u.y, u.zarovnani, t.c_str());
        const float w = static_cast<float>(al_get_text_width(f, t.c_str()));
        // For a centred text the line starts half its width left of u.x. Otherwise it is taken to
        // start at u.x.
        const float levy = u.zarovnani == ALLEGRO_ALIGN_CENTRE ? u.x - w / 2 : u.x;
        // The line's box and a margin for overhanging glyphs.
        const int xa = std::max(0, static_cast<int>(levy) - 4);
        const int xb = std::min(kSirka - 1, static_cast<int>(levy + w) + 4);
        const int ya = std::max(0, static_cast<int>(u.y) - 4);
        const int yb = std::min(kVyska - 1, static_cast<int>(u.y) + h + 4);
        // The mask is locked read-only just for the scan and unlocked before the next text is
        // drawn on it.
        al_lock_bitmap(maska, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                float r, g, b, a;
                al_unmap_rgba_f(al_get_pixel(maska, x, y), &r, &g, &b, &a);
                if (a >= 0.5f) pokryto[y * kSirka + x] = 1;
            }
        al_unlock_bitmap(maska);
    }
    Kresba k;
    // The bounding box is built from the marked pixels themselves, so it covers the ink rather
    // than the line's box.
    for (int p = 0; p < kSirka * kVyska; ++p) {
        if (!pokryto[p]) continue;
        const int x = p % kSirka, y = p / kSirka;
        k.pixely.push_back(p);
        k.x1 = std::min(k.x1, x), k.y1 = std::min(k.y1, y);
        k.x2 = std::max(k.x2, x), k.y2 = std::max(k.y2, y);
    }
    return k;
}

// True for a colour that reads better on white than on black: of the six, dark blue.
bool chceSvetlo(float jasTextu) {
    // Compares the contrast against white (luminance 1) with the contrast against black (luminance
    // 0).
    return kontrast(jasTextu, 1.0f) > kontrast(jasTextu, 0.0f);
}

// The best contrast one background can give all these text luminances at once.
float kompromis(const std::vector<float>& jasy) {
    // Tries 1001 background luminances from 0 to 1 in steps of 0.001. For each it takes the
    // weakest contrast among the texts and keeps the best of those minima. With an empty list the
    // inner minimum stays at 100, but the only caller always passes at least two luminances.
    float nejlepsi = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float l = static_cast<float>(i) / 1000.0f;
        float nejhorsi = 100;
        for (float j : jasy) nejhorsi = std::min(nejhorsi, kontrast(j, l));
        nejlepsi = std::max(nejlepsi, nejhorsi);
    }
    return nejlepsi;
}

// Contrast of every placement's glyph pixels against the table picture.
//
// A glyph pixel is shared when it lies in the ink bounding box of a placement whose
// colour wants the opposite background: one colour reads better on black, the other on
// white. No background serves both fully there, so a shared pixel is measured against
// the best compromise for the colours that meet on it (the ratio column: 1 is the best
// any picture can do). Every other glyph pixel is the placement's own and should reach
// 3:1; its worst, tenth percentile, median and share under 3:1 are shown.
void zmerKontrast(const Obrazky& o) {
    const std::vector<Umisteni> u = vsechnaUmisteni(o.pismo);
    // One mask the size of the screen is reused for every placement and freed before the
    // background is read.
    ALLEGRO_BITMAP* maska = al_create_bitmap(kSirka, kVyska);
    std::vector<Kresba> kresby;
    std::vector<float> jasTextu;
    for (const Umisteni& m : u) {
        kresby.push_back(nakresli(o.pismo, m, maska));
        unsigned char r, g, b;
        // The text luminance is computed from the colour's 8-bit channels, the same way as for the
        // background pixels.
        al_unmap_rgb(m.barva, &r, &g, &b);
        jasTextu.push_back(jas(r, g, b));
    }
    al_destroy_bitmap(maska);
    // The table picture's luminance is computed once per pixel, indexed y * kSirka + x like the
    // glyph pixels, so each lookup below is direct.
    std::vector<float> pozadi(kSirka * kVyska);
    al_lock_bitmap(o.pozadi, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    for (int p = 0; p < kSirka * kVyska; ++p) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(o.pozadi, p % kSirka, p / kSirka), &r, &g, &b);
        pozadi[p] = jas(r, g, b);
    }
    al_unlock_bitmap(o.pozadi);

    std::printf("%-11s %-6s %-7s %-15s | %5s %6s %6s %6s %5s %-7s | %5s %5s %5s %5s %-7s | %s\n",
                "screen", "colour", "at", "ink box", "own", "min", "p10", "median", "<3:1", "at",
                "share", "min", "best", "ratio", "at", "texts");
    // These hold the worst values over all placements for the summary lines at the end. They start
    // at 100 so that any measured value replaces them.
    float nejhorsiP10 = 100, nejhorsiPomer = 100;
    std::string pod3, podKompromisem;
    for (std::size_t i = 0; i < u.size(); ++i) {
        std::vector<float> vlastni;
        int nx = 0, ny = 0, sx = 0, sy = 0, sdilenych = 0;
        float nejmene = 100, nejmeneSdil = 100, pomer = 100, nejlepsi = 0;
        for (int p : kresby[i].pixely) {
            const int x = p % kSirka, y = p / kSirka;
            // The list starts with this placement's own luminance. Every other placement whose
            // colour prefers the opposite ground and whose ink box holds this pixel adds its own.
            // The placement itself never qualifies, since its preference equals its own.
            std::vector<float> jasy = {jasTextu[i]};
            for (std::size_t j = 0; j < u.size(); ++j)
                if (chceSvetlo(jasTextu[j]) != chceSvetlo(jasTextu[i]) && kresby[j].obsahuje(x, y))
                    jasy.push_back(jasTextu[j]);
            const float k = kontrast(jasTextu[i], pozadi[p]);
            if (jasy.size() == 1) {
                vlastni.push_back(k);
                if (k < nejmene) nejmene = k, nx = x, ny = y;
                continue;
            }
            ++sdilenych;
            nejmeneSdil = std::min(nejmeneSdil, k);
            // The compromise is worked out per shared pixel from the colours meeting there. The
            // ratio below compares the real contrast with it: 1 means the table already gives the
            // best any background could.
            const float moznych = kompromis(jasy);
            // Keeps the lowest ratio over the placement's shared pixels, together with the
            // compromise at that pixel and its position.
            if (k / moznych < pomer) pomer = k / moznych, nejlepsi = moznych, sx = x, sy = y;
        }
        const Umisteni& m = u[i];
        const Kresba& kresba = kresby[i];
        // A column stays "    -" when the placement has no own pixels, or no shared ones.
        char kde[16], box[32], vlastniSloupce[64] = "    -", sdileneSloupce[64] = "    -";
        std::snprintf(kde, sizeof kde, "%d,%d", static_cast<int>(m.x), static_cast<int>(m.y));
        std::snprintf(box, sizeof box, "%d-%d,%d-%d", kresba.x1, kresba.x2, kresba.y1, kresba.y2);
        if (!vlastni.empty()) {
            std::sort(vlastni.begin(), vlastni.end());
            // The index size / 10 picks the tenth percentile of the sorted values. For example,
            // with 250 own pixels it reads the 26th lowest, at index 25.
            const float p10 = vlastni[vlastni.size() / 10];
            // lower_bound finds the first value of at least 3, so pod counts only the pixels
            // strictly under 3:1.
            const auto pod =
                std::lower_bound(vlastni.begin(), vlastni.end(), 3.0f) - vlastni.begin();
            const double podil =
                100.0 * static_cast<double>(pod) / static_cast<double>(vlastni.size());
            std::snprintf(vlastniSloupce, sizeof vlastniSloupce,
                          "%5zu %6.2f %6.2f %6.2f %4.0f%% %d,%d", vlastni.size(), vlastni.front(),
                          p10, vlastni[vlastni.size() / 2], podil, nx, ny);
            nejhorsiP10 = std::min(nejhorsiP10, p10);
            // A placement is listed in the summary once more than 1 percent of its own pixels fall
            // under 3:1.
            if (podil > 1.0) pod3 += std::string(" [") + m.kde + " " + kde + "]";
        }
        if (sdilenych > 0) {
            std::snprintf(sdileneSloupce, sizeof sdileneSloupce, "%5d %5.2f %5.2f %5.3f %d,%d",
                          sdilenych, nejmeneSdil, nejlepsi, pomer, sx, sy);
            nejhorsiPomer = std::min(nejhorsiPomer, pomer);
            if (pomer < 0.9f) podKompromisem += std::string(" [") + m.kde + " " + kde + "]";
        }
        // Each row shows the placement's first text, then the number of other texts measured with
        // it.
        std::printf("%-11s %-6s %-7s %-15s | %-44s | %-31s | %s", m.kde, jmenoBarvy(m.barva), kde,
                    box, vlastniSloupce, sdileneSloupce, m.texty.front().c_str());
        if (m.texty.size() > 1) std::printf(" (+%zu)", m.texty.size() - 1);
        std::printf("\n");
    }
    std::printf("lowest tenth percentile of own pixels: %.2f\n", nejhorsiP10);
    std::printf("own pixels over 1%% under 3:1:%s\n", pod3.empty() ? " none" : pod3.c_str());
    std::printf("worst shared pixel: %.3f of its compromise; under 0.90:%s\n", nejhorsiPomer,
                podKompromisem.empty() ? " none" : podKompromisem.c_str());
}

// Contrast of every caption, red and dark blue, against the button picture.
void zmerTlacitko(const Obrazky& o) {
    // The ten captions that the button is drawn with are measured here. tlacitka shows the same
    // ten.
    const char* t[] = {"Pokračuj", "Přijmout", "Seknout", "Ukončit", "Sejmutá",
                       "Spodní",   "Srdce",    "Kule",    "Listy",   "Kříže"};
    const int w = al_get_bitmap_width(o.tlacitko), h = al_get_bitmap_height(o.tlacitko);
    ALLEGRO_BITMAP* maska = al_create_bitmap(w, h);
    float nejmene[2] = {100, 100};
    for (const char* text : t) {
        al_set_target_bitmap(maska);
        al_clear_to_color(al_map_rgba(0, 0, 0, 0));
        // The caption is placed exactly as tlacitko places it on a button at (0, 0), so the mask's
        // pixels line up with the button picture.
        al_draw_text(o.pismo, al_map_rgb(255, 255, 255), static_cast<float>(w / 2),
                     static_cast<float>((h - 15) / 2), ALLEGRO_ALIGN_CENTRE, text);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float r, g, b, a;
                al_unmap_rgba_f(al_get_pixel(maska, x, y), &r, &g, &b, &a);
                if (a < 0.5f) continue;
                unsigned char pr, pg, pb;
                al_unmap_rgb(al_get_pixel(o.tlacitko, x, y), &pr, &pg, &pb);
                const float l = jas(pr, pg, pb);
                // Both caption colours are tested against every covered pixel of every caption,
                // keeping the single worst value for each. The channels match kCervena and kModra.
                nejmene[0] = std::min(nejmene[0], kontrast(jas(255, 0, 0), l));
                nejmene[1] = std::min(nejmene[1], kontrast(jas(0, 0, 180), l));
            }
    }
    std::printf("button %dx%d, worst caption pixel: red %.2f, dark blue %.2f\n", w, h, nejmene[0],
                nejmene[1]);
    al_destroy_bitmap(maska);
}

void ulozPng(ALLEGRO_BITMAP* b, const std::string& soubor) {
    // al_save_bitmap picks the format from the file's extension. A failed write is only reported
    // and the run goes on.
    if (!al_save_bitmap(soubor.c_str(), b))
        std::fprintf(stderr, "cannot write %s\n", soubor.c_str());
}

void tlacitko(const Obrazky& o, int x, int y, const char* text, ALLEGRO_COLOR barva) {
    const int w = al_get_bitmap_width(o.tlacitko), h = al_get_bitmap_height(o.tlacitko);
    al_draw_bitmap(o.tlacitko, static_cast<float>(x), static_cast<float>(y), 0);
    // Centred horizontally on the button. The top is set from the font size 15 rather than the
    // measured text height.
    al_draw_text(o.pismo, barva, static_cast<float>(x + w / 2),
                 static_cast<float>(y + (h - 15) / 2), ALLEGRO_ALIGN_CENTRE, text);
}

// Returns a new 640 by 480 picture with the table drawn on it, left as the current target. The
// text and bitmap calls that follow draw onto it, and the caller destroys it.
ALLEGRO_BITMAP* obrazovka(const Obrazky& o) {
    ALLEGRO_BITMAP* b = al_create_bitmap(640, 480);
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(o.pozadi, 0, 0, 0);
    return b;
}

// Draws on whatever bitmap is currently the target.
void text(const Obrazky& o, const char* t, ALLEGRO_COLOR c, float x, float y, int zar = 0) {
    al_draw_text(o.pismo, c, x, y, zar, t);
}

// The table view of a game of three or four: the computer seats, the human's hand, and
// either a trick in the middle or the exchange's instruction over full hands.
void stulSKartami(const Obrazky& o, const std::string& soubor, int pocet, const char* pokyn) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    const int w = al_get_bitmap_width(o.rub), h = al_get_bitmap_height(o.rub);
    // Eight cards each for the exchange's full hands, and six once two tricks have been played.
    const int n = pokyn != nullptr ? 8 : 6;
    // These centre a row of n cards at 40-pixel steps, and a column of n cards at 30-pixel steps.
    // For n = 8 and a card 71 by 96: x0 = (680 - 320 - 71) / 2 = 144 and y0 = (510 - 240 - 96) / 2
    // = 87.
    const int x0 = (680 - 40 * n - w) / 2, y0 = (510 - 30 * n - h) / 2;
    text(o, "Trumfy jsou: Listy", kModra, 320, 309, ALLEGRO_ALIGN_CENTRE);
    text(o, pocet == 4 ? "Počítač 1 (Zeman)" : "Počítač 1 (Král)", kZluta, 20, 25);
    text(o, "Štychů: 0", kZluta, 20, 45);
    // The left seat's backs go down the screen 30 pixels apart, and the top seat's across it 40
    // pixels apart.
    for (int i = 0; i < n; ++i) al_draw_bitmap(o.rub, 40, static_cast<float>(y0 + 30 * i), 0);
    text(o, "Počítač 2 (Císař)", kZluta, 200, 25);
    text(o, "Štychů: 1", kZluta, 350, 25);
    for (int i = 0; i < n; ++i) al_draw_bitmap(o.rub, static_cast<float>(x0 + 40 * i), 50, 0);
    if (pocet == 4) {
        const float xr =
            620.0f - static_cast<float>(al_get_text_width(o.pismo, "Počítač X (Zeman)"));
        text(o, "Počítač 3 (Král)", kZluta, xr, 25);
        text(o, "Štychů: 0", kZluta, xr + 30, 45);
        for (int i = 0; i < n; ++i)
            al_draw_bitmap(o.rub, static_cast<float>(600 - w), static_cast<float>(y0 + 30 * i), 0);
    }
    text(o, "Člověk (Drmol)", kZluta, 200, 435);
    text(o, "Štychů: 0", kZluta, 350, 435);
    const int rukaSeStychy[6] = {3, 11, 15, 19, 26, 29},
              plnaRuka[8] = {3, 7, 11, 15, 19, 22, 26, 29};
    // The values are card numbers, so karty[ruka[i]] is that face.
    const int* ruka = n == 8 ? plnaRuka : rukaSeStychy;
    for (int i = 0; i < n; ++i)
        al_draw_bitmap(o.karty[ruka[i]], static_cast<float>(x0 + 40 * i),
                       static_cast<float>(430 - h), 0);
    if (pokyn != nullptr) {
        text(o, pokyn, kModra, 320, 240, ALLEGRO_ALIGN_CENTRE);
    } else {
        // The trick's cards fan out around the middle: one lower left, one higher in the centre,
        // and, in a game of four, a third to the right.
        const int cx = (640 - w) / 2, cy = (460 - h) / 2;
        al_draw_bitmap(o.karty[24], static_cast<float>(cx - w / 3), static_cast<float>(cy + 10), 0);
        al_draw_bitmap(o.karty[31], static_cast<float>(cx - 10), static_cast<float>(cy - h / 4), 0);
        if (pocet == 4)
            al_draw_bitmap(o.karty[14], static_cast<float>(cx + w / 3), static_cast<float>(cy - 10),
                           0);
    }
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

// The picture as a deuteranope sees it (Machado et al. 2009), and as plain luminance:
// the suits must stay apart in both.
void ulozBarvoslepe(ALLEGRO_BITMAP* b, const std::string& zaklad) {
    const int w = al_get_bitmap_width(b), h = al_get_bitmap_height(b);
    // Both output pictures are created with the source's size. They are written one pixel at a
    // time while all three bitmaps are locked.
    ALLEGRO_BITMAP* d = al_create_bitmap(w, h);
    ALLEGRO_BITMAP* j = al_create_bitmap(w, h);
    al_lock_bitmap(b, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    al_lock_bitmap(d, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
    al_lock_bitmap(j, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char r, g, bb;
            al_unmap_rgb(al_get_pixel(b, x, y), &r, &g, &bb);
            // Each channel goes through naLinearni before the three rows of the matrix are
            // applied, and through naSrgb afterwards.
            const float lr = naLinearni(r / 255.0f), lg = naLinearni(g / 255.0f),
                        lb = naLinearni(bb / 255.0f);
            const float dr = 0.367322f * lr + 0.860646f * lg - 0.227968f * lb;
            const float dg = 0.280085f * lr + 0.672501f * lg + 0.047413f * lb;
            const float db = -0.011820f * lr + 0.042940f * lg + 0.968881f * lb;
            // The target is switched between the two output pictures for every pixel, since
            // al_put_pixel writes only to the current target.
            al_set_target_bitmap(d);
            al_put_pixel(x, y, al_map_rgb_f(naSrgb(dr), naSrgb(dg), naSrgb(db)));
            // The grey picture takes each pixel's luminance from jas, passed through naSrgb, in
            // all three channels.
            const float l = naSrgb(jas(r, g, bb));
            al_set_target_bitmap(j);
            al_put_pixel(x, y, al_map_rgb_f(l, l, l));
        }
    al_unlock_bitmap(b);
    al_unlock_bitmap(d);
    al_unlock_bitmap(j);
    ulozPng(d, zaklad + "-deuteranopie.png");
    ulozPng(j, zaklad + "-jas.png");
    al_destroy_bitmap(d);
    al_destroy_bitmap(j);
}

// All 32 faces in rows as a hand shows them (40 px) and as the seating cells do (30 px).
void pasy(const Obrazky& o, const std::string& soubor) {
    ALLEGRO_BITMAP* b =
        al_create_bitmap(40 * 7 + 71 + 20 + 30 * 7 + 71 + 20 + 8 * 30, 4 * 106 + 10);
    al_set_target_bitmap(b);
    // Drawn at (-100, -60) so that part of the table shows behind the cards.
    al_draw_bitmap(o.pozadi, -100, -60, 0);
    for (int barva = 1; barva <= 4; ++barva)
        for (int v = 0; v < 8; ++v) {
            // Card numbers rise by 4 with each value, so suit 1 runs 1, 5, ..., 29 from the seven
            // to the ace.
            const int n = v * 4 + barva;
            const float y = 10.0f + static_cast<float>(barva - 1) * 106;
            al_draw_bitmap(o.karty[n], 10.0f + 40 * v, y, 0);
            al_draw_bitmap(o.karty[n], 10.0f + 40 * 7 + 71 + 20 + 30 * v, y, 0);
        }
    for (int i = 0; i < 4; ++i)
        for (int v = 0; v < 8; ++v)
            al_draw_bitmap(o.rub, 40.0f * 7 + 71 + 20 + 30 * 7 + 71 + 40 + 30 * v,
                           10.0f + static_cast<float>(i) * 106, 0);
    ulozPng(b, soubor + ".png");
    ulozBarvoslepe(b, soubor);
    al_destroy_bitmap(b);
}

void tlacitka(const Obrazky& o, const std::string& soubor) {
    const char* t[] = {"Pokračuj", "Přijmout", "Seknout", "Ukončit", "Sejmutá",
                       "Spodní",   "Srdce",    "Kule",    "Listy",   "Kříže"};
    // Two columns of buttons, 120 apart, and ten rows 40 apart with a 10-pixel margin.
    ALLEGRO_BITMAP* b = al_create_bitmap(2 * 120 + 20, 10 * 40 + 10);
    al_set_target_bitmap(b);
    al_draw_bitmap(o.pozadi, -180, -60, 0);
    for (int i = 0; i < 10; ++i) {
        tlacitko(o, 10, 10 + 40 * i, t[i], kCervena);
        // Every caption is shown in red in the left column and dark blue in the right one, the two
        // colours zmerTlacitko measures.
        tlacitko(o, 130, 10 + 40 * i, t[i], kModra);
    }
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

void menu(const Obrazky& o, const std::string& soubor) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    const int w = al_get_bitmap_width(o.balicek);
    text(o, "Klikem na balíček karet vyberete počet hráčů ve hře.", kCervena, 320, 50,
         ALLEGRO_ALIGN_CENTRE);
    // Each deck is centred on x = 160 or 480, the same x as its caption below.
    al_draw_bitmap(o.balicek, static_cast<float>(160 - w / 2), 90, 0);
    al_draw_bitmap(o.balicek, static_cast<float>(480 - w / 2), 90, 0);
    text(o, "Hra tří hráčů", kCervena, 160, 400, ALLEGRO_ALIGN_CENTRE);
    // Three is shown red and four green. The placements list both colours for each caption.
    text(o, "Hra čtyř hráčů", kZelena, 480, 400, ALLEGRO_ALIGN_CENTRE);
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

void snimani(const Obrazky& o, const std::string& soubor) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    const int h = al_get_bitmap_height(o.balicek);
    const int bw = al_get_bitmap_width(o.tlacitko), bh = al_get_bitmap_height(o.tlacitko);
    text(o, "Pomocí posuvníku vyberte pozici karty a klikněte na \"Pokračuj\".", kCervena, 320, 50,
         ALLEGRO_ALIGN_CENTRE);
    al_draw_bitmap(o.balicek, 90, static_cast<float>((480 - h) / 2), 0);
    tlacitko(o, 620 - bw, 460 - bh, "Pokračuj", kModra);
    // The slider is a black bar from y = 150 to 330 with a green knob near its upper end.
    al_draw_filled_rectangle(455, 150, 458, 330, al_map_rgb(0, 0, 0));
    al_draw_filled_rectangle(442, 200, 471, 214, kZelena);
    text(o, "Minimum 1", kCervena, 410, 105);
    text(o, "9", kAzurova, 410, 240);
    text(o, "Maximum 32", kCervena, 410, 375);
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

// The Císař's trump choice after the Král's refusal, or the Král's answer to it.
void trumfy(const Obrazky& o, const std::string& soubor, bool odpoved) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    const int w = al_get_bitmap_width(o.rub), h = al_get_bitmap_height(o.rub);
    const int bw = al_get_bitmap_width(o.tlacitko), bh = al_get_bitmap_height(o.tlacitko);
    const int c = ALLEGRO_ALIGN_CENTRE;
    text(o, odpoved ? "Počítač 2 (Císař)" : "Počítač 2 (Král)", kCervena, 320, 30, c);
    text(o, odpoved ? "Člověk (Král)" : "Člověk (Císař)", kCervena, 320, 440, c);
    text(o, odpoved ? "Císař vybral: Kule" : "Král nepřijal vybranou barvu, vyberte znovu.", kModra,
         320, 190, c);
    const int ruka[4] = {30, 21, 8, 3};
    for (int i = 0; i < 4; ++i) {
        // The four pairs of cards stand w + 30 apart, starting at 275 - 2w. For w = 71 that gives
        // x = 133, 234, 335 and 436.
        const float x = static_cast<float>(275 - 2 * w + i * (w + 30));
        al_draw_bitmap(o.rub, x, 70, 0);
        al_draw_bitmap(o.karty[ruka[i]], x, static_cast<float>(410 - h), 0);
    }
    const char* barvy[4] = {"Srdce", "Kule", "Listy", "Kříže"};
    if (odpoved)
        tlacitko(o, 270, 280 - bh, "Přijmout", kModra);
    else
        for (int k = 0; k < 4; ++k)
            tlacitko(o, 80 + 120 * k, 280 - bh, barvy[k], k == 1 ? kModra : kCervena);
    tlacitko(o, 620 - bw, 460 - bh, "Seknout", kCervena);
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

// The round end's table of a game of three or four, ranked by tricks.
void konecKola(const Obrazky& o, const std::string& soubor, int pocet) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    const int bh = al_get_bitmap_height(o.tlacitko);
    const float radek = static_cast<float>(al_get_font_line_height(o.pismo));
    text(o, "Počty štychů hráčů, jejich současné a budoucí hodnosti.", kCervena, 320, 50,
         ALLEGRO_ALIGN_CENTRE);
    const float xt = 540.0f - static_cast<float>(al_get_text_width(o.pismo, "Počítač 3 (Král)"));
    // Only the first pocet names of each row are read, so the unset fourth name of the
    // three-player row is never used.
    const char* jmena[2][4] = {
        {"Počítač 1 (Císař)", "Člověk (Drmol)", "Počítač 2 (Král)"},
        {"Počítač 1 (Císař)", "Člověk (Zeman)", "Počítač 3 (Drmol)", "Počítač 2 (Král)"}};
    const char* budou[2][4] = {{"Drmol", "Král", "Císař"}, {"Drmol", "Zeman", "Král", "Císař"}};
    const int stychy[2][4] = {{1, 3, 4}, {0, 1, 3, 4}};
    for (int i = 0; i < pocet; ++i) {
        // The same layout as the round-end placements in vsechnaUmisteni, so the measured places
        // are the ones drawn here.
        const float x = i % 2 == 0 ? 100.0f : xt, y = i < 2 ? 100.0f : 170.0f;
        text(o, jmena[pocet - 3][i], kOranzova, x, y);
        al_draw_textf(o.pismo, kOranzova, x, y + radek, 0, "Počet štychů: %d",
                      stychy[pocet - 3][i]);
        al_draw_textf(o.pismo, kOranzova, x, y + 2 * radek, 0, "Hráč bude: %s",
                      budou[pocet - 3][i]);
    }
    text(o, "Chcete ve hře pokračovat?", kZluta, 320, 270, ALLEGRO_ALIGN_CENTRE);
    tlacitko(o, 170, 360 - bh, "Pokračuj", kModra);
    tlacitko(o, 370, 360 - bh, "Ukončit", kCervena);
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

void rozrazeni(const Obrazky& o, const std::string& soubor) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    const int bw = al_get_bitmap_width(o.tlacitko), bh = al_get_bitmap_height(o.tlacitko);
    text(o, "Získaná postavení hráčů a jejich sejmuté karty.", kCervena, 320, 50,
         ALLEGRO_ALIGN_CENTRE);
    const char* jmena[4] = {"Počítač 2 (Drmol)", "Člověk (Zeman)", "Počítač 1 (Král)",
                            "Počítač 3 (Císař)"};
    // Up to three cut cards per player. A 0 ends the list, so the third and fourth players show
    // one card each.
    const int karty[4][3] = {{5, 9, 0}, {6, 13, 0}, {17, 0, 0}, {32, 0, 0}};
    const int bx[4] = {40, 320, 40, 320}, by[4] = {96, 96, 240, 240};
    for (int i = 0; i < 4; ++i) {
        text(o, jmena[i], kZluta, static_cast<float>(bx[i]), static_cast<float>(by[i]));
        // The cards are drawn 30 pixels apart, starting 25 pixels below the player's label.
        for (int j = 0; j < 3 && karty[i][j] != 0; ++j)
            al_draw_bitmap(o.karty[karty[i][j]], static_cast<float>(bx[i] + 30 * j),
                           static_cast<float>(by[i] + 25), 0);
    }
    tlacitko(o, 620 - bw, 460 - bh, "Pokračuj", kCervena);
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

// A sample of texts at their places, none over another: the README's picture of the table.
void ukazkaTextu(const Obrazky& o, const std::string& soubor) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    const int c = ALLEGRO_ALIGN_CENTRE;
    const float xt = 540.0f - static_cast<float>(al_get_text_width(o.pismo, "Počítač 3 (Král)"));
    text(o, "Počítač 1 (Zeman)", kZluta, 20, 25);
    text(o, "Štychů: 2", kZluta, 20, 45);
    text(o, "Počítač 2 (Císař)", kZluta, 200, 25);
    text(o, "Štychů: 3", kZluta, 350, 25);
    text(o, "Počty štychů hráčů, jejich současné a budoucí hodnosti.", kCervena, 320, 60, c);
    const char* bloky[2][3] = {{"Počítač 1 (Zeman)", "Počet štychů: 2", "Hráč bude: Zeman"},
                               {"Počítač 2 (Císař)", "Počet štychů: 3", "Hráč bude: Císař"}};
    for (int i = 0; i < 2; ++i)
        for (int r = 0; r < 3; ++r)
            text(o, bloky[i][r], kOranzova, i == 0 ? 100.0f : xt, 100.0f + 17.0f * r);
    text(o, "Císař vybral: Kule", kModra, 320, 190, c);
    text(o, "Počítač 3 (Král)", kZluta, 40, 240);
    text(o, "Vyberte kartu, kterou odevzdáte císaři.", kModra, 320, 240, c);
    text(o, "Chcete ve hře pokračovat?", kZluta, 320, 270, c);
    text(o, "Trumfy jsou: Kule", kModra, 320, 309, c);
    text(o, "Hra tří hráčů", kCervena, 160, 400, c);
    text(o, "Hra čtyř hráčů", kZelena, 480, 400, c);
    text(o, "Člověk (Drmol)", kZluta, 200, 435);
    text(o, "Štychů: 1", kZluta, 350, 435);
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

// Every text of every screen at once, over the bare table: where they would clash.
void vsechno(const Obrazky& o, const std::string& soubor) {
    ALLEGRO_BITMAP* b = obrazovka(o);
    // Each placement draws only its first text. The other texts at the same place are not shown.
    for (const Umisteni& u : vsechnaUmisteni(o.pismo))
        text(o, u.texty.front().c_str(), u.barva, u.x, u.y, u.zarovnani);
    ulozPng(b, soubor);
    al_destroy_bitmap(b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: nahledObrazku <data folder> <regular font> <output folder>\n");
        return 1;
    }
    if (!al_init() || !al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon() ||
        !al_init_primitives_addon())
        return 1;
    // Memory bitmaps let the screens be composed and saved without a display.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    const std::string ven = argv[3];
    Obrazky o;
    if (!o.nacti(argv[1], argv[2])) {
        std::fprintf(stderr, "nahledObrazku: pictures or font missing in %s\n", argv[1]);
        return 1;
    }
    // The measurements run first and print to standard output. Each picture after them is written
    // to the output folder as a PNG.
    zmerKontrast(o);
    zmerTlacitko(o);
    // The table picture, loaded from its BMP, is saved again as PNG. The Obrazky destructor frees
    // every bitmap and the font when main returns.
    ulozPng(o.pozadi, ven + "/pozadi.png");
    stulSKartami(o, ven + "/karty.png", 4, nullptr);
    stulSKartami(o, ven + "/karty-3.png", 3, nullptr);
    stulSKartami(o, ven + "/vymena.png", 4, "Vyberte kartu, kterou odevzdáte císaři.");
    pasy(o, ven + "/pasy");
    tlacitka(o, ven + "/tlacitka.png");
    menu(o, ven + "/menu.png");
    snimani(o, ven + "/snimani.png");
    trumfy(o, ven + "/trumfy.png", false);
    trumfy(o, ven + "/odpoved.png", true);
    konecKola(o, ven + "/konec.png", 4);
    konecKola(o, ven + "/konec-3.png", 3);
    rozrazeni(o, ven + "/rozrazeni.png");
    vsechno(o, ven + "/vsechny-texty.png");
    ukazkaTextu(o, ven + "/stul.png");
    return 0;
}
