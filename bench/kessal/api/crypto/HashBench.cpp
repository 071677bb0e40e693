// Double SHA-256 of 80-byte block headers through the hash service, with a hasher kept or fetched for each
// header, against OpenSSL's own calls: the service should cost little over them.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <string>

#include "bench/kessal/api/crypto/Facade.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace api_crypto_hash_bench
{
using kessal::crypto::HashType;

const auto header = std::string(80, '\x5a');

auto BM_Sha256D_Header_ServiceKept(benchmark::State& state) -> void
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
BENCHMARK(BM_Sha256D_Header_ServiceKept);

auto BM_Sha256D_Header_ServiceFetched(benchmark::State& state) -> void
{
    const auto& hash = bench::Facade::Get().Hash();
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        auto hasher = hash.Hasher(HashType::Sha256D);
        hasher(header);
        hasher(kessal::util::preallocated(digest.size(), digest.data()));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_ServiceFetched);

auto BM_Sha256D_Header_ServiceBasicFetched(benchmark::State& state) -> void
{
    const auto& hash = bench::Facade::Get().Hash();
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        hash.HasherBasic(HashType::Sha256D)(header, kessal::util::preallocated(digest.size(), digest.data()));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_ServiceBasicFetched);

// The raw counterparts: OpenSSL's low-level calls, and its EVP interface with one context and digest kept.
auto BM_Sha256D_Header_RawLowLevel(benchmark::State& state) -> void
{
    auto context = SHA256_CTX{};
    auto first = std::array<unsigned char, 32>{};
    auto digest = std::array<unsigned char, 32>{};

    for (auto _ : state) {
        SHA256_Init(&context);
        SHA256_Update(&context, header.data(), header.size());
        SHA256_Final(first.data(), &context);
        SHA256_Init(&context);
        SHA256_Update(&context, first.data(), first.size());
        SHA256_Final(digest.data(), &context);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_RawLowLevel);

auto BM_Sha256D_Header_RawEvpKept(benchmark::State& state) -> void
{
    auto* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    auto* context = EVP_MD_CTX_new();
    auto first = std::array<unsigned char, 32>{};
    auto digest = std::array<unsigned char, 32>{};

    for (auto _ : state) {
        EVP_DigestInit_ex2(context, md, nullptr);
        EVP_DigestUpdate(context, header.data(), header.size());
        EVP_DigestFinal_ex(context, first.data(), nullptr);
        EVP_DigestInit_ex2(context, md, nullptr);
        EVP_DigestUpdate(context, first.data(), first.size());
        EVP_DigestFinal_ex(context, digest.data(), nullptr);
        benchmark::DoNotOptimize(digest);
    }

    EVP_MD_CTX_free(context);
    EVP_MD_free(md);
}
BENCHMARK(BM_Sha256D_Header_RawEvpKept);
} // namespace api_crypto_hash_bench
} // namespace
