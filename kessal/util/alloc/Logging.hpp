#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <string_view>

namespace kessal::util::alloc
{
/// Forwards to an upstream resource and, while enabled, counts every allocation and release and writes each
/// as a row of a CSV file ("action,change,current,max,total"). Rows are buffered; close() writes the rest.
/// Any thread: counters and file are guarded by one mutex; a disabled resource costs one atomic load per
/// call.
class Logging final : public std::pmr::memory_resource
{
public:
    /// Stops counting: writes the "closed" row and closes the file. Only the first call does anything.
    auto close() noexcept -> void;
    /// Makes a symbolic link, named after `name` with the CSV file's extension, beside the CSV file and
    /// pointing at it, so the file can be found under that name. Only while enabled. A failure never disturbs
    /// allocation.
    auto set_name(std::string_view name) noexcept -> void;

    /// A null upstream is a programming error that ends the process. When enabled, the file is created (or
    /// truncated) at once with its header line.
    Logging(std::filesystem::path csv, bool enabled, std::pmr::memory_resource* upstream) noexcept;
    Logging(const Logging&) = delete;
    Logging(Logging&&) = delete;
    auto operator=(const Logging&) -> Logging& = delete;
    auto operator=(Logging&&) -> Logging& = delete;

    ~Logging() final;

private:
    const std::filesystem::path path_;
    std::pmr::memory_resource* const upstream_;
    std::atomic<bool> enabled_;
    std::int64_t total_;
    std::int64_t current_;
    std::int64_t max_;
    std::unique_ptr<std::ofstream> file_;
    std::mutex lock_;

    auto open() noexcept -> std::ofstream*;
    auto write_row(std::string_view action, std::size_t change) noexcept -> void;

    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final;
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final;
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final;
};
} // namespace kessal::util::alloc
