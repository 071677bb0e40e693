#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/api/session/Basic.hpp"

namespace kessal::rpc
{
class Processor;
} // namespace kessal::rpc

namespace kessal::api
{
class Crypto;
class EventLoop;
class Factory;
class Network;
class Options;
namespace session
{
class Client;
class Notary;
} // namespace session
namespace internal
{
class Context;
} // namespace internal

/// The library context as hosts see it: what kessal::start returns. It forwards to the context, which owns
/// it. Any thread, while the library runs.
class Context final : public session::Basic
{
public:
    /// The client session at `index`; std::out_of_range when there is none.
    [[nodiscard]] auto ClientSession(int index) const noexcept(false) -> const session::Client&;
    [[nodiscard]] auto ClientSessionCount() const noexcept -> std::size_t;
    [[nodiscard]] auto Crypto() const noexcept -> const api::Crypto&;
    [[nodiscard]] auto Factory() const noexcept -> const api::Factory&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Context& { return *imp_; }
    [[nodiscard]] auto Network() const noexcept -> const api::Network&;
    /// The notary session at `index`; std::out_of_range when there is none.
    [[nodiscard]] auto NotarySession(int index) const noexcept(false) -> const session::Notary&;
    [[nodiscard]] auto NotarySessionCount() const noexcept -> std::size_t;
    [[nodiscard]] auto ProfileId() const noexcept -> std::string;
    /// The client session at `instance`, clamped to the sessions there are; asking for one past the last
    /// starts a new session with the context's options merged with `args`. An existing session is returned
    /// as it is.
    auto StartClientSession(const api::Options& args, int instance) const noexcept(false)
        -> const session::Client&;
    auto StartClientSession(int instance) const noexcept(false) -> const session::Client&;
    /// As above, then imports the BIP-39 phrase `words` (with `passphrase`) when it is not empty.
    auto StartClientSession(const api::Options& args, int instance, std::string_view words,
                            std::string_view passphrase) const noexcept(false) -> const session::Client&;
    /// Throws when the library cannot run a notary session.
    auto StartNotarySession(const api::Options& args, int instance) const noexcept(false)
        -> const session::Notary&;
    auto StartNotarySession(int instance) const noexcept(false) -> const session::Notary&;
    /// The library's RPC processor.
    [[nodiscard]] auto RPC() const noexcept -> const rpc::Processor&;
    /// Runs the loop that `builder` makes, with this facade, until the library shuts down; false, with an
    /// error line, when it did not start.
    auto StartContextEventLoop(
        const std::function<std::shared_ptr<api::EventLoop>(const Context&, util::alloc::Strategy)>& builder,
        util::alloc::Strategy alloc) const noexcept -> bool;

    [[nodiscard]] auto Instance() const noexcept -> int final;
    [[nodiscard]] auto Options() const noexcept -> const api::Options& final;
    auto RunJob(Job&& job) const noexcept -> bool final;
    [[nodiscard]] auto GetTimer() const noexcept -> Timer final;
    [[nodiscard]] auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& final;

    /// A null implementation is a broken invariant.
    explicit Context(const internal::Context* imp) noexcept;
    Context(const Context&) = delete;
    Context(Context&&) = delete;
    auto operator=(const Context&) -> Context& = delete;
    auto operator=(Context&&) -> Context& = delete;

    ~Context() final = default;

private:
    const internal::Context* imp_;
};
} // namespace kessal::api
