#pragma once

#include <cstdint>
#include <memory_resource>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/crypto/Types.hpp"
#include "kessal/blockchain/style/txo/Outpoint.hpp"
#include "kessal/blockchain/style/txo/Script.hpp"
#include "kessal/util/pmr/Handle.hpp"

namespace kessal::blockchain::style::txo::transaction::internal
{
class Input;
} // namespace kessal::blockchain::style::txo::transaction::internal

namespace kessal::blockchain::style::txo::transaction
{
class Output;

/// A Bitcoin-style transaction input: a handle over its implementation (blank when it has none).
class Input : public util::pmr::Handle<internal::Input>
{
public:
    using KeySet = std::pmr::set<crypto::Key>;

    [[nodiscard]] auto AuxWork() const noexcept -> std::string_view;
    [[nodiscard]] auto Coinbase() const noexcept -> std::string_view;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    auto Keys(Input::KeySet& out) const noexcept -> void;
    [[nodiscard]] auto Keys(allocator_type alloc) const noexcept -> Input::KeySet;
    [[nodiscard]] auto PreviousOutput() const noexcept -> const Outpoint&;
    [[nodiscard]] auto Print(const api::Crypto& crypto) const noexcept -> std::string;
    [[nodiscard]] auto Script() const noexcept -> const txo::Script&;
    [[nodiscard]] auto Sequence() const noexcept -> std::uint32_t;
    [[nodiscard]] auto Spends() const noexcept -> const Output&;
    [[nodiscard]] auto Witness() const noexcept -> std::span<const base::ByteArray>;

    Input(allocator_type alloc = {}) noexcept(false);
    Input(internal::Input* imp, allocator_type alloc) noexcept(false);
    Input(const Input& rhs, allocator_type alloc = {}) noexcept(false);
    Input(Input&& rhs) noexcept(false);
    Input(Input&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(Input&& rhs) noexcept(false) -> Input&;
    ~Input() override;
};
} // namespace kessal::blockchain::style::txo::transaction
