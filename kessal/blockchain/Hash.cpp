#include "kessal/blockchain/Hash.hpp"

#include <stdexcept>

#include "kessal/core/Hex.hpp"

namespace kessal::blockchain
{
Hash::Hash() noexcept = default;

Hash::Hash(std::string_view bytes)
    : kessal::Hash(bytes)
{}

Hash::Hash(const util::HexType&, std::string_view hex)
    : Hash()
{
    // A prefix alone is no hash: only an empty text gives the null one.
    const auto bare = (false == hex.empty()) && strip_hex_prefix(hex).empty();

    if (bare || (false == DecodeHex(hex))) { throw std::runtime_error{"invalid hash"}; }
}

Hash::Hash(const Hash& rhs) noexcept = default;

Hash::Hash(Hash&& rhs) noexcept = default;

auto Hash::operator=(const Hash& rhs) noexcept -> Hash& = default;

auto Hash::operator=(Hash&& rhs) noexcept -> Hash& = default;

Hash::~Hash() = default;

auto Hash::asAmount() const noexcept -> base::Amount
{
    return base::Amount::FromBytes(Bytes(), false);
}
} // namespace kessal::blockchain
