/*
 * Tests KaretniHra's start-up, its exit test, its event loop and its round reset. A plain
 * construction must open a 640 × 480 window with display, mouse and keyboard on the queue, and
 * must leave the round's state empty. Broken data files must make the constructor exit with 255
 * and a fixed message. The HraTest cases feed the loop their own events to pin down which events
 * reach the handler and when the redraw runs.
 */
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BalicekKaret.h"
#include "Hrac.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"
#include "docasnaSlozka.h"
#include "hlaseniPriKonci.h"
#include "hraTest.h"

using ::testing::ExitedWithCode;

TEST(Spusteni, OtevreOknoSeJmenemAFrontouZOknaMysiAKlavesnice) {
    // The game loads its files relative to the working directory.
    ASSERT_EQ(chdir(DRMOL_HERNI_SLOZKA), 0);
    KaretniHra hra;
    EXPECT_EQ(al_get_display_width(hra.displej), 640);
    EXPECT_EQ(al_get_display_height(hra.displej), 480);
    EXPECT_STREQ(al_get_app_name(), "Drmol 4.0.1");
    EXPECT_TRUE(
        al_is_event_source_registered(hra.fronta, al_get_display_event_source(hra.displej)));
    EXPECT_TRUE(al_is_event_source_registered(hra.fronta, al_get_mouse_event_source()));
    EXPECT_TRUE(al_is_event_source_registered(hra.fronta, al_get_keyboard_event_source()));
    EXPECT_NE(hra.textury, nullptr);
    EXPECT_NE(hra.pismo, nullptr);
    EXPECT_NE(hra.ikona, nullptr);
    // Players, deck and trump exist only once a round is set up.
    EXPECT_EQ(hra.hraci, nullptr);
    EXPECT_EQ(hra.balicek, nullptr);
    EXPECT_EQ(hra.trumf, 0);
}

// Each case: a copy of the game folder with some files gone or spoilt; the
// constructor must write exactly the message and end with -1.
struct ChybaSpusteni {
    const char* nazev;
    std::vector<const char*> chybi;
    const char* poskozeny;
    const char* zprava;
    const char* tvare;  // what the faces' loading got to
};

// Lets gtest name a failing case by nazev instead of dumping its bytes.
void PrintTo(const ChybaSpusteni& pripad, std::ostream* os) {
    *os << pripad.nazev;
}

class SpusteniSChybou : public ::testing::TestWithParam<ChybaSpusteni> {};

TEST_P(SpusteniSChybou, ZapiseZpravuAKonciSMinusJednou) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChybaSpusteni& p = GetParam();
    // The whole block runs in a child process, so the folder copy and Allegro's start happen there
    // and leave the parent untouched; an exit with -1 shows as status 255.
    EXPECT_EXIT(
        {
            DocasnaSlozka slozka;
            for (const char* soubor : p.chybi) slozka.odeber({soubor});
            if (p.poskozeny != nullptr) slozka.poskod(p.poskozeny);
            // Allegro first: starting it resets the file routing of the thread.
            al_install_system(ALLEGRO_VERSION_INT, atexit);
            hlasPriKonci();
            KaretniHra hra;
        },
        ExitedWithCode(255), presne(std::string("chyba.txt=[") + p.zprava + "] " + p.tvare));
}

constexpr const char* grafika =
    "Nepodarilo se inicializovat graficke rozhrani! (Funkce Konstruktor-KaretniHra)";
constexpr const char* rubPozadi =
    "Chyba pri nacitani rubu nebo pozadi! (Funkce Konstruktor-HerniTextury)";
constexpr const char* obrazekKarty =
    "Chyba pri nacitani obrazku karty! (Funkce Konstruktor-HerniTextury)";
constexpr const char* pismo =
    "Chyba pri vytvareni dynmickych promennych! (Funkce Konstruktor-KaretniHra)";

// Together the cases fix the loading order: icon, back and background come before any face, faces
// 1 to 32 follow in turn, then the font. So with card 5 and the font both missing, the card's
// error wins and loading stops at 5.
INSTANTIATE_TEST_SUITE_P(
    Pripady, SpusteniSChybou,
    ::testing::Values(
        ChybaSpusteni{"ChybiIkona", {"data/ikona.bmp"}, nullptr, grafika, "tvare=0"},
        ChybaSpusteni{"PoskozenaIkona", {}, "data/ikona.bmp", grafika, "tvare=0"},
        ChybaSpusteni{"ChybiRub", {"data/rub.bmp"}, nullptr, rubPozadi, "tvare=0"},
        ChybaSpusteni{"ChybiPozadi", {"data/background.bmp"}, nullptr, rubPozadi, "tvare=0"},
        ChybaSpusteni{"PoskozenyRub", {}, "data/rub.bmp", rubPozadi, "tvare=0"},
        ChybaSpusteni{"ChybiKarta17",
                      {"data/17.bmp"},
                      nullptr,
                      obrazekKarty,
                      "tvare=17 posledni=data/17.bmp"},
        ChybaSpusteni{
            "PoskozenaKarta32", {}, "data/32.bmp", obrazekKarty, "tvare=32 posledni=data/32.bmp"},
        ChybaSpusteni{"ChybiPismo", {"data/DejaVuSansCondensed.ttf"}, nullptr, pismo, "tvare=32"},
        ChybaSpusteni{"PoskozenePismo", {}, "data/DejaVuSansCondensed.ttf", pismo, "tvare=32"},
        ChybaSpusteni{"ChybiKartaIPismo",
                      {"data/5.bmp", "data/DejaVuSansCondensed.ttf"},
                      nullptr,
                      obrazekKarty,
                      "tvare=5 posledni=data/5.bmp"}),
    [](const auto& pripad) { return std::string(pripad.param.nazev); });

