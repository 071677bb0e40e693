#pragma once

#include <memory_resource>
#include <string>
#include <string_view>

#include "kessal/blockchain/type/Type.hpp"
#include "kessal/util/HexType.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::base
{
class Amount;
} // namespace kessal::base

namespace kessal::identifier
{
class Notary;
class Nym;
class UnitDefinition;
} // namespace kessal::identifier

namespace kessal::blockchain
{
class Hash;

/// The identifiers that stand for a chain in the notary and contact world: BLAKE2b-256 of
/// "blockchain-issuer-", "blockchain-notary-" or "blockchain-unit-" followed by the chain number as four
/// little-endian bytes. The same in every session; the null identifier for a chain that is not defined.
[[nodiscard]] auto get_issuer(const api::Session& api, type::Type chain) noexcept -> const identifier::Nym&;
[[nodiscard]] auto get_notary(const api::Session& api, type::Type chain) noexcept
    -> const identifier::Notary&;
[[nodiscard]] auto get_unit(const api::Session& api, type::Type chain) noexcept
    -> const identifier::UnitDefinition&;
/// The chain an identifier stands for; UnknownBlockchain for any other identifier.
[[nodiscard]] auto get_chain(const api::Session& api, const identifier::Nym& id) noexcept -> type::Type;
[[nodiscard]] auto get_chain(const api::Session& api, const identifier::Notary& id) noexcept -> type::Type;
[[nodiscard]] auto get_chain(const api::Session& api, const identifier::UnitDefinition& id) noexcept
    -> type::Type;

/// A hash read as a little-endian number, as 64 hex digits most significant first: the byte-reversed order
/// in which explorers show block and transaction ids.
[[nodiscard]] auto hash_to_number(const Hash& hash) noexcept(false) -> std::string;
/// The inverse: the bytes of the hex text, reversed. False when the text is not hex or the writer has no
/// room.
[[nodiscard]] auto number_to_hash(const util::HexType&, std::string_view hex, Writer&& output) noexcept
    -> bool;
} // namespace kessal::blockchain

namespace kessal::blockchain::internal
{
/// The amount in the default scale and precision of the chain's unit.
[[nodiscard]] auto Format(type::Type chain, const base::Amount& amount) noexcept(false) -> std::string;
} // namespace kessal::blockchain::internal
