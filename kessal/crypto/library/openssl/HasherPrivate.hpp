#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/hasher/Streaming.internal.hpp"
#include "kessal/crypto/library/openssl/Config.hpp"

struct evp_md_ctx_st;

namespace kessal::crypto::library::openssl
{
struct FreeMDContext
{
    auto operator()(evp_md_ctx_st* context) const noexcept -> void;
};
using HashContext = std::unique_ptr<evp_md_ctx_st, FreeMDContext>;

/// A streaming OpenSSL digest. Idle until the first input or digest; writing the digest makes it idle
/// again, so the next input starts a new computation.
class HasherPrivate final : public hasher::internal::Streaming
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    /// Always true: a digest OpenSSL lacks fails at first use.
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final;
    auto operator()(Writer&& output) noexcept -> bool final;
    /// The key is ignored.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    HasherPrivate(HashType type, allocator_type alloc) noexcept;
    HasherPrivate(const HasherPrivate& rhs, allocator_type alloc) noexcept;

    ~HasherPrivate() final = default;

private:
    MDHandle digest_;
    std::size_t size_;
    HashContext context_;

    auto get_context() noexcept -> bool;
};
} // namespace kessal::crypto::library::openssl
