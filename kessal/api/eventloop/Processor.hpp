#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/eventloop/Runner.hpp"

namespace kessal::api
{
class Context;
class EventLoop;
namespace internal
{
class Context;
} // namespace internal
} // namespace kessal::api

namespace kessal::api::eventloop
{
/// The library context as the owner of event loops. It has no shutdown publisher of its own: it stops its
/// loops at the end of its shutdown, once its sessions are gone. A loop that also heard the context's
/// shutdown notice would end as soon as it arrived, and the log printer would drop the lines still on their
/// way, the shutdown's own among them.
template <>
struct Owner<api::Context>
{
    using Internal = api::internal::Context;
    using Loop = api::EventLoop;

    static constexpr std::string_view missing_{"context not initialized"};

    static auto Public(const Internal& owner) noexcept -> const api::Context&;
    static auto Services(const Internal& owner) noexcept -> const api::session::Basic&;
    static auto ShutdownEndpoints(const Internal& owner) noexcept(false) -> std::vector<std::string>;
};

extern template class Runner<api::Context>;

/// Runs one event loop of the library context.
using Processor = Runner<api::Context>;
} // namespace kessal::api::eventloop
