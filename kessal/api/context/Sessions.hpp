#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api::session::internal
{
class Client;
class Notary;
} // namespace kessal::api::session::internal

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::api::context
{
/// The sessions of the library context, which keeps them behind a shared mutex: a session's index in its list
/// is its index for look-ups. Announcements of started sessions go out on `publisher_`, bound to the
/// process-wide session-started endpoint.
class Sessions
{
public:
    /// The sessions that `clear` took out of the lists.
    class Stopping
    {
    public:
        /// Asks every session to stop (notary sessions first, then client sessions, each in list order, null
        /// entries skipped), lets go of them, then waits for each shutdown in turn, at most `limit` each.
        /// When any wait ran out, logs that the shutdown is delayed, with the ZeroMQ context's active
        /// batches, and waits on without a bound, so it returns once every session has completed its
        /// shutdown. Rethrows what a session's shutdown failed with. Call it without holding the registry's
        /// lock: a session that is stopping may still look the registry up.
        auto wait(const kessal::network::zeromq::internal::Context& zmq, util::alloc::Strategy alloc,
                  std::chrono::milliseconds limit = std::chrono::seconds{60}) noexcept(false) -> void;

        Stopping() = default;
        Stopping(const Stopping&) = delete;
        Stopping(Stopping&&) noexcept = default;
        auto operator=(const Stopping&) -> Stopping& = delete;
        auto operator=(Stopping&&) noexcept -> Stopping& = default;

        ~Stopping();

    private:
        friend Sessions;

        std::vector<std::shared_ptr<session::internal::Notary>> notary_{};
        std::vector<std::shared_ptr<session::internal::Client>> client_{};
    };

    /// Set by `clear`: no session may be added afterwards.
    bool shutdown_;
    std::vector<std::shared_ptr<session::internal::Notary>> notary_;
    std::vector<std::shared_ptr<session::internal::Client>> client_;
    kessal::network::zeromq::Socket publisher_;

    /// Marks the registry shut down and empties both lists into the result, whose `wait` stops the sessions.
    [[nodiscard]] auto clear() noexcept -> Stopping;

    /// Binds the publisher; the process ends when it cannot.
    Sessions(const kessal::network::zeromq::internal::Context& zmq, util::alloc::Strategy alloc) noexcept;
    Sessions(const Sessions&) = delete;
    Sessions(Sessions&&) = delete;
    auto operator=(const Sessions&) -> Sessions& = delete;
    auto operator=(Sessions&&) -> Sessions& = delete;

    /// Closes the publisher, then lets go of the client and the notary sessions.
    ~Sessions();
};
} // namespace kessal::api::context
