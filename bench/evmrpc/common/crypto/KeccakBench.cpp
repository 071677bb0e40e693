#include <benchmark/benchmark.h>
#include <cryptopp/keccak.h>

#include <vector>

#include "evmrpc/common/crypto/Keccak.hpp"

namespace
{
namespace evmrpc_common_crypto_keccak_bench
{
// The library's hash (a fresh vector, the debug record skipped at warn) against Crypto++ alone.
void BM_Keccak256(benchmark::State& state)
{
    const auto data = std::vector<unsigned char>(static_cast<std::size_t>(state.range(0)), 0xab);
    for (auto _ : state) {
        benchmark::DoNotOptimize(redezevado::common::crypto::calculate_keccak256_hash(data));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Keccak256)->Arg(32)->Arg(1024);

void BM_Keccak256Raw(benchmark::State& state)
{
    const auto data = std::vector<unsigned char>(static_cast<std::size_t>(state.range(0)), 0xab);
    unsigned char digest[32];
    for (auto _ : state) {
        auto hash = CryptoPP::Keccak_256{};
        hash.CalculateDigest(digest, data.data(), data.size());
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Keccak256Raw)->Arg(32)->Arg(1024);
} // namespace evmrpc_common_crypto_keccak_bench
} // namespace
