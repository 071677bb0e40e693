#pragma once

#include <memory>
#include <string_view>

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::api::network::zap
{
class Shared;

/// "ZAP dispatcher": binds a ROUTER at "inproc://zeromq.zap.01", answers requests for unregistered domains by
/// the default policy and relays the others to their handlers through a second ROUTER. Malformed requests are
/// logged and get no answer; nothing ends the loop. Runs on a poll thread of the context.
class EventLoop
{
public:
    static constexpr auto endpoint_ = std::string_view{"inproc://zeromq.zap.01"};

    EventLoop(const kessal::network::zeromq::internal::Context& context,
              std::shared_ptr<Shared> shared) noexcept;
    EventLoop(const EventLoop&) = delete;
    EventLoop(EventLoop&&) = delete;
    auto operator=(const EventLoop&) -> EventLoop& = delete;
    auto operator=(EventLoop&&) -> EventLoop& = delete;

    ~EventLoop();

private:
    struct Imp;

    std::shared_ptr<Imp> imp_;
};
} // namespace kessal::api::network::zap
