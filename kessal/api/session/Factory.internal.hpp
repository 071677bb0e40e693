#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/symmetric/Key.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Asymmetric;
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::api::session
{
class Factory;
} // namespace kessal::api::session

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
/// written; each answers blank until the session's implementation overrides it. The services and objects that
/// have no blank form (the key services, the public handle, password prompts) end the process when a factory
/// that does not offer them is asked.
class Factory : virtual public api::internal::Factory
{
public:
    /// The session's asymmetric-key service, owned by the factory.
    [[nodiscard]] virtual auto Asymmetric() const noexcept -> const api::crypto::Asymmetric&
    {
        util::broken_invariant("a session factory offers its asymmetric-key service");
    }
    /// A prompt of the factory's session that asks for a password with `text`; it carries no password. The
    /// prompt's state lives on the system memory resource.
    [[nodiscard]] virtual auto PasswordPrompt(std::string_view) const noexcept(false)
        -> kessal::PasswordPrompt
    {
        util::broken_invariant("a session factory makes password prompts");
    }
    /// A new prompt with the display text of `prompt`; a password `prompt` carries is not copied.
    [[nodiscard]] virtual auto PasswordPrompt(const kessal::PasswordPrompt&) const noexcept(false)
        -> kessal::PasswordPrompt
    {
        util::broken_invariant("a session factory makes password prompts");
    }
    /// The public handle the session hands out, whose implementation is this factory.
    [[nodiscard]] virtual auto SessionPublic() const noexcept -> const api::session::Factory&
    {
        util::broken_invariant("a session factory has a public handle");
    }
    /// The session's symmetric-key service, owned by the factory.
    [[nodiscard]] virtual auto Symmetric() const noexcept -> const api::crypto::Symmetric&
    {
        util::broken_invariant("a session factory offers its symmetric-key service");
    }
    /// Symmetric keys of this session (kessal::factory::SymmetricKey); the blank answer is the blank key.
    /// A new random key for `mode`, locked by the password `reason` obtains.
    [[nodiscard]] virtual auto
    SymmetricKey(const kessal::crypto::SymmetricProvider&, kessal::crypto::symmetric::Algorithm,
                 const kessal::PasswordPrompt&, allocator_type alloc) const noexcept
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
    [[nodiscard]] virtual auto SymmetricKey(const kessal::crypto::SymmetricProvider&,
                                            const kessal::base::Secret&, std::uint64_t, std::uint64_t,
                                            std::size_t, kessal::crypto::symmetric::Source,
                                            allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key
    {
        return kessal::crypto::symmetric::Key{alloc};
    }
    /// (engine, seed, salt, operations, difficulty, parallel, key size, source): derived with that salt.
    [[nodiscard]] virtual auto
    SymmetricKey(const kessal::crypto::SymmetricProvider&, const kessal::base::Secret&, std::string_view,
                 std::uint64_t, std::uint64_t, std::uint64_t, std::size_t, kessal::crypto::symmetric::Source,
                 allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key
    {
        return kessal::crypto::symmetric::Key{alloc};
    }
    /// (engine, raw key, reason): the given key bytes, locked by the password `reason` obtains.
    [[nodiscard]] virtual auto SymmetricKey(const kessal::crypto::SymmetricProvider&,
                                            const kessal::base::Secret&, const kessal::PasswordPrompt&,
                                            allocator_type alloc) const noexcept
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
