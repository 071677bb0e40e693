#pragma once

#include <memory>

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
class Source;
} // namespace kessal::identity::internal

namespace kessal::protobuf
{
class NymIDSource;
} // namespace kessal::protobuf

namespace kessal::factory
{
/// A new source. A key source makes the signing key pair and leaves it in `parameters`, where the nym's first
/// master credential takes it from. Null after an error line for an unsupported source type or an invalid
/// key pair; throws std::runtime_error when the key or payment code cannot be made at all.
[[nodiscard]] auto NymIDSource(const api::Session& api, crypto::Parameters& parameters,
                               const PasswordPrompt& reason) noexcept(false)
    -> std::unique_ptr<identity::internal::Source>;
/// The source of a record; nothing is checked here.
[[nodiscard]] auto NymIDSource(const api::Session& api,
                               const protobuf::NymIDSource& serialized) noexcept(false)
    -> std::unique_ptr<identity::internal::Source>;
} // namespace kessal::factory
