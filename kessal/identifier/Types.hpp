#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kessal/base/AccountType.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal::identifier
{
/// The hash function that made an identifier's bytes. Stored and written as one byte.
enum class Algorithm : std::uint8_t
{
    invalid = 0,
    sha256 = 1,
    blake2b160 = 2,
    blake2b256 = 3,
};

/// The kind of object an identifier names. Written least significant byte first.
enum class Type : std::uint16_t
{
    invalid = 0,
    generic = 1,
    nym = 2,
    notary = 3,
    unitdefinition = 4,
    account = 5,
    hdseed = 6,
};

/// What kind of account an account identifier names. Written least significant byte first.
enum class AccountSubtype : std::uint16_t
{
    invalid_subtype = 0,
    custodial_account = 1,
    blockchain_account = 2,
    blockchain_subaccount = 3,
    blockchain_subchain = 4,
};

/// The number of a stored byte when it names an algorithm, otherwise invalid.
[[nodiscard]] auto deserialize_algorithm(std::uint8_t value) noexcept -> Algorithm;
/// The number of a stored value when it names a type, otherwise invalid.
[[nodiscard]] auto deserialize_identifier_type(std::uint16_t value) noexcept -> Type;
/// The number of a stored value when it names a subtype, otherwise invalid_subtype.
[[nodiscard]] auto deserialize_account_subtype(std::uint16_t value) noexcept -> AccountSubtype;
/// The crypto layer's hash of an algorithm. Throws std::runtime_error "unknown algorithm" for invalid and
/// unnamed values.
[[nodiscard]] auto get_hash_type(Algorithm algorithm) noexcept(false) -> crypto::HashType;
/// "invalid", "generic", "nym", "notary", "unit definition"; "unknown" for every other value (accounts and HD
/// seeds included).
[[nodiscard]] auto print(Type type) noexcept -> std::string_view;
/// The enumerator's own name; "invalid_subtype" for any value outside the table.
[[nodiscard]] auto print(AccountSubtype subtype) noexcept -> std::string_view;
/// The kind of account an account subtype belongs to; Error for invalid and unnamed subtypes.
[[nodiscard]] auto account_type(AccountSubtype subtype) noexcept -> base::AccountType;
/// The contract kind an identifier type names (nym 1, notary 2, unit definition 3); 0 for every other type.
[[nodiscard]] auto translate(Type type) noexcept -> std::uint32_t;
} // namespace kessal::identifier

namespace kessal
{
/// The algorithm of every identifier built without an explicit one: blake2b256.
[[nodiscard]] auto default_identifier_algorithm() noexcept -> identifier::Algorithm;
/// The size of a hash of `algorithm`: 32, 20 or 32 bytes for sha256, blake2b160 and blake2b256; 0 otherwise.
[[nodiscard]] auto identifier_expected_hash_bytes(identifier::Algorithm algorithm) noexcept -> std::size_t;
} // namespace kessal
