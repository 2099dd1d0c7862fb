/*
 * Gives a test a fresh temporary copy of the game's data/ folder. The constructor creates a unique
 * directory, copies data/ into it and makes it the working directory; the destructor switches back
 * and deletes the copy.
 */
#include "docasnaSlozka.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

DocasnaSlozka::DocasnaSlozka() : puvodni(fs::current_path()) {
    std::string vzor = (fs::temp_directory_path() / "drmol-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so vzor ends up naming the new directory.
    if (mkdtemp(vzor.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    koren = vzor;
    fs::copy(fs::path(DRMOL_HERNI_SLOZKA) / "data", koren / "data", fs::copy_options::recursive);
    fs::current_path(koren);
}

DocasnaSlozka::~DocasnaSlozka() {
    std::error_code chyba;
    // The error_code forms keep the destructor from throwing, and leaving the directory comes
    // before removing it.
    fs::current_path(puvodni, chyba);
    fs::remove_all(koren, chyba);
}

void DocasnaSlozka::odeber(std::initializer_list<const char*> soubory) const {
    for (const char* soubor : soubory) fs::remove(koren / soubor);
}

void DocasnaSlozka::poskod(const char* soubor) const {
    std::ofstream(koren / soubor, std::ios::binary | std::ios::trunc) << "not a picture";
}

std::string DocasnaSlozka::obsah(const char* soubor) const {
    std::ifstream vstup(koren / soubor, std::ios::binary);
    std::ostringstream text;
    text << vstup.rdbuf();
    return text.str();
}

bool DocasnaSlozka::existuje(const char* soubor) const {
    return fs::exists(koren / soubor);
}
