#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "BalicekKaret.h"
#include "HerniTextury.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "allegroTest.h"
#include "docasnaSlozka.h"
#include "hraTest.h"
#include "pauza.h"
#include "snimky.h"

namespace {

constexpr unsigned stisk = ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
constexpr unsigned pohyb = ALLEGRO_EVENT_MOUSE_AXES;

// The card of face value 7..14 in suit 1..4.
constexpr Karta k(int hodnota, int barva) {
    return static_cast<Karta>((hodnota - 7) * 4 + barva);
}

// What the 5-second pause leaves behind; the pause itself takes no time.
std::vector<double> pauzy;
std::function<void()> priPauze;

void zaznamenejPauzu(double sekundy) {
    pauzy.push_back(sekundy);
    if (priPauze) priPauze();
}

class Sezeni : public HraTest {
protected:
    void SetUp() override {
        HraTest::SetUp();
        pauzy.clear();
        priPauze = nullptr;
        nastavCekani(zaznamenejPauzu);
        ALLEGRO_BITMAP* tlacitko = al_load_bitmap("data/pokracuj.bmp");
        ASSERT_NE(tlacitko, nullptr);
        bw = al_get_bitmap_width(tlacitko);
        bh = al_get_bitmap_height(tlacitko);
        al_destroy_bitmap(tlacitko);
    }
    void TearDown() override {
        nastavCekani(nullptr);
        priPauze = nullptr;
        HraTest::TearDown();
    }

    // A game of n whose deck starts with vrch and, unless spodek is 0, ends
    // with spodek; the other cards lie between in ascending order. The
    // computers' cuts draw the numbers in cisla.
    void pripravHru(unsigned n, const std::vector<Karta>& vrch, Karta spodek = 0,
                    std::deque<int> cisla = {}) {
        hra->hraci = new MnozinaHracu(n);
        hra->balicek = new BalicekKaret(static_cast<int>(n));
        std::vector<Karta> karty = vrch;
        for (Karta c = 1; c <= 32; ++c)
            if ((n == 4 || c % 4 != 0) && c != spodek &&
                std::find(vrch.begin(), vrch.end(), c) == vrch.end())
                karty.push_back(c);
        if (spodek != 0) karty.push_back(spodek);
        ASSERT_EQ(karty.size(), hra->balicek->karty.size());
        hra->balicek->karty = karty;
        losy = std::move(cisla);
        hra->nahodaSnimani = [this] {
            if (losy.empty()) {
                ADD_FAILURE() << "a computer cut more often than expected";
                return 0;
            }
            const int r = losy.front();
            losy.pop_front();
            return r;
        };
    }

    void klikNaPokracuj() { posli(stisk, 620 - bw / 2, 460 - bh / 2, 1); }
    void klikNaSejmutou() { posli(stisk, 426, 360 - bh / 2, 1); }
    void klikNaSpodni() { posli(stisk, 213, 360 - bh / 2, 1); }
    // The slider at its value: position 1 at the first cut of a seating.
    void clovekSnima(bool spodni) {
        klikNaPokracuj();
        if (spodni)
            klikNaSpodni();
        else
            klikNaSejmutou();
    }

    std::vector<Karta> ruka(unsigned id) const { return hra->hraci->pIndexu(id)->karty; }
    std::vector<int> idPodleHodnosti() const {
        std::vector<int> ids;
        for (unsigned r = 0; r < hra->hraci->pocet; ++r)
            ids.push_back(hra->hraci->pHodnosti(r)->id);
        return ids;
    }
    bool vBalicku(Karta karta) const {
        const auto& karty = hra->balicek->karty;
        return std::find(karty.begin(), karty.end(), karta) != karty.end();
    }
    bool frontaPrazdna() const { return al_is_event_queue_empty(hra->fronta); }

    // Waits until the phase has taken every event sent so far.
    void pockejNaPrazdnouFrontu() {
        const auto mez = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!frontaPrazdna()) {
            if (std::chrono::steady_clock::now() > mez) {
                ADD_FAILURE() << "the phase took no event within 30 s";
                return;
            }
            al_rest(0.001);
        }
    }

    std::deque<int> losy;
    int bw = 0, bh = 0;
};

