#pragma once

#include <cstdint>
#include <string_view>

namespace kessal::base
{
/// The kind of an account: one the wallet keeps on a blockchain itself, or one held at a notary.
enum class AccountType : std::int8_t
{
    Error = 0,
    Blockchain = 1,
    Custodial = 2,
};

/// "blockchain", "custodial", or "unknown kessal::base::AccountType" for every other value.
[[nodiscard]] constexpr auto print(AccountType value) noexcept -> std::string_view
{
    switch (value) {
    case AccountType::Blockchain:
        return "blockchain";
    case AccountType::Custodial:
        return "custodial";
    case AccountType::Error:
    default:
        return "unknown kessal::base::AccountType";
    }
}
} // namespace kessal::base
