#include "kessal/core/Writer.hpp"

#include <utility>

#include "kessal/core/WriterPrivate.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal
{
Writer::Writer(ReserveCallback reserve, TruncateCallback truncate, FinishCallback finish,
               allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(util::pmr::construct<WriterPrivate>(alloc, std::move(reserve), std::move(truncate),
                                               std::move(finish)))
{}

Writer::Writer() noexcept(false)
    : Writer({}, {}, {}, {})
{}

Writer::Writer(std::unique_ptr<WriterPrivate, util::pmr::Deleter> imp, allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(util::pmr::accept_unique(imp, alloc))
{}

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
    return imp_->CanTruncate();
}

auto Writer::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Writer::Null(allocator_type alloc) noexcept(false) -> Writer
{
    return Writer{{}, {}, {}, alloc};
}

auto Writer::operator=(Writer&& rhs) noexcept(false) -> Writer&
{
    if (this != &rhs) { util::pmr::do_swap(this, &rhs, imp_, rhs.imp_); }

    return *this;
}

auto Writer::Reserve(std::size_t n) noexcept -> WriteBuffer
{
    return imp_->Reserve(n);
}

auto Writer::Truncate(std::size_t n) noexcept -> bool
{
    return imp_->Truncate(n);
}

Writer::~Writer()
{
    if (imp_) { imp_->Finalize(); }
}
} // namespace kessal
