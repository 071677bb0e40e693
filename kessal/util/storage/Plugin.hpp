#pragma once

#include <optional>
#include <string_view>

#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/tree/Types.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::util::storage
{
class Driver;

/// The storage tree's only way to its drivers: names objects by the SHA-256 digest of their bytes, queues
/// them until the next root commit, and serves loads from the drivers in order. Thread-safe.
class Plugin
{
public:
    /// True, with the bytes written to `out`, when the key was stored since the last commit or a driver (only
    /// `driver` when given) holds it and, for a digest key, the bytes still hash to it. The current bucket is
    /// searched first.
    virtual auto Load(const Key& key, ErrorReporting checking, Writer&& out,
                      const Driver* driver = nullptr) const noexcept -> bool = 0;
    /// The published root key; waits until the root search has run.
    [[nodiscard]] virtual auto LoadRoot() const noexcept -> Key = 0;
    [[nodiscard]] virtual auto Primary() const noexcept -> const Driver& = 0;
    /// Garbage collection: copies every object the tree under the parameters' root keeps alive from the
    /// retired bucket into the other one of every driver, then empties the retired bucket. A failed copy
    /// keeps the retired bucket and gives false.
    virtual auto DoGC(const tree::GCParams& params) noexcept -> bool = 0;
    /// Drops every object queued since the last commit: the change they belong to failed.
    virtual auto Discard() const noexcept -> void = 0;
    /// Empties the bucket in every driver; true when one succeeded.
    virtual auto EmptyBucket(Bucket bucket) const noexcept -> bool = 0;
    /// The root search: the root key of the driver whose root record has the highest sequence (the primary
    /// on ties, a version 1 record counting as sequence 0); blank for an empty database. Runs once, when the
    /// session starts. Nothing when a driver's root record is missing, damaged or fails its checks: the
    /// storage is then stopped, publishes no root and refuses every commit and collection.
    virtual auto FindBestRoot() noexcept -> std::optional<Key> = 0;
    /// Adds a backup driver when the configuration names a backup folder.
    virtual auto InitBackup() noexcept -> void = 0;
    virtual auto InitEncryptedBackup(crypto::symmetric::Key& key) noexcept -> void = 0;
    [[nodiscard]] virtual auto Primary() noexcept -> Driver& = 0;
    /// Names the bytes by their SHA-256 digest (written to `key`) and queues a copy for the next root
    /// commit. Nothing reaches a driver before StoreRoot.
    virtual auto Store(std::string_view bytes, Key& key) const noexcept -> bool = 0;
    /// Writes the queue and the new root key to every driver, one transaction each; true when one
    /// succeeded. A blank key, or a stopped storage, is refused. The queue is emptied either way: when no
    /// driver took the commit the published root is unchanged, and the caller's tree must be read from it
    /// again.
    virtual auto StoreRoot(const Key& root) const noexcept -> bool = 0;
    /// True when the root search found a damaged root (waits until the search has run).
    [[nodiscard]] virtual auto Stopped() const noexcept -> bool = 0;

    Plugin(const Plugin&) = delete;
    Plugin(Plugin&&) = delete;
    auto operator=(const Plugin&) -> Plugin& = delete;
    auto operator=(Plugin&&) -> Plugin& = delete;

    virtual ~Plugin() = default;

protected:
    Plugin() noexcept = default;
};
} // namespace kessal::util::storage
