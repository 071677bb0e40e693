#pragma once

#include <boost/container/small_vector.hpp>

#include <cstddef>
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
/// The incremental hasher interface. This class itself is the blank hasher: it refuses to hash.
class Streaming : public util::pmr::Allocated
{
public:
    using Pointer = std::unique_ptr<Streaming, util::pmr::Deleter>;
    /// Keys and partial digests of up to 64 bytes stay inline.
    using Buffer = boost::container::small_vector<std::byte, 64>;

    /// A new blank hasher allocated from `alloc`.
    [[nodiscard]] static auto Blank(allocator_type alloc) noexcept -> Pointer;
    /// A view of the buffer's current bytes; empty when the buffer is.
    [[nodiscard]] static auto reader(const Buffer& buffer) noexcept -> std::string_view;
    /// A writer over `buffer`: a reservation resizes it to exactly the requested size (new bytes zero) and
    /// hands back all of it; a truncation resizes it the same way and always succeeds.
    [[nodiscard]] static auto writer(Buffer& buffer) noexcept -> Writer;

    /// A new object of the same kind and state, allocated from `alloc`.
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept -> Pointer;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    /// Absorbs one more piece of input.
    virtual auto operator()(std::string_view input) noexcept -> bool;
    /// Writes the digest of everything absorbed. False, with nothing written, on failure.
    virtual auto operator()(Writer&& output) noexcept -> bool;
    /// Starts over, with a new key when one is given.
    virtual auto Reset(std::optional<std::string_view> key = std::nullopt) noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit Streaming(allocator_type alloc) noexcept;
    Streaming(const Streaming& rhs, allocator_type alloc) noexcept;
    Streaming(const Streaming&) = delete;
    Streaming(Streaming&&) = delete;
    auto operator=(const Streaming&) -> Streaming& = delete;
    auto operator=(Streaming&&) -> Streaming& = delete;

    ~Streaming() override = default;
};
} // namespace kessal::crypto::hasher::internal
