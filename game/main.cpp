/*
 * Runs the game: choose the player count, cut for ranks, then repeat rounds until the player
 * quits. A thrown C string is logged, and the exit code becomes -1.
 */
#include "KaretniHra.h"
#include "chyba.h"

int main(int, char**) {
    KaretniHra hra;
    int vysledek = 0;
    try {
        hra.zvolPocHracu();
        hra.rozrazHrace();
        hra.ukazRozrazeni();
        for (;;) {
            hra.rozdejPrvniKarty();
            hra.rozdejZbytek();
            hra.vymenKarty();
            hra.hrajStychy();
            if (!hra.konecKola()) break;
            hra.pripravKolo();
        }
    } catch (const char* zprava) {
        zapisChybu(zprava);
        vysledek = -1;
    }
    return vysledek;
}
