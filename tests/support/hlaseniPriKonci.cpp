/*
 * Sets up an at-exit report for death tests. A file recorder is installed and left alive, and at
 * exit vypis prints chyba.txt, the count of distinct card faces opened and the last one, then
 * removes a temporary drmol- working directory.
 */
#include "hlaseniPriKonci.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "zaznamSouboru.h"

namespace {

ZaznamSouboru* zaznam = nullptr;

void vypis() {
    std::string chyba = "NONE";
    if (std::ifstream soubor{"chyba.txt", std::ios::binary}) {
        std::ostringstream text;
        text << soubor.rdbuf();
        chyba = text.str();
    }
    const std::regex tvar{R"(data/([0-9]+)\.bmp)"};
    // Allegro may open a picture more than once while loading it.
    std::set<std::string> tvare;
    std::string posledni = "-";
    for (const std::string& cesta : zaznam->cesty()) {
        if (std::regex_match(cesta, tvar)) {
            tvare.insert(cesta);
            posledni = cesta;
        }
    }
    std::fprintf(stderr, "chyba.txt=[%s] tvare=%zu posledni=%s\n", chyba.c_str(), tvare.size(),
                 posledni.c_str());
    std::error_code e;
    const auto slozka = std::filesystem::current_path(e);
    // The prefix check keeps the game folder itself from being removed when the test did not run
    // in a copy.
    if (slozka.filename().string().rfind("drmol-", 0) == 0) std::filesystem::remove_all(slozka, e);
}

}  // namespace

void hlasPriKonci() {
    zaznam = new ZaznamSouboru();  // lives until exit on purpose
    std::atexit(vypis);
}

std::string presne(const std::string& text) {
    static const std::regex zvlastni{R"([.^$|()\[\]{}*+?\\])"};
    // $& puts back the whole match after a backslash, so a.b(1) becomes a\.b\(1\).
    return std::regex_replace(text, zvlastni, R"(\$&)");
}
