#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/api/Options.hpp"
#include "kessal/api/SessionPrivate.hpp"
#include "kessal/api/session/Client.hpp"
#include "kessal/api/session/Client.internal.hpp"
#include "kessal/core/vqx/client/ContextLockCallback.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal
{
class VQ_API;
class VQAPI_Exec;
} // namespace kessal

namespace kessal::api
{
class Context;
class Crypto;
class Settings;
namespace crypto
{
class Blockchain;
} // namespace crypto
} // namespace kessal::api

namespace kessal::api::session::internal
{
class Activity;
class Contacts;
class UI;
class VQX;
class Workflow;
class ZeroMQ;
} // namespace kessal::api::session::internal

namespace kessal::vqx::client::internal
{
class Pair;
class ServerAction;
} // namespace kessal::vqx::client::internal

namespace kessal::api::session
{
/// One client session of a library context: builds every service a wallet client needs in a fixed order,
/// initialises and starts them, and takes them down again in the reverse order. The context makes it with
/// kessal::factory::ClientSession, calls Init and Start, and keeps it until it shuts down.
class ClientPrivate final : public session::internal::Client, public api::SessionPrivate
{
public:
    [[nodiscard]] auto Activity() const noexcept -> const session::Activity& final;
    [[nodiscard]] auto Contacts() const noexcept -> const session::Contacts& final;
    [[nodiscard]] auto Exec(std::string_view wallet) const noexcept -> const VQAPI_Exec& final;
    [[nodiscard]] auto Lock(const identifier::Nym& nym, const identifier::Notary& notary) const noexcept
        -> std::recursive_mutex& final;
    [[nodiscard]] auto VQAPI(std::string_view wallet) const noexcept -> const VQ_API& final;
    [[nodiscard]] auto VQX() const noexcept -> const session::VQX& final;
    [[nodiscard]] auto Pair() const noexcept -> const vqx::client::Pair& final;
    [[nodiscard]] auto ServerAction() const noexcept -> const vqx::client::ServerAction& final;
    [[nodiscard]] auto SharedClient() const noexcept
        -> std::shared_ptr<const session::internal::Client> final;
    auto StartClientEventLoop(const ClientEventLoopBuilder& builder,
                              util::alloc::Strategy alloc) const noexcept -> bool final;
    [[nodiscard]] auto UI() const noexcept -> const session::UI& final;
    [[nodiscard]] auto Workflow() const noexcept -> const session::Workflow& final;
    [[nodiscard]] auto ZMQ() const noexcept -> const session::ZeroMQ& final;
    [[nodiscard]] auto GetShared() const noexcept -> std::shared_ptr<const api::internal::Session> final;
    auto NewNym(const identifier::Nym& nym) const noexcept -> void final;
    [[nodiscard]] auto Self() const noexcept -> const api::Session& final { return self_; }
    [[nodiscard]] auto asClient() const noexcept -> const session::internal::Client& final { return *this; }
    [[nodiscard]] auto asClient() noexcept -> session::internal::Client& final { return *this; }
    [[nodiscard]] auto asClientPublic() const noexcept -> const session::Client& final { return self_; }
    [[nodiscard]] auto asClientPublic() noexcept -> session::Client& final { return self_; }

    auto Init() noexcept -> void final;
    auto Start(std::shared_ptr<session::internal::Client> self, util::alloc::Strategy& alloc) noexcept
        -> void final;

    ClientPrivate(const api::Context& parent, const std::atomic<bool>& running, api::Options&& args,
                  api::Settings& config, api::Crypto& crypto, const std::filesystem::path& dataFolder,
                  int instance, bool newFolder, util::alloc::Strategy alloc) noexcept(false);
    ClientPrivate(const ClientPrivate&) = delete;
    ClientPrivate(ClientPrivate&&) = delete;
    auto operator=(const ClientPrivate&) -> ClientPrivate& = delete;
    auto operator=(ClientPrivate&&) -> ClientPrivate& = delete;

    ~ClientPrivate() final;

private:
    using ContextLocks = std::map<std::pair<std::string, std::string>, std::recursive_mutex>;

    session::Client self_;
    std::unique_ptr<session::internal::ZeroMQ> zeromq_;
    std::unique_ptr<session::internal::Contacts> contacts_;
    std::unique_ptr<session::internal::Activity> activity_;
    std::unique_ptr<api::crypto::Blockchain> blockchain_;
    std::unique_ptr<session::internal::Workflow> workflow_;
    std::unique_ptr<VQ_API> vqapi_;
    std::unique_ptr<VQAPI_Exec> exec_;
    std::unique_ptr<vqx::client::internal::ServerAction> server_action_;
    std::unique_ptr<session::internal::VQX> vqx_;
    std::unique_ptr<vqx::client::internal::Pair> pair_;
    std::unique_ptr<session::internal::UI> ui_;
    mutable std::mutex context_locks_lock_;
    mutable ContextLocks context_locks_;
    std::weak_ptr<session::internal::Client> me_;

    auto context_lock(const std::pair<std::string, std::string>& key) const noexcept -> std::recursive_mutex&;
    auto lock_callback() const noexcept(false) -> ContextLockCallback;
    auto Cleanup() noexcept -> void;
};
} // namespace kessal::api::session
