/*
 * Deals a round. The Císař (rank n-1) and Král (rank n-2) get four cards each, redealt until a
 * trump is chosen and accepted. The rest then goes out by rank, so every player ends with eight.
 */
#include "BalicekKaret.h"
#include "KaretniHra.h"
#include "MnozinaHracu.h"

namespace {

void dejKartu(MnozinaHracu& hraci, BalicekKaret& balicek, std::uint32_t hodnost) {
    hraci.pHodnosti(hodnost)->karty.push_back(balicek.dalsiKarta());
}

}  // namespace

void KaretniHra::rozdejPrvniKarty() {
    const std::uint32_t n = hraci->pocet;
    // Each of the two refuses at most once a round, so the third attempt
    // always ends with an accepted suit.
    for (int pokusy = 3; pokusy > 0; --pokusy) {
        // Clearing both hands stops a redeal from adding to the refused cards.
        hraci->pHodnosti(n - 1)->vynuluj();
        hraci->pHodnosti(n - 2)->vynuluj();
        balicek->zamichej();
        for (int i = 0; i < 4; ++i) {
            dejKartu(*hraci, *balicek, n - 1);
            dejKartu(*hraci, *balicek, n - 2);
        }
        trumf = vyberTrumf();
        // vyberTrumf gives 0 or -1 for a refused deal, so only a suit 1..4 reaches the Král.
        if (trumf >= 1 && trumf <= 4 && prijmiTrumf(trumf)) return;
    }
}

void KaretniHra::rozdejZbytek() {
    // Three players, 24 cards. Ranks 2 and 1 already hold four, so each pass gives them one and
    // rank 0 two; four passes make eight each.
    if (hraci->pocet == 3) {
        for (int i = 0; i < 4; ++i)
            for (const std::uint32_t hodnost : {2u, 1u, 0u, 0u})
                dejKartu(*hraci, *balicek, hodnost);
        return;
    }
    // Four players. Ranks 1 and 0 first get four each, then every rank takes one card per pass,
    // four passes.
    for (int i = 0; i < 4; ++i)
        for (const std::uint32_t hodnost : {1u, 0u}) dejKartu(*hraci, *balicek, hodnost);
    for (int i = 0; i < 4; ++i)
        for (const std::uint32_t hodnost : {1u, 2u, 3u, 0u}) dejKartu(*hraci, *balicek, hodnost);
}
