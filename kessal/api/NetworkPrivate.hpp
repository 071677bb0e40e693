#pragma once

#include <memory>
#include <optional>

#include "kessal/api/Network.internal.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/ZeroMQ.hpp"

namespace kessal::api
{
class Options;
} // namespace kessal::api

namespace kessal::api
{
/// The library's network: the ZeroMQ services, and the asio services built over their context. The asio
/// services go first when the object is destroyed.
class NetworkPrivate final : public internal::Network
{
public:
    [[nodiscard]] auto Asio() const noexcept -> const api::network::Asio& final;
    [[nodiscard]] auto ZeroMQ() const noexcept -> const api::network::ZeroMQ& final;

    auto Init(std::shared_ptr<const api::session::Basic> context) noexcept -> void final;
    auto Start() noexcept -> void final;
    auto Shutdown() noexcept -> void final;
    auto Stop() noexcept -> void final;

    NetworkPrivate(const api::Options& options, unsigned pollThreads) noexcept(false);
    NetworkPrivate(const NetworkPrivate&) = delete;
    NetworkPrivate(NetworkPrivate&&) = delete;
    auto operator=(const NetworkPrivate&) -> NetworkPrivate& = delete;
    auto operator=(NetworkPrivate&&) -> NetworkPrivate& = delete;

    ~NetworkPrivate() final;

private:
    api::network::ZeroMQ zmq_;
    std::optional<api::network::Asio> asio_;
};
} // namespace kessal::api
