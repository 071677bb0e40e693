#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/symmetric/Key.hpp"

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
class SymmetricProvider;
} // namespace kessal::crypto

namespace kessal::protobuf
{
class SymmetricKey;
} // namespace kessal::protobuf

namespace kessal::api::session::internal
{
/// The interface of every session factory operation. Operations are added as the objects they build are
/// written; each answers blank until the session's implementation overrides it.
class Factory : virtual public api::internal::Factory
{
public:
    /// Symmetric keys of this session (kessal::factory::SymmetricKey); the blank answer is the blank key.
    /// A new random key for `mode`, locked by the password `reason` obtains.
    [[nodiscard]] virtual auto SymmetricKey(const kessal::crypto::SymmetricProvider&,
                                            kessal::crypto::symmetric::Algorithm, const PasswordPrompt&,
                                            allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key
    {
        return kessal::crypto::symmetric::Key{alloc};
    }
    /// The key a record describes.
    [[nodiscard]] virtual auto SymmetricKey(const kessal::crypto::SymmetricProvider&,
                                            const protobuf::SymmetricKey&,
                                            allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key
    {
        return kessal::crypto::symmetric::Key{alloc};
    }
    /// (engine, seed, operations, difficulty, key size, source): derived with an all-zero salt.
    [[nodiscard]] virtual auto
    SymmetricKey(const kessal::crypto::SymmetricProvider&, const base::Secret&, std::uint64_t, std::uint64_t,
                 std::size_t, kessal::crypto::symmetric::Source, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key
    {
        return kessal::crypto::symmetric::Key{alloc};
    }
    /// (engine, seed, salt, operations, difficulty, parallel, key size, source): derived with that salt.
    [[nodiscard]] virtual auto SymmetricKey(const kessal::crypto::SymmetricProvider&, const base::Secret&,
                                            std::string_view, std::uint64_t, std::uint64_t, std::uint64_t,
                                            std::size_t, kessal::crypto::symmetric::Source,
                                            allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key
    {
        return kessal::crypto::symmetric::Key{alloc};
    }
    /// (engine, raw key, reason): the given key bytes, locked by the password `reason` obtains.
    [[nodiscard]] virtual auto SymmetricKey(const kessal::crypto::SymmetricProvider&, const base::Secret&,
                                            const PasswordPrompt&, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key
    {
        return kessal::crypto::symmetric::Key{alloc};
    }

    ~Factory() override = default;

protected:
    Factory() = default;
    Factory(const Factory&) = default;
    Factory(Factory&&) = default;
    auto operator=(const Factory&) -> Factory& = default;
    auto operator=(Factory&&) -> Factory& = default;
};
} // namespace kessal::api::session::internal
