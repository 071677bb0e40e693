#include "kessal/api/session/eventloop/Processor.hpp"

#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/eventloop/Runner.imp.hpp"
#include "kessal/api/session/Endpoints.hpp"
#include "kessal/api/session/EventLoop.hpp"

namespace kessal::api::eventloop
{
auto Owner<api::Session>::Public(const Internal& owner) noexcept -> const api::Session&
{
    return owner.Self();
}

auto Owner<api::Session>::Services(const Internal& owner) noexcept -> const api::session::Basic&
{
    return owner;
}

auto Owner<api::Session>::ShutdownEndpoints(const Internal& owner) noexcept(false) -> std::vector<std::string>
{
    return {std::string{owner.Endpoints().Shutdown()}};
}

template class Runner<api::Session>;
} // namespace kessal::api::eventloop
