/*
 * Checks zapisChybu, which writes one message to chyba.txt in the working directory, replacing
 * earlier content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "chyba.h"

namespace fs = std::filesystem;

// Works in a fresh folder of its own, so chyba.txt lands nowhere else.
class ZapisChybu : public ::testing::Test {
protected:
    void SetUp() override {
        puvodni = fs::current_path();
        // A suffix from std::random_device gives each run its own folder.
        slozka =
            fs::temp_directory_path() / ("drmol-chyba-" + std::to_string(std::random_device{}()));
        fs::create_directories(slozka);
        fs::current_path(slozka);
    }
    void TearDown() override {
        // The old directory is restored first, so the process no longer sits in the folder it
        // removes.
        fs::current_path(puvodni);
        fs::remove_all(slozka);
    }
    static std::string obsah() {
        std::ifstream soubor("chyba.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(soubor), std::istreambuf_iterator<char>()};
    }

    fs::path puvodni, slozka;
};

TEST_F(ZapisChybu, PosledniZpravaBezKonceRadku) {
    zapisChybu("Prvni zprava! (Funkce a-b)");
    EXPECT_EQ(obsah(), "Prvni zprava! (Funkce a-b)");
    zapisChybu("Druha! (Funkce c-d)");
    EXPECT_EQ(obsah(), "Druha! (Funkce c-d)");
}

TEST_F(ZapisChybu, BezTextuPrazdnySoubor) {
    zapisChybu("neco");
    // nullptr still leaves the file in place, now empty.
    zapisChybu(nullptr);
    ASSERT_TRUE(fs::exists("chyba.txt"));
    EXPECT_EQ(obsah(), "");
}

TEST_F(ZapisChybu, ZapiseBajtyPresne) {
    // UTF-8 bytes and the tab come back unchanged.
    zapisChybu("Kříže\tdva řádky");
    EXPECT_EQ(obsah(), "Kříže\tdva řádky");
}
