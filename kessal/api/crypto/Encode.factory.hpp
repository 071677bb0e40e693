#pragma once

#include <memory>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Encode;
} // namespace kessal::api::crypto

namespace kessal::factory
{
/// The encoder of a crypto facade; it takes its checksums from the facade's hash service. `crypto` must
/// outlive it.
[[nodiscard]] auto Encode(const api::Crypto& crypto) noexcept -> std::unique_ptr<api::crypto::Encode>;
} // namespace kessal::factory
