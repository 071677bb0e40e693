#pragma once

#include <memory>

namespace kessal::crypto::key
{
class Keypair;
} // namespace kessal::crypto::key

namespace kessal::factory
{
/// A new blank key pair; empty only when memory runs out.
[[nodiscard]] auto Keypair() noexcept -> std::unique_ptr<crypto::key::Keypair>;
} // namespace kessal::factory
