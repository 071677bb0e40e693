#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/crypto/library/botan/Computation.hpp"

namespace Botan
{
class MessageAuthenticationCode;
} // namespace Botan

namespace kessal::crypto::library::botan
{
class MAC;

extern template class Computation<::Botan::MessageAuthenticationCode, MAC>;

/// A keyed streaming hash (HMAC, keyed BLAKE2b, SipHash) made by name. The keyed object is made on the first
/// input or output, checked against the algorithm's key lengths ("key too short", "key too long"), and
/// dropped after every output. Keyed BLAKE2b, which Botan 2 lacks, is computed by libsodium; an empty key
/// means unkeyed BLAKE2b.
class MAC final : public Computation<::Botan::MessageAuthenticationCode, MAC>
{
public:
    /// Ends the running computation; a given key replaces the stored one.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    MAC(std::string_view name, std::string_view key, allocator_type alloc) noexcept;
    /// A copy taken mid-computation holds a fresh, unkeyed object of the same algorithm: it refuses input and
    /// output until Reset.
    MAC(const MAC& rhs, allocator_type alloc) noexcept;

    ~MAC() final;

private:
    friend Computation;

    base::ByteArray key_;

    auto end() noexcept -> void;
    auto make() const noexcept(false) -> std::unique_ptr<::Botan::MessageAuthenticationCode>;
};
} // namespace kessal::crypto::library::botan
