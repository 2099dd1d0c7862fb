/*
 * Overwrites the error log with one message on every call.
 */
#include "chyba.h"

#include <cstdio>

void zapisChybu(const char* zprava) {
    std::FILE* soubor = std::fopen("chyba.txt", "w");
    if (soubor == nullptr) return;
    if (zprava != nullptr) std::fputs(zprava, soubor);
    std::fclose(soubor);
}
