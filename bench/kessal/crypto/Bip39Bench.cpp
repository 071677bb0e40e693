// A hundred megabytes typed as a recovery phrase, refused on its length before normalisation (which would
// cost over a gigabyte and a minute).
#include <benchmark/benchmark.h>

#include <string>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace crypto_bip39_bench
{
void BM_PhraseRefusesAHundredMegabytes(benchmark::State& state)
{
    const auto session = ::test::Session{};
    const auto& bip39 = session.Crypto().BIP39();
    const auto typed = kessal::factory::Secret(std::string(100u << 20, 'a'), false);

    for (auto _ : state) {
        auto out = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Text);
        benchmark::DoNotOptimize(bip39.NormalizePhrase(typed, out));
    }
}
BENCHMARK(BM_PhraseRefusesAHundredMegabytes)->Unit(benchmark::kMillisecond);
} // namespace crypto_bip39_bench
} // namespace
