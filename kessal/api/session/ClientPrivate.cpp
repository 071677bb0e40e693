#include "kessal/api/session/ClientPrivate.hpp"

#include <exception>
#include <source_location>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Factory.hpp"
#include "kessal/api/crypto/Blockchain.factory.hpp"
#include "kessal/api/crypto/Blockchain.hpp"
#include "kessal/api/crypto/Blockchain.internal.hpp"
#include "kessal/api/network/Blockchain.hpp"
#include "kessal/api/network/Blockchain.internal.hpp"
#include "kessal/api/session/Activity.factory.hpp"
#include "kessal/api/session/Activity.internal.hpp"
#include "kessal/api/session/Client.factory.hpp"
#include "kessal/api/session/Contacts.factory.hpp"
#include "kessal/api/session/Contacts.internal.hpp"
#include "kessal/api/session/Crypto.internal.hpp"
#include "kessal/api/session/Factory.factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/api/session/Network.hpp"
#include "kessal/api/session/Network.internal.hpp"
#include "kessal/api/session/UI.factory.hpp"
#include "kessal/api/session/UI.internal.hpp"
#include "kessal/api/session/VQX.factory.hpp"
#include "kessal/api/session/VQX.internal.hpp"
#include "kessal/api/session/Wallet.factory.hpp"
#include "kessal/api/session/Wallet.internal.hpp"
#include "kessal/api/session/Workflow.factory.hpp"
#include "kessal/api/session/Workflow.internal.hpp"
#include "kessal/api/session/ZeroMQ.factory.hpp"
#include "kessal/api/session/ZeroMQ.internal.hpp"
#include "kessal/api/session/client/EventLoop.hpp"
#include "kessal/api/session/client/eventloop/Processor.hpp"
#include "kessal/core/vqx/client/VQAPI_Exec.hpp"
#include "kessal/core/vqx/client/VQ_API.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/eventloop/Processor2.hpp"
#include "kessal/vqx/client/Pair.factory.hpp"
#include "kessal/vqx/client/Pair.internal.hpp"
#include "kessal/vqx/client/ServerAction.factory.hpp"
#include "kessal/vqx/client/ServerAction.internal.hpp"

