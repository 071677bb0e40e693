#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "kessal/core/Thread.hpp"

namespace boost::asio
{
class io_context;
} // namespace boost::asio

namespace kessal::api::network::asio
{
/// A named io_context served by a pool of threads that start and stop as a unit. The io_context exists for
/// the whole life of the object: handlers queued before `Init` or after `Stop` wait for the next threads, and
/// those still queued when the object goes are destroyed unrun. Every handler must catch its own exceptions.
class Context
{
public:
    /// Starts `threads` threads named "<name>_<index>" with an 8 MiB stack and every signal blocked. False,
    /// changing nothing, when the pool is running already. Throws when the system cannot start a thread.
    auto Init(std::uint32_t threads, ThreadPriority priority) noexcept(false) -> bool;
    /// Stops the io_context and joins every thread; handlers still queued stay for the next `Init`. Does
    /// nothing when the pool is not running. Never call it from one of the pool's threads.
    auto Stop() noexcept -> void;
    [[nodiscard]] auto Name() const noexcept -> std::string_view;
    /// The number of threads the last `Init` started, 0 while the pool is stopped.
    [[nodiscard]] auto Threads() const noexcept -> std::uint32_t;

    operator boost::asio::io_context&() const noexcept;

    explicit Context(std::string_view name) noexcept(false);
    Context(const Context&) = delete;
    Context(Context&&) = delete;
    auto operator=(const Context&) -> Context& = delete;
    auto operator=(Context&&) -> Context& = delete;

    ~Context();

private:
    struct Imp;

    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::api::network::asio
