#include "kessal/api/eventloop/Processor.hpp"

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/EventLoop.hpp"
#include "kessal/api/eventloop/Runner.imp.hpp"

namespace kessal::api::eventloop
{
auto Owner<api::Context>::Public(const Internal& owner) noexcept -> const api::Context&
{
    return owner.Self();
}

auto Owner<api::Context>::Services(const Internal& owner) noexcept -> const api::session::Basic&
{
    return owner.Self();
}

auto Owner<api::Context>::ShutdownEndpoints(const Internal&) noexcept(false) -> std::vector<std::string>
{
    return {};
}

template class Runner<api::Context>;
} // namespace kessal::api::eventloop