// Each EXPECT_EXIT runs in its own child, so both cases start from the same game.
TEST_F(HraTest, EscapeAZavreniOknaKonciHnedSNulou) {
    hra->udalost = {};
    hra->udalost.type = ALLEGRO_EVENT_DISPLAY_CLOSE;
    EXPECT_EXIT(hra->testUkonceni(), ExitedWithCode(0), "");
    hra->udalost = {};
    hra->udalost.type = ALLEGRO_EVENT_KEY_DOWN;
    hra->udalost.keyboard.keycode = ALLEGRO_KEY_ESCAPE;
    EXPECT_EXIT(hra->testUkonceni(), ExitedWithCode(0), "");
}

// The mouse case sets the Escape code in the shared event union, so the exit test must look at the
// type, not just the key code.
TEST_F(HraTest, JineKlavesyAUvolneniEscapeNicNedelaji) {
    const struct {
        unsigned typ;
        int klavesa;
    } pripady[] = {{ALLEGRO_EVENT_KEY_UP, ALLEGRO_KEY_ESCAPE},
                   {ALLEGRO_EVENT_KEY_CHAR, ALLEGRO_KEY_ESCAPE},
                   {ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_A},
                   {ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_ENTER},
                   {ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, ALLEGRO_KEY_ESCAPE}};
    for (const auto& p : pripady) {
        hra->udalost = {};
        hra->udalost.type = p.typ;
        hra->udalost.keyboard.keycode = p.klavesa;
        hra->testUkonceni();  // returns
    }
}

// Event types print as numbers: 20 is mouse axes and 21 is button down. The key press and the
// button release never reach the handler, and its true on the button down ends the phase.
TEST_F(HraTest, SmyckaKresliAzPoVyprazdneniFrontyAPredasJenUdalostiMysi) {
    posli(ALLEGRO_EVENT_MOUSE_AXES, 10, 10);
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_A);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 30, 30, 1);
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 20, 20, 1);
    posli(ALLEGRO_EVENT_MOUSE_AXES, 40, 40);  // stays queued: the phase ends before it

    std::vector<std::string> deni;
    hra->smyckaFaze([&] { deni.push_back("kresli"); },
                    [&] {
                        deni.push_back(std::to_string(hra->udalost.type) + "@" +
                                       std::to_string(hra->udalost.mouse.x));
                        return hra->udalost.type == ALLEGRO_EVENT_MOUSE_BUTTON_DOWN;
                    });
    // Four events were waiting: only the last one taken found the queue empty
    // (one more is behind it, so no redraw at all).
    EXPECT_EQ(deni, (std::vector<std::string>{"20@10", "21@20"}));

    deni.clear();
    // Now the last queued event leaves the queue empty, so the redraw comes before it is handed
    // over.
    hra->smyckaFaze([&] { deni.push_back("kresli"); },
                    [&] {
                        deni.push_back("mys@" + std::to_string(hra->udalost.mouse.x));
                        return true;
                    });
    EXPECT_EQ(deni, (std::vector<std::string>{"kresli", "mys@40"}));
}

TEST_F(HraTest, SmyckaSUvolnenimPredaIUvolneniTlacitka) {
    posli(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 5, 5, 1);
    bool uvolneni = false;
    // The trailing true lets button releases through as well.
    hra->smyckaFaze([] {},
                    [&] {
                        uvolneni = hra->udalost.type == ALLEGRO_EVENT_MOUSE_BUTTON_UP;
                        return true;
                    },
                    true);
    EXPECT_TRUE(uvolneni);
}

TEST_F(HraTest, EscapeVeSmyckeKonciProgramPoPrekresleni) {
    posli(ALLEGRO_EVENT_KEY_DOWN, 0, 0, 0, ALLEGRO_KEY_ESCAPE);
    // Escape is the only event, so the queue is empty once it is taken: the redraw runs, then the
    // exit test ends the process.
    EXPECT_EXIT(hra->smyckaFaze([] { std::fputs("prekresleno", stderr); }, [] { return true; }),
                ExitedWithCode(0), "prekresleno");
}

// Every field pripravKolo must reset is first put in a non-initial state: tricks, hands, a removed
// card, an advanced deck and a trump.
TEST_F(HraTest, PripravaKolaVynulujeHraceAZamichaBalicek) {
    hra->hraci = new MnozinaHracu(4);
    hra->balicek = new BalicekKaret(4);
    for (unsigned i = 0; i < 4; ++i) {
        Hrac* hrac = hra->hraci->pIndexu(i);
        hrac->stychy = 2;
        hrac->karty = {static_cast<Karta>(i + 1), static_cast<Karta>(i + 5)};
    }
    hra->balicek->odeberKartu(1);
    hra->balicek->dalsiKarta();
    hra->trumf = 3;

    hra->pripravKolo();

    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(hra->hraci->pIndexu(i)->stychy, 0);
        EXPECT_TRUE(hra->hraci->pIndexu(i)->karty.empty());
    }
    // The deck is whole again, 32 cards for four players, and dealing restarts at its top.
    EXPECT_EQ(hra->balicek->karty.size(), 32u);
    EXPECT_EQ(hra->balicek->dalsi, 0u);
    EXPECT_EQ(hra->trumf, 0);
}
