#pragma once

#include <cstddef>
#include <optional>

#include "kessal/core/Writer.hpp"

namespace kessal
{
class WriterPrivate final : virtual public util::pmr::Allocated
{
public:
    [[nodiscard]] auto CanTruncate() const noexcept -> bool { return static_cast<bool>(truncate_); }
    /// Calls the finish callback, if any, with whether a reservation was requested.
    auto Finalize() noexcept -> void;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto Reserve(std::size_t n) noexcept -> WriteBuffer;
    auto Truncate(std::size_t n) noexcept -> bool;
    /// Exchanges the callbacks and the reservation; each keeps its allocator.
    auto swap(WriterPrivate& rhs) noexcept -> void;

    WriterPrivate(Writer::ReserveCallback&& reserve, Writer::TruncateCallback&& truncate,
                  Writer::FinishCallback&& finish, allocator_type alloc) noexcept;
    WriterPrivate(allocator_type alloc) noexcept;
    WriterPrivate(const WriterPrivate& rhs, allocator_type alloc) noexcept(false);
    WriterPrivate(const WriterPrivate&) = delete;
    WriterPrivate(WriterPrivate&&) = delete;
    auto operator=(const WriterPrivate&) -> WriterPrivate& = delete;
    auto operator=(WriterPrivate&&) -> WriterPrivate& = delete;

    ~WriterPrivate() final = default;

private:
    Writer::ReserveCallback reserve_;
    Writer::TruncateCallback truncate_;
    Writer::FinishCallback finish_;
    std::optional<std::size_t> reserved_;
};
} // namespace kessal
