#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "kessal/identifier/Generic.hpp"

namespace kessal::identifier
{
/// An account's identifier; its subtype says which kind of account. The same value as Generic under a class
/// of its own, so that signatures say which kind they expect; a reader that finds another type in a text may
/// still give one (see Readers.hpp).
class Account : virtual public Generic
{
public:
    /// A process-wide empty account identifier.
    [[nodiscard]] static auto Null() noexcept -> const Account&;

    /// The kind of account the subtype names; Error for an invalid or unnamed subtype.
    [[nodiscard]] auto AccountType() const noexcept -> base::AccountType;
    [[nodiscard]] auto Subtype() const noexcept -> AccountSubtype;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// An empty identifier of type account with the default algorithm.
    Account(allocator_type alloc = {}) noexcept(false);
    /// Adopts `imp`, whatever type it carries. A null pointer is a broken invariant.
    Account(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
            allocator_type alloc = {}) noexcept(false);
    Account(const Account& rhs, allocator_type alloc = {}) noexcept(false);
    /// The source is left an empty generic identifier.
    Account(Account&& rhs) noexcept(false);
    Account(Account&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Account& rhs) noexcept(false) -> Account&;
    auto operator=(Account&& rhs) noexcept(false) -> Account&;

    ~Account() override;
};
} // namespace kessal::identifier

template <>
struct std::hash<kessal::identifier::Account> : public std::hash<kessal::identifier::Generic>
{};
