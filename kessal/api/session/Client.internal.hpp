#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "kessal/api/Session.internal.hpp"

namespace kessal
{
class VQ_API;
class VQAPI_Exec;
} // namespace kessal

namespace kessal::identifier
{
class Notary;
class Nym;
} // namespace kessal::identifier

namespace kessal::api::session
{
class Activity;
class Client;
class Contacts;
class UI;
class VQX;
class Workflow;
class ZeroMQ;
namespace client
{
class EventLoop;
} // namespace client
} // namespace kessal::api::session

namespace kessal::vqx::client
{
class Pair;
class ServerAction;
} // namespace kessal::vqx::client

namespace kessal::api::session::internal
{
/// What a client session offers the library's own code beyond any session's services. The library context
/// keeps its client sessions through it. Its own bodies are those of a client session without
/// implementation: it initialises and starts nothing and runs no event loop; asking it for a service is a
/// broken invariant.
class Client : virtual public api::internal::Session
{
public:
    /// Makes the event loop that StartClientEventLoop runs, with the session's facade and an allocation
    /// strategy.
    using ClientEventLoopBuilder = std::function<std::shared_ptr<api::session::client::EventLoop>(
        const api::session::Client&, util::alloc::Strategy)>;

    [[nodiscard]] virtual auto Activity() const noexcept -> const api::session::Activity&
    {
        util::broken_invariant("a client session overrides it");
    }
    [[nodiscard]] virtual auto Contacts() const noexcept -> const api::session::Contacts&
    {
        util::broken_invariant("a client session overrides it");
    }
    /// The legacy executor; the argument is not read.
    [[nodiscard]] virtual auto Exec(std::string_view /*wallet*/ = {}) const noexcept -> const VQAPI_Exec&
    {
        util::broken_invariant("a client session overrides it");
    }
    // The session's master-key lock stays visible beside the per-pair one.
    using api::internal::Session::Lock;
    /// The lock that serialises work on the pair (nym, notary): the same mutex for the same pair for the
    /// session's life.
    [[nodiscard]] virtual auto Lock(const identifier::Nym& /*nym*/,
                                    const identifier::Notary& /*notary*/) const noexcept
        -> std::recursive_mutex&
    {
        util::broken_invariant("a client session overrides it");
    }
    /// The legacy notary client interface; the argument is not read.
    [[nodiscard]] virtual auto VQAPI(std::string_view /*wallet*/ = {}) const noexcept -> const VQ_API&
    {
        util::broken_invariant("a client session overrides it");
    }
    [[nodiscard]] virtual auto VQX() const noexcept -> const api::session::VQX&
    {
        util::broken_invariant("a client session overrides it");
    }
    [[nodiscard]] virtual auto Pair() const noexcept -> const vqx::client::Pair&
    {
        util::broken_invariant("a client session overrides it");
    }
    [[nodiscard]] virtual auto ServerAction() const noexcept -> const vqx::client::ServerAction&
    {
        util::broken_invariant("a client session overrides it");
    }
    /// Waits until the session has started, then shares it.
    [[nodiscard]] virtual auto SharedClient() const noexcept -> std::shared_ptr<const Client>
    {
        util::broken_invariant("a client session overrides it");
    }
    /// Runs the loop that `builder` makes on a socket batch of its own until the session shuts down; waits
    /// until the session has started. False, with an error line, when it did not start.
    virtual auto StartClientEventLoop(const ClientEventLoopBuilder& /*builder*/,
                                      util::alloc::Strategy /*alloc*/) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto UI() const noexcept -> const api::session::UI&
    {
        util::broken_invariant("a client session overrides it");
    }
    [[nodiscard]] virtual auto Workflow() const noexcept -> const api::session::Workflow&
    {
        util::broken_invariant("a client session overrides it");
    }
    [[nodiscard]] virtual auto ZMQ() const noexcept -> const api::session::ZeroMQ&
    {
        util::broken_invariant("a client session overrides it");
    }

    /// Called once by the context right after construction.
    virtual auto Init() noexcept -> void {}
    /// Called once by the context after Init, with the pointer the context keeps.
    virtual auto Start(std::shared_ptr<Client> /*self*/, util::alloc::Strategy& /*alloc*/) noexcept -> void {}

    Client(const Client&) = delete;
    Client(Client&&) = delete;
    auto operator=(const Client&) -> Client& = delete;
    auto operator=(Client&&) -> Client& = delete;

    ~Client() override = default;

protected:
    Client() noexcept = default;
};
} // namespace kessal::api::session::internal
