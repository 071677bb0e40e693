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

namespace kessal::api::crypto::internal
{
class Symmetric;
} // namespace kessal::api::crypto::internal

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::api::crypto
{
/// The session's maker of symmetric keys: it picks the provider for the algorithm or key source, fills in
/// the defaults (ChaCha20-Poly1305, Argon2i) and has the session factory build the key. Holds no state; any
/// thread. A key that cannot be made comes back blank (IsValid() false), the reason already logged.
class Symmetric
{
public:
    using allocator_type = util::alloc::Default;

    [[nodiscard]] virtual auto InternalSymmetric() const noexcept -> const internal::Symmetric& = 0;
    [[nodiscard]] virtual auto IvSize(kessal::crypto::symmetric::Algorithm mode) const noexcept
        -> std::size_t = 0;
    /// A new random key for `mode`, locked by the password `reason` obtains.
    [[nodiscard]] virtual auto Key(kessal::crypto::symmetric::Algorithm mode, const PasswordPrompt& reason,
                                   allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// As above with ChaCha20-Poly1305.
    [[nodiscard]] virtual auto Key(const PasswordPrompt& reason, allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// The key attached to the serialised `Ciphertext` record in `serializedCiphertext`.
    [[nodiscard]] virtual auto Key(std::string_view serializedCiphertext,
                                   kessal::crypto::symmetric::Algorithm mode,
                                   allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// A key derived from `seed` with an all-zero salt, of the provider's key size for `mode`.
    [[nodiscard]] virtual auto Key(const base::Secret& seed, kessal::crypto::symmetric::Algorithm mode,
                                   kessal::crypto::symmetric::Source type, std::uint64_t operations,
                                   std::uint64_t difficulty, allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// As above with ChaCha20-Poly1305.
    [[nodiscard]] virtual auto Key(const base::Secret& seed, kessal::crypto::symmetric::Source type,
                                   std::uint64_t operations, std::uint64_t difficulty,
                                   allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// As above with Argon2i.
    [[nodiscard]] virtual auto Key(const base::Secret& seed, kessal::crypto::symmetric::Algorithm mode,
                                   std::uint64_t operations, std::uint64_t difficulty,
                                   allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// As above with ChaCha20-Poly1305 and Argon2i.
    [[nodiscard]] virtual auto Key(const base::Secret& seed, std::uint64_t operations,
                                   std::uint64_t difficulty, allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// A key of `bytes` bytes derived from `seed` with `salt`, by the provider of the key source `type`.
    [[nodiscard]] virtual auto Key(const base::Secret& seed, std::string_view salt, std::uint64_t operations,
                                   std::uint64_t difficulty, std::uint64_t parallel, std::size_t bytes,
                                   kessal::crypto::symmetric::Source type,
                                   allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    [[nodiscard]] virtual auto InternalSymmetric() noexcept -> internal::Symmetric& = 0;

    virtual ~Symmetric() = default;

protected:
    Symmetric() noexcept = default;
    Symmetric(const Symmetric&) = delete;
    Symmetric(Symmetric&&) = delete;
    auto operator=(const Symmetric&) -> Symmetric& = delete;
    auto operator=(Symmetric&&) -> Symmetric& = delete;
};
} // namespace kessal::api::crypto
