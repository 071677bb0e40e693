#pragma once

#include <memory>

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::crypto
{
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::factory
{
/// The symmetric-key service of `api`, which must outlive it.
[[nodiscard]] auto Symmetric(const api::internal::Session& api) noexcept
    -> std::unique_ptr<api::crypto::Symmetric>;
} // namespace kessal::factory
