#pragma once

#include "kessal/blockchain/Hash.hpp"

namespace kessal::blockchain::merkle
{
/// A node of a merkle tree or branch.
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
} // namespace kessal::blockchain::merkle
