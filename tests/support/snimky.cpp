/*
 * Snapshots the back buffer into an owned memory bitmap and counts pixels that differ between two
 * rectangles, comparing them as byte triples.
 */
#include "snimky.h"

#include "allegroTest.h"

Bitmapa snimekBufferu() {
    const int priznaky = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    Bitmapa kopie(al_clone_bitmap(al_get_backbuffer(al_get_current_display())));
    al_set_new_bitmap_flags(priznaky);
    return kopie;
}

int rozdily(ALLEGRO_BITMAP* a, int x, int y, ALLEGRO_BITMAP* b, int xb, int yb, int w, int h) {
    al_lock_bitmap(a, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    // A bitmap that is already locked cannot be locked again, so comparing a bitmap with itself
    // locks it once.
    if (b != a) al_lock_bitmap(b, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    int pocet = 0;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            pocet +=
                !(rgb(al_get_pixel(a, x + dx, y + dy)) == rgb(al_get_pixel(b, xb + dx, yb + dy)));
    if (b != a) al_unlock_bitmap(b);
    al_unlock_bitmap(a);
    return pocet;
}

int rozdilyObrazku(ALLEGRO_BITMAP* snimek, ALLEGRO_BITMAP* obrazek, int x, int y) {
    // The picture's own origin and full size define the compared area.
    return rozdily(snimek, x, y, obrazek, 0, 0, al_get_bitmap_width(obrazek),
                   al_get_bitmap_height(obrazek));
}
