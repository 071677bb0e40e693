#pragma once

#include <cstdint>
#include <memory>

#include "kessal/crypto/Types.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identity
{
class Source;
} // namespace kessal::identity

namespace kessal::identity::internal
{
class Authority;
class Nym;
} // namespace kessal::identity::internal

namespace kessal::protobuf
{
class Authority;
} // namespace kessal::protobuf

// Authorities of a nym. Null, after "Failed to create authority: " and the reason, when one cannot be made.
namespace kessal::factory
{
[[nodiscard]] auto Authority(const api::Session& api, const identity::internal::Nym& nym,
                             const identity::Source& source, const crypto::Parameters& parameters,
                             std::uint32_t nymVersion, const PasswordPrompt& reason) noexcept
    -> std::unique_ptr<identity::internal::Authority>;
[[nodiscard]] auto Authority(const api::Session& api, const identity::internal::Nym& nym,
                             const identity::Source& source, crypto::asymmetric::Mode mode,
                             const protobuf::Authority& serialized) noexcept
    -> std::unique_ptr<identity::internal::Authority>;
} // namespace kessal::factory
