#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/api/crypto/Encode.hpp"
#include "kessal/util/Pimpl.hpp"

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::base
{
class Data;
} // namespace kessal::base

namespace kessal::vqx
{
class String;
} // namespace kessal::vqx

namespace kessal::api::crypto::internal
{
class Encode : virtual public crypto::Encode
{
public:
    /// True for the empty text and for text made only of ASCII letters and digits.
    [[nodiscard]] virtual auto IsBase64(std::string_view text) const noexcept -> bool = 0;
    /// The Base58Check text of `size` fresh random bytes.
    [[nodiscard]] virtual auto Nonce(std::uint32_t size) const -> util::Pimpl<vqx::String> = 0;
    /// As above; the random bytes go to `rawOutput`.
    [[nodiscard]] virtual auto Nonce(std::uint32_t size, base::Data& rawOutput) const
        -> util::Pimpl<vqx::String> = 0;
    /// The Base58Check text of 16 random bytes: a fresh name on every call.
    [[nodiscard]] virtual auto RandomFilename() const -> std::string = 0;
    /// `text` without the characters outside the Base58 alphabet.
    [[nodiscard]] virtual auto SanatizeBase58(std::string_view text) const -> std::string = 0;
    /// `text` without the characters outside the Base64 alphabet and "=".
    [[nodiscard]] virtual auto SanatizeBase64(std::string_view text) const -> std::string = 0;
    /// `Base58CheckDecode` for secret text (imported private keys, seeds): the digits and the decoded bytes
    /// stay in locked memory that is wiped on release, and only the payload goes to `output`.
    [[nodiscard]] virtual auto SecretBase58CheckDecode(std::string_view input, Writer&& output) const noexcept
        -> bool = 0;
    /// `Base58CheckEncode` for secret input (private keys, seeds): every copy of the input and of its digits
    /// stays in locked memory that is wiped on release.
    [[nodiscard]] virtual auto SecretBase58CheckEncode(std::string_view input, Writer&& output) const noexcept
        -> bool = 0;

    virtual auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void = 0;

    [[nodiscard]] auto InternalEncode() const noexcept -> const internal::Encode& final { return *this; }
    [[nodiscard]] auto InternalEncode() noexcept -> internal::Encode& final { return *this; }

protected:
    Encode() noexcept = default;
};
} // namespace kessal::api::crypto::internal
