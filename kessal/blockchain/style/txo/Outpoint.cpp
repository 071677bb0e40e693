#include "kessal/blockchain/style/txo/Outpoint.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "kessal/blockchain/transaction/Hash.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"

namespace kessal::blockchain::style::txo
{
Outpoint::Outpoint() noexcept
    : data_()
{}

Outpoint::Outpoint(std::string_view bytes) noexcept(false)
    : Outpoint()
{
    if (bytes.size() < data_.size()) { throw std::runtime_error{"Invalid bytes"}; }

    std::memcpy(data_.data(), bytes.data(), data_.size());
}

Outpoint::Outpoint(const transaction::Hash& txid, std::uint32_t index) noexcept(false)
    : Outpoint()
{
    if (32u != txid.size()) { throw std::runtime_error{"Invalid txid"}; }

    std::memcpy(data_.data(), txid.data(), 32u);

    for (auto i = 0u; i < 4u; ++i) {
        data_[32u + i] = static_cast<std::byte>(index >> (8u * i));
    }
}

auto Outpoint::Bytes() const noexcept -> std::string_view
{
    return {reinterpret_cast<const char*>(data_.data()), data_.size()};
}

auto Outpoint::Index() const noexcept -> std::uint32_t
{
    auto out = std::uint32_t{0};

    for (auto i = 4u; i > 0u; --i) {
        out = (out << 8u) | std::to_integer<std::uint32_t>(data_[31u + i]);
    }

    return out;
}

auto Outpoint::str() const noexcept(false) -> std::string
{
    return to_hex(data_.data(), 32u) + ':' + std::to_string(Index());
}

auto Outpoint::Txid() const noexcept -> std::string_view
{
    return Bytes().substr(0u, 32u);
}

auto Outpoint::operator<=>(const Outpoint& rhs) const noexcept -> std::strong_ordering
{
    const auto order = std::memcmp(data_.data(), rhs.data_.data(), data_.size());

    return (order < 0) ? std::strong_ordering::less
                       : ((order > 0) ? std::strong_ordering::greater : std::strong_ordering::equal);
}
} // namespace kessal::blockchain::style::txo

auto std::hash<kessal::blockchain::style::txo::Outpoint>::operator()(
    const kessal::blockchain::style::txo::Outpoint& value) const noexcept -> std::size_t
{
    const auto bytes = value.Bytes();
    auto key = kessal::crypto::sodium::SiphashKey{};
    std::copy_n(bytes.begin() + 32, 4, key.begin());

    return kessal::crypto::sodium::Siphash(key, value.Txid());
}
