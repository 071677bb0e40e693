#pragma once

#include <memory>

#include "kessal/crypto/Types.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto::asymmetric
{
class Key;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::key
{
class Keypair;
} // namespace kessal::crypto::key

namespace kessal::factory
{
/// A new blank key pair; empty only when memory runs out.
[[nodiscard]] auto Keypair() noexcept -> std::unique_ptr<crypto::key::Keypair>;
/// A pair of `role` holding the two keys; empty only when memory runs out.
[[nodiscard]] auto Keypair(const api::Session& api, crypto::asymmetric::Role role,
                           crypto::asymmetric::Key&& publicKey, crypto::asymmetric::Key&& privateKey) noexcept
    -> std::unique_ptr<crypto::key::Keypair>;
} // namespace kessal::factory
