#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BalicekKaret.h"
#include "HerniTextury.h"
#include "Hodnosti.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "allegroTest.h"
#include "grafika.h"
#include "hraTest.h"
#include "snimky.h"

namespace {

using Karty = std::vector<Karta>;

// The order in which zamichej lays out the deck before shuffling it.
Karty vychoziPoradi(unsigned pocet) {
    Karty karty;
    for (Karta k = 32; k >= 1; --k)
        if (pocet == 4 || k % 4 != 0) karty.push_back(k);
    return karty;
}

// The draws that make one shuffle put vrch on top of the deck, the other
// cards following in their laid-out order: the swaps undone from the last.
std::vector<int> tahyPro(unsigned pocet, const Karty& vrch) {
    const Karty start = vychoziPoradi(pocet);
    Karty cil = vrch;
    for (const Karta k : start)
        if (std::find(vrch.begin(), vrch.end(), k) == vrch.end()) cil.push_back(k);
    std::vector<int> tahy(start.size() - 1);
    for (std::size_t p = start.size() - 1; p >= 1; --p) {
        const auto j =
            static_cast<std::size_t>(std::find(cil.begin(), cil.end(), start[p]) - cil.begin());
        tahy[p - 1] = static_cast<int>(j);
        std::swap(cil[p], cil[j]);
    }
    return tahy;
}

// The first eight cards of an attempt: Císař, Král, Císař, Král, ...
Karty prvniKarty(const Karty& cisar, const Karty& kral) {
    Karty karty;
    for (std::size_t i = 0; i < 4; ++i) {
        karty.push_back(cisar[i]);
        karty.push_back(kral[i]);
    }
    return karty;
}

Karty serazene(Karty karty) {
    std::sort(karty.begin(), karty.end());
    return karty;
}

// Cards that make the computer Císař name Kule (three of them) and the
// computer Král accept it (three Kule); all ascending, so sorting keeps them.
const Karty cisarKule{2, 6, 10, 30};
const Karty kralKule{18, 22, 26, 29};
// No card above 10: either of the two refuses with these.
const Karty nizkeSrdce{1, 5, 9, 13};
const Karty nizkeKule{2, 6, 10, 14};
const Karty bezKuli{1, 5, 9, 29};

class RozdaniTest : public HraTest {
protected:
    // poradi[r] is the id of the player of rank index r. Each attempt of the
    // first cards shuffles once more, after the deck's own first shuffle and
    // that of the round reset.
    void priprav(const std::vector<unsigned>& poradi, const std::vector<Karty>& pokusy) {
        const auto pocet = static_cast<unsigned>(poradi.size());
        hra->hraci = new MnozinaHracu(pocet);
        const std::vector<Hrac*> podleId = hra->hraci->podleIndexu;
        for (std::size_t r = 0; r < poradi.size(); ++r)
            hra->hraci->podleIndexu[r] = podleId[poradi[r]];
        hra->hraci->vytvorHodnosti();

        auto tahy = std::make_shared<std::deque<int>>();
        const auto pridej = [&](const Karty& vrch) {
            for (const int t : tahyPro(pocet, vrch)) tahy->push_back(t);
        };
        pridej({});
        pridej({});
        for (const Karty& vrch : pokusy) pridej(vrch);
        pocetTahu = std::make_shared<std::size_t>(0);
        hra->balicek =
            new BalicekKaret(static_cast<std::int32_t>(pocet), [tahy, pocitadlo = pocetTahu] {
                ++*pocitadlo;
                if (tahy->empty()) return 0;
                const int t = tahy->front();
                tahy->pop_front();
                return t;
            });
        hra->pripravKolo();
        *pocetTahu = 0;
    }
    std::size_t pocetZamichani() const { return *pocetTahu / (hra->balicek->karty.size() - 1); }
    Hrac& hodnost(unsigned r) const { return *hra->hraci->pHodnosti(r); }
    Cisar& cisar() const { return dynamic_cast<Cisar&>(hodnost(hra->hraci->pocet - 1)); }
    Kral& kral() const { return dynamic_cast<Kral&>(hodnost(hra->hraci->pocet - 2)); }
    // Pixels of the rectangle that differ between the last frame and the
    // background with this line of text (none for null) drawn over it.
    int rozdilOdPozadi(int x, int y, int w, int h, const char* text = nullptr) {
        const Bitmapa skutecne = snimekBufferu();
        al_draw_bitmap(hra->textury->pozadi, 0, 0, 0);
        if (text != nullptr) vypisText(text, 190, hra->pismo, al_map_rgb(0, 0, 180));
        const Bitmapa ocekavane = snimekBufferu();
        return rozdily(skutecne.get(), x, y, ocekavane.get(), x, y, w, h);
    }

