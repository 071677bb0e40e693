#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/eventloop/Runner.hpp"

namespace kessal::api
{
class Session;
namespace internal
{
class Session;
} // namespace internal
namespace session
{
class EventLoop;
} // namespace session
} // namespace kessal::api

namespace kessal::api::eventloop
{
/// A session as the owner of event loops: its loops end when it publishes its shutdown notice on its shutdown
/// endpoint, and run on the session's own ZeroMQ context, thread pool and timers.
template <>
struct Owner<api::Session>
{
    using Internal = api::internal::Session;
    using Loop = api::session::EventLoop;

    static constexpr std::string_view missing_{"session not initialized"};

    static auto Public(const Internal& owner) noexcept -> const api::Session&;
    static auto Services(const Internal& owner) noexcept -> const api::session::Basic&;
    static auto ShutdownEndpoints(const Internal& owner) noexcept(false) -> std::vector<std::string>;
};

extern template class Runner<api::Session>;
} // namespace kessal::api::eventloop

namespace kessal::api::session::eventloop
{
/// Runs one event loop of a session: what a session's StartSessionEventLoop does.
using Processor = api::eventloop::Runner<api::Session>;
} // namespace kessal::api::session::eventloop
