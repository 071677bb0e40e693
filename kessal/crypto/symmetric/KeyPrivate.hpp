#pragma once

#include "kessal/crypto/symmetric/Key.internal.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::symmetric
{
/// The blank key, and the base of the real one.
class KeyPrivate : virtual public internal::Key, public util::pmr::Allocated
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false) -> KeyPrivate* override;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit KeyPrivate(allocator_type alloc) noexcept;
    KeyPrivate(const KeyPrivate& rhs, allocator_type alloc) noexcept;
    KeyPrivate(const KeyPrivate&) = delete;
    KeyPrivate(KeyPrivate&&) = delete;
    auto operator=(const KeyPrivate&) -> KeyPrivate& = delete;
    auto operator=(KeyPrivate&&) -> KeyPrivate& = delete;

    ~KeyPrivate() override;
};
} // namespace kessal::crypto::symmetric
