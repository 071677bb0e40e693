#include "kessal/core/Writer.hpp"

#include <new>
#include <source_location>
#include <utility>

#include "kessal/core/WriterPrivate.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal
{
Writer::Writer(ReserveCallback reserve, TruncateCallback truncate, FinishCallback finish,
               allocator_type alloc) noexcept(false)
    : Allocated(alloc)
{
    ::new (static_cast<void*>(imp_))
        WriterPrivate(std::move(reserve), std::move(truncate), std::move(finish), alloc);
}

Writer::Writer() noexcept(false)
    : Writer({}, {}, {}, {})
{}

Writer::Writer(std::unique_ptr<WriterPrivate, util::pmr::Deleter> imp, allocator_type alloc) noexcept(false)
    : Writer({}, {}, {}, alloc)
{
    if (nullptr == imp) { util::broken_invariant("an implementation is given"); }

    this->imp().swap(*imp);
}

Writer::Writer(Writer&& rhs, allocator_type alloc) noexcept(false)
    : Writer({}, {}, {}, alloc)
{
    *this = std::move(rhs);
}

Writer::Writer(Writer&& rhs) noexcept(false)
    : Writer(std::move(rhs), rhs.get_allocator())
{}

auto Writer::CanTruncate() const noexcept -> bool
{
    return imp().CanTruncate();
}

auto Writer::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Writer::imp() const noexcept -> WriterPrivate&
{
    static_assert(sizeof(WriterPrivate) <= imp_size_);
    static_assert(alignof(WriterPrivate) <= alignof(std::max_align_t));

    return *std::launder(reinterpret_cast<WriterPrivate*>(const_cast<std::byte*>(imp_)));
}

auto Writer::Null(allocator_type alloc) noexcept(false) -> Writer
{
    return Writer{{}, {}, {}, alloc};
}

auto Writer::operator=(Writer&& rhs) noexcept(false) -> Writer&
{
    if (this != &rhs) { imp().swap(rhs.imp()); }

    return *this;
}

auto Writer::Reserve(std::size_t n) noexcept -> WriteBuffer
{
    return imp().Reserve(n);
}

auto Writer::Truncate(std::size_t n) noexcept -> bool
{
    return imp().Truncate(n);
}

Writer::~Writer()
{
    imp().Finalize();
    imp().~WriterPrivate();
}
} // namespace kessal
