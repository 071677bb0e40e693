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

namespace kessal::test
{
/// The Botan, libsodium and secp256k1 providers behind a hash service over the first two: the part of the
/// crypto facade these providers call. Whatever else a provider asks of the facade ends the test.
class Providers final : public api::Crypto
{
public:
    crypto::library::Botan botan_;
    crypto::library::Sodium sodium_;
    api::crypto::Hash hash_;
    std::unique_ptr<crypto::Secp256k1> secp256k1_;
    /// The library factory the asymmetric providers hold; resetting it makes them see it gone.
    std::shared_ptr<const api::internal::Factory> factory_;

    [[nodiscard]] auto BIP32() const noexcept -> const crypto::Bip32& final { std::abort(); }
    [[nodiscard]] auto BIP39() const noexcept -> const crypto::Bip39& final { std::abort(); }
    [[nodiscard]] auto Config() const noexcept -> const api::crypto::Config& final { std::abort(); }
    [[nodiscard]] auto Encode() const noexcept -> const api::crypto::Encode& final { std::abort(); }
    [[nodiscard]] auto Hash() const noexcept -> const api::crypto::Hash& final { return hash_; }
    [[nodiscard]] auto Internal() const noexcept -> const api::internal::Crypto& final { std::abort(); }
    [[nodiscard]] auto Util() const noexcept -> const api::crypto::Util& final { return sodium_; }
    [[nodiscard]] auto Internal() noexcept -> api::internal::Crypto& final { std::abort(); }

    Providers()
        : botan_()
        , sodium_(*this)
        , hash_(make_hash(botan_, sodium_))
        , secp256k1_(factory::Secp256k1(*this, sodium_))
        , factory_(std::make_shared<::test::TestFactory>())
    {
        sodium_.Init(factory_);
        secp256k1_->Init(factory_);
        secp256k1_->Init();
    }

private:
    static auto make_hash(const crypto::library::Botan& botan, const crypto::library::Sodium& sodium)
        -> api::crypto::internal::Hash::Pointer
    {
        const auto providers = std::array<const crypto::HashingProvider*, 2>{&botan, &sodium};

        return factory::HashAPI(providers, botan, sodium, {});
    }
};

/// Hex text of bytes, lower case.
inline auto hex(std::string_view bytes) -> std::string
{
    return base::ByteArray{bytes}.asHex();
}

/// Bytes of trusted hex text.
inline auto bytes(std::string_view hex) -> std::string
{
    auto out = std::string{};

    for (auto i = std::size_t{0}; i + 1u < hex.size(); i += 2u) {
        out.push_back(static_cast<char>(std::stoi(std::string{hex.substr(i, 2u)}, nullptr, 16)));
    }

    return out;
}

} // namespace kessal::test
