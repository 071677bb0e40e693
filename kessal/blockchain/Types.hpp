#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kessal/blockchain/Style.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/contract/unittype/UnitType.hpp"

namespace kessal::display
{
class Definition;
} // namespace kessal::display

namespace kessal::blockchain
{
using Type = type::Type;

/// How much of a chain a node keeps: mobile 0, desktop 1, server 2 (downloads the complete blockchain).
enum class Profile : std::uint8_t
{
    mobile = 0,
    desktop = 1,
    server = 2,
};

// Facts about a chain from the chain table. Each answers a fixed default for a chain the table does not
// define; any thread.

/// Every defined chain, ascending.
[[nodiscard]] auto defined_chains() noexcept -> std::span<const Type>;
/// The chains the library may run, ascending.
[[nodiscard]] auto supported_chains() noexcept -> std::span<const Type>;
[[nodiscard]] auto is_defined(Type chain) noexcept -> bool;
[[nodiscard]] auto is_supported(Type chain) noexcept -> bool;
/// The main network a chain belongs to (itself for a main network); UnknownBlockchain when undefined.
[[nodiscard]] auto associated_mainnet(Type chain) noexcept -> Type;
/// The unit of the chain's currency; 2147483647 when undefined.
[[nodiscard]] auto blockchain_to_unit(Type chain) noexcept -> contract::unittype::UnitType;
[[nodiscard]] auto has_segwit(Type chain) noexcept -> bool;
[[nodiscard]] auto is_testnet(Type chain) noexcept -> bool;
/// The chain's style; Style::unknown when undefined.
[[nodiscard]] auto get_style(Type chain) noexcept -> Style;
/// True when `chain` is `ancestor` or its forked-from links reach `ancestor`.
[[nodiscard]] auto is_descended_from(Type chain, Type ancestor) noexcept -> bool;
/// The English display name of the chain's unit.
[[nodiscard]] auto print(Type chain) noexcept -> std::string_view;
/// "mobile", "desktop", "server"; "unknown kessal::Profile" for any other value.
[[nodiscard]] auto print(Profile profile) noexcept -> std::string_view;
/// The short name of the unit's display definition ("BTC").
[[nodiscard]] auto ticker_symbol(Type chain) noexcept(false) -> std::string;
/// "On chain <ticker> (this device)".
[[nodiscard]] auto account_name(Type chain) noexcept(false) -> std::string;
/// The display definition of the chain's unit.
[[nodiscard]] auto GetDefinition(Type chain) noexcept -> const display::Definition&;
} // namespace kessal::blockchain

namespace kessal
{
/// The chain whose currency is `unit` (the lowest identifier when several share it); UnknownBlockchain for a
/// unit of no chain.
[[nodiscard]] auto unit_to_blockchain(contract::unittype::UnitType unit) noexcept -> blockchain::Type;
} // namespace kessal
