#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

// A throw-away copy of the game folder's data/, in which a test can remove
// or spoil files. While it lives the process works in it; the previous
// working directory comes back and the copy is deleted afterwards.
class DocasnaSlozka {
public:
    DocasnaSlozka();
    ~DocasnaSlozka();
    DocasnaSlozka(const DocasnaSlozka&) = delete;
    DocasnaSlozka& operator=(const DocasnaSlozka&) = delete;

    // Names relative to the copy, e.g. "data/rub.bmp".
    void odeber(std::initializer_list<const char*> soubory) const;
    // Replaces the file with a few bytes that are no picture and no font.
    void poskod(const char* soubor) const;
    std::string obsah(const char* soubor) const;
    bool existuje(const char* soubor) const;
    const std::filesystem::path& cesta() const { return koren; }

private:
    std::filesystem::path koren;
    std::filesystem::path puvodni;
};
