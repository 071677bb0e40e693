#pragma once

#include "kessal/vqx/client/ServerAction.hpp"

namespace kessal::vqx::client::internal
{
/// What the client session holds of its legacy notary requests. An object of this class itself is the
/// blank service a session holds while it sends no such request.
class ServerAction : public vqx::client::ServerAction
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::ServerAction& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::ServerAction& final { return *this; }

    ServerAction() noexcept = default;
    ServerAction(const ServerAction&) = delete;
    ServerAction(ServerAction&&) = delete;
    auto operator=(const ServerAction&) -> ServerAction& = delete;
    auto operator=(ServerAction&&) -> ServerAction& = delete;

    ~ServerAction() override = default;
};
} // namespace kessal::vqx::client::internal