namespace kessal::factory
{
auto ClientSession(const api::Context& parent, const std::atomic<bool>& running, api::Options args,
                   api::Settings& config, api::Crypto& crypto, const std::filesystem::path& dataFolder,
                   int instance, bool newFolder, util::alloc::Strategy alloc) noexcept
    -> std::shared_ptr<api::session::internal::Client>
{
    try {
        return std::make_shared<api::session::ClientPrivate>(parent, running, std::move(args), config, crypto,
                                                             dataFolder, instance, newFolder, alloc);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}
} // namespace kessal::factory

namespace kessal::api::session
{
namespace
{
template <typename Service>
auto held(const std::unique_ptr<Service>& service) noexcept -> Service&
{
    if (nullptr == service) { util::assertion_failure(); }

    return *service;
}
} // namespace

ClientPrivate::ClientPrivate(const api::Context& parent, const std::atomic<bool>& running,
                             api::Options&& args, api::Settings& config, api::Crypto& crypto,
                             const std::filesystem::path& dataFolder, int instance, bool newFolder,
                             util::alloc::Strategy alloc) noexcept(false)
    : session::internal::Client()
    , api::SessionPrivate(
          parent, running, std::move(args), crypto, config, dataFolder, instance, true, newFolder,
          [&parent](const api::internal::Session& session) {
              return factory::SessionFactoryAPI(session, parent.Factory());
          },
          alloc)
    , self_(*this)
    , zeromq_(factory::SessionZMQ(self_))
    , contacts_(factory::ContactAPI(self_))
    , activity_(factory::ActivityAPI(self_, *contacts_))
    , blockchain_(std::make_unique<api::crypto::Blockchain>(
          factory::BlockchainAPI(self_, *activity_, *contacts_, SessionPrivate::Options())))
    , workflow_(factory::Workflow(self_, *activity_, *contacts_))
    , vqapi_(std::make_unique<VQ_API>(self_, *workflow_, lock_callback()))
    , exec_(std::make_unique<VQAPI_Exec>(self_, *vqapi_, lock_callback()))
    , server_action_(factory::ServerAction(self_, lock_callback()))
    , vqx_(factory::VQX(running, self_, lock_callback()))
    , pair_(factory::PairAPI(running, self_))
    , ui_(factory::UI(self_, *blockchain_, running))
    , context_locks_lock_()
    , context_locks_()
    , me_()
{
    wallet_ = factory::WalletAPI(self_, alloc);
    const auto complete = (nullptr != wallet_) && (nullptr != activity_) && (nullptr != workflow_) &&
                          (nullptr != vqapi_) && (nullptr != exec_) && (nullptr != server_action_) &&
                          (nullptr != vqx_) && (nullptr != ui_) && (nullptr != pair_);

    if (false == complete) { util::assertion_failure(); }
}

auto ClientPrivate::Activity() const noexcept -> const session::Activity&
{
    return held(activity_);
}

auto ClientPrivate::Cleanup() noexcept -> void
{
    util::LogDetail()(std::source_location::current())("Shutting down and cleaning up.").Flush();

    if (nullptr != ui_) { ui_->Shutdown(); }

    ui_.reset();
    pair_.reset();
    vqx_.reset();
    server_action_.reset();
    exec_.reset();
    vqapi_.reset();
    workflow_.reset();
    contacts_->Shutdown();
    crypto_p_->PrepareShutdown();
    api::crypto::internal::Blockchain::Shutdown(*blockchain_);
    activity_.reset();
    SessionPrivate::cleanup();
}

auto ClientPrivate::Contacts() const noexcept -> const session::Contacts&
{
    return *contacts_;
}

auto ClientPrivate::context_lock(const std::pair<std::string, std::string>& key) const noexcept
    -> std::recursive_mutex&
{
    try {
        auto lock = std::lock_guard{context_locks_lock_};

        // A map's elements never move, so the mutex stays where it is for the session's life.
        return context_locks_[key];
    } catch (...) {
        util::assertion_failure();
    }
}

auto ClientPrivate::Exec(std::string_view) const noexcept -> const VQAPI_Exec&
{
    return held(exec_);
}

auto ClientPrivate::GetShared() const noexcept -> std::shared_ptr<const api::internal::Session>
{
    return SharedClient();
}

auto ClientPrivate::Init() noexcept -> void
{
    contacts_->Init(*blockchain_);
    crypto_p_->Init(*blockchain_);
    init(factory_, crypto_p_->Seed());
    held(pair_).init();
    blockchain_->Internal()->Init();
}

auto ClientPrivate::Lock(const identifier::Nym& nym, const identifier::Notary& notary) const noexcept
    -> std::recursive_mutex&
{
    try {
        const auto& crypto = Parent().Crypto();

        return context_lock({nym.asBase58(crypto), notary.asBase58(crypto)});
    } catch (...) {
        util::assertion_failure();
    }
}

auto ClientPrivate::lock_callback() const noexcept(false) -> ContextLockCallback
{
    return [this](const std::pair<std::string, std::string>& key) -> std::recursive_mutex& {
        return context_lock(key);
    };
}

auto ClientPrivate::NewNym(const identifier::Nym& nym) const noexcept -> void
{
    blockchain_->Internal()->NewNym(nym);
}

auto ClientPrivate::Pair() const noexcept -> const vqx::client::Pair&
{
    return held(pair_);
}

auto ClientPrivate::ServerAction() const noexcept -> const vqx::client::ServerAction&
{
    return held(server_action_);
}

auto ClientPrivate::SharedClient() const noexcept -> std::shared_ptr<const session::internal::Client>
{
    started_.wait();
    auto out = me_.lock();

    if (nullptr == out) { util::assertion_failure(); }

    return out;
}

auto ClientPrivate::Start(std::shared_ptr<session::internal::Client> self,
                          util::alloc::Strategy& alloc) noexcept -> void
{
    me_ = self;
    auto me = me_.lock();

    if (nullptr == me) { util::assertion_failure(); }

    start(me);
    zeromq_->Start(me);
    auto& network = network_.Internal().Session();
    network.Start(me, *blockchain_, Paths(), DataFolder(), SessionPrivate::Options());
    contacts_->Start(me);
    blockchain_->Internal()->Start(me);
    const auto& chains = network.Blockchain().Internal();

    for (const auto chain : SessionPrivate::Options().DisabledBlockchains()) {
        chains.Disable(chain);
    }

    chains.RestoreNetworks(alloc);
    held(ui_).Start();
    wallet_->Internal().Start();
}

auto ClientPrivate::StartClientEventLoop(const ClientEventLoopBuilder& builder,
                                         util::alloc::Strategy alloc) const noexcept -> bool
{
    started_.wait();

    return nullptr != client::eventloop::Processor::Start(me_.lock(), builder, alloc);
}

auto ClientPrivate::UI() const noexcept -> const session::UI&
{
    return held(ui_);
}

auto ClientPrivate::VQAPI(std::string_view) const noexcept -> const VQ_API&
{
    return held(vqapi_);
}

auto ClientPrivate::VQX() const noexcept -> const session::VQX&
{
    return held(vqx_);
}

auto ClientPrivate::Workflow() const noexcept -> const session::Workflow&
{
    return held(workflow_);
}

auto ClientPrivate::ZMQ() const noexcept -> const session::ZeroMQ&
{
    return *zeromq_;
}

ClientPrivate::~ClientPrivate()
{
    Cleanup();
    shutdown_complete();
}
} // namespace kessal::api::session
