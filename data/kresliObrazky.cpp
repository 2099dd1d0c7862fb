// Draws every picture the game loads and saves it as a BMP file:
//   kresliObrazky <output folder> <bold TrueType font>
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>
#include <string>

#include "karty.h"
#include "obrazky.h"
#include "platno.h"

namespace {

// Takes ownership of b: it is destroyed once saved, whether or not the write succeeded. A null b
// means the picture could not be drawn, and nothing is written.
bool uloz(const std::string& slozka, const std::string& jmeno, ALLEGRO_BITMAP* b) {
    if (b == nullptr) {
        std::fprintf(stderr, "kresliObrazky: cannot draw %s\n", jmeno.c_str());
        return false;
    }
    // The file name is the folder, a slash, the picture's name and ".bmp". For example, card 7
    // goes to <folder>/7.bmp.
    const std::string soubor = slozka + "/" + jmeno + ".bmp";
    const bool ok = al_save_bitmap(soubor.c_str(), b);
    al_destroy_bitmap(b);
    if (!ok) std::fprintf(stderr, "kresliObrazky: cannot write %s\n", soubor.c_str());
    return ok;
}

// The card canvas is freed when this returns. Only the bitmap from zmensi is passed on to uloz,
// which destroys it.
ALLEGRO_BITMAP* karta(int n, const PismaKaret& pisma) {
    const auto p = platnoKarty(n, pisma);
    return p ? p->zmensi() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kresliObrazky <output folder> <bold font>\n");
        return 1;
    }
    if (!al_init() || !al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon() ||
        !al_init_primitives_addon()) {
        std::fprintf(stderr, "kresliObrazky: Allegro did not start\n");
        return 1;
    }
    // Memory bitmaps let every picture be drawn and saved without opening a display.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    const std::string slozka = argv[1];
    bool ok = false;
    {
        const Pismo hodnota(argv[2], 17);
        if (hodnota.jePlatne()) {
            const PismaKaret pisma{hodnota};
            // Stops at the first failure.
            ok = uloz(slozka, "rub", karta(0, pisma));
            for (int n = 1; n <= 32 && ok; ++n)
                ok = uloz(slozka, std::to_string(n), karta(n, pisma));
            // Each && skips the later pictures entirely once one has failed, so no further drawing
            // is attempted.
            ok = ok && uloz(slozka, "background", vytvorStul());
            ok = ok && uloz(slozka, "pokracuj", vytvorTlacitko());
            ok = ok && uloz(slozka, "balicek", vytvorBalicek(pisma));
            ok = ok && uloz(slozka, "ikona", vytvorIkonu(pisma));
        } else {
            std::fprintf(stderr, "kresliObrazky: cannot load %s\n", argv[2]);
        }
    }
    // The exit code is 0 only if every picture was drawn and written.
    return ok ? 0 : 1;
}
