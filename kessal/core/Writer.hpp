#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal
{
class WriterPrivate;

/// The library's output argument. A function that produces bytes takes a `Writer&&` from its caller, reserves
/// once the exact size it needs, fills the buffer it gets and may then truncate. The caller chooses where the
/// bytes go by how it builds the writer. Destroying the writer tells the destination (finish callback)
/// whether a reservation was ever requested. The destination must outlive the writer. One thread at a time.
/// Its state lives inside the object: making one allocates nothing beyond what its callbacks need.
class Writer final : virtual public util::pmr::Allocated
{
public:
    /// Gives a buffer of the requested size in the destination, or an empty buffer.
    using ReserveCallback = std::function<WriteBuffer(std::size_t)>;
    /// Shrinks the destination to the given size.
    using TruncateCallback = std::function<bool(std::size_t)>;
    /// Told, on destruction, whether a reservation was ever requested.
    using FinishCallback = std::function<void(bool)>;

    /// A writer whose every reservation fails with "empty writer".
    [[nodiscard]] static auto Null(allocator_type alloc = {}) noexcept(false) -> Writer;

    [[nodiscard]] auto CanTruncate() const noexcept -> bool;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// The first call reserves n bytes and returns the buffer the destination gives (test it with
    /// IsValid(n)). Every later call fails with "already reserved ..." and returns an empty buffer.
    [[nodiscard]] auto Reserve(std::size_t n) noexcept -> WriteBuffer;
    /// Shrinks the destination to n, at most the reserved size; may be called more than once.
    auto Truncate(std::size_t n) noexcept -> bool;

    // Constructors throw only what copying a callback throws.
    Writer() noexcept(false);
    /// Any callback may be empty.
    Writer(ReserveCallback reserve, TruncateCallback truncate, FinishCallback finish,
           allocator_type alloc = {}) noexcept(false);
    /// Takes the state of the implementation, which is left empty; a null one is a broken invariant.
    Writer(std::unique_ptr<WriterPrivate, util::pmr::Deleter> imp, allocator_type alloc) noexcept(false);
    Writer(const Writer&) = delete;
    /// The source is left as an empty writer.
    Writer(Writer&& rhs) noexcept(false);
    Writer(Writer&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Writer&) -> Writer& = delete;
    /// Exchanges the two writers' states; each keeps its own allocator.
    auto operator=(Writer&& rhs) noexcept(false) -> Writer&;

    ~Writer() final;

private:
    static constexpr auto imp_size_ = std::size_t{160};

    alignas(std::max_align_t) std::byte imp_[imp_size_];

    [[nodiscard]] auto imp() const noexcept -> WriterPrivate&;
};
} // namespace kessal
