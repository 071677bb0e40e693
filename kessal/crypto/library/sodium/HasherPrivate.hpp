#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/crypto/hasher/Basic.internal.hpp"

namespace kessal::crypto::library::sodium
{
/// What the six libsodium one-shot hashers share: a stored key (empty when there is none), the longest key
/// that Reset accepts, and the exact digest size. `CRTP` supplies `Run (input, key, output buffer) -> bool`,
/// which throws std::runtime_error with its message when libsodium fails. One thread at a time.
template <typename CRTP>
class HasherPrivate : public hasher::internal::Basic
{
public:
    static constexpr auto no_limit_ = std::numeric_limits<std::size_t>::max();

    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    /// Writes exactly the digest size into `output`.
    auto operator()(std::string_view input, Writer&& output) noexcept -> bool final;
    /// Without a key: true, the stored key stays. A key over the limit: "invalid key size", the stored key is
    /// cleared and the result is false.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    HasherPrivate(std::string_view key, std::size_t limit, std::size_t size, allocator_type alloc) noexcept;
    HasherPrivate(const HasherPrivate& rhs, allocator_type alloc) noexcept;

    ~HasherPrivate() override = default;

protected:
    base::ByteArray key_;
    const std::size_t key_limit_;
    const std::size_t output_size_;
};

/// BLAKE2b of 16 to 64 bytes; an empty key means unkeyed.
class Blake final : public HasherPrivate<Blake>
{
public:
    static auto Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Blake(std::size_t size, std::string_view key, allocator_type alloc) noexcept;
    Blake(const Blake& rhs, allocator_type alloc) noexcept;
    ~Blake() final = default;
};

class HMAC_SHA256 final : public HasherPrivate<HMAC_SHA256>
{
public:
    static auto Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    HMAC_SHA256(std::string_view key, allocator_type alloc) noexcept;
    HMAC_SHA256(const HMAC_SHA256& rhs, allocator_type alloc) noexcept;
    ~HMAC_SHA256() final = default;
};

class HMAC_SHA512 final : public HasherPrivate<HMAC_SHA512>
{
public:
    static auto Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    HMAC_SHA512(std::string_view key, allocator_type alloc) noexcept;
    HMAC_SHA512(const HMAC_SHA512& rhs, allocator_type alloc) noexcept;
    ~HMAC_SHA512() final = default;
};

/// Unkeyed: a key set by Reset is kept but never used.
class SHA256 final : public HasherPrivate<SHA256>
{
public:
    static auto Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    SHA256(allocator_type alloc) noexcept;
    SHA256(const SHA256& rhs, allocator_type alloc) noexcept;
    ~SHA256() final = default;
};

/// Unkeyed: a key set by Reset is kept but never used.
class SHA512 final : public HasherPrivate<SHA512>
{
public:
    static auto Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    SHA512(allocator_type alloc) noexcept;
    SHA512(const SHA512& rhs, allocator_type alloc) noexcept;
    ~SHA512() final = default;
};

/// SipHash-2-4 with a 16-byte key: the stored key, cut to 16 bytes or padded with zeros.
class Siphash final : public HasherPrivate<Siphash>
{
public:
    static auto Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Siphash(std::string_view key, allocator_type alloc) noexcept;
    Siphash(const Siphash& rhs, allocator_type alloc) noexcept;
    ~Siphash() final = default;
};
} // namespace kessal::crypto::library::sodium
