#pragma once

#include <memory>

#include "kessal/api/Network.hpp"

namespace kessal::api::network
{
class Blockchain;
class VQDHT;
} // namespace kessal::api::network

namespace kessal::api::session
{
/// The network of one session: the library's shared asio and ZeroMQ services, and the session's own
/// blockchain and data-distribution services. Any thread while the session lives.
class Network : public api::Network
{
public:
    /// A process-wide handle on the null session network.
    [[nodiscard]] static auto Null() noexcept -> const Network&;

    /// The null services when the implementation is not a session's network.
    [[nodiscard]] auto Blockchain() const noexcept -> const api::network::Blockchain&;
    /// The null services when the implementation is not a session's network.
    [[nodiscard]] auto VQDHT() const noexcept -> const api::network::VQDHT&;

    /// An empty implementation ends the process.
    explicit Network(std::unique_ptr<api::internal::Network> imp) noexcept;
    Network(const Network&) = delete;
    Network(Network&&) = delete;
    auto operator=(const Network&) -> Network& = delete;
    auto operator=(Network&&) -> Network& = delete;

    ~Network();
};
} // namespace kessal::api::session