TEST_F(Sezeni, ClovekVeShodeSnimaZnovuPoObrazovceShodyAPauze) {
    // Pass 1: the human 13, computer 1 13, computer 2 lands on a 10 and so
    // takes the 9 below it. Pass 2: the human's Spodní gives the 10 under the
    // top card; computer 1 lands on the last card and takes its 7.
    pripravHru(3, {k(13, 1), k(13, 2), k(10, 1), k(9, 1), k(10, 2)}, k(7, 1), {0, 0, 19});
    clovekSnima(false);
    clovekSnima(true);
    int rozdilyKartyCloveka = -1, rozdilyKartyPocitace2 = -1;
    priPauze = [&] {
        const Bitmapa snimek = snimekBufferu();
        rozdilyKartyCloveka =
            rozdilyObrazku(snimek.get(), hra->textury->karty[k(13, 1) - 1], 40, 121);
        rozdilyKartyPocitace2 =
            rozdilyObrazku(snimek.get(), hra->textury->karty[k(9, 1) - 1], 40, 265);
    };
    hra->rozrazHrace();

    EXPECT_EQ(pauzy, std::vector<double>{5.0});
    EXPECT_EQ(rozdilyKartyCloveka, 0) << "the tie screen shows the human's cut";
    EXPECT_EQ(rozdilyKartyPocitace2, 0) << "and the untied player's";
    EXPECT_EQ(ruka(0), (std::vector<Karta>{k(13, 1), k(10, 2)}));
    EXPECT_EQ(ruka(1), (std::vector<Karta>{k(13, 2), k(7, 1)}));
    EXPECT_EQ(ruka(2), (std::vector<Karta>{k(9, 1)}));
    EXPECT_EQ(idPodleHodnosti(), (std::vector<int>{2, 1, 0}));
    EXPECT_STREQ(hra->hraci->pHodnosti(2)->nazevPozice(), "Císař");
    EXPECT_EQ(hra->balicek->karty.size(), 19u);
    for (Karta c : {k(13, 1), k(13, 2), k(9, 1), k(10, 2), k(7, 1)}) EXPECT_FALSE(vBalicku(c));
    EXPECT_EQ(hra->balicek->karty.front(), k(10, 1));
    EXPECT_TRUE(losy.empty());
    EXPECT_TRUE(frontaPrazdna());
}

