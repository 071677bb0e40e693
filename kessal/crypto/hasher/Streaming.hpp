#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "kessal/crypto/hasher/Handle.hpp"
#include "kessal/crypto/hasher/Streaming.internal.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::hasher
{
extern template class Handle<internal::Streaming>;

/// An incremental hash function: any number of inputs, then one digest; Reset before reuse (with the new
/// key for keyed types). Never empty: a hasher that cannot be served is blank and answers false. One
/// thread at a time.
class Streaming : public Handle<internal::Streaming>
{
public:
    /// Absorbs one more piece of input.
    auto operator()(std::string_view input) noexcept -> bool;
    /// Writes the digest of everything absorbed; false, with nothing written, on failure.
    auto operator()(Writer&& output) noexcept -> bool;
    auto Reset(std::optional<std::string_view> key = std::nullopt) noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// See Handle for what each constructor and the assignment do.
    Streaming(internal::Streaming::Pointer&& imp, allocator_type alloc = {}) noexcept;
    /// A blank hasher.
    explicit Streaming(allocator_type alloc = {}) noexcept;
    /// A T made from `args` and `alloc`, kept inside the handle.
    template <typename T, typename... Args>
    Streaming(std::in_place_type_t<T> type, allocator_type alloc, Args&&... args) noexcept
        : Handle(type, alloc, std::forward<Args>(args)...)
    {}
    Streaming(const Streaming& rhs, allocator_type alloc) noexcept;
    Streaming(Streaming&& rhs) noexcept;
    Streaming(Streaming&& rhs, allocator_type alloc) noexcept;
    auto operator=(Streaming&& rhs) noexcept -> Streaming&;
    Streaming(const Streaming&) = delete;
    auto operator=(const Streaming&) -> Streaming& = delete;

    ~Streaming() override;
};
} // namespace kessal::crypto::hasher
