#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/util/storage/Types.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::util::storage::driver
{
/// A batch of objects in three parallel lists (keys, owned bytes, views of those bytes), in the order they
/// were added. One thread at a time.
class PendingWrite
{
public:
    /// Appends copies of the key and the bytes.
    auto Add(const Key& key, std::string_view bytes) noexcept(false) -> void;
    /// Appends a copy of the key and an empty value; the writer fills that value. Call RecalculateViews
    /// before Data once the writer is done.
    auto Add(const Key& key) noexcept(false) -> Writer;
    /// Points every view at the current bytes of its value.
    auto RecalculateViews() noexcept -> void;
    [[nodiscard]] auto Keys() const noexcept -> std::span<const Key> { return keys_; }
    [[nodiscard]] auto Data() const noexcept -> std::span<const std::string_view> { return views_; }
    [[nodiscard]] auto Get() const noexcept -> Batch { return {Keys(), Data()}; }
    [[nodiscard]] auto size() const noexcept -> std::size_t { return keys_.size(); }
    /// Empties the lists, keeping their capacity and, up to a bound, the buffers of the values for the next
    /// adds: a batch refilled with objects of similar sizes allocates nothing.
    auto Reset() noexcept -> void;
    /// Exchanges the objects; each batch keeps its own spare buffers.
    auto swap(PendingWrite& rhs) noexcept -> void;

    PendingWrite() noexcept = default;

private:
    static constexpr auto spare_bytes_ = std::size_t{16u * 1024u * 1024u};

    std::vector<Key> keys_;
    // Owned values are kept behind stable addresses so that writers handed out stay valid as the list grows.
    std::vector<std::unique_ptr<std::string>> values_;
    std::vector<std::string_view> views_;
    // Emptied buffers of earlier values, reused before any new one is allocated.
    std::vector<std::unique_ptr<std::string>> spare_;

    /// An empty value, from the spare buffers when there are any.
    auto next_value() noexcept(false) -> std::string&;
    /// Undoes next_value after a failed add.
    auto drop_last_value() noexcept -> void;
};
} // namespace kessal::util::storage::driver
