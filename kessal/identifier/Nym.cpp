#include "kessal/identifier/Nym.hpp"

#include <utility>

#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/IdentifierPrivate.hpp"

namespace kessal::identifier
{
Nym::Nym(allocator_type alloc) noexcept(false)
    : Generic(factory::Identifier(Type::nym, AccountSubtype::invalid_subtype, alloc), alloc)
{}

Nym::Nym(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp, allocator_type alloc) noexcept(false)
    : Generic(std::move(imp), alloc)
{}

Nym::Nym(const Nym& rhs, allocator_type alloc) noexcept(false)
    : Generic(rhs, alloc)
{}

Nym::Nym(Nym&& rhs) noexcept(false)
    : Generic(std::move(rhs))
{}

Nym::Nym(Nym&& rhs, allocator_type alloc) noexcept(false)
    : Generic(std::move(rhs), alloc)
{}

auto Nym::operator=(const Nym& rhs) noexcept(false) -> Nym&
{
    Generic::operator=(rhs);

    return *this;
}

auto Nym::operator=(Nym&& rhs) noexcept(false) -> Nym&
{
    Generic::operator=(std::move(rhs));

    return *this;
}

auto Nym::Null() noexcept -> const Nym&
{
    static const auto null = Nym{};

    return null;
}

auto Nym::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

Nym::~Nym() = default;
} // namespace kessal::identifier