    std::shared_ptr<std::size_t> pocetTahu;
};

std::vector<unsigned> clovekDrmol(unsigned pocet) {
    return pocet == 3 ? std::vector<unsigned>{0, 1, 2} : std::vector<unsigned>{0, 1, 2, 3};
}

// Both the Císař and the Král are computer players.
TEST_F(RozdaniTest, PokusyPrvnichKaretAzDoPrijateBarvy) {
    const struct {
        const char* nazev;
        std::vector<Karty> pokusy;
        Barva trumf;
        bool cisarSeknul, kralSeknul;
    } pripady[] = {
        {"accepted at once", {prvniKarty(cisarKule, kralKule)}, 2, false, false},
        {"Cisar refuses, Kral not asked",
         {prvniKarty(nizkeSrdce, nizkeKule), prvniKarty(cisarKule, kralKule)},
         2,
         true,
         false},
        {"Cisar, then Kral refuses",
         {prvniKarty(nizkeSrdce, nizkeKule), prvniKarty(cisarKule, bezKuli),
          prvniKarty({3, 7, 11, 15}, nizkeKule)},
         3,
         true,
         true},
        {"Kral, then Cisar refuses",
         {prvniKarty(cisarKule, bezKuli), prvniKarty(nizkeSrdce, nizkeKule),
          prvniKarty(nizkeSrdce, nizkeKule)},
         1,
         true,
         true},
    };
    for (const unsigned pocet : {3u, 4u}) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(::testing::Message() << pocet << " players, " << p.nazev);
            delete hra->hraci;
            delete hra->balicek;
            priprav(clovekDrmol(pocet), p.pokusy);
            al_clear_to_color(al_map_rgb(10, 20, 30));
            posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 160, 260, 1);

            hra->rozdejPrvniKarty();

            EXPECT_EQ(hra->trumf, p.trumf);
            EXPECT_EQ(pocetZamichani(), p.pokusy.size());
            EXPECT_EQ(cisar().seknul, p.cisarSeknul);
            EXPECT_EQ(kral().seknul, p.kralSeknul);
            const Karty& posledni = p.pokusy.back();
            EXPECT_EQ(Karty(hra->balicek->karty.begin(), hra->balicek->karty.begin() + 8),
                      posledni);
            EXPECT_EQ(hra->balicek->dalsi, 8u);
            EXPECT_EQ(serazene(cisar().karty),
                      serazene({posledni[0], posledni[2], posledni[4], posledni[6]}));
            EXPECT_EQ(serazene(kral().karty),
                      serazene({posledni[1], posledni[3], posledni[5], posledni[7]}));
            for (unsigned r = 0; r + 2 < pocet; ++r) EXPECT_TRUE(hodnost(r).karty.empty()) << r;
            // Nothing drawn, no event taken.
            EXPECT_FALSE(al_is_event_queue_empty(hra->fronta));
            EXPECT_EQ(rgb(AllegroTest::pixel(320, 240)), (Rgb{10, 20, 30}));
            al_flush_event_queue(hra->fronta);
        }
    }
}

// Deck positions to ranks: C Císař, K Král, Z Zeman, D Drmol.
TEST_F(RozdaniTest, PoradiCelehoRozdani) {
    const struct {
        unsigned pocet;
        std::string poradi;
    } pripady[] = {
        {3,
         "CKCKCKCK"
         "CKDDCKDD"
         "CKDDCKDD"},
        {4,
         "CKCKCKCK"
         "ZDZDZDZD"
         "ZKCDZKCD"
         "ZKCDZKCD"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.pocet << " players");
        delete hra->hraci;
        delete hra->balicek;
        priprav(clovekDrmol(p.pocet), {prvniKarty(cisarKule, kralKule)});
        hra->rozdejPrvniKarty();
        ASSERT_EQ(hra->trumf, 2);
        hra->rozdejZbytek();

        const std::string hodnosti = p.pocet == 3 ? "DKC" : "DZKC";
        std::vector<Karty> ocekavane(p.pocet);
        for (std::size_t pozice = 0; pozice < p.poradi.size(); ++pozice)
            ocekavane[hodnosti.find(p.poradi[pozice])].push_back(hra->balicek->karty[pozice]);
        for (unsigned r = 0; r < p.pocet; ++r) {
            EXPECT_EQ(hodnost(r).karty.size(), 8u) << r;
            EXPECT_EQ(hodnost(r).karty, ocekavane[r]) << "rank " << r;
        }
        EXPECT_EQ(hra->balicek->dalsi, hra->balicek->karty.size());
        EXPECT_EQ(hra->balicek->dalsiKarta(), 0);
    }
}

// The human Císař refuses; his next screen has no "Seknout" and a click at
// its place does nothing.
TEST_F(RozdaniTest, CloveksCisarSekneAPakMusiVybrat) {
    priprav({1, 2, 3, 0}, {prvniKarty(nizkeSrdce, nizkeKule), prvniKarty(cisarKule, bezKuli)});
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 600, 450, 1);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 600, 450, 1);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 90, 260, 1);
    hra->rozdejPrvniKarty();
    EXPECT_EQ(hra->trumf, 1);
    EXPECT_EQ(pocetZamichani(), 2u);
    EXPECT_TRUE(cisar().seknul);
    EXPECT_FALSE(kral().seknul);
    EXPECT_EQ(cisar().karty, cisarKule);
    EXPECT_TRUE(al_is_event_queue_empty(hra->fronta));
    EXPECT_EQ(rozdilOdPozadi(516, 430, 104, 30), 0);
}

// The computer Král refuses the human's suit; the next screen says so.
TEST_F(RozdaniTest, OdmitnutiKraleVidiCloveksCisarOznamenim) {
    priprav({1, 2, 3, 0}, {prvniKarty(cisarKule, bezKuli), prvniKarty(nizkeSrdce, nizkeKule)});
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 210, 260, 1);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 90, 260, 1);
    hra->rozdejPrvniKarty();
    EXPECT_EQ(hra->trumf, 1);
    EXPECT_EQ(pocetZamichani(), 2u);
    EXPECT_FALSE(cisar().seknul);
    EXPECT_TRUE(kral().seknul);
    EXPECT_EQ(rozdilOdPozadi(0, 185, 640, 30, "Král nepřijal vybranou barvu, vyberte znovu."), 0);
}

}  // namespace
