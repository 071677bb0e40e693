#pragma once

#include <memory>

namespace kessal::network::zeromq
{
namespace internal
{
class Context;
} // namespace internal

/// The handle on the process's ZeroMQ context that the library passes around. Any thread.
class Context
{
public:
    /// A process-wide handle on the null context.
    [[nodiscard]] static auto Null() noexcept -> const Context&;

    [[nodiscard]] auto Internal() const noexcept -> const internal::Context&;
    [[nodiscard]] auto Shared() const noexcept -> std::shared_ptr<const internal::Context>;
    /// Registers the context with the process's log registry: every thread's log lines travel as messages to
    /// the log event loop from now on.
    auto start() const noexcept -> void;

    /// A null pointer ends the process.
    explicit Context(std::shared_ptr<const internal::Context> imp) noexcept;
    Context(const Context&) noexcept = default;
    Context(Context&&) noexcept = default;
    auto operator=(const Context&) -> Context& = delete;
    auto operator=(Context&&) -> Context& = delete;

    ~Context();

private:
    const std::shared_ptr<const internal::Context> imp_;
};
} // namespace kessal::network::zeromq
