#pragma once

#include <cstdint>
#include <memory_resource>
#include <set>
#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/crypto/Types.hpp"
#include "kessal/blockchain/style/txo/Script.hpp"
#include "kessal/util/alloc/Strategy.hpp"
#include "kessal/util/pmr/Handle.hpp"

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::blockchain::style::txo::transaction::internal
{
class Output;
} // namespace kessal::blockchain::style::txo::transaction::internal

namespace kessal::blockchain::style::txo::transaction
{
/// A Bitcoin-style transaction output: a handle over its implementation (blank when it has none).
class Output : public util::pmr::Handle<internal::Output>
{
public:
    using KeySet = std::pmr::set<crypto::Key>;

    /// One shared blank output.
    [[nodiscard]] static auto Blank() noexcept -> const Output&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    auto Keys(Output::KeySet& out) const noexcept -> void;
    [[nodiscard]] auto Keys(util::alloc::Strategy alloc) const noexcept -> Output::KeySet;
    [[nodiscard]] auto Note(const api::crypto::Blockchain& crypto) const noexcept -> std::string;
    [[nodiscard]] auto Print(const api::Crypto& crypto) const noexcept -> std::string;
    [[nodiscard]] auto Script() const noexcept -> const txo::Script&;
    [[nodiscard]] auto Value() const noexcept -> base::Amount;

    Output(allocator_type alloc = {}) noexcept(false);
    Output(internal::Output* imp, allocator_type alloc) noexcept(false);
    Output(const Output& rhs, allocator_type alloc = {}) noexcept(false);
    Output(Output&& rhs) noexcept(false);
    Output(Output&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Output& rhs) noexcept(false) -> Output&;
    auto operator=(Output&& rhs) noexcept(false) -> Output&;
    ~Output() override;
};
} // namespace kessal::blockchain::style::txo::transaction
