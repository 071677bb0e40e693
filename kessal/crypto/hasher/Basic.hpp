#pragma once

#include <memory>
#include <string_view>

#include "kessal/crypto/hasher/Basic.internal.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::hasher
{
/// A one-shot hash function: input in, digest out. Never empty: a hasher that cannot be served is blank
/// and answers false. One thread at a time.
class Basic : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    /// Hashes `input` and writes the digest into `output`; false, with nothing written, on failure.
    auto operator()(std::string_view input, Writer&& output) noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Adopts `imp`: takes it when it lives in `alloc`'s resource, otherwise keeps a clone made in `alloc`
    /// and leaves `imp` to its owner.
    Basic(internal::Basic::Pointer&& imp, allocator_type alloc = {}) noexcept;
    /// A blank hasher.
    explicit Basic(allocator_type alloc = {}) noexcept;
    Basic(const Basic& rhs, allocator_type alloc) noexcept;
    Basic(Basic&& rhs) noexcept;
    Basic(Basic&& rhs, allocator_type alloc) noexcept;
    auto operator=(Basic&& rhs) noexcept -> Basic&;
    Basic(const Basic&) = delete;
    auto operator=(const Basic&) -> Basic& = delete;

    ~Basic() override;

private:
    internal::Basic::Pointer imp_;
};
} // namespace kessal::crypto::hasher
