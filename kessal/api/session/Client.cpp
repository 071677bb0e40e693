#include "kessal/api/session/Client.hpp"

#include "kessal/api/session/Client.internal.hpp"

namespace kessal::api::session
{
Client::Client(const internal::Client& imp) noexcept
    : api::Session(&imp)
    , imp_(imp)
{}

auto Client::Activity() const noexcept -> const session::Activity&
{
    return imp_.asClient().Activity();
}

auto Client::Contacts() const noexcept -> const session::Contacts&
{
    return imp_.asClient().Contacts();
}

auto Client::StartClientEventLoop(const EventLoopBuilder& builder, util::alloc::Strategy alloc) const noexcept
    -> bool
{
    return imp_.asClient().StartClientEventLoop(builder, alloc);
}

auto Client::UI() const noexcept -> const session::UI&
{
    return imp_.asClient().UI();
}

auto Client::VQX() const noexcept -> const session::VQX&
{
    return imp_.asClient().VQX();
}

auto Client::Workflow() const noexcept -> const session::Workflow&
{
    return imp_.asClient().Workflow();
}

auto Client::ZMQ() const noexcept -> const session::ZeroMQ&
{
    return imp_.asClient().ZMQ();
}

Client::~Client() = default;
} // namespace kessal::api::session
