#pragma once

#include <string_view>

#include "kessal/api/session/Endpoints.hpp"
#include "kessal/blockchain/type/Type.hpp"

namespace kessal::api::session::internal
{
/// The endpoints only the library's own services use, and the six names the whole process shares (instance
/// -1), which need no session.
class Endpoints : virtual public session::Endpoints
{
public:
    /// "inproc://kessal/-1/asio/1"
    [[nodiscard]] static auto Asio() noexcept -> std::string_view;
    /// "inproc://kessal/-1/shutdown/1"
    [[nodiscard]] static auto ContextShutdown() noexcept -> std::string_view;
    /// "inproc://kessal/-1/logsink/1"
    [[nodiscard]] static auto LogBackend() noexcept -> std::string_view;
    /// "inproc://kessal/-1/rpc/push/internal/1"
    [[nodiscard]] static auto RPCEventCollector() noexcept -> std::string_view;
    /// "inproc://kessal/-1/rpc/push/1"
    [[nodiscard]] static auto RPCPushNotifications() noexcept -> std::string_view;
    /// "inproc://kessal/-1/session_started/1"
    [[nodiscard]] static auto SessionStarted() noexcept -> std::string_view;

    /// A name of its own, unique in the process.
    [[nodiscard]] virtual auto BlockchainNetworkPull() const noexcept -> std::string_view = 0;
    /// A name of its own, unique in the process.
    [[nodiscard]] virtual auto BlockchainNetworkRouter() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainReportStatus() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainStartupPublish() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainStartupPull() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto DisplayModelUpdateManager() const noexcept -> std::string_view = 0;
    /// ".../internal/vqdht/blockchain/1/<chain display name>"; std::out_of_range for a chain the chain table
    /// does not define.
    [[nodiscard]] virtual auto VQDHTBlockchain(blockchain::type::Type chain) const noexcept(false)
        -> std::string_view = 0;
    [[nodiscard]] virtual auto VQDHTNodePublish() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto VQDHTNodePull() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto VQDHTNodeRouter() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto VQDHTWallet() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto PairEvent() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto PeerReplyUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto PeerRequestUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto PendingBailment() const noexcept -> std::string_view = 0;
    /// A name of its own, unique in the process.
    [[nodiscard]] virtual auto ProcessPushNotification() const noexcept -> std::string_view = 0;
    /// A name of its own, unique in the process.
    [[nodiscard]] virtual auto PushNotification() const noexcept -> std::string_view = 0;

    ~Endpoints() override = default;

protected:
    Endpoints() noexcept = default;
};
} // namespace kessal::api::session::internal
