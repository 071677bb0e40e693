#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kessal/api/session/Basic.hpp"

namespace kessal::api
{
class Crypto;
class EventLoop;
class Factory;
class Network;
namespace internal
{
class Context;
} // namespace internal

/// The library context as hosts see it: what kessal::start returns. It forwards to the context, which owns
/// it. Any thread, while the library runs.
class Context final : public session::Basic
{
public:
    [[nodiscard]] auto Crypto() const noexcept -> const api::Crypto&;
    [[nodiscard]] auto Factory() const noexcept -> const api::Factory&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Context& { return *imp_; }
    [[nodiscard]] auto Network() const noexcept -> const api::Network&;
    [[nodiscard]] auto ProfileId() const noexcept -> std::string;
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
