#include "kessal/identifier/Account.hpp"

#include <utility>

#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/IdentifierPrivate.hpp"

namespace kessal::identifier
{
Account::Account(allocator_type alloc) noexcept(false)
    : Generic(factory::Identifier(Type::account, AccountSubtype::invalid_subtype, alloc), alloc)
{}

Account::Account(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
                 allocator_type alloc) noexcept(false)
    : Generic(std::move(imp), alloc)
{}

Account::Account(const Account& rhs, allocator_type alloc) noexcept(false)
    : Generic(rhs, alloc)
{}

Account::Account(Account&& rhs) noexcept(false)
    : Generic(std::move(rhs))
{}

Account::Account(Account&& rhs, allocator_type alloc) noexcept(false)
    : Generic(std::move(rhs), alloc)
{}

auto Account::operator=(const Account& rhs) noexcept(false) -> Account&
{
    Generic::operator=(rhs);

    return *this;
}

auto Account::operator=(Account&& rhs) noexcept(false) -> Account&
{
    Generic::operator=(std::move(rhs));

    return *this;
}

auto Account::Null() noexcept -> const Account&
{
    static const auto null = Account{};

    return null;
}

auto Account::AccountType() const noexcept -> base::AccountType
{
    return account_type(imp_->Subtype());
}

auto Account::Subtype() const noexcept -> AccountSubtype
{
    return imp_->Subtype();
}

auto Account::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

Account::~Account() = default;
} // namespace kessal::identifier
