#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/token/Types.hpp"
#include "kessal/core/FixedByteArray.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::protobuf
{
class BlockchainTransactionOutput;
} // namespace kessal::protobuf

namespace kessal::blockchain::token::cashtoken
{
/// A read-only view of a token value.
struct View
{
    std::string_view category_;
    bool nft_;
    std::uint8_t capability_;
    std::string_view commitment_;
    const base::Amount* amount_;
};

/// A CashTokens token: its category, an optional non-fungible part (capability 0 none, 1 mutable, 2 minting,
/// and a commitment) and an optional fungible amount. On the wire it prefixes an output's script: EF, the 32
/// category bytes, a bitfield (0x40 commitment, 0x20 NFT, 0x10 amount, low nibble capability), then the
/// commitment and the amount as CompactSizes.
struct Value
{
    FixedByteArray<32> category_{};
    bool nft_{false};
    std::uint8_t capability_{0};
    std::optional<std::string> commitment_{};
    std::optional<base::Amount> amount_{};

    /// The prefix's size in bytes.
    [[nodiscard]] auto Bytes() const noexcept -> std::size_t;
    /// Writes the prefix; throws std::runtime_error when the writer has no room.
    auto Serialize(Writer&& out) const noexcept(false) -> void;
    /// Stores the token in the output record (creating its token message).
    auto Serialize(protobuf::BlockchainTransactionOutput& out) const noexcept(false) -> void;
    [[nodiscard]] auto View() const noexcept -> cashtoken::View;
};

/// Reads a token prefix from the front of script bytes and leaves the view just after it. No token (and the
/// bytes untouched) unless the first byte is EF. Throws std::runtime_error for a short or undecodable field;
/// `out` and the bytes are then unchanged.
auto deserialize(std::string_view& script, std::optional<Value>& out) noexcept(false) -> void;
/// The stored token of an output record, or none. Throws std::runtime_error "invalid category" or "invalid
/// capability".
[[nodiscard]] auto deserialize(const protobuf::BlockchainTransactionOutput& record) noexcept(false)
    -> std::optional<Value>;
} // namespace kessal::blockchain::token::cashtoken

namespace kessal::blockchain::token
{
/// A descriptor of `chain` and `type` whose id is the hex-decoded text, cut to 32 bytes or padded with zero
/// bytes at the end.
[[nodiscard]] auto from_hex(type::Type chain, Type type, std::string_view hex) noexcept(false) -> Descriptor;
} // namespace kessal::blockchain::token
