#pragma once

#include <compare>

#include "kessal/blockchain/crypto/Types.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal::blockchain::block
{
/// One subchain of one wallet subaccount. Ordered by subchain (unsigned), then account bytes.
class SubchainIndex final : public util::alloc::Aware
{
public:
    crypto::Subchain subchain_;
    identifier::Account account_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    [[nodiscard]] auto operator==(const SubchainIndex& rhs) const noexcept -> bool;
    [[nodiscard]] auto operator<=>(const SubchainIndex& rhs) const noexcept -> std::strong_ordering;

    /// Both must use the same memory resource; otherwise the process ends ("assertion failure").
    auto swap(SubchainIndex& rhs) noexcept -> void;

    SubchainIndex(crypto::Subchain subchain, const identifier::Account& account, allocator_type alloc = {});
    SubchainIndex(const SubchainIndex& rhs, allocator_type alloc = {});
    SubchainIndex(SubchainIndex&& rhs) noexcept;
    SubchainIndex(SubchainIndex&& rhs, allocator_type alloc);
    auto operator=(const SubchainIndex& rhs) -> SubchainIndex&;
    auto operator=(SubchainIndex&& rhs) -> SubchainIndex&;
    ~SubchainIndex() final;
};
} // namespace kessal::blockchain::block
