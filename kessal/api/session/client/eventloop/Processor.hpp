#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/eventloop/Runner.hpp"

namespace kessal::api::session
{
class Client;
namespace client
{
class EventLoop;
} // namespace client
namespace internal
{
class Client;
} // namespace internal
} // namespace kessal::api::session

namespace kessal::api::eventloop
{
/// A client session as the owner of event loops: its loops end when it publishes its shutdown notice on its
/// shutdown endpoint, and run on the session's own ZeroMQ context, thread pool and timers.
template <>
struct Owner<api::session::Client>
{
    using Internal = api::session::internal::Client;
    using Loop = api::session::client::EventLoop;

    static constexpr std::string_view missing_{"api not initialized"};

    static auto Public(const Internal& owner) noexcept -> const api::session::Client&;
    static auto Services(const Internal& owner) noexcept -> const api::session::Basic&;
    static auto ShutdownEndpoints(const Internal& owner) noexcept(false) -> std::vector<std::string>;
};

extern template class Runner<api::session::Client>;
} // namespace kessal::api::eventloop

namespace kessal::api::session::client::eventloop
{
/// Runs one event loop of a client session: what the session's StartClientEventLoop does.
using Processor = api::eventloop::Runner<api::session::Client>;
} // namespace kessal::api::session::client::eventloop