TEST_F(Sezeni, PocitaceVeShodeSnimajiZnovuBezObrazovkyAPauzy) {
    // Pass 2: computer 1 keeps the 14 on top, computer 2's draw of 20 wraps
    // round the 20 cards to the top again, where it keeps the 11.
    pripravHru(3, {k(9, 1), k(13, 1), k(13, 2), k(14, 1), k(11, 1)}, 0, {0, 0, 0, 20});
    clovekSnima(false);
    hra->rozrazHrace();

    EXPECT_TRUE(pauzy.empty());
    EXPECT_EQ(ruka(0), std::vector<Karta>{k(9, 1)});
    EXPECT_EQ(ruka(1), (std::vector<Karta>{k(13, 1), k(14, 1)}));
    EXPECT_EQ(ruka(2), (std::vector<Karta>{k(13, 2), k(11, 1)}));
    EXPECT_EQ(idPodleHodnosti(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(hra->balicek->karty.size(), 19u);
    EXPECT_TRUE(losy.empty());
    EXPECT_TRUE(frontaPrazdna());
}

TEST_F(Sezeni, CtyriPrujezdySPorovnanimJenPrvnichANejnovejsichKaret) {
    // All cut 13; then 10, 10, 9, 9; then the human and computer 2 both 8,
    // computers 1 and 3 a 7 and an 11; then the human 14, computer 2 a 7.
    // Every computer draw lands on the top card: a high one it keeps, a low
    // one (the 9 of Srdce, always on top from pass 2) makes it take the next.
    pripravHru(4,
               {k(13, 1), k(13, 2), k(13, 3), k(13, 4), k(10, 1), k(9, 1), k(10, 2), k(9, 2),
                k(9, 3), k(8, 1), k(7, 1), k(8, 2), k(11, 1), k(14, 1), k(7, 2)},
               0, std::deque<int>(10, 0));
    clovekSnima(false);
    clovekSnima(false);
    clovekSnima(true);
    clovekSnima(true);
    hra->rozrazHrace();

    EXPECT_EQ(pauzy, (std::vector<double>{5.0, 5.0, 5.0}));
    EXPECT_EQ(ruka(0), (std::vector<Karta>{k(13, 1), k(10, 1), k(8, 1), k(14, 1)}));
    EXPECT_EQ(ruka(1), (std::vector<Karta>{k(13, 2), k(10, 2), k(7, 1)}));
    EXPECT_EQ(ruka(2), (std::vector<Karta>{k(13, 3), k(9, 2), k(8, 2), k(7, 2)}));
    EXPECT_EQ(ruka(3), (std::vector<Karta>{k(13, 4), k(9, 3), k(11, 1)}));
    EXPECT_EQ(idPodleHodnosti(), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_STREQ(hra->hraci->pHodnosti(1)->nazevPozice(), "Zeman");
    EXPECT_EQ(hra->balicek->karty.size(), 18u);
    EXPECT_EQ(hra->balicek->karty.front(), k(9, 1));
    EXPECT_TRUE(losy.empty());
    EXPECT_TRUE(frontaPrazdna());
}

TEST_F(Sezeni, PoShodeNabidneClovekuPozice1Az28APosledniJenSejmutou) {
    pripravHru(4, {k(13, 1), k(13, 2), k(14, 1), k(12, 1)}, k(14, 4), {0, 0, 0, 0});
    clovekSnima(false);
    // The step must be drawn for the smaller deck before the slider is
    // dragged, and it redraws only when it finds the queue empty after taking
    // an event. So the second cut's first events arrive alone, each once the
    // one before has been taken; the second covers the first having been
    // taken just as the step looked at the queue.
    std::thread podavac;
    priPauze = [&] {
        posli(pohyb, 10, 10);
        podavac = std::thread([this] {
            pockejNaPrazdnouFrontu();
            posli(pohyb, 11, 10);
            pockejNaPrazdnouFrontu();
            posli(stisk, 450, 151, 1);
            posli(pohyb, 450, 479);
            posli(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 450, 479, 1);
            klikNaPokracuj();
            klikNaSpodni();  // nothing lies below the last card
            klikNaSejmutou();
        });
    };
    hra->rozrazHrace();
    podavac.join();

    EXPECT_EQ(pauzy.size(), 1u);
    EXPECT_EQ(ruka(0), (std::vector<Karta>{k(13, 1), k(14, 4)}));
    EXPECT_EQ(ruka(1).size(), 2u);
    EXPECT_EQ(hra->balicek->karty.size(), 26u);
    EXPECT_TRUE(frontaPrazdna());
}

TEST_F(Sezeni, EscapeVDialoguKonciSNulou) {
    pripravHru(3, {});
    klikNaPokracuj();
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    klikNaSejmutou();
    EXPECT_EXIT(hra->rozrazHrace(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Sezeni, ChybejiciObrazekVyhodiZpravuAHraciNesnimaji) {
    const struct {
        const char* soubor;
        const char* zprava;
    } pripady[] = {
        {"data/balicek.bmp",
         "Nepodarilo se nacist obrazek balicku! (Funkce Konstruktor-SnimaniBalicku)"},
        {"data/pokracuj.bmp",
         "Nepodarilo se nacist bitmapu tlacitka! (Funkce Konstruktor-grafika)"},
    };
    pripravHru(4, {});
    for (const auto& p : pripady) {
        DocasnaSlozka slozka;
        slozka.odeber({p.soubor});
        try {
            hra->rozrazHrace();
            ADD_FAILURE() << "no throw without " << p.soubor;
        } catch (const char* zprava) {
            EXPECT_STREQ(zprava, p.zprava);
        }
        EXPECT_EQ(hra->balicek->karty.size(), 32u);
        EXPECT_TRUE(ruka(0).empty());
    }
}

class KontrolaShody : public Sezeni {};

TEST_F(KontrolaShody, ShodaJeStejnaNejnovejsiIPrvniKarta) {
    const struct {
        const char* co;
        std::vector<std::vector<Karta>> ruce;
        std::vector<bool> predtim, potom;
        bool vysledek;
    } pripady[] = {
        {"13, 13 and 9", {{k(13, 1)}, {k(13, 2)}, {k(9, 1)}}, {1, 1, 1}, {1, 1, 0}, true},
        {"computers alone", {{k(9, 1)}, {k(13, 1)}, {k(13, 2)}}, {1, 1, 1}, {0, 1, 1}, true},
        {"12, 12, 8, 8",
         {{k(12, 1)}, {k(12, 2)}, {k(8, 1)}, {k(8, 2)}},
         {1, 1, 1, 1},
         {1, 1, 1, 1},
         true},
        {"a 10 after a 12 and a 10 after an 8",
         {{k(12, 1), k(10, 1)}, {k(12, 2), k(11, 1)}, {k(8, 1), k(10, 2)}, {k(8, 2), k(7, 1)}},
         {1, 1, 1, 1},
         {0, 0, 0, 0},
         false},
        {"the cuts between are not compared",
         {{k(13, 1), k(10, 1), k(8, 1)},
          {k(13, 2), k(10, 2), k(7, 1)},
          {k(13, 3), k(9, 1), k(8, 2)},
          {k(13, 4), k(9, 2), k(11, 1)}},
         {1, 1, 1, 1},
         {1, 0, 1, 0},
         true},
        {"a player out of the pass with the same cards",
         {{k(13, 1), k(13, 3)}, {k(13, 2)}, {k(13, 4), k(9, 1)}},
         {1, 0, 1},
         {0, 0, 0},
         false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        const auto n = static_cast<unsigned>(p.ruce.size());
        hra->hraci = new MnozinaHracu(n);
        hra->balicek = new BalicekKaret(static_cast<int>(n));
        for (unsigned id = 0; id < n; ++id) hra->hraci->pIndexu(id)->karty = p.ruce[id];
        pauzy.clear();
        std::vector<bool> snimaji = p.predtim;
        EXPECT_EQ(hra->kontrolaShody(snimaji), p.vysledek);
        EXPECT_EQ(snimaji, p.potom);
        EXPECT_EQ(pauzy, p.potom[0] ? std::vector<double>{5.0} : std::vector<double>{});
        delete hra->hraci;
        delete hra->balicek;
        hra->hraci = nullptr;
        hra->balicek = nullptr;
    }
}

TEST_F(KontrolaShody, ShodaKteraPrerostlaBalicekSeUzNerozhoduje) {
    pripravHru(3, {});
    hra->hraci->pIndexu(0)->karty = {k(13, 1)};
    hra->hraci->pIndexu(1)->karty = {k(13, 2)};
    hra->hraci->pIndexu(2)->karty = {k(9, 1)};
    hra->balicek->karty = {k(7, 1)};
    std::vector<bool> snimaji{true, true, true};
    EXPECT_FALSE(hra->kontrolaShody(snimaji));
    EXPECT_EQ(snimaji, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(pauzy.empty()) << "no promise of another cut";
}

class UkazRozrazeni : public Sezeni {
protected:
    // The ranks of four players who cut 13, 9, 14 and 7, and a round played.
    void poRozrazeni() {
        pripravHru(4, {});
        const Karta rezy[] = {k(13, 1), k(9, 1), k(14, 1), k(7, 1)};
        for (unsigned id = 0; id < 4; ++id) {
            hra->hraci->pIndexu(id)->karty = {rezy[id]};
            hra->balicek->odeberKartu(1);
        }
        hra->hraci->seradPodleSejmutych();
        hra->trumf = 2;
        hra->hraci->pHodnosti(3)->stychy = 5;
    }
};

TEST_F(UkazRozrazeni, PokracujPripraviPrvniKolo) {
    poRozrazeni();
    posli(stisk, 620 - bw / 2, 460 - bh / 2, 2);
    posli(pohyb, 100, 100);
    klikNaPokracuj();
    hra->ukazRozrazeni();

    EXPECT_TRUE(frontaPrazdna()) << "only the left click continues";
    // The last redraw, before the round reset, showed the Císař's cut.
    const Bitmapa snimek = snimekBufferu();
    EXPECT_EQ(rozdilyObrazku(snimek.get(), hra->textury->karty[k(14, 1) - 1], 320, 265), 0);
    EXPECT_EQ(idPodleHodnosti(), (std::vector<int>{3, 1, 0, 2}));
    for (unsigned id = 0; id < 4; ++id) {
        EXPECT_TRUE(ruka(id).empty());
        EXPECT_EQ(hra->hraci->pIndexu(id)->stychy, 0);
    }
    EXPECT_EQ(hra->trumf, 0);
    std::vector<Karta> karty = hra->balicek->karty;
    std::sort(karty.begin(), karty.end());
    std::vector<Karta> vsechny(32);
    for (Karta c = 1; c <= 32; ++c) vsechny[c - 1] = c;
    EXPECT_EQ(karty, vsechny);
}

TEST_F(UkazRozrazeni, ZavreniOknaKonciSNulou) {
    poRozrazeni();
    posli(ALLEGRO_EVENT_DISPLAY_CLOSE);
    klikNaPokracuj();
    EXPECT_EXIT(hra->ukazRozrazeni(), ::testing::ExitedWithCode(0), "");
}

TEST_F(UkazRozrazeni, ChybejiciObrazekTlacitkaVyhodiZpravu) {
    poRozrazeni();
    DocasnaSlozka slozka;
    slozka.odeber({"data/pokracuj.bmp"});
    klikNaPokracuj();
    try {
        hra->ukazRozrazeni();
        FAIL() << "no throw";
    } catch (const char* zprava) {
        EXPECT_STREQ(zprava, "Nepodarilo se nacist bitmapu tlacitka! (Funkce Konstruktor-grafika)");
    }
    EXPECT_EQ(ruka(0).size(), 1u) << "no round reset";
}

}  // namespace
