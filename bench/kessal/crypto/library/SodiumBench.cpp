// Argon2i at the key-encryption parameters (3 operations, 8 MiB, one lane, 32 bytes) through the libsodium
// provider against crypto_pwhash itself.
#include <benchmark/benchmark.h>

extern "C" {
#include <sodium.h>
}

#include <array>
#include <cstdint>
#include <string>

#include "tests/kessal/crypto/library/Providers.hpp"

namespace
{
namespace crypto_library_sodium_bench
{
constexpr auto operations_ = std::uint64_t{3};
constexpr auto memory_ = std::uint64_t{8u * 1024u * 1024u};
const auto password_ = std::string{"correct horse battery staple"};
const auto salt_ = std::string(16u, '\x5a');

auto BM_Argon2iDerive(benchmark::State& state) -> void
{
    auto providers = ::test::Providers{};
    auto out = std::array<std::uint8_t, 32>{};

    for (auto _ : state) {
        benchmark::DoNotOptimize(providers.sodium_.Derive(
            reinterpret_cast<const std::uint8_t*>(password_.data()), password_.size(),
            reinterpret_cast<const std::uint8_t*>(salt_.data()), salt_.size(), operations_, memory_, 1u,
            kessal::crypto::symmetric::Source::Argon2i, out.data(), out.size()));
    }
}

auto BM_Argon2iRaw(benchmark::State& state) -> void
{
    auto out = std::array<std::uint8_t, 32>{};

    for (auto _ : state) {
        benchmark::DoNotOptimize(::crypto_pwhash(out.data(), out.size(), password_.data(), password_.size(),
                                                 reinterpret_cast<const std::uint8_t*>(salt_.data()),
                                                 operations_, memory_, crypto_pwhash_ALG_ARGON2I13));
    }
}

BENCHMARK(BM_Argon2iDerive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Argon2iRaw)->Unit(benchmark::kMillisecond);
} // namespace crypto_library_sodium_bench
} // namespace
