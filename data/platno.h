// Drawing helpers of the picture generator: a supersampled canvas, text on it, colours, noise.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdint>
#include <string>
#include <vector>

// Everything is drawn this many times larger and then averaged down: the software
// primitives of memory bitmaps have no antialiasing of their own.
constexpr int kNasobek = 4;
constexpr float kPi = 3.14159265f;

// A canvas of w x h final pixels. While it is the target, coordinates are final pixels
// (fractions allowed); zmensi() averages it down to the picture that gets saved.
class Platno {
public:
    Platno(int sirka, int vyska);
    ~Platno();
    Platno(const Platno&) = delete;
    Platno& operator=(const Platno&) = delete;

    bool jePlatne() const { return velka != nullptr; }
    void zacni() const;
    ALLEGRO_BITMAP* zmensi() const;
    ALLEGRO_BITMAP* velkaBitmapa() const { return velka; }
    int sirka() const { return w; }
    int vyska() const { return h; }

private:
    int w, h;
    ALLEGRO_BITMAP* velka;
};

// A TrueType face loaded at kNasobek times its nominal pixel size.
class Pismo {
public:
    Pismo(const std::string& soubor, int velikost);
    ~Pismo();
    Pismo(const Pismo&) = delete;
    Pismo& operator=(const Pismo&) = delete;

    bool jePlatne() const { return font != nullptr; }
    ALLEGRO_FONT* f() const { return font; }
    // Width in final pixels.
    float sirkaTextu(const char* text) const;

private:
    ALLEGRO_FONT* font;
};

// Text in final-pixel coordinates under the current transform; zuzeni < 1 narrows it.
void napis(const Pismo& pismo, ALLEGRO_COLOR barva, float x, float y, int zarovnani,
           const char* text, float zuzeni = 1.0f);

// Premultiplied colour, as Allegro's default blender expects.
ALLEGRO_COLOR pruhledna(int r, int g, int b, float alfa);
ALLEGRO_COLOR rgb(int r, int g, int b);

// sRGB <-> linear light, and WCAG relative luminance.
float naLinearni(float srgb01);
float naSrgb(float linearni);
float jas(unsigned char r, unsigned char g, unsigned char b);
float kontrast(float jasA, float jasB);

// Deterministic value noise in [0, 1): the same pictures on every machine.
float sum(int x, int y, std::uint32_t semeno);
float hladkySum(float x, float y, std::uint32_t semeno);
float fraktalniSum(float x, float y, std::uint32_t semeno, int oktavy);

// Replaces the transform with "scale to the canvas" composed after the given one.
void pouzijTransformaci(const ALLEGRO_TRANSFORM& mistni);

// Points as x, y pairs turned counter-clockwise on the screen, the only way round that
// Allegro's polygon filler accepts.
std::vector<float> protiHodinam(std::vector<float> body);
// A filled polygon with an outline of the given width outside it (none for 0).
void mnohouhelnik(const std::vector<float>& body, ALLEGRO_COLOR vypln, ALLEGRO_COLOR obrys,
                  float tloustka);

// Filled rectangle, and a frame of thickness t along the inside of a rectangle.
void obdelnik(float x1, float y1, float x2, float y2, ALLEGRO_COLOR c);
void ramecek(float x1, float y1, float x2, float y2, float t, ALLEGRO_COLOR c);
ALLEGRO_COLOR mixBarev(ALLEGRO_COLOR a, ALLEGRO_COLOR b, float t);
