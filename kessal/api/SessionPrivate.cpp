#include "kessal/api/SessionPrivate.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/crypto/Symmetric.internal.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/api/session/Crypto.internal.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/api/session/Network.factory.hpp"
#include "kessal/api/session/Network.internal.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/api/session/Wallet.hpp"
#include "kessal/api/session/eventloop/Processor.hpp"
#include "kessal/core/DefaultPassword.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/symmetric/Key.internal.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/PasswordCaller.hpp"
#include "kessal/util/eventloop/Processor2.hpp"
#include "kessal/util/storage/Types.hpp"

namespace kessal::api
{
namespace
{
// The password caller of the most recently made session: one for the whole process, which the context
// hands to every session it makes.
std::atomic<util::PasswordCaller*> password_caller_{nullptr};

constexpr auto master_key_mode_ = kessal::crypto::symmetric::Algorithm::ChaCha20Poly1305;
constexpr auto master_secret_bytes_ = std::size_t{32};
constexpr auto password_bytes_ = std::size_t{256};
// How often an empty answer to "Choose a master password" is refused and the question asked again before the
// call fails.
constexpr auto choose_attempts_ = 3;

// An empty text still stores its terminator, so only the size tells an empty answer. A key given a prompt
// without a password asks the session's callback, which waits on the lock the caller holds: an empty password
// never reaches a key.
auto no_password(const base::Secret& password) noexcept -> bool
{
    return 0u == password.size();
}

auto make_factory(const SessionPrivate::FactoryBuilder& builder, const internal::Session& session)
    -> std::unique_ptr<session::internal::Factory>
{
    if (false == static_cast<bool>(builder)) { util::assertion_failure(); }

    return builder(session);
}

auto make_network(const internal::Session& session, const api::Context& parent,
                  const session::Endpoints& endpoints, bool blockchain) noexcept(false)
    -> std::unique_ptr<api::internal::Network>
{
    return factory::NetworkSessionAPI(session, parent.Internal().Network().Internal(), endpoints, blockchain);
}
} // namespace

SessionPrivate::SessionPrivate(const api::Context& parent, const std::atomic<bool>& running,
                               api::Options&& options, api::Crypto& crypto, api::Settings& settings,
                               const std::filesystem::path& dataFolder, int instance, bool blockchain,
                               bool newFolder, const FactoryBuilder& factory,
                               [[maybe_unused]] util::alloc::Strategy alloc) noexcept(false)
    : internal::Session()
    , session::base::ZMQ(crypto, instance)
    , session::base::Scheduler(parent, running)
    , session::base::Storage(crypto, *this, parent.Internal().Paths(), endpoints_,
                             parent.Internal().Network().ZeroMQ().Context(), settings, std::move(options),
                             dataFolder, newFolder, make_factory(factory, *this))
    , network_(make_network(*this, parent, endpoints_, blockchain))
    , shutdown_sender_(parent.Internal().Network(), endpoints_.Shutdown(),
                       "api instance " + std::to_string(instance))
    , encrypted_secret_(std::make_unique<protobuf::Ciphertext>())
    , master_key_lock_()
    , master_secret_()
    , master_key_()
    , password_duration_(-1)
    , last_activity_()
    , started_promise_()
    , started_(started_promise_.get_future().share())
    , shutdown_lock_()
    , shutdown_waiting_()
    , shutdown_complete_(false)
{
    password_caller_.store(&parent.Internal().GetPasswordCaller());
    // A session of the server profile would write the chains' checkpoint files here, into the checkpoint
    // folder of the paths and the data folder, once the chain parameters can write them.
}

auto SessionPrivate::Cancel(TaskID task) const -> bool
{
    return Scheduler::Cancel(task);
}

auto SessionPrivate::Reschedule(TaskID task, std::chrono::seconds interval) const -> bool
{
    return Scheduler::Reschedule(task, interval);
}

auto SessionPrivate::Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID
{
    return Scheduler::Schedule(interval, task);
}

auto SessionPrivate::Schedule(std::chrono::seconds interval, const PeriodicTask& task,
                              std::chrono::seconds last) const -> TaskID
{
    return Scheduler::Schedule(interval, task, last);
}

auto SessionPrivate::RunJob(Job&& job) const noexcept -> bool
{
    return parent_.RunJob(std::move(job));
}

auto SessionPrivate::GetTimer() const noexcept -> Timer
{
    return parent_.GetTimer();
}

auto SessionPrivate::ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context&
{
    return parent_.ZeroMQ();
}

auto SessionPrivate::ShuttingDown() const noexcept -> bool
{
    return shutdown_sender_.Activated();
}

auto SessionPrivate::Crypto() const noexcept -> const api::session::Crypto&
{
    return *crypto_p_;
}

auto SessionPrivate::Endpoints() const noexcept -> const api::session::Endpoints&
{
    return endpoints_;
}

auto SessionPrivate::Paths() const noexcept -> const api::internal::Paths&
{
    return parent_.Internal().Paths();
}

auto SessionPrivate::QtRootObject() const noexcept -> QObject*
{
    return parent_.Options().QtRootObject();
}

auto SessionPrivate::Storage() const noexcept -> const api::session::Storage&
{
    if (nullptr == storage_) { util::assertion_failure(); }

    return *storage_;
}

auto SessionPrivate::Wallet() const noexcept -> const api::session::Wallet&
{
    if (nullptr == wallet_) { util::assertion_failure(); }

    return *wallet_;
}

auto SessionPrivate::SetMasterKeyTimeout(const std::chrono::seconds& timeout) const noexcept -> void
{
    auto lock = std::lock_guard{master_key_lock_};
    password_duration_ = timeout;
}

auto SessionPrivate::MasterKey(const MasterLock& lock) const noexcept -> const kessal::crypto::symmetric::Key&
{
    // A key that could not be made is not kept: the next call tries again.
    if ((false == master_key_.has_value()) || (false == master_key_->IsValid())) {
        master_key_.reset();
        master_key_.emplace(make_master_key(lock));
    }

    return *master_key_;
}

auto SessionPrivate::make_master_key(const MasterLock&) const noexcept -> kessal::crypto::symmetric::Key
{
    try {
        const auto& caller = parent_.Internal().GetPasswordCaller();
        const auto& symmetric = crypto_p_->Symmetric().InternalSymmetric();
        const auto& storage = storage_->Internal();

        if (storage.Load(*encrypted_secret_, util::storage::ErrorReporting::silent)) {
            // The secret stays encrypted until GetSecret unlocks the key.
            return symmetric.Key(encrypted_secret_->key(), master_key_mode_);
        }

        auto reason = factory_.PasswordPrompt("Choose a master password");
        auto password = factory_.Secret(0);

        for (auto attempt = 1;; ++attempt) {
            caller.AskTwice(reason, password, parent_.Internal().ProfileId());

            if (false == no_password(password)) { break; }

            util::LogError()(std::source_location::current())("an empty master password was refused").Flush();

            if (choose_attempts_ <= attempt) { return {}; }
        }

        auto& secret = master_secret_.emplace(factory_.Secret(0));

        if (false == secret.Randomize(master_secret_bytes_)) { util::assertion_failure(); }

        if (false == reason.Internal().SetPassword(password)) { util::assertion_failure(); }

        auto key = symmetric.Key(master_key_mode_, reason);

        if (false == key.IsValid()) { util::assertion_failure(); }

        if (false ==
            key.Internal().Encrypt(secret.Bytes(), master_key_mode_, *encrypted_secret_, reason, true, {})) {
            util::assertion_failure();
        }

        if (false == storage.Store(*encrypted_secret_)) { util::assertion_failure(); }

        return key;
    } catch (const std::exception& e) {
        util::broken_invariant_stream()("failed to make the master key: ")(e.what()).Abort();
    }
}

auto SessionPrivate::GetSecret(const MasterLock& lock, base::Secret& secret, const PasswordPrompt& reason,
                               bool twice, std::string_view key) const noexcept -> bool
{
    try {
        last_activity_ = std::chrono::system_clock::now();

        if (master_secret_.has_value()) { return secret.Assign(master_secret_->Bytes()); }

        master_secret_.emplace(factory_.Secret(0));
        auto unlocking = factory_.PasswordPrompt(reason.GetDisplayString());
        const auto fallback = factory_.SecretFromText(DefaultPassword());
        const auto& master = MasterKey(lock);

        if (false == master.IsValid()) {
            util::LogError()(std::source_location::current())("No master key").Flush();
            master_secret_.reset();

            return false;
        }

        // An empty password is refused like a wrong one.
        const auto unlock_with = [&](const base::Secret& password) {
            if (no_password(password)) { return false; }

            if (false == unlocking.Internal().SetPassword(password)) { return false; }

            return master.Unlock(unlocking);
        };

        if (false == unlock_with(fallback)) {
            const auto& caller = parent_.Internal().GetPasswordCaller();
            auto password = factory_.Secret(password_bytes_);
            const auto prompt_key = key.empty() ? parent_.Internal().ProfileId() : std::string{key};

            if (twice) {
                caller.AskTwice(reason, password, prompt_key);
            } else {
                caller.AskOnce(reason, password, prompt_key);
            }

            if (false == unlock_with(password)) {
                util::LogError()(std::source_location::current())("Failed to unlock master key").Flush();
                master_secret_.reset();

                return false;
            }
        }

        if (master.Internal().Decrypt(*encrypted_secret_, master_secret_->WriteInto(), unlocking)) {
            return secret.Assign(master_secret_->Bytes());
        }

        util::LogError()(std::source_location::current())("Failed to decrypt master secret").Flush();
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Failed to unlock master key: ")(e.what()).Flush();
    }

    master_secret_.reset();

    return false;
}

auto SessionPrivate::internal_password_cb(char* buffer, int size, int rwflag, void* userdata) -> int
{
    if ((nullptr == userdata) || (nullptr == password_caller_.load())) { util::assertion_failure(); }

    const auto& reason = *static_cast<const PasswordPrompt*>(userdata);
    const auto& session = reason.Internal().API().Internal();
    auto lock = MasterLock{session.Lock()};
    auto secret = session.Factory().Secret(0);

    if (false == session.GetSecret(lock, secret, reason, 1 == rwflag, {})) {
        util::LogError()(std::source_location::current())("Callback error").Flush();

        return 0;
    }

    if (secret.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        util::LogError()(std::source_location::current())("Secret too big").Flush();

        return 0;
    }

    const auto count = std::min(static_cast<int>(secret.size()), size);

    if (0 >= count) {
        util::LogError()(std::source_location::current())("Callback error").Flush();

        return 0;
    }

    std::memcpy(buffer, secret.data(), static_cast<std::size_t>(count));

    return count;
}

auto SessionPrivate::start(std::shared_ptr<const internal::Session> self) noexcept -> void
{
    if (nullptr == self) { util::assertion_failure(); }

    try {
        started_promise_.set_value();
    } catch (const std::future_error&) {
        util::broken_invariant("a session starts once");
    }

    try {
        storage_->Internal().Start(std::move(self), endpoints_.Shutdown());
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("the storage did not start: ")(e.what()).Flush();
    }
}

auto SessionPrivate::StartSessionEventLoop(const EventLoopBuilder& builder,
                                           util::alloc::Strategy alloc) const noexcept -> bool
{
    return nullptr != session::eventloop::Processor::Start(GetShared(), builder, alloc);
}

auto SessionPrivate::Stop(util::alloc::Strategy alloc) noexcept -> std::future<void>
{
    shutdown_sender_.Activate();
    network_.Internal().Session().StopSession(alloc);

    auto lock = std::lock_guard{shutdown_lock_};
    auto& promise = shutdown_waiting_.emplace_back();
    auto out = promise.get_future();

    if (shutdown_complete_) { promise.set_value(); }

    return out;
}

auto SessionPrivate::shutdown_complete() noexcept -> void
{
    auto lock = std::lock_guard{shutdown_lock_};

    if (shutdown_complete_) { return; }

    shutdown_complete_ = true;

    for (auto& promise : shutdown_waiting_) {
        promise.set_value();
    }
}

auto SessionPrivate::cleanup() noexcept -> void
{
    wallet_.reset();
    session::base::Storage::cleanup();
}

SessionPrivate::~SessionPrivate()
{
    cleanup();
}
} // namespace kessal::api
