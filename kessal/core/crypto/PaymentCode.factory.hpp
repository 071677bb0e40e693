#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/core/crypto/PaymentCode.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto::asymmetric::key
{
class Secp256k1;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class PaymentCode;
} // namespace kessal::protobuf

// None of these validates: a caller checks Valid() on the result.
namespace kessal::factory
{
/// From its Base58Check text; a text that is no payment code gives a code of version 0.
[[nodiscard]] auto PaymentCode(const api::Session& api, std::string_view base58) noexcept
    -> kessal::PaymentCode;
/// From its record, field for field.
[[nodiscard]] auto PaymentCode(const api::Session& api, const protobuf::PaymentCode& serialized) noexcept
    -> kessal::PaymentCode;
/// From the key derived for it from a seed (m/47'/0'/nym', its chain code already replaced for version 3):
/// the key object keeps the private key.
[[nodiscard]] auto PaymentCode(const api::Session& api, std::uint8_t version, bool hasBitmessage,
                               std::uint8_t bitmessageVersion, std::uint8_t bitmessageStream,
                               const crypto::asymmetric::key::Secp256k1& key,
                               const PasswordPrompt& reason) noexcept -> kessal::PaymentCode;
/// The code of `version` of nym `index` of a seed (the seed manager derives its key); blank, after an error
/// line, when the key cannot be derived.
[[nodiscard]] auto PaymentCode(const api::Session& api, const identifier::HDSeed& seed, std::uint32_t index,
                               std::uint8_t version, const PasswordPrompt& reason) noexcept
    -> kessal::PaymentCode;
} // namespace kessal::factory
