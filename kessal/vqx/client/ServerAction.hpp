#pragma once

namespace kessal::vqx::client::internal
{
class ServerAction;
} // namespace kessal::vqx::client::internal

namespace kessal::vqx::client
{
/// The legacy notary requests of a client session, each serialised on its (nym, notary) lock. Any thread
/// while the session lives.
class ServerAction
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::ServerAction& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::ServerAction& = 0;

    ServerAction(const ServerAction&) = delete;
    ServerAction(ServerAction&&) = delete;
    auto operator=(const ServerAction&) -> ServerAction& = delete;
    auto operator=(ServerAction&&) -> ServerAction& = delete;

    virtual ~ServerAction() = default;

protected:
    ServerAction() noexcept = default;
};
} // namespace kessal::vqx::client
