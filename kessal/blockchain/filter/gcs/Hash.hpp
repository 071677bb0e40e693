#pragma once

#include <string_view>

#include "kessal/blockchain/Hash.hpp"

namespace kessal::blockchain::filter::gcs
{
/// The hash of a compact filter.
class Hash : public blockchain::Hash
{
public:
    /// One shared null filter hash.
    [[nodiscard]] static auto Blank() noexcept -> const Hash&;

    using blockchain::Hash::Hash;
    Hash() noexcept = default;
    Hash(const Hash&) noexcept = default;
    Hash(Hash&&) noexcept = default;
    auto operator=(const Hash&) noexcept -> Hash& = default;
    auto operator=(Hash&&) noexcept -> Hash& = default;
    ~Hash() override = default;
};

/// A compact-filter header: the chained commitment over the filter hashes.
class Header : virtual public kessal::Hash
{
public:
    /// One shared null header.
    [[nodiscard]] static auto Blank() noexcept -> const Header&;

    Header() noexcept = default;
    /// Raw bytes; any length but 32 throws std::out_of_range.
    explicit Header(std::string_view bytes)
        : kessal::Hash(bytes)
    {}
    Header(const Header&) noexcept = default;
    Header(Header&&) noexcept = default;
    auto operator=(const Header& rhs) noexcept -> Header&
    {
        kessal::Hash::operator=(rhs);

        return *this;
    }
    auto operator=(Header&& rhs) noexcept -> Header&
    {
        kessal::Hash::operator=(rhs);

        return *this;
    }
    ~Header() override = default;
};
} // namespace kessal::blockchain::filter::gcs
