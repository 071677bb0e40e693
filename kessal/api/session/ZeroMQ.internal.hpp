#pragma once

#include <memory>

#include "kessal/api/session/ZeroMQ.hpp"

namespace kessal::api::session::internal
{
class Client;
} // namespace kessal::api::session::internal

namespace kessal::api::session::internal
{
/// What the client session drives of its notary connections. An object of this class itself is the blank
/// service a session holds while it connects to no notary: it opens no connection and starts nothing.
class ZeroMQ : public api::session::ZeroMQ
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::ZeroMQ& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::ZeroMQ& final { return *this; }

    /// Starts the status publisher of the session's connections; called once when the session starts.
    virtual auto Start(std::shared_ptr<const api::session::internal::Client> /*client*/) noexcept -> void {}

    ZeroMQ() noexcept = default;
    ZeroMQ(const ZeroMQ&) = delete;
    ZeroMQ(ZeroMQ&&) = delete;
    auto operator=(const ZeroMQ&) -> ZeroMQ& = delete;
    auto operator=(ZeroMQ&&) -> ZeroMQ& = delete;

    ~ZeroMQ() override = default;
};
} // namespace kessal::api::session::internal
