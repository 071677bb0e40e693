#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kessal/blockchain/style/txo/transaction/Input.hpp"
#include "kessal/blockchain/style/txo/transaction/Output.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::blockchain::style::txo::transaction::internal
{
/// The private interface of an input; this class itself is the blank input.
class Input : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] virtual auto AuxWork() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto CalculateSize(bool normalized = false) const noexcept -> std::size_t
    {
        (void)normalized;

        return 0u;
    }
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Input*;
    [[nodiscard]] virtual auto Coinbase() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    virtual auto Keys(transaction::Input::KeySet& out) const noexcept -> void { (void)out; }
    [[nodiscard]] virtual auto Keys(allocator_type alloc) const noexcept -> transaction::Input::KeySet
    {
        return transaction::Input::KeySet{alloc};
    }
    [[nodiscard]] virtual auto PreviousOutput() const noexcept -> const Outpoint&;
    [[nodiscard]] virtual auto Print(const api::Crypto& crypto) const noexcept -> std::string;
    [[nodiscard]] virtual auto Script() const noexcept -> const txo::Script& { return txo::Script::Blank(); }
    [[nodiscard]] virtual auto Sequence() const noexcept -> std::uint32_t { return 0u; }
    [[nodiscard]] virtual auto Spends() const noexcept -> const transaction::Output&
    {
        return transaction::Output::Blank();
    }
    [[nodiscard]] virtual auto Witness() const noexcept -> std::span<const base::ByteArray> { return {}; }

    explicit Input(allocator_type alloc) noexcept
        : Allocated(alloc)
    {}
    Input(const Input&) = delete;
    Input(Input&&) = delete;
    auto operator=(const Input&) -> Input& = delete;
    auto operator=(Input&&) -> Input& = delete;
    ~Input() override = default;
};
} // namespace kessal::blockchain::style::txo::transaction::internal
