#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cmrc
{
namespace detail
{
class directory;

/// The bytes of one embedded file: a view into the program's read-only data.
struct file_data
{
    const char* begin_;
    const char* end_;
};

/// One entry of the index: a file (its bytes) or a directory.
class file_or_directory
{
public:
    [[nodiscard]] auto as_directory() const noexcept -> const directory& { return *directory_; }
    [[nodiscard]] auto as_file() const noexcept -> const file_data& { return file_; }
    [[nodiscard]] auto is_directory() const noexcept -> bool { return nullptr != directory_; }
    [[nodiscard]] auto is_file() const noexcept -> bool { return nullptr == directory_; }

    explicit file_or_directory(const directory& dir) noexcept
        : file_{nullptr, nullptr}
        , directory_(&dir)
    {}
    explicit file_or_directory(file_data file) noexcept
        : file_(file)
        , directory_(nullptr)
    {}

private:
    file_data file_;
    const directory* directory_;
};

/// A directory: its subdirectories and its name index, ordered byte-wise by entry name.
class directory
{
public:
    using index_type = std::map<std::string, file_or_directory, std::less<>>;

    /// Creates the subdirectory `name` and enters it in the name index.
    auto add_subdir(std::string_view name) -> directory&;
    /// Enters the file `name` in the name index.
    auto add_file(std::string_view name, const char* begin, const char* end) -> const file_or_directory&;
    [[nodiscard]] auto index() const noexcept -> const index_type& { return index_; }

private:
    std::vector<std::unique_ptr<directory>> subdirs_;
    index_type index_;
};

/// Removes every leading and trailing "/" and folds every run of "/" into one. No "." or ".." handling, no
/// case folding.
[[nodiscard]] auto normalize_path(std::string path) -> std::string;

/// The whole index: every full path (the empty text for the root) and the entry it names.
struct index
{
    directory root_;
    std::map<std::string, const file_or_directory*, std::less<>> paths_;
    std::unique_ptr<file_or_directory> root_entry_;
};

/// One row of a generated file list: the full path and the bytes.
struct file_row
{
    const char* path_;
    const char* begin_;
    const char* end_;
};

/// Builds an index from the generated lists: directories parents first, then files.
[[nodiscard]] auto build_index(const char* const* dirs, std::size_t dir_count, const file_row* files,
                               std::size_t file_count) -> std::unique_ptr<index>;
} // namespace detail

/// One entry of a directory listing.
class directory_entry
{
public:
    [[nodiscard]] auto filename() const noexcept -> const std::string& { return name_; }
    [[nodiscard]] auto is_directory() const noexcept -> bool { return directory_; }
    [[nodiscard]] auto is_file() const noexcept -> bool { return false == directory_; }

    directory_entry(std::string name, bool directory)
        : name_(std::move(name))
        , directory_(directory)
    {}

private:
    std::string name_;
    bool directory_;
};

/// The bytes of an open file.
class file
{
public:
    [[nodiscard]] auto begin() const noexcept -> const char* { return begin_; }
    [[nodiscard]] auto end() const noexcept -> const char* { return end_; }
    [[nodiscard]] auto size() const noexcept -> std::size_t
    {
        return static_cast<std::size_t>(end_ - begin_);
    }

    file(const char* begin, const char* end) noexcept
        : begin_(begin)
        , end_(end)
    {}

private:
    const char* begin_;
    const char* end_;
};

/// A read-only file system over one index; a small value. Any thread.
class embedded_filesystem
{
public:
    /// Throws std::system_error ENOENT when the path names nothing or a directory.
    [[nodiscard]] auto open(const std::string& path) const -> file;
    /// The entries of a directory in byte-wise name order. Throws std::system_error ENOENT when the path
    /// names nothing and ENOTDIR when it names a file.
    [[nodiscard]] auto iterate_directory(const std::string& path) const -> std::vector<directory_entry>;
    /// The entry of the normalised path, or null.
    [[nodiscard]] auto _get(std::string path) const -> const detail::file_or_directory*;

    explicit embedded_filesystem(const detail::index& index) noexcept
        : index_(&index)
    {}

private:
    const detail::index* index_;
};
} // namespace cmrc
