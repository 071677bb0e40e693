#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/api/crypto/Hash.internal.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/hasher/Streaming.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api::crypto
{
/// The library's one entry for digests, keyed digests, HMAC, PBKDF2 and scrypt. Each request is served by
/// the first provider that offers the type; double SHA-256, its 4-byte checksum, RIPEMD-160 of SHA-256 and
/// the Ethereum address hash are composed here. A type nobody serves gives a blank hasher or false.
/// Read-only after construction: any thread; each hasher it returns serves one thread at a time.
class Hash final : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto HMAC(kessal::crypto::HashType type, std::string_view key, std::string_view data,
                            Writer&& digest) const noexcept -> bool;
    [[nodiscard]] auto Hasher(kessal::crypto::HashType type, allocator_type alloc = {}) const noexcept
        -> kessal::crypto::hasher::Streaming;
    [[nodiscard]] auto Hasher(kessal::crypto::HashType type, std::string_view key,
                              allocator_type alloc = {}) const noexcept -> kessal::crypto::hasher::Streaming;
    [[nodiscard]] auto HasherBasic(kessal::crypto::HashType type, allocator_type alloc = {}) const noexcept
        -> kessal::crypto::hasher::Basic;
    [[nodiscard]] auto HasherBasic(kessal::crypto::HashType type, std::string_view key,
                                   allocator_type alloc = {}) const noexcept -> kessal::crypto::hasher::Basic;
    /// PBKDF2-HMAC of the named digest; `bytes` bytes into `output`.
    [[nodiscard]] auto PKCS5_PBKDF2_HMAC(std::string_view input, std::string_view salt,
                                         std::uint64_t iterations, kessal::crypto::HashType type,
                                         std::uint64_t bytes, Writer&& output) const noexcept -> bool;
    [[nodiscard]] auto Scrypt(std::string_view input, std::string_view salt, std::uint64_t N, std::uint32_t r,
                              std::uint32_t p, std::uint64_t bytes, Writer&& output) const noexcept -> bool;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Hash& { return *imp_; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Takes `imp`; an implementation from another memory resource is cloned into `alloc`. An empty one is a
    /// broken invariant.
    Hash(internal::Hash::Pointer&& imp, allocator_type alloc = {}) noexcept;
    Hash(const Hash&) = delete;
    Hash(Hash&&) = delete;
    auto operator=(const Hash&) -> Hash& = delete;
    auto operator=(Hash&&) -> Hash& = delete;

    ~Hash() final;

private:
    internal::Hash::Pointer imp_;
};
} // namespace kessal::api::crypto
