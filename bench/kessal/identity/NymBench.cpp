// The checks the wallet runs on every nym it looks up or receives: VerifyPseudonym on a nym it holds, and
// restoring a nym from its public record (which checks its identifier and every signature), against the
// raw signature check they repeat (BLAKE2b-256 and libsecp256k1 verification of one credential's bytes).
#include <benchmark/benchmark.h>

extern "C" {
#include <secp256k1.h>
#include <sodium.h>
}

#include <array>
#include <optional>
#include <string>

#include "kessal/api/session/Factory.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/identity/Nym.factory.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/Nym.pb.h"
#include "tests/kessal/doubles/Wallet.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace identity_nym_bench
{
using namespace kessal;

constexpr auto words_ =
    std::string_view{"reward upper indicate eight swift arch injury crystal super wrestle already dentist"};

// One session and one nym for every benchmark: making a nym costs a password derivation per key.
struct Fixture
{
    ::test::Session session_{};
    ::test::Wallet wallet_{session_.Self()};
    std::optional<identity::Nym> nym_{};
    protobuf::Nym record_{};

    Fixture()
    {
        session_.SetWallet(&wallet_);
        const auto reason = session_.Prompt("bench", "pass");
        const auto seed = session_.Seeds().Import(words_, reason);
        auto parameters = crypto::Parameters{session_.Factory().Internal(), crypto::ParameterType::secp256k1,
                                             identity::CredentialType::HD, identity::SourceType::PubKey};
        parameters.SetSeed(seed);
        nym_.emplace(0,
                     factory::nym(session_.Self(), parameters, identity::Type::individual, "Bench", reason));
        static_cast<void>(nym_->Internal().Serialize(record_));
    }
};

auto fixture() -> Fixture&
{
    static auto out = Fixture{};

    return out;
}

auto BM_NymVerifyPseudonym(benchmark::State& state) -> void
{
    auto& f = fixture();

    for (auto _ : state) {
        benchmark::DoNotOptimize(f.nym_->VerifyPseudonym());
    }
}

auto BM_NymVerifyPseudonymRestored(benchmark::State& state) -> void
{
    auto& f = fixture();
    const auto restored = factory::nym(f.session_.Self(), f.record_, {});

    for (auto _ : state) {
        benchmark::DoNotOptimize(restored->VerifyPseudonym());
    }
}

auto BM_NymRestore(benchmark::State& state) -> void
{
    auto& f = fixture();

    for (auto _ : state) {
        benchmark::DoNotOptimize(factory::nym(f.session_.Self(), f.record_, {}));
    }
}

// One credential's worth of raw work: BLAKE2b-256 of a credential-sized record and one ECDSA verification.
auto BM_NymSignatureCheckRaw(benchmark::State& state) -> void
{
    auto* context = ::secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    auto key = std::array<unsigned char, 32>{};
    key.back() = 0x2a;
    const auto message = std::string(600u, 'c');
    auto digest = std::array<unsigned char, 32>{};
    ::crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(message.data()),
                         message.size(), nullptr, 0);
    auto signature = ::secp256k1_ecdsa_signature{};
    auto pub = ::secp256k1_pubkey{};
    if ((0 == ::secp256k1_ecdsa_sign(context, &signature, digest.data(), key.data(), nullptr, nullptr)) ||
        (0 == ::secp256k1_ec_pubkey_create(context, &pub, key.data()))) {
        state.SkipWithError("no signature to check");
    }

    for (auto _ : state) {
        ::crypto_generichash(digest.data(), digest.size(),
                             reinterpret_cast<const unsigned char*>(message.data()), message.size(), nullptr,
                             0);
        benchmark::DoNotOptimize(::secp256k1_ecdsa_verify(context, &signature, digest.data(), &pub));
    }

    ::secp256k1_context_destroy(context);
}

BENCHMARK(BM_NymVerifyPseudonym)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NymVerifyPseudonymRestored)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NymRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NymSignatureCheckRaw)->Unit(benchmark::kMicrosecond);
} // namespace identity_nym_bench
} // namespace
