#pragma once

namespace kessal::crypto
{
class Bip32;
class Bip39;
} // namespace kessal::crypto

namespace kessal::api::crypto
{
class Config;
class Encode;
class Hash;
class Util;
} // namespace kessal::api::crypto

namespace kessal::api::internal
{
class Crypto;
} // namespace kessal::api::internal

namespace kessal::api
{
/// The library-wide cryptography facade: configuration, encodings, the hash service, BIP-32 and BIP-39,
/// and (through Internal) the providers by algorithm. One per library context, built before any session
/// and never modified after Init; every accessor may be called from any thread.
class Crypto
{
public:
    [[nodiscard]] virtual auto BIP32() const noexcept -> const kessal::crypto::Bip32& = 0;
    [[nodiscard]] virtual auto BIP39() const noexcept -> const kessal::crypto::Bip39& = 0;
    [[nodiscard]] virtual auto Config() const noexcept -> const crypto::Config& = 0;
    [[nodiscard]] virtual auto Encode() const noexcept -> const crypto::Encode& = 0;
    [[nodiscard]] virtual auto Hash() const noexcept -> const crypto::Hash& = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Crypto& = 0;
    [[nodiscard]] virtual auto Util() const noexcept -> const crypto::Util& = 0;

    [[nodiscard]] virtual auto Internal() noexcept -> internal::Crypto& = 0;

    virtual ~Crypto() = default;

protected:
    Crypto() noexcept = default;
    Crypto(const Crypto&) = delete;
    Crypto(Crypto&&) = delete;
    auto operator=(const Crypto&) -> Crypto& = delete;
    auto operator=(Crypto&&) -> Crypto& = delete;
};
} // namespace kessal::api
