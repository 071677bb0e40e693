#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kessal/blockchain/type/Type.hpp"

namespace kessal::contract::unittype
{
enum class UnitType : std::uint32_t;
} // namespace kessal::contract::unittype

namespace kessal::blockchain::token
{
/// A token standard. Stored and sent as its number.
enum class Type : std::uint32_t
{
    null = 0,
    slp = 1,
    cashtoken = 2,
    erc20 = 3,
    erc721 = 4,
    erc1155 = 5,
    erc4626 = 6,
    eos = 7,
    nep5 = 8,
    nep11 = 9,
    nep17 = 10,
    tzip7 = 11,
    tzip12 = 12,
    trc20 = 13,
    trc10 = 14,
    bep2 = 15,
    bsc20 = 16,
};

/// One token: its chain, its standard and its identity on the chain (for a contract token the 20-byte
/// contract address followed by 12 zero bytes). Equal only when all three fields are, all 32 bytes compared.
struct Descriptor
{
    kessal::blockchain::type::Type chain{};
    Type type{};
    std::array<std::byte, 32> id{};

    friend auto operator==(const Descriptor&, const Descriptor&) noexcept -> bool = default;
};

/// The standard's name ("ERC-20"), or "invalid token type" for a value that names none.
[[nodiscard]] auto print(Type type) noexcept -> std::string_view;
/// The unit of the known token that `token` names exactly; 0 (the error unit) for any other token.
[[nodiscard]] auto token_to_unit(const Descriptor& token) noexcept -> contract::unittype::UnitType;
} // namespace kessal::blockchain::token
