#include "kessal/identifier/UnitDefinition.hpp"

#include <utility>

#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/IdentifierPrivate.hpp"

namespace kessal::identifier
{
UnitDefinition::UnitDefinition(allocator_type alloc) noexcept(false)
    : Generic(factory::Identifier(Type::unitdefinition, AccountSubtype::invalid_subtype, alloc), alloc)
{}

UnitDefinition::UnitDefinition(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
                               allocator_type alloc) noexcept(false)
    : Generic(std::move(imp), alloc)
{}

UnitDefinition::UnitDefinition(const UnitDefinition& rhs, allocator_type alloc) noexcept(false)
    : Generic(rhs, alloc)
{}

UnitDefinition::UnitDefinition(UnitDefinition&& rhs) noexcept(false)
    : Generic(std::move(rhs))
{}

UnitDefinition::UnitDefinition(UnitDefinition&& rhs, allocator_type alloc) noexcept(false)
    : Generic(std::move(rhs), alloc)
{}

auto UnitDefinition::operator=(const UnitDefinition& rhs) noexcept(false) -> UnitDefinition&
{
    Generic::operator=(rhs);

    return *this;
}

auto UnitDefinition::operator=(UnitDefinition&& rhs) noexcept(false) -> UnitDefinition&
{
    Generic::operator=(std::move(rhs));

    return *this;
}

auto UnitDefinition::Null() noexcept -> const UnitDefinition&
{
    static const auto null = UnitDefinition{};

    return null;
}

auto UnitDefinition::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

UnitDefinition::~UnitDefinition() = default;
} // namespace kessal::identifier
