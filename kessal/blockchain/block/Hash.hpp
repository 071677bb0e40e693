#pragma once

#include "kessal/blockchain/Hash.hpp"

namespace kessal::blockchain::block
{
/// The hash of a block header.
class Hash : public blockchain::Hash
{
public:
    /// One shared null block hash.
    [[nodiscard]] static auto Null() noexcept -> const Hash&;

    using blockchain::Hash::Hash;
    Hash() noexcept = default;
    Hash(const Hash&) noexcept = default;
    Hash(Hash&&) noexcept = default;
    auto operator=(const Hash&) noexcept -> Hash& = default;
    auto operator=(Hash&&) noexcept -> Hash& = default;
    ~Hash() override = default;
};
} // namespace kessal::blockchain::block
