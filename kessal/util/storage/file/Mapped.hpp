#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kessal/util/storage/file/Index.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::util::storage::lmdb
{
class Database;
class Transaction;
} // namespace kessal::util::storage::lmdb

namespace kessal::util::storage::file
{
class MappedPrivate;

/// The index and the mapped bytes of one written item.
struct AllocatedWrite
{
    Index index_;
    std::string_view data_;
};

/// A set of memory-mapped files of equal size in one folder ("<prefix>00000.dat", "<prefix>00001.dat", ...)
/// holding items one after another, each starting on a page boundary and never spanning two files. The
/// position where the next item goes is kept in one row of an LMDB table. Space is allocated on disk when a
/// file is created, and every item is synced to disk before Write returns, so a database commit made after
/// Write that points at an item never points at bytes that are not on disk. Thread-safe.
class Mapped
{
public:
    static constexpr auto default_file_size_ = std::size_t{1073741824};

    using Callback = std::function<bool(Writer&&)>;

    /// Places one item per size (the spans must be equally long), records the new next position in a child of
    /// `parent` (or in a transaction of its own when null), then fills each item through its callback. An
    /// item whose size exceeds a file, or whose callback is empty or fails, gives nothing; when the position
    /// cannot be recorded or a file cannot be created every item gives nothing.
    auto Write(std::span<const std::size_t> sizes, std::span<const Callback> callbacks,
               lmdb::Transaction* parent) noexcept -> std::vector<std::optional<AllocatedWrite>>;
    /// One view per index, in order; an item that cannot be read gives an empty view.
    auto Read(std::span<const Index> indices) const noexcept -> std::vector<std::string_view>;
    /// The position the next item will be placed at (or after).
    [[nodiscard]] auto NextPosition() const noexcept -> std::uint64_t;

    /// Loads (or records, as 0) the next position and opens the files that cover it. Throws
    /// std::runtime_error when the position cannot be loaded or stored, a file has the wrong size (it is
    /// renamed aside first), a file that holds items is missing, or a file cannot be created. `fileSize` must
    /// be a multiple of the page size.
    Mapped(const std::filesystem::path& folder, std::string_view prefix, const lmdb::Database& db, int table,
           std::uint64_t key, std::size_t fileSize = default_file_size_) noexcept(false);
    Mapped(const Mapped&) = delete;
    Mapped(Mapped&&) = delete;
    auto operator=(const Mapped&) -> Mapped& = delete;
    auto operator=(Mapped&&) -> Mapped& = delete;
    /// Unmaps and closes every file.
    ~Mapped();

private:
    std::unique_ptr<MappedPrivate> imp_;
};
} // namespace kessal::util::storage::file
