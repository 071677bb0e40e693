#pragma once

#include <memory>
#include <string_view>

#include "kessal/identity/Types.hpp"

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

namespace kessal::identity::internal
{
class Nym;
} // namespace kessal::identity::internal

namespace kessal::protobuf
{
class Nym;
} // namespace kessal::protobuf

namespace kessal::factory
{
/// A new nym; with a type and a name its contact data holds a scope claim of that name, which is also its
/// alias. Empty, after "Failed to create nym: " and the reason, when it cannot be made.
[[nodiscard]] auto nym(const api::Session& api, const crypto::Parameters& parameters, identity::Type type,
                       std::string_view name, const PasswordPrompt& reason) noexcept
    -> std::shared_ptr<identity::internal::Nym>;
/// A nym from its record. Empty, after "Failed to instantiate nym: " and the reason, when the record fails
/// its checks: its syntax, its identifier against its source, or any signature of its credentials.
[[nodiscard]] auto nym(const api::Session& api, const protobuf::Nym& serialized,
                       std::string_view alias) noexcept -> std::shared_ptr<identity::internal::Nym>;
} // namespace kessal::factory
