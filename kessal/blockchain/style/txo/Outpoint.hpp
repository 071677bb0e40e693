#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kessal::blockchain::transaction
{
class Hash;
} // namespace kessal::blockchain::transaction

namespace kessal::blockchain::style::txo
{
/// One output of one transaction, held as its 36 wire bytes: the txid in stored order, then the index as
/// four little-endian bytes. All zero is the blank outpoint. A value; any thread.
class Outpoint
{
public:
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view;
    [[nodiscard]] auto Index() const noexcept -> std::uint32_t;
    /// The txid as 64 lower-case hex digits, ":", the index in decimal.
    [[nodiscard]] auto str() const noexcept(false) -> std::string;
    [[nodiscard]] auto Txid() const noexcept -> std::string_view;

    [[nodiscard]] auto operator==(const Outpoint& rhs) const noexcept -> bool = default;
    /// The 36 bytes compared as unsigned bytes: index 256 (00 01 00 00) sorts before index 1.
    [[nodiscard]] auto operator<=>(const Outpoint& rhs) const noexcept -> std::strong_ordering;

    Outpoint() noexcept;
    /// The first 36 bytes; fewer throw std::runtime_error "Invalid bytes".
    explicit Outpoint(std::string_view bytes) noexcept(false);
    /// Throws std::runtime_error "Invalid txid" when the hash is not 32 bytes.
    Outpoint(const transaction::Hash& txid, std::uint32_t index) noexcept(false);

private:
    std::array<std::byte, 36> data_;
};
} // namespace kessal::blockchain::style::txo

namespace std
{
/// SipHash-2-4 of the txid, keyed by the index's four little-endian bytes and twelve zero bytes.
template <>
struct hash<kessal::blockchain::style::txo::Outpoint>
{
    auto operator()(const kessal::blockchain::style::txo::Outpoint& value) const noexcept -> std::size_t;
};
} // namespace std
