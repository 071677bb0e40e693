#pragma once

#include <functional>
#include <memory>

#include "kessal/api/Session.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api::session
{
class Activity;
class Contacts;
class UI;
class VQX;
class Workflow;
class ZeroMQ;
namespace client
{
class EventLoop;
} // namespace client
namespace internal
{
class Client;
} // namespace internal

/// A client session as hosts see it: what the library context's StartClientSession returns. Forwards to the
/// session, which owns it and outlives every reference to it. Any thread while the session lives.
class Client final : public api::Session
{
public:
    using EventLoopBuilder =
        std::function<std::shared_ptr<client::EventLoop>(const Client&, util::alloc::Strategy)>;

    [[nodiscard]] auto Activity() const noexcept -> const session::Activity&;
    [[nodiscard]] auto Contacts() const noexcept -> const session::Contacts&;
    [[nodiscard]] auto InternalClient() const noexcept -> const internal::Client& { return imp_; }
    /// Runs the loop that `builder` makes, with this facade, until the session shuts down; waits until the
    /// session has started. False, with an error line, when it did not start.
    auto StartClientEventLoop(const EventLoopBuilder& builder, util::alloc::Strategy alloc) const noexcept
        -> bool;
    [[nodiscard]] auto UI() const noexcept -> const session::UI&;
    [[nodiscard]] auto VQX() const noexcept -> const session::VQX&;
    [[nodiscard]] auto Workflow() const noexcept -> const session::Workflow&;
    [[nodiscard]] auto ZMQ() const noexcept -> const session::ZeroMQ&;

    explicit Client(const internal::Client& imp) noexcept;
    Client(const Client&) = delete;
    Client(Client&&) = delete;
    auto operator=(const Client&) -> Client& = delete;
    auto operator=(Client&&) -> Client& = delete;

    ~Client() final;

private:
    const internal::Client& imp_;
};
} // namespace kessal::api::session
