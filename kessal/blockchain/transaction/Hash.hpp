#pragma once

#include <cstddef>
#include <functional>

#include "kessal/blockchain/Hash.hpp"

namespace kessal::blockchain::transaction
{
/// A transaction id (txid or wtxid).
class Hash : public blockchain::Hash
{
public:
    using blockchain::Hash::Hash;
    Hash() noexcept = default;
    Hash(const Hash&) noexcept = default;
    Hash(Hash&&) noexcept = default;
    auto operator=(const Hash&) noexcept -> Hash& = default;
    auto operator=(Hash&&) noexcept -> Hash& = default;
    ~Hash() override = default;
};
} // namespace kessal::blockchain::transaction

namespace std
{
/// The first eight bytes read little-endian: ids are already uniform.
template <>
struct hash<kessal::blockchain::transaction::Hash>
{
    auto operator()(const kessal::blockchain::transaction::Hash& value) const noexcept -> std::size_t;
};
} // namespace std
