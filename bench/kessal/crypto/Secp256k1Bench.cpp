// secp256k1 signatures through the provider (digest from the hash service, the stored signature layout)
// against the same work done with libsodium's SHA-256 and libsecp256k1 directly.
#include <benchmark/benchmark.h>

extern "C" {
#include <secp256k1.h>
#include <sodium.h>
}

#include <array>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/library/Providers.hpp"

namespace
{
namespace crypto_secp256k1_bench
{
const auto key_ = std::string(31u, '\0') + '\x2a';
const auto message_ = std::string(80u, 'm');

auto BM_Secp256k1Sign(benchmark::State& state) -> void
{
    auto providers = ::test::Providers{};
    auto signature = std::string{};

    for (auto _ : state) {
        signature.clear();
        benchmark::DoNotOptimize(providers.secp256k1_->Sign(message_, key_, kessal::crypto::HashType::Sha256,
                                                            kessal::util::writer(signature)));
    }
}

auto BM_Secp256k1SignRaw(benchmark::State& state) -> void
{
    auto* context = ::secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    auto digest = std::array<unsigned char, 32>{};
    auto out = std::array<unsigned char, 64>{};

    for (auto _ : state) {
        ::crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(message_.data()),
                             message_.size());
        auto signature = ::secp256k1_ecdsa_signature{};
        ::secp256k1_ecdsa_sign(context, &signature, digest.data(),
                               reinterpret_cast<const unsigned char*>(key_.data()), nullptr, nullptr);
        ::secp256k1_ecdsa_signature_serialize_compact(context, out.data(), &signature);
        benchmark::DoNotOptimize(out);
    }

    ::secp256k1_context_destroy(context);
}

auto BM_Secp256k1Verify(benchmark::State& state) -> void
{
    auto providers = ::test::Providers{};
    auto signature = std::string{};
    auto pub = std::string{};
    const auto& secp = *providers.secp256k1_;
    (void)secp.Sign(message_, key_, kessal::crypto::HashType::Sha256, kessal::util::writer(signature));
    (void)secp.ScalarMultiplyBase(key_, kessal::util::writer(pub));

    for (auto _ : state) {
        benchmark::DoNotOptimize(secp.Verify(message_, pub, signature, kessal::crypto::HashType::Sha256));
    }
}

auto BM_Secp256k1VerifyRaw(benchmark::State& state) -> void
{
    auto* context = ::secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    auto digest = std::array<unsigned char, 32>{};
    auto compact = std::array<unsigned char, 64>{};
    auto pub = std::array<unsigned char, 33>{};
    {
        ::crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(message_.data()),
                             message_.size());
        auto signature = ::secp256k1_ecdsa_signature{};
        auto key = ::secp256k1_pubkey{};
        auto size = pub.size();
        const auto* priv = reinterpret_cast<const unsigned char*>(key_.data());
        ::secp256k1_ecdsa_sign(context, &signature, digest.data(), priv, nullptr, nullptr);
        ::secp256k1_ecdsa_signature_serialize_compact(context, compact.data(), &signature);
        (void)!::secp256k1_ec_pubkey_create(context, &key, priv);
        ::secp256k1_ec_pubkey_serialize(context, pub.data(), &size, &key, SECP256K1_EC_COMPRESSED);
    }

    for (auto _ : state) {
        ::crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(message_.data()),
                             message_.size());
        auto key = ::secp256k1_pubkey{};
        auto signature = ::secp256k1_ecdsa_signature{};
        (void)!::secp256k1_ec_pubkey_parse(context, &key, pub.data(), pub.size());
        ::secp256k1_ecdsa_signature_parse_compact(context, &signature, compact.data());
        benchmark::DoNotOptimize(::secp256k1_ecdsa_verify(context, &signature, digest.data(), &key));
    }

    ::secp256k1_context_destroy(context);
}

BENCHMARK(BM_Secp256k1Sign);
BENCHMARK(BM_Secp256k1SignRaw);
BENCHMARK(BM_Secp256k1Verify);
BENCHMARK(BM_Secp256k1VerifyRaw);
} // namespace crypto_secp256k1_bench
} // namespace
