#include "kessal/crypto/library/Dash.hpp"

#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::library
{
Dash::Dash(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
{}

auto Dash::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
} // namespace kessal::crypto::library
