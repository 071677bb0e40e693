#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/hasher/Streaming.internal.hpp"
#include "kessal/crypto/library/openssl/Config.hpp"

struct evp_mac_ctx_st;

namespace kessal::crypto::library::openssl
{
struct FreeMACContext
{
    auto operator()(evp_mac_ctx_st* context) const noexcept -> void;
};
using MACContext = std::unique_ptr<evp_mac_ctx_st, FreeMACContext>;

/// A keyed OpenSSL hash (SipHash-2-4, whose key must be 16 bytes). Idle until the first input or digest;
/// writing the digest makes it idle again with the same key.
class MAC final : public hasher::internal::Streaming
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final;
    auto operator()(Writer&& output) noexcept -> bool final;
    /// A given key replaces the stored one.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    MAC(HashType type, std::string_view key, allocator_type alloc) noexcept;
    MAC(const MAC& rhs, allocator_type alloc) noexcept;

    ~MAC() final;

private:
    MACParams params_;
    base::ByteArray key_;
    MACContext context_;

    auto get_context() noexcept(false) -> evp_mac_ctx_st*;
};
} // namespace kessal::crypto::library::openssl
