#include "KaretniHra.h"
#include "chyba.h"

int main(int, char**) {
    KaretniHra hra;
    int vysledek = 0;
    try {
        hra.zvolPocHracu();
        // The seating and the rounds follow the choice of players here.
    } catch (const char* zprava) {
        zapisChybu(zprava);
        vysledek = -1;
    }
    return vysledek;
}
