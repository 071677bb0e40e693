#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Hash.factory.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Secp256k1.factory.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/library/Botan.hpp"
#include "kessal/crypto/library/Sodium.hpp"
#include "tests/kessal/crypto/Helpers.hpp"

namespace test
{
/// The Botan, libsodium and secp256k1 providers behind a hash service over the first two: the part of the
/// crypto facade these providers call. Whatever else a provider asks of the facade ends the test.
class Providers final : public kessal::api::Crypto
{
public:
    kessal::crypto::library::Botan botan_;
    kessal::crypto::library::Sodium sodium_;
    kessal::api::crypto::Hash hash_;
    std::unique_ptr<kessal::crypto::Secp256k1> secp256k1_;
    /// The library factory the asymmetric providers hold; resetting it makes them see it gone.
    std::shared_ptr<const kessal::api::internal::Factory> factory_;

    [[nodiscard]] auto BIP32() const noexcept -> const kessal::crypto::Bip32& final { std::abort(); }
    [[nodiscard]] auto BIP39() const noexcept -> const kessal::crypto::Bip39& final { std::abort(); }
    [[nodiscard]] auto Config() const noexcept -> const kessal::api::crypto::Config& final { std::abort(); }
    [[nodiscard]] auto Encode() const noexcept -> const kessal::api::crypto::Encode& final { std::abort(); }
    [[nodiscard]] auto Hash() const noexcept -> const kessal::api::crypto::Hash& final { return hash_; }
    [[nodiscard]] auto Internal() const noexcept -> const kessal::api::internal::Crypto& final
    {
        std::abort();
    }
    [[nodiscard]] auto Util() const noexcept -> const kessal::api::crypto::Util& final { return sodium_; }
    [[nodiscard]] auto Internal() noexcept -> kessal::api::internal::Crypto& final { std::abort(); }

    Providers()
        : botan_()
        , sodium_(*this)
        , hash_(make_hash(botan_, sodium_))
        , secp256k1_(kessal::factory::Secp256k1(*this, sodium_))
        , factory_(std::make_shared<TestFactory>())
    {
        sodium_.Init(factory_);
        secp256k1_->Init(factory_);
        secp256k1_->Init();
    }

private:
    static auto make_hash(const kessal::crypto::library::Botan& botan,
                          const kessal::crypto::library::Sodium& sodium)
        -> kessal::api::crypto::internal::Hash::Pointer
    {
        const auto providers = std::array<const kessal::crypto::HashingProvider*, 2>{&botan, &sodium};

        return kessal::factory::HashAPI(providers, botan, sodium, {});
    }
};
} // namespace test
