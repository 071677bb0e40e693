#include "kessal/identifier/HDSeed.hpp"

#include <utility>

#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/IdentifierPrivate.hpp"

namespace kessal::identifier
{
HDSeed::HDSeed(allocator_type alloc) noexcept(false)
    : Generic(factory::Identifier(Type::hdseed, AccountSubtype::invalid_subtype, alloc), alloc)
{}

HDSeed::HDSeed(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
               allocator_type alloc) noexcept(false)
    : Generic(std::move(imp), alloc)
{}

HDSeed::HDSeed(const HDSeed& rhs, allocator_type alloc) noexcept(false)
    : Generic(rhs, alloc)
{}

HDSeed::HDSeed(HDSeed&& rhs) noexcept(false)
    : Generic(std::move(rhs))
{}

HDSeed::HDSeed(HDSeed&& rhs, allocator_type alloc) noexcept(false)
    : Generic(std::move(rhs), alloc)
{}

auto HDSeed::operator=(const HDSeed& rhs) noexcept(false) -> HDSeed&
{
    Generic::operator=(rhs);

    return *this;
}

auto HDSeed::operator=(HDSeed&& rhs) noexcept(false) -> HDSeed&
{
    Generic::operator=(std::move(rhs));

    return *this;
}

auto HDSeed::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

HDSeed::~HDSeed() = default;
} // namespace kessal::identifier
