#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "kessal/crypto/hasher/Basic.internal.hpp"
#include "kessal/crypto/hasher/Handle.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::hasher
{
extern template class Handle<internal::Basic>;

/// A one-shot hash function: input in, digest out. Never empty: a hasher that cannot be served is blank
/// and answers false. One thread at a time.
class Basic : public Handle<internal::Basic>
{
public:
    /// Hashes `input` and writes the digest into `output`; false, with nothing written, on failure.
    auto operator()(std::string_view input, Writer&& output) noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// See Handle for what each constructor and the assignment do.
    Basic(internal::Basic::Pointer&& imp, allocator_type alloc = {}) noexcept;
    /// A blank hasher.
    explicit Basic(allocator_type alloc = {}) noexcept;
    /// A T made from `args` and `alloc`, kept inside the handle.
    template <typename T, typename... Args>
    Basic(std::in_place_type_t<T> type, allocator_type alloc, Args&&... args) noexcept
        : Handle(type, alloc, std::forward<Args>(args)...)
    {}
    Basic(const Basic& rhs, allocator_type alloc) noexcept;
    Basic(Basic&& rhs) noexcept;
    Basic(Basic&& rhs, allocator_type alloc) noexcept;
    auto operator=(Basic&& rhs) noexcept -> Basic&;
    Basic(const Basic&) = delete;
    auto operator=(const Basic&) -> Basic& = delete;

    ~Basic() override;
};
} // namespace kessal::crypto::hasher
