#pragma once

#include <span>
#include <string_view>

#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::library
{
class FallbackPrivate;

/// The provider of the hashes no library offers: MurmurHash3 (x86, 32-bit), as a keyed one-shot hasher whose
/// 4-byte key is the little-endian seed. Immutable; any thread.
class Fallback final : virtual public util::pmr::Allocated, public HashingProvider
{
public:
    using HashingProvider::Hasher;
    using HashingProvider::HasherBasic;

    [[nodiscard]] auto Hasher(HashType type) const noexcept -> hasher::Streaming final;
    [[nodiscard]] auto HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic final;
    [[nodiscard]] auto ProviderName() const noexcept -> std::string_view final { return "fallback"; }
    [[nodiscard]] auto SupportedBasic() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto SupportedBasicKeyed() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto SupportedStreaming() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto SupportedStreamingKeyed() const noexcept -> std::span<const HashType> final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Fallback(allocator_type alloc = {}) noexcept;
    Fallback(const Fallback&) = delete;
    Fallback(Fallback&&) = delete;
    auto operator=(const Fallback&) -> Fallback& = delete;
    auto operator=(Fallback&&) -> Fallback& = delete;

    ~Fallback() final;

private:
    FallbackPrivate* imp_;
};
} // namespace kessal::crypto::library
