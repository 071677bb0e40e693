#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/crypto/hasher/Streaming.internal.hpp"

namespace Botan
{
class MessageAuthenticationCode;
} // namespace Botan

namespace kessal::crypto::library::botan
{
/// A keyed streaming hash (HMAC, keyed BLAKE2b, SipHash) made by name. The keyed object is made on the first
/// input or output, checked against the algorithm's key lengths ("key too short", "key too long"), and
/// dropped after every output. Keyed BLAKE2b, which Botan 2 lacks, is computed by libsodium. One thread at a
/// time.
class MAC final : public hasher::internal::Streaming
{
public:
    /// A copy taken mid-computation holds a fresh, unkeyed object of the same algorithm: it refuses input and
    /// output until Reset.
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final;
    auto operator()(Writer&& output) noexcept -> bool final;
    /// Ends the running computation; a given key replaces the stored one.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    MAC(std::string_view name, std::string_view key, allocator_type alloc) noexcept;
    MAC(const MAC& rhs, allocator_type alloc) noexcept;

    ~MAC() final;

private:
    const std::string_view name_;
    base::ByteArray key_;
    std::unique_ptr<::Botan::MessageAuthenticationCode> context_;

    auto context() noexcept(false) -> ::Botan::MessageAuthenticationCode&;
};
} // namespace kessal::crypto::library::botan
