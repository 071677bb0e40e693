#pragma once

#include <memory>

namespace kessal::api::network
{
class Asio;
class ZeroMQ;
} // namespace kessal::api::network

namespace kessal::api
{
namespace internal
{
class Network;
} // namespace internal

/// The process-wide network object: the ZeroMQ and asio services every part of the library shares. Any
/// thread may read it while it lives.
class Network
{
public:
    /// A process-wide handle on the null network.
    [[nodiscard]] static auto Null() noexcept -> const Network&;

    [[nodiscard]] auto Asio() const noexcept -> const api::network::Asio&;
    /// The ZeroMQ context and its ZAP handler.
    [[nodiscard]] auto ZeroMQ() const noexcept -> const api::network::ZeroMQ&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Network&;
    [[nodiscard]] auto Internal() noexcept -> internal::Network&;

    /// An empty implementation ends the process.
    explicit Network(std::unique_ptr<internal::Network> imp) noexcept;
    Network(const Network&) = delete;
    Network(Network&&) = delete;
    auto operator=(const Network&) -> Network& = delete;
    auto operator=(Network&&) -> Network& = delete;

    ~Network();

private:
    std::unique_ptr<internal::Network> imp_;
};
} // namespace kessal::api
