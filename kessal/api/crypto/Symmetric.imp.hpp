#pragma once

#include "kessal/api/crypto/Symmetric.internal.hpp"

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::crypto::imp
{
/// Looks up the provider and forwards to the session factory; nothing cached, nothing locked.
class Symmetric final : public internal::Symmetric
{
public:
    [[nodiscard]] auto InternalSymmetric() const noexcept -> const internal::Symmetric& final
    {
        return *this;
    }
    [[nodiscard]] auto IvSize(kessal::crypto::symmetric::Algorithm mode) const noexcept -> std::size_t final;
    [[nodiscard]] auto Key(kessal::crypto::symmetric::Algorithm mode, const PasswordPrompt& reason,
                           allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto Key(const PasswordPrompt& reason, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto Key(std::string_view serializedCiphertext, kessal::crypto::symmetric::Algorithm mode,
                           allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto Key(const base::Secret& seed, kessal::crypto::symmetric::Algorithm mode,
                           kessal::crypto::symmetric::Source type, std::uint64_t operations,
                           std::uint64_t difficulty, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto Key(const base::Secret& seed, kessal::crypto::symmetric::Source type,
                           std::uint64_t operations, std::uint64_t difficulty,
                           allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto Key(const base::Secret& seed, kessal::crypto::symmetric::Algorithm mode,
                           std::uint64_t operations, std::uint64_t difficulty,
                           allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto Key(const base::Secret& seed, std::uint64_t operations, std::uint64_t difficulty,
                           allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto Key(const base::Secret& seed, std::string_view salt, std::uint64_t operations,
                           std::uint64_t difficulty, std::uint64_t parallel, std::size_t bytes,
                           kessal::crypto::symmetric::Source type, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto InternalSymmetric() noexcept -> internal::Symmetric& final { return *this; }
    [[nodiscard]] auto Key(const protobuf::SymmetricKey& serialized,
                           kessal::crypto::symmetric::Algorithm mode, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;

    explicit Symmetric(const api::internal::Session& api) noexcept;
    Symmetric(const Symmetric&) = delete;
    Symmetric(Symmetric&&) = delete;
    auto operator=(const Symmetric&) -> Symmetric& = delete;
    auto operator=(Symmetric&&) -> Symmetric& = delete;

    ~Symmetric() final = default;

private:
    const api::internal::Session& api_;
};
} // namespace kessal::api::crypto::imp
