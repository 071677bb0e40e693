#pragma once

#include <string_view>

#include "kessal/base/Amount.hpp"
#include "kessal/core/Hash.hpp"
#include "kessal/util/HexType.hpp"

namespace kessal::blockchain
{
/// A 32-byte hash of the blockchain layer, held and written in the order the hash function produced it.
class Hash : public kessal::Hash
{
public:
    /// The 32 bytes read as one unsigned little-endian number (byte 31 most significant), in whole units.
    [[nodiscard]] auto asAmount() const noexcept -> base::Amount;

    Hash() noexcept;
    /// Raw bytes; any length but 32 throws std::out_of_range after an error line.
    explicit Hash(std::string_view bytes);
    /// Hex text in byte order: an optional "0x", then 63 or 64 digits; an empty text gives the null hash;
    /// anything else throws std::runtime_error "invalid hash".
    Hash(const util::HexType&, std::string_view hex);
    Hash(const Hash& rhs) noexcept;
    Hash(Hash&& rhs) noexcept;
    auto operator=(const Hash& rhs) noexcept -> Hash&;
    auto operator=(Hash&& rhs) noexcept -> Hash&;

    ~Hash() override;
};
} // namespace kessal::blockchain
