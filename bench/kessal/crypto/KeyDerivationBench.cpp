// What one new HD key costs: the whole derivation of a secp256k1 key from a seed, which encrypts the new
// key's secrets under a session key of its own made by an Argon2i password derivation, against that
// Argon2i derivation alone and against the bare BIP-32 derivation without any encryption.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace crypto_key_derivation_bench
{
using namespace kessal;

constexpr auto H = crypto::bip32_hardened_;

struct Fixture
{
    ::test::Session session_{};
    base::Secret seed_{session_.Factory().SecretFromBytes(std::string(32u, '\x5a'))};
    identifier::HDSeed seed_id_{session_.Crypto().BIP32().SeedID(seed_.Bytes())};
};

auto fixture() -> Fixture&
{
    static auto out = Fixture{};

    return out;
}

// A new key at m/44'/0'/0'/0/i, as an account makes for each address.
auto BM_NewHDKey(benchmark::State& state) -> void
{
    auto& f = fixture();
    const auto reason = f.session_.Prompt("bench", "pass");
    auto index = std::uint32_t{};

    for (auto _ : state) {
        const auto key = f.session_.Crypto().Asymmetric().NewSecp256k1Key(
            f.seed_id_, f.seed_, {44u | H, 0u | H, 0u | H, 0u, index++}, reason);

        if (false == key.IsValid()) { state.SkipWithError("key derivation failed"); }
    }

    state.SetItemsProcessed(state.iterations());
}

// The session key alone: the Argon2i derivation each new key pays for.
auto BM_SessionKey(benchmark::State& state) -> void
{
    auto& f = fixture();
    const auto reason = f.session_.Prompt("bench", "pass");

    for (auto _ : state) {
        const auto key = f.session_.Crypto().Symmetric().Key(reason);

        if (false == key.IsValid()) { state.SkipWithError("session key failed"); }
    }

    state.SetItemsProcessed(state.iterations());
}

// The BIP-32 derivation along the same path, with nothing encrypted.
auto BM_Bip32Derivation(benchmark::State& state) -> void
{
    auto& f = fixture();
    auto index = std::uint32_t{};

    for (auto _ : state) {
        const crypto::Bip32Path path{44u | H, 0u | H, 0u | H, 0u, index++};
        benchmark::DoNotOptimize(
            f.session_.Crypto().BIP32().DeriveKey(crypto::EcdsaCurve::secp256k1, f.seed_, path));
    }

    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_NewHDKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bip32Derivation)->Unit(benchmark::kMicrosecond);
} // namespace crypto_key_derivation_bench
} // namespace
