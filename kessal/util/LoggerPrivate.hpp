#pragma once

#include "kessal/util/log/Buffer.hpp"

namespace kessal::util
{
/// The fixed settings of one log stream.
class LoggerPrivate
{
public:
    const int level_;
    // Every level but the console's goes to standard error.
    const bool to_stderr_;
    // Only the abort stream's lines end the process.
    const bool terminate_;

    /// The calling thread's buffer, created on first use with this stream's level.
    [[nodiscard]] auto get_buffer() const noexcept -> log::Buffer&;
    /// Appends a newline and the stack trace, flushes the line marked fatal, then ends the process.
    [[noreturn]] auto Abort() const noexcept -> void;

    explicit LoggerPrivate(int level) noexcept;
};
} // namespace kessal::util
