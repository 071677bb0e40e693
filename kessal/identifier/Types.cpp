#include "kessal/identifier/Types.hpp"

#include <stdexcept>

namespace kessal::identifier
{
auto account_type(AccountSubtype subtype) noexcept -> base::AccountType
{
    switch (subtype) {
    case AccountSubtype::custodial_account:
        return base::AccountType::Custodial;
    case AccountSubtype::blockchain_account:
    case AccountSubtype::blockchain_subaccount:
    case AccountSubtype::blockchain_subchain:
        return base::AccountType::Blockchain;
    case AccountSubtype::invalid_subtype:
    default:
        return base::AccountType::Error;
    }
}

auto deserialize_algorithm(std::uint8_t value) noexcept -> Algorithm
{
    return (value <= static_cast<std::uint8_t>(Algorithm::blake2b256)) ? static_cast<Algorithm>(value)
                                                                       : Algorithm::invalid;
}

auto deserialize_identifier_type(std::uint16_t value) noexcept -> Type
{
    return (value <= static_cast<std::uint16_t>(Type::hdseed)) ? static_cast<Type>(value) : Type::invalid;
}

auto deserialize_account_subtype(std::uint16_t value) noexcept -> AccountSubtype
{
    return (value <= static_cast<std::uint16_t>(AccountSubtype::blockchain_subchain))
               ? static_cast<AccountSubtype>(value)
               : AccountSubtype::invalid_subtype;
}

auto get_hash_type(Algorithm algorithm) noexcept(false) -> crypto::HashType
{
    switch (algorithm) {
    case Algorithm::sha256:
        return crypto::HashType::Sha256;
    case Algorithm::blake2b160:
        return crypto::HashType::Blake2b160;
    case Algorithm::blake2b256:
        return crypto::HashType::Blake2b256;
    case Algorithm::invalid:
    default:
        throw std::runtime_error{"unknown algorithm"};
    }
}

auto print(Type type) noexcept -> std::string_view
{
    switch (type) {
    case Type::invalid:
        return "invalid";
    case Type::generic:
        return "generic";
    case Type::nym:
        return "nym";
    case Type::notary:
        return "notary";
    case Type::unitdefinition:
        return "unit definition";
    // Accounts and HD seeds have no text of their own.
    case Type::account:
    case Type::hdseed:
    default:
        return "unknown";
    }
}

auto print(AccountSubtype subtype) noexcept -> std::string_view
{
    switch (subtype) {
    case AccountSubtype::custodial_account:
        return "custodial_account";
    case AccountSubtype::blockchain_account:
        return "blockchain_account";
    case AccountSubtype::blockchain_subaccount:
        return "blockchain_subaccount";
    case AccountSubtype::blockchain_subchain:
        return "blockchain_subchain";
    case AccountSubtype::invalid_subtype:
    default:
        return "invalid_subtype";
    }
}

auto translate(Type type) noexcept -> std::uint32_t
{
    switch (type) {
    case Type::nym:
        return 1u;
    case Type::notary:
        return 2u;
    case Type::unitdefinition:
        return 3u;
    default:
        return 0u;
    }
}
} // namespace kessal::identifier

namespace kessal
{
auto default_identifier_algorithm() noexcept -> identifier::Algorithm
{
    return identifier::Algorithm::blake2b256;
}

auto identifier_expected_hash_bytes(identifier::Algorithm algorithm) noexcept -> std::size_t
{
    switch (algorithm) {
    case identifier::Algorithm::sha256:
        return 32u;
    case identifier::Algorithm::blake2b160:
        return 20u;
    case identifier::Algorithm::blake2b256:
        return 32u;
    case identifier::Algorithm::invalid:
    default:
        return 0u;
    }
}
} // namespace kessal
