#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::hasher::internal
{
/// The one-shot hasher interface. This class itself is the blank hasher: it refuses to hash.
class Basic : public util::pmr::Allocated
{
public:
    using Pointer = std::unique_ptr<Basic, util::pmr::Deleter>;

    /// A new blank hasher allocated from `alloc`.
    [[nodiscard]] static auto Blank(allocator_type alloc) noexcept -> Pointer;

    /// A new object of the same kind and state, allocated from `alloc`.
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept -> Pointer;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    /// Hashes the whole input and writes the digest. False, with nothing written, on failure.
    virtual auto operator()(std::string_view input, Writer&& output) noexcept -> bool;
    /// Prepares for new input, with a new key when one is given.
    virtual auto Reset(std::optional<std::string_view> key = std::nullopt) noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit Basic(allocator_type alloc) noexcept;
    Basic(const Basic& rhs, allocator_type alloc) noexcept;
    Basic(const Basic&) = delete;
    Basic(Basic&&) = delete;
    auto operator=(const Basic&) -> Basic& = delete;
    auto operator=(Basic&&) -> Basic& = delete;

    ~Basic() override = default;
};
} // namespace kessal::crypto::hasher::internal
