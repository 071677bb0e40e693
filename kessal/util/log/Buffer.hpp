#pragma once

#include <atomic>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <thread>

namespace kessal::util::log
{
class Backend;

/// The calling thread's pending log text, shared by all eight streams of that thread. One per thread,
/// created on the thread's first append or flush and destroyed with the thread; only its own thread
/// touches it, so it takes no lock.
class Buffer
{
public:
    /// True when a stream of `level` prints at the current verbosity. Any thread.
    [[nodiscard]] static auto IsActive(int level) noexcept -> bool;
    /// Stores `verbosity` (0 when negative) and returns the previous value. Any thread.
    static auto SetVerbosity(int verbosity) noexcept -> int;

    auto Append(std::string_view text) noexcept -> void;
    /// Hands the pending text to the thread's backend as one line and clears it. Without `terminate`, an
    /// empty text prints nothing.
    auto Flush(bool to_stderr, bool terminate) noexcept -> void;

    /// `level` is the level of the stream whose call created the buffer.
    explicit Buffer(int level) noexcept;
    Buffer(const Buffer&) = delete;
    Buffer(Buffer&&) = delete;
    auto operator=(const Buffer&) -> Buffer& = delete;
    auto operator=(Buffer&&) -> Buffer& = delete;
    ~Buffer();

private:
    const std::thread::id thread_;
    const int level_;
    // The registry owns the backend; the plain pointer is used only while the weak reference locks.
    const Backend* backend_;
    std::weak_ptr<const Backend> weak_backend_;
    std::pmr::string text_;

    static auto verbosity() noexcept -> std::atomic<int>&;
};
} // namespace kessal::util::log
