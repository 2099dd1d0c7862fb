/*
 * Wraps Allegro's file interface: while a ZaznamSouboru exists, each open goes through otevri. It
 * records the path in a shared list and opens the file with the interface installed before. The
 * wrapped file is kept as the handle's user data, and all other operations forward to it.
 */
#include "zaznamSouboru.h"

#include <allegro5/allegro.h>

#include <algorithm>

namespace {

std::vector<std::string> zaznam;
const ALLEGRO_FILE_INTERFACE* puvodni = nullptr;

ALLEGRO_FILE* vnitrni(ALLEGRO_FILE* f) {
    return static_cast<ALLEGRO_FILE*>(al_get_file_userdata(f));
}

void* otevri(const char* cesta, const char* rezim) {
    zaznam.emplace_back(cesta);
    // The path is recorded even when this open fails; the returned inner file becomes the new
    // handle's user data.
    return al_fopen_interface(puvodni, cesta, rezim);
}
bool zavri(ALLEGRO_FILE* f) {
    return al_fclose(vnitrni(f));
}
size_t cti(ALLEGRO_FILE* f, void* p, size_t n) {
    return al_fread(vnitrni(f), p, n);
}
size_t pis(ALLEGRO_FILE* f, const void* p, size_t n) {
    return al_fwrite(vnitrni(f), p, n);
}
bool splachni(ALLEGRO_FILE* f) {
    return al_fflush(vnitrni(f));
}
int64_t kde(ALLEGRO_FILE* f) {
    return al_ftell(vnitrni(f));
}
bool posun(ALLEGRO_FILE* f, int64_t o, int odkud) {
    return al_fseek(vnitrni(f), o, odkud);
}
bool konec(ALLEGRO_FILE* f) {
    return al_feof(vnitrni(f));
}
int chyba(ALLEGRO_FILE* f) {
    return al_ferror(vnitrni(f));
}
const char* zprava(ALLEGRO_FILE* f) {
    return al_ferrmsg(vnitrni(f));
}
void smaz(ALLEGRO_FILE* f) {
    al_fclearerr(vnitrni(f));
}
int vrat(ALLEGRO_FILE* f, int c) {
    return al_fungetc(vnitrni(f), c);
}
off_t velikost(ALLEGRO_FILE* f) {
    return al_fsize(vnitrni(f));
}

// The callbacks follow the member order of ALLEGRO_FILE_INTERFACE, which this aggregate
// initialisation relies on.
const ALLEGRO_FILE_INTERFACE zaznamovy = {otevri, zavri, cti,    pis,  splachni, kde,     posun,
                                          konec,  chyba, zprava, smaz, vrat,     velikost};

}  // namespace

ZaznamSouboru::ZaznamSouboru() {
    // Clearing here means a new recorder starts with an empty list.
    zaznam.clear();
    puvodni = al_get_new_file_interface();
    al_set_new_file_interface(&zaznamovy);
}

ZaznamSouboru::~ZaznamSouboru() {
    al_set_new_file_interface(puvodni);
}

bool ZaznamSouboru::otevreno(const std::string& cesta) const {
    return std::find(zaznam.begin(), zaznam.end(), cesta) != zaznam.end();
}

const std::vector<std::string>& ZaznamSouboru::cesty() const {
    return zaznam;
}
