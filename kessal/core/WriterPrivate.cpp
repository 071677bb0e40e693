#include "kessal/core/WriterPrivate.hpp"

#include <exception>
#include <utility>

#include "kessal/util/Logger.hpp"
#include "kessal/util/log/Buffer.hpp"

namespace kessal
{
WriterPrivate::WriterPrivate(Writer::ReserveCallback&& reserve, Writer::TruncateCallback&& truncate,
                             Writer::FinishCallback&& finish, allocator_type alloc) noexcept
    : Allocated(alloc)
    , reserve_(std::move(reserve))
    , truncate_(std::move(truncate))
    , finish_(std::move(finish))
    , reserved_()
{}

WriterPrivate::WriterPrivate(allocator_type alloc) noexcept
    : WriterPrivate({}, {}, {}, alloc)
{}

WriterPrivate::WriterPrivate(const WriterPrivate& rhs, allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , reserve_(rhs.reserve_)
    , truncate_(rhs.truncate_)
    , finish_(rhs.finish_)
    , reserved_(rhs.reserved_)
{}

auto WriterPrivate::Finalize() noexcept -> void
{
    if (false == static_cast<bool>(finish_)) { return; }

    try {
        finish_(reserved_.has_value());
    } catch (const std::exception& e) {
        util::LogError()("writer finish callback failed: ")(e.what()).Flush();
    }
}

auto WriterPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto WriterPrivate::Reserve(std::size_t n) noexcept -> WriteBuffer
{
    if (reserved_.has_value()) {
        util::LogError()("already reserved ") (*reserved_)(" bytes").Flush();

        return {};
    }

    // Recorded even when the reservation fails: a writer gives one reservation, successful or not.
    reserved_ = n;

    if (false == static_cast<bool>(reserve_)) {
        util::LogError()("empty writer").Flush();

        return {};
    }

    // Building the line costs more than the rest of a reservation: only when it prints (insane is level 5).
    if (util::log::Buffer::IsActive(5)) { util::LogInsane()("reserving ")(n)(" bytes").Flush(); }

    try {
        return reserve_(n);
    } catch (const std::exception& e) {
        util::LogError()("failed to reserve ")(n)(" bytes: ")(e.what()).Flush();

        return {};
    }
}

auto WriterPrivate::swap(WriterPrivate& rhs) noexcept -> void
{
    reserve_.swap(rhs.reserve_);
    truncate_.swap(rhs.truncate_);
    finish_.swap(rhs.finish_);
    reserved_.swap(rhs.reserved_);
}

auto WriterPrivate::Truncate(std::size_t n) noexcept -> bool
{
    if ((false == reserved_.has_value()) || (n > *reserved_)) {
        util::LogError()("requesting truncation to ")(n)(" bytes but only ")(reserved_.value_or(0u))(
            " bytes are reserved")
            .Flush();

        return false;
    }

    if (false == static_cast<bool>(truncate_)) {
        util::LogError()("no truncation method available").Flush();

        return false;
    }

    try {
        return truncate_(n);
    } catch (const std::exception& e) {
        util::LogError()("failed to truncate to ")(n)(" bytes: ")(e.what()).Flush();

        return false;
    }
}
} // namespace kessal
