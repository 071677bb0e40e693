#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::identity
{
enum class NymCapability : std::uint8_t;
} // namespace kessal::identity

namespace kessal::crypto::asymmetric
{
class KeyPrivate;

namespace internal
{
class Key;
} // namespace internal
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::asymmetric
{
/// An asymmetric key of any kind: owns one implementation, which is a blank key when nothing better could be
/// made. The key guards its private key itself, so one key may be shared between threads.
class Key : virtual public util::alloc::Aware
{
public:
    /// One blank key for the whole process, made on first use.
    [[nodiscard]] static auto Blank() noexcept -> Key&;
    /// The record version a new key is written with when the caller names none.
    [[nodiscard]] static constexpr auto DefaultVersion() noexcept -> std::uint32_t { return 2; }

    /// A copy of this key without its private key, in `alloc`; a blank key when that copy cannot be made.
    [[nodiscard]] auto asPublic(allocator_type alloc = {}) const noexcept -> Key;
    [[nodiscard]] auto HasCapability(identity::NymCapability capability) const noexcept -> bool;
    [[nodiscard]] auto HasPrivate() const noexcept -> bool;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Key&;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto PreferredHash() const noexcept -> crypto::HashType;
    /// The private key in the clear, unlocking it with the password `reason` obtains when it is only held
    /// encrypted; empty when there is none or it cannot be unlocked.
    [[nodiscard]] auto PrivateKey(const PasswordPrompt& reason) const noexcept -> std::string_view;
    [[nodiscard]] auto PublicKey() const noexcept -> std::string_view;
    [[nodiscard]] auto Role() const noexcept -> asymmetric::Role;
    [[nodiscard]] auto Type() const noexcept -> asymmetric::Algorithm;
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t;

    /// Wipes the private key, clear and encrypted; the key stays usable as a public key. Always true.
    auto ErasePrivateData() noexcept -> bool;
    [[nodiscard]] auto Internal() noexcept -> internal::Key&;

    /// The allocator of the implementation.
    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type override;
    /// Destroys this handle and returns its storage to the allocator of its implementation.
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// Takes ownership of `imp`; a null pointer is a broken invariant.
    Key(KeyPrivate* imp) noexcept;
    /// A blank key whose implementation lives in `alloc`.
    explicit Key(allocator_type alloc) noexcept;
    /// A copy whose implementation lives in `alloc`.
    Key(const Key& rhs, allocator_type alloc = {}) noexcept;
    /// The source is left empty: it may only be destroyed or assigned to. Moving from an empty handle is a
    /// broken invariant.
    Key(Key&& rhs) noexcept;
    /// Exchanges the implementations when this handle is empty or both live in one memory resource;
    /// otherwise installs a copy of the source's implementation made in this handle's allocator and leaves
    /// the source as it was.
    auto operator=(Key&& rhs) noexcept -> Key&;
    auto operator=(const Key&) -> Key& = delete;

    ~Key() override;

protected:
    friend KeyPrivate;

    KeyPrivate* imp_;

    /// Exchanges the implementations: the source must not be empty; when this handle is empty it takes the
    /// source's implementation, otherwise both must live in one memory resource.
    auto do_swap(Key& rhs) noexcept -> void;
};
} // namespace kessal::crypto::asymmetric
