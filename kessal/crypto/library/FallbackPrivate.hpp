#pragma once

#include <span>
#include <string_view>

#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::library
{
class FallbackPrivate final : public util::pmr::Allocated, public HashingProvider
{
public:
    using HashingProvider::Hasher;
    using HashingProvider::HasherBasic;

    [[nodiscard]] auto HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic final;
    [[nodiscard]] auto SupportedBasicKeyed() const noexcept -> std::span<const HashType> final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    FallbackPrivate(allocator_type alloc) noexcept;

    ~FallbackPrivate() final = default;
};
} // namespace kessal::crypto::library
