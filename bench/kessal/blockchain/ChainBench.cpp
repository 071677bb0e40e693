// The hot paths of the chain rules against the raw libraries: double SHA-256 of an 80-byte header (the block
// hash) against OpenSSL's low-level SHA-256 applied twice; Litecoin's scrypt proof of work against one raw
// libsodium scrypt call; and the chain work of 100,000 headers summed, against the same arithmetic on the
// software double without the work handles.
#include <benchmark/benchmark.h>
// The low-level SHA-256 calls are the baseline asked for; OpenSSL 3 marks them deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>
#include <sodium.h>

#include <array>
#include <string>

#include "bench/kessal/api/crypto/Facade.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/HashRules.hpp"
#include "kessal/blockchain/Work.hpp"
#include "kessal/blockchain/Work.internal.hpp"
#include "kessal/blockchain/block/Types.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace blockchain_chain_bench
{
using Chain = kessal::blockchain::type::Type;
const auto header = std::string(80, '\x5a');
constexpr auto headers = 100000;

auto BM_BlockHash_Header(benchmark::State& state) -> void
{
    const auto& crypto = bench::Facade::Get();
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        benchmark::DoNotOptimize(kessal::blockchain::block_hash(
            crypto, Chain::Bitcoin, header, kessal::util::preallocated(digest.size(), digest.data())));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_BlockHash_Header);

auto BM_BlockHash_Header_OpenSSL(benchmark::State& state) -> void
{
    auto first = std::array<unsigned char, 32>{};
    auto digest = std::array<unsigned char, 32>{};

    for (auto _ : state) {
        auto context = SHA256_CTX{};
        SHA256_Init(&context);
        SHA256_Update(&context, header.data(), header.size());
        SHA256_Final(first.data(), &context);
        SHA256_Init(&context);
        SHA256_Update(&context, first.data(), first.size());
        SHA256_Final(digest.data(), &context);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_BlockHash_Header_OpenSSL);

auto BM_ProofOfWork_Litecoin(benchmark::State& state) -> void
{
    const auto& crypto = bench::Facade::Get();
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        benchmark::DoNotOptimize(kessal::blockchain::proof_of_work_hash(
            crypto, Chain::Litecoin, header, kessal::util::preallocated(digest.size(), digest.data())));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_ProofOfWork_Litecoin);

auto BM_ProofOfWork_Litecoin_Sodium(benchmark::State& state) -> void
{
    auto digest = std::array<unsigned char, 32>{};
    const auto* in = reinterpret_cast<const unsigned char*>(header.data());

    for (auto _ : state) {
        benchmark::DoNotOptimize(crypto_pwhash_scryptsalsa208sha256_ll(
            in, header.size(), in, header.size(), 1024u, 1u, 1u, digest.data(), digest.size()));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_ProofOfWork_Litecoin_Sodium);

// Retargets every 2016 headers so the sums see more than one value.
auto target_of(int i) -> kessal::base::Amount
{
    return kessal::blockchain::block::decode_difficulty(0x1B0404CBu - static_cast<std::uint32_t>(i / 2016));
}

auto BM_ChainWork_Accumulate(benchmark::State& state) -> void
{
    auto targets = std::vector<kessal::base::Amount>{};

    for (auto i = 0; i < headers; ++i) {
        targets.emplace_back(target_of(i));
    }

    for (auto _ : state) {
        auto total = kessal::blockchain::Work{kessal::util::hex_type, "00"};

        for (const auto& target : targets) {
            total = total + kessal::blockchain::Work{target, Chain::Bitcoin};
        }

        benchmark::DoNotOptimize(total);
    }

    state.SetItemsProcessed(state.iterations() * headers);
}
BENCHMARK(BM_ChainWork_Accumulate)->Unit(benchmark::kMillisecond);

auto BM_ChainWork_Accumulate_Raw(benchmark::State& state) -> void
{
    using Number = kessal::blockchain::work::Number;
    const auto limit = kessal::blockchain::block::decode_difficulty(0x1D00FFFFu);
    auto targets = std::vector<Number>{};

    for (auto i = 0; i < headers; ++i) {
        targets.emplace_back(Number{boost::multiprecision::cpp_int{"0x" + target_of(i).asHex()}});
    }

    const auto maximum = Number{boost::multiprecision::cpp_int{"0x" + limit.asHex()}};

    for (auto _ : state) {
        auto total = Number{0};

        for (const auto& target : targets) {
            total += maximum / target;
        }

        benchmark::DoNotOptimize(total);
    }

    state.SetItemsProcessed(state.iterations() * headers);
}
BENCHMARK(BM_ChainWork_Accumulate_Raw)->Unit(benchmark::kMillisecond);
} // namespace blockchain_chain_bench
} // namespace
