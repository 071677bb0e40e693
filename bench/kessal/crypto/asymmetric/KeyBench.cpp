// Signing and verifying a record through an unlocked secp256k1 key (its lock, the signature record, the
// preimage callback) against the provider signing and verifying the same bytes.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "tests/kessal/crypto/asymmetric/TestKey.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace crypto_asymmetric_key_bench
{
using namespace kessal;

const auto preimage_ = std::string(200u, 'p');

// One session and one unlocked key for every benchmark: making a key costs a password derivation.
struct Fixture
{
    ::test::Session session_{};
    std::optional<crypto::asymmetric::Key> key_{};
    std::string private_{};

    Fixture()
    {
        const auto reason = session_.Prompt("bench", "pass");
        auto sessionKey = session_.Crypto().Symmetric().Key(reason);
        key_.emplace(
            util::pmr::construct<crypto::asymmetric::test::TestKey>({}, session_, sessionKey, reason));
        private_ = std::string{key_->PrivateKey(reason)};
    }
};

auto fixture() -> Fixture&
{
    static auto out = Fixture{};

    return out;
}

auto BM_KeySignRecord(benchmark::State& state) -> void
{
    auto& f = fixture();
    const auto reason = f.session_.Prompt("bench");
    const auto credential = identifier::Generic{};
    auto signature = protobuf::Signature{};

    for (auto _ : state) {
        benchmark::DoNotOptimize(f.key_->Internal().Sign([] { return preimage_; },
                                                         crypto::SignatureRole::PublicCredential, signature,
                                                         credential, crypto::HashType::Sha256, reason));
    }
}

auto BM_ProviderSign(benchmark::State& state) -> void
{
    auto& f = fixture();
    const auto& provider = f.key_->Internal().Provider();
    auto signature = std::string{};

    for (auto _ : state) {
        signature.clear();
        benchmark::DoNotOptimize(
            provider.Sign(preimage_, f.private_, crypto::HashType::Sha256, util::writer(signature)));
    }
}

auto BM_KeyVerifyRecord(benchmark::State& state) -> void
{
    auto& f = fixture();
    const auto reason = f.session_.Prompt("bench");
    auto signature = protobuf::Signature{};
    (void)f.key_->Internal().Sign([] { return preimage_; }, crypto::SignatureRole::PublicCredential,
                                  signature, identifier::Generic{}, crypto::HashType::Sha256, reason);
    const auto data = base::ByteArray{preimage_};

    for (auto _ : state) {
        benchmark::DoNotOptimize(f.key_->Internal().Verify(data, signature));
    }
}

auto BM_ProviderVerify(benchmark::State& state) -> void
{
    auto& f = fixture();
    const auto& provider = f.key_->Internal().Provider();
    auto signature = std::string{};
    (void)provider.Sign(preimage_, f.private_, crypto::HashType::Sha256, util::writer(signature));
    const auto pub = std::string{f.key_->PublicKey()};

    for (auto _ : state) {
        benchmark::DoNotOptimize(provider.Verify(preimage_, pub, signature, crypto::HashType::Sha256));
    }
}

BENCHMARK(BM_KeySignRecord);
BENCHMARK(BM_ProviderSign);
BENCHMARK(BM_KeyVerifyRecord);
BENCHMARK(BM_ProviderVerify);
} // namespace crypto_asymmetric_key_bench
} // namespace
