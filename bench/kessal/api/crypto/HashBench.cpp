// Double SHA-256 of 80-byte block headers through the hash service (both modes) against two raw libsodium
// SHA-256 calls; the service should cost little over the raw calls.
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <array>
#include <string>

#include "bench/kessal/api/crypto/Facade.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
using kessal::crypto::HashType;

const auto header = std::string(80, '\x5a');

auto BM_Sha256D_Header_Service(benchmark::State& state) -> void
{
    const auto& hash = bench::Facade::Get().Hash();
    auto hasher = hash.Hasher(HashType::Sha256D);
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        hasher(header);
        hasher(kessal::util::preallocated(digest.size(), digest.data()));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_Service);

auto BM_Sha256D_Header_ServiceBasic(benchmark::State& state) -> void
{
    const auto& hash = bench::Facade::Get().Hash();
    auto hasher = hash.HasherBasic(HashType::Sha256D);
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        hasher(header, kessal::util::preallocated(digest.size(), digest.data()));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_ServiceBasic);

auto BM_Sha256D_Header_Raw(benchmark::State& state) -> void
{
    auto first = std::array<unsigned char, 32>{};
    auto digest = std::array<unsigned char, 32>{};

    for (auto _ : state) {
        crypto_hash_sha256(first.data(), reinterpret_cast<const unsigned char*>(header.data()),
                           header.size());
        crypto_hash_sha256(digest.data(), first.data(), first.size());
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_Raw);

} // namespace
