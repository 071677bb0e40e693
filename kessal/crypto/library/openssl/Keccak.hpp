#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/crypto/hasher/Streaming.internal.hpp"

namespace kessal::crypto::library::openssl
{
/// Keccak-256 with the original padding, as Ethereum uses it (not SHA3-256). OpenSSL 3.0 has no such
/// digest (its KECCAK-KMAC-256 pads differently), so Crypto++ computes it. Writing the digest makes the
/// hasher start afresh.
class Keccak final : public hasher::internal::Streaming
{
public:
    /// HMAC with Keccak-256 of `data` under `key`: 32 bytes.
    [[nodiscard]] static auto HMAC(std::string_view key, std::string_view data, Writer&& output) noexcept
        -> bool;

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final;
    auto operator()(Writer&& output) noexcept -> bool final;
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Keccak(allocator_type alloc) noexcept;
    Keccak(const Keccak& rhs, allocator_type alloc) noexcept;

    ~Keccak() final;

private:
    struct State;

    std::unique_ptr<State> state_;
};
} // namespace kessal::crypto::library::openssl
