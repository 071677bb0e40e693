#pragma once

#include <memory>

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::crypto
{
class Asymmetric;
} // namespace kessal::api::crypto

namespace kessal::factory
{
/// The asymmetric-key service of `api`, which must outlive it.
[[nodiscard]] auto AsymmetricAPI(const api::internal::Session& api) noexcept
    -> std::unique_ptr<api::crypto::Asymmetric>;
} // namespace kessal::factory
