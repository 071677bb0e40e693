#pragma once

#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/style/txo/Script.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::blockchain::style::txo::internal
{
/// The private interface of a script; this class itself is the blank script.
class Script : public util::pmr::Allocated
{
public:
    /// Stand-ins for a signature (72 bytes) and a key (33 or 65 bytes), every byte 0x33, where the final
    /// values will go once an input is signed; the same on every chain.
    [[nodiscard]] static auto blank_signature(type::Type chain) noexcept -> const base::ByteArray&;
    [[nodiscard]] static auto blank_pubkey(type::Type chain, bool compressed = true) noexcept
        -> const base::ByteArray&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] virtual auto CalculateHash160(const api::Crypto& crypto, Writer&& out) const noexcept
        -> bool;
    [[nodiscard]] virtual auto CalculateSize() const noexcept -> std::size_t { return 0u; }
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Script*;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto M() const noexcept -> std::optional<std::uint8_t> { return std::nullopt; }
    [[nodiscard]] virtual auto MultisigPubkey(std::size_t position) const noexcept
        -> std::optional<std::string_view>
    {
        (void)position;

        return std::nullopt;
    }
    [[nodiscard]] virtual auto N() const noexcept -> std::optional<std::uint8_t> { return std::nullopt; }
    [[nodiscard]] virtual auto Print() const noexcept -> std::string { return {}; }
    [[nodiscard]] virtual auto Print(allocator_type alloc) const noexcept -> std::pmr::string
    {
        return std::pmr::string{alloc};
    }
    [[nodiscard]] virtual auto Pubkey() const noexcept -> std::optional<std::string_view>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto PubkeyHash() const noexcept -> std::optional<std::string_view>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto RedeemScript(allocator_type alloc) const noexcept -> txo::Script;
    [[nodiscard]] virtual auto ScriptHash() const noexcept -> std::optional<std::string_view>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto Serialize(Writer&& out) const noexcept -> bool;
    [[nodiscard]] virtual auto SigningSubscript(type::Type chain, allocator_type alloc) const noexcept
        -> txo::Script;
    [[nodiscard]] virtual auto Value(std::size_t position) const noexcept -> std::optional<std::string_view>
    {
        (void)position;

        return std::nullopt;
    }

    explicit Script(allocator_type alloc) noexcept
        : Allocated(alloc)
    {}
    Script(const Script&) = delete;
    Script(Script&&) = delete;
    auto operator=(const Script&) -> Script& = delete;
    auto operator=(Script&&) -> Script& = delete;
    ~Script() override = default;
};
} // namespace kessal::blockchain::style::txo::internal
