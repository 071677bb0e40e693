#include "kessal/identifier/Notary.hpp"

#include <utility>

#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/IdentifierPrivate.hpp"

namespace kessal::identifier
{
Notary::Notary(allocator_type alloc) noexcept(false)
    : Generic(factory::Identifier(Type::notary, AccountSubtype::invalid_subtype, alloc), alloc)
{}

Notary::Notary(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
               allocator_type alloc) noexcept(false)
    : Generic(std::move(imp), alloc)
{}

Notary::Notary(const Notary& rhs, allocator_type alloc) noexcept(false)
    : Generic(rhs, alloc)
{}

Notary::Notary(Notary&& rhs) noexcept(false)
    : Generic(std::move(rhs))
{}

Notary::Notary(Notary&& rhs, allocator_type alloc) noexcept(false)
    : Generic(std::move(rhs), alloc)
{}

auto Notary::operator=(const Notary& rhs) noexcept(false) -> Notary&
{
    Generic::operator=(rhs);

    return *this;
}

auto Notary::operator=(Notary&& rhs) noexcept(false) -> Notary&
{
    Generic::operator=(std::move(rhs));

    return *this;
}

auto Notary::Null() noexcept -> const Notary&
{
    static const auto null = Notary{};

    return null;
}

auto Notary::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

Notary::~Notary() = default;
} // namespace kessal::identifier
