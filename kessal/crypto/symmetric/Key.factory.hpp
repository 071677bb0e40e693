#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
class SymmetricProvider;
} // namespace kessal::crypto

namespace kessal::crypto::symmetric
{
class KeyPrivate;
} // namespace kessal::crypto::symmetric

namespace kessal::protobuf
{
class SymmetricKey;
} // namespace kessal::protobuf

// Each factory returns a new key allocated from `alloc`, or, after logging why at error level, a blank key
// from `alloc`. None throws.
namespace kessal::factory
{
/// A new random key for `mode` (Error: the provider's default), locked by the password `reason` obtains.
[[nodiscard]] auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine,
                                crypto::symmetric::Algorithm mode, const PasswordPrompt& reason,
                                util::alloc::Default alloc) noexcept -> crypto::symmetric::KeyPrivate*;
/// The key a `SymmetricKey` record describes, once the record passes validation.
[[nodiscard]] auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine,
                                const protobuf::SymmetricKey& serialized, util::alloc::Default alloc) noexcept
    -> crypto::symmetric::KeyPrivate*;
/// A key derived from `seed` with an all-zero salt of the provider's salt size for `type` and one lane.
[[nodiscard]] auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine,
                                const base::Secret& seed, std::uint64_t operations, std::uint64_t difficulty,
                                std::size_t size, crypto::symmetric::Source type,
                                util::alloc::Default alloc) noexcept -> crypto::symmetric::KeyPrivate*;
/// A key derived from `seed` with `salt`; 0 operations, difficulty or parallel take 3, 8 MiB and 1.
[[nodiscard]] auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine,
                                const base::Secret& seed, std::string_view salt, std::uint64_t operations,
                                std::uint64_t difficulty, std::uint64_t parallel, std::size_t size,
                                crypto::symmetric::Source type, util::alloc::Default alloc) noexcept
    -> crypto::symmetric::KeyPrivate*;
/// A key holding the bytes of `raw`, locked by the password `reason` obtains.
[[nodiscard]] auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine,
                                const base::Secret& raw, const PasswordPrompt& reason,
                                util::alloc::Default alloc) noexcept -> crypto::symmetric::KeyPrivate*;
} // namespace kessal::factory
