#pragma once

#include <memory>
#include <string_view>
#include <thread>

#include "kessal/util/log/Backend.hpp"

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::util::log::backend
{
/// The registry that gives each thread its log backend. While no ZeroMQ context is registered every
/// thread prints straight to the console; while one is, each thread gets its own push logger, which
/// carries its lines to the log event loop. One process-wide instance; any thread.
class ZeroMQ final : public Backend
{
public:
    using Context = network::zeromq::internal::Context;
    /// Builds the push logger of the calling thread for a registered context. Installed once by the
    /// network layer, which owns sockets; it may end the process when the logger cannot be set up.
    using PushLoggerFactory = auto(*)(std::shared_ptr<const Context> context)
                                  -> std::shared_ptr<const Backend>;

    static auto Get() noexcept -> ZeroMQ&;
    /// Installs the builder of push loggers. Registering a context before one is installed is a
    /// programming error that ends the process at the next flush.
    static auto InstallPushLoggerFactory(PushLoggerFactory factory) noexcept -> void;

    /// Prints through the console.
    auto Print(std::thread::id thread, std::string_view text, int level, bool to_stderr,
               bool terminate) const noexcept -> void final;
    /// Registers `context`, or with an empty pointer unregisters. Either way every push logger that no
    /// thread is using at this moment is released, and each thread asks again at its next flush.
    auto Register(std::shared_ptr<const Context> context) noexcept -> void;
    /// The calling thread's backend: its push logger while a live context is registered, otherwise a
    /// console sink that nothing else holds.
    auto Thread() noexcept -> std::shared_ptr<const Backend>;

    ZeroMQ(const ZeroMQ&) = delete;
    ZeroMQ(ZeroMQ&&) = delete;
    auto operator=(const ZeroMQ&) -> ZeroMQ& = delete;
    auto operator=(ZeroMQ&&) -> ZeroMQ& = delete;
    ~ZeroMQ() final;

private:
    struct Record;

    const std::shared_ptr<Record> record_;

    static auto make_logger(std::shared_ptr<const Context> context) noexcept
        -> std::shared_ptr<const Backend>;

    ZeroMQ() noexcept;
};
} // namespace kessal::util::log::backend
