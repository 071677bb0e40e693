#pragma once

#include <memory>

namespace kessal::api
{
class Options;
} // namespace kessal::api

namespace kessal::network::zeromq
{
class Context;
} // namespace kessal::network::zeromq

namespace kessal::api::network
{
class ZAP;

/// The owner of the process's ZeroMQ context and of its ZAP handler. Created before the other network
/// services; started once the library runs; shut down (context stopped), then stopped (the ZAP handler goes
/// before the context). Context and ZAP may be read from any thread until Stop.
class ZeroMQ
{
public:
    /// A process-wide facade without a context: its context is the null context and its ZAP handler never
    /// starts.
    [[nodiscard]] static auto Null() noexcept -> const ZeroMQ&;

    [[nodiscard]] auto Context() const noexcept -> const kessal::network::zeromq::Context&;
    [[nodiscard]] auto ZAP() const noexcept -> const network::ZAP&;

    /// Log lines travel over the context from now on, and the ZAP handler answers.
    auto Start() noexcept -> void;
    /// Stops the context's poll threads; the members stay.
    auto Shutdown() noexcept -> void;
    /// Destroys the ZAP handler, then the context. Only the first call does anything.
    auto Stop() noexcept -> void;

    /// `pollThreads` 0 sizes the socket pool from the job limit.
    explicit ZeroMQ(const api::Options& options, unsigned pollThreads = 0) noexcept(false);
    ZeroMQ(const ZeroMQ&) = delete;
    ZeroMQ(ZeroMQ&&) = delete;
    auto operator=(const ZeroMQ&) -> ZeroMQ& = delete;
    auto operator=(ZeroMQ&&) -> ZeroMQ& = delete;

    ~ZeroMQ();

private:
    struct Imp;

    ZeroMQ() noexcept(false);

    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::api::network
