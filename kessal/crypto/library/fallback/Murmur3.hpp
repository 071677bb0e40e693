#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kessal/crypto/hasher/Basic.internal.hpp"

namespace kessal::crypto::library::fallback
{
/// MurmurHash3 (x86, 32-bit) under a seed; each call hashes its input from scratch and writes the 4-byte
/// result least significant byte first. One thread at a time (Reset changes the seed).
class Murmur3 final : public hasher::internal::Basic
{
public:
    /// The hash of `data` under `seed`.
    [[nodiscard]] static auto Hash(std::string_view data, std::uint32_t seed) noexcept -> std::uint32_t;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input, Writer&& output) noexcept -> bool final;
    /// No key: seed 0. A key of 4 bytes: the new seed. Any other key: seed 0 and false.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// `key` must be 4 bytes (checked by the provider).
    Murmur3(std::string_view key, allocator_type alloc) noexcept;
    Murmur3(const Murmur3& rhs, allocator_type alloc) noexcept;

    ~Murmur3() final = default;

private:
    std::uint32_t seed_;
};
} // namespace kessal::crypto::library::fallback
