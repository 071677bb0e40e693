#pragma once

#include <deque>
#include <memory>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/util/actor/Actor.hpp"

namespace kessal::api::network::asio
{
class Actor;
class Shared;

/// What one background run of the asio actor does: the resolve requests that arrived since the last run, in
/// order, then one pass of the shared state's state machine.
class Background final : public util::actor::Background
{
public:
    std::deque<kessal::network::zeromq::Message> resolve_queue_{};

    [[nodiscard]] auto HasWork() const noexcept -> bool final
    {
        return util::actor::Background::HasWork() || (false == resolve_queue_.empty());
    }
    auto Run(Actor& actor, util::alloc::Strategy strategy) -> void;
};

/// The hub between the asio services and the rest of the library. Services talk to it through a ROUTER
/// socket bound at the notification endpoint: 2048 registers and is answered with the sender's own envelope,
/// 2052 asks for a name to be resolved. Every outcome the shared state pushes to the actor's PULL socket is
/// forwarded unchanged through the ROUTER socket, to the requester its envelope names.
class Actor final : public util::actor::Actor<Actor, unsigned short, Background, (unsigned short)0>
{
public:
    auto do_startup(util::alloc::Strategy) -> bool;
    auto do_shutdown(util::alloc::Strategy) -> void;
    auto pipeline(unsigned short type, kessal::network::zeromq::socket::ID connection,
                  kessal::network::zeromq::Message&& message, util::alloc::Strategy) -> void;
    auto work(util::alloc::Strategy) -> bool;

    /// The context and the shared state, or nulls once the actor has shut down.
    [[nodiscard]] auto Parts() const noexcept
        -> std::pair<std::shared_ptr<const api::session::Basic>, std::shared_ptr<const Shared>>;

    Actor(std::shared_ptr<const api::session::Basic> context, std::shared_ptr<const Shared> shared,
          std::string_view endpoint) noexcept;
    Actor(const Actor&) = delete;
    Actor(Actor&&) = delete;
    auto operator=(const Actor&) -> Actor& = delete;
    auto operator=(Actor&&) -> Actor& = delete;

    ~Actor() final;

private:
    mutable std::mutex parts_lock_;
    std::shared_ptr<const api::session::Basic> context_p_;
    std::shared_ptr<const Shared> shared_p_;
    const Shared& shared_;
    kessal::network::zeromq::Socket& router_;

    auto pipeline_external(unsigned short type, kessal::network::zeromq::Message&& message) -> void;
};
} // namespace kessal::api::network::asio
