#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/util/pmr/Handle.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::blockchain::style::txo::internal
{
class Script;
} // namespace kessal::blockchain::style::txo::internal

namespace kessal::blockchain::style::txo
{
/// A Bitcoin-style script: a handle over its implementation (blank when it has none).
class Script : public util::pmr::Handle<internal::Script>
{
public:
    /// One shared blank script.
    [[nodiscard]] static auto Blank() noexcept -> const Script&;

    [[nodiscard]] auto CalculateHash160(const api::Crypto& crypto, Writer&& out) const noexcept -> bool;
    [[nodiscard]] auto CalculateSize() const noexcept -> std::size_t;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto M() const noexcept -> std::optional<std::uint8_t>;
    [[nodiscard]] auto MultisigPubkey(std::size_t position) const noexcept -> std::optional<std::string_view>;
    [[nodiscard]] auto N() const noexcept -> std::optional<std::uint8_t>;
    [[nodiscard]] auto Print() const noexcept -> std::string;
    [[nodiscard]] auto Pubkey() const noexcept -> std::optional<std::string_view>;
    [[nodiscard]] auto PubkeyHash() const noexcept -> std::optional<std::string_view>;
    [[nodiscard]] auto ScriptHash() const noexcept -> std::optional<std::string_view>;
    [[nodiscard]] auto Serialize(Writer&& out) const noexcept -> bool;

    Script(allocator_type alloc = {}) noexcept(false);
    Script(internal::Script* imp, allocator_type alloc) noexcept(false);
    Script(const Script& rhs, allocator_type alloc = {}) noexcept(false);
    Script(Script&& rhs) noexcept(false);
    Script(Script&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(Script&& rhs) noexcept(false) -> Script&;
    ~Script() override;
};
} // namespace kessal::blockchain::style::txo
