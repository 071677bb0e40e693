#include "kessal/rpc/Processor.hpp"

#include "kessal/rpc/Processor.factory.hpp"
#include "kessal/rpc/Processor.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::factory
{
auto RPC(const api::Context&, util::alloc::Strategy& alloc) noexcept(false) -> rpc::internal::Processor*
{
    return util::pmr::construct<rpc::internal::Processor>(alloc.result);
}
} // namespace kessal::factory

namespace kessal::rpc::internal
{
auto Processor::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
} // namespace kessal::rpc::internal

namespace kessal::rpc
{
Processor::Processor(internal::Processor* imp, allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
    , imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }

    if (imp_->get_allocator() != alloc) {
        util::broken_invariant("the implementation uses the handle's allocator");
    }
}

auto Processor::Null() noexcept -> const Processor&
{
    static auto out = Processor{util::pmr::default_construct<internal::Processor>({}), {}};

    return out;
}

auto Processor::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Processor::Listen(std::string_view endpoint) const noexcept -> bool
{
    return imp_->Listen(endpoint);
}

Processor::~Processor()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal::rpc
