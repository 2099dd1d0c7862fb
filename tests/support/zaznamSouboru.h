#pragma once

#include <string>
#include <vector>

// Routes Allegro's file opening of the calling thread through a recorder, so
// a test can tell which files the code under test tried to open.
class ZaznamSouboru {
public:
    ZaznamSouboru();
    ~ZaznamSouboru();
    ZaznamSouboru(const ZaznamSouboru&) = delete;
    ZaznamSouboru& operator=(const ZaznamSouboru&) = delete;

    bool otevreno(const std::string& cesta) const;
    const std::vector<std::string>& cesty() const;
};
