#include "kessal/api/session/client/eventloop/Processor.hpp"

#include "kessal/api/eventloop/Runner.imp.hpp"
#include "kessal/api/session/Client.hpp"
#include "kessal/api/session/Client.internal.hpp"
#include "kessal/api/session/Endpoints.hpp"
#include "kessal/api/session/client/EventLoop.hpp"

namespace kessal::api::eventloop
{
auto Owner<api::session::Client>::Public(const Internal& owner) noexcept -> const api::session::Client&
{
    return owner.asClientPublic();
}

auto Owner<api::session::Client>::Services(const Internal& owner) noexcept -> const api::session::Basic&
{
    return owner;
}

auto Owner<api::session::Client>::ShutdownEndpoints(const Internal& owner) noexcept(false)
    -> std::vector<std::string>
{
    return {std::string{owner.Endpoints().Shutdown()}};
}

template class Runner<api::session::Client>;
} // namespace kessal::api::eventloop
