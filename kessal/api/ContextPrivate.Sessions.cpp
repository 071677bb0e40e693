// The library context's sessions: starting client sessions, announcing them, and looking sessions up.

#include "kessal/api/ContextPrivate.hpp"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <source_location>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Factory.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Client.factory.hpp"
#include "kessal/api/session/Client.hpp"
#include "kessal/api/session/Client.internal.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Endpoints.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Notary.hpp"
#include "kessal/api/session/Notary.internal.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/WorkType.hpp"

namespace kessal::api
{
namespace
{
auto folder_exists(const std::filesystem::path& folder) noexcept(false) -> bool
{
    const auto type = std::filesystem::status(folder).type();

    return (std::filesystem::file_type::none != type) && (std::filesystem::file_type::not_found != type);
}

// A folder whose status cannot be read counts as new, as one that does not exist.
auto is_new_folder(const std::filesystem::path& folder) noexcept -> bool
{
    try {
        return false == folder_exists(folder);
    } catch (...) {
        return true;
    }
}

template <typename Session>
auto at(const std::vector<std::shared_ptr<Session>>& sessions, int index) noexcept(false) -> const Session&
{
    if ((0 > index) || (static_cast<std::size_t>(index) >= sessions.size())) {
        throw std::out_of_range{"no session at index " + std::to_string(index)};
    }

    const auto& session = sessions[static_cast<std::size_t>(index)];

    if (nullptr == session) { util::assertion_failure(); }

    return *session;
}

auto started_notice(std::int32_t index, std::string_view taskComplete) noexcept(false)
    -> kessal::network::zeromq::Message
{
    const auto type = static_cast<std::uint16_t>(util::VQ_ZMQ_CLIENT_SESSION_STARTED);
    auto out = kessal::network::zeromq::tagged_message(&type, sizeof(type), true);
    out.AddFrame(&index, sizeof(index));
    out.AddFrame(taskComplete);

    return out;
}
} // namespace

auto ContextPrivate::check_paths(const std::filesystem::path& folder,
                                 const std::filesystem::path& legacy) noexcept -> void
{
    if (folder == legacy) { return; }

    try {
        if (folder_exists(folder) || (false == folder_exists(legacy))) { return; }

        std::filesystem::rename(legacy, folder);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("unable to move ")(legacy.string())(" to ")(
            folder.string())(": ")(e.what())
            .Flush();
    }
}

auto ContextPrivate::ClientSession(int index) const noexcept(false) -> const api::session::Client&
{
    auto lock = std::shared_lock{sessions_lock_};

    return at(sessions_.client_, index).asClientPublic();
}

auto ContextPrivate::ClientSessionCount() const noexcept -> std::size_t
{
    auto lock = std::shared_lock{sessions_lock_};

    return sessions_.client_.size();
}

auto ContextPrivate::NotarySession(int index) const noexcept(false) -> const api::session::Notary&
{
    auto lock = std::shared_lock{sessions_lock_};

    return at(sessions_.notary_, index).asNotaryPublic();
}

auto ContextPrivate::NotarySessionCount() const noexcept -> std::size_t
{
    auto lock = std::shared_lock{sessions_lock_};

    return sessions_.notary_.size();
}

auto ContextPrivate::StartClientSession(int instance) const noexcept(false) -> const api::session::Client&
{
    return StartClientSession(api::Options{}, instance);
}

auto ContextPrivate::StartClientSession(const api::Options& args, int instance) const noexcept(false)
    -> const api::session::Client&
{
    try {
        auto lock = std::unique_lock{sessions_lock_};

        if (sessions_.shutdown_ || (nullptr == me_)) { util::assertion_failure(); }

        auto& clients = sessions_.client_;
        const auto count = clients.size();

        if (static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) <= count) {
            util::assertion_failure();
        }

        if ((0 <= instance) && (static_cast<std::size_t>(instance) < count)) {
            return at(clients, instance).asClientPublic();
        }

        if ((0 > instance) && (0 < count)) { return at(clients, 0).asClientPublic(); }

        const auto index = static_cast<std::int32_t>(count);
        const auto folder = paths_.ClientDataFolder(index, false);
        check_paths(folder, paths_.ClientDataFolder(index, true));
        auto merged = options_ + args;
        auto& config = Config(paths_.ClientConfigFilePath(index));

        // A settings file this user cannot read stops the session: it says which file and why.
        if (auto why = config.Internal().Refusal(); false == why.empty()) {
            throw std::runtime_error{std::move(why)};
        }

        const auto newFolder = is_new_folder(folder);
        auto alloc = util::alloc::Strategy{};
        auto session = factory::ClientSession(self_, running_, std::move(merged), config, *crypto_, folder,
                                              2 * index, newFolder, alloc);

        // The factory said why; the folder stays as it is and no session is counted.
        if (nullptr == session) {
            throw std::runtime_error{"client session " + std::to_string(index) + " could not be started"};
        }

        clients.emplace_back(session);
        session->Init();
        session->Start(session, alloc);
        sessions_.publisher_.Internal().Send(started_notice(index, session->Endpoints().TaskComplete()),
                                             std::source_location::current(), false);

        return session->asClientPublic();
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        throw;
    }
}

auto ContextPrivate::StartClientSession(const api::Options& args, int instance, std::string_view words,
                                        std::string_view passphrase) const noexcept(false)
    -> const api::session::Client&
{
    const auto& client = StartClientSession(args, instance);

    if (false == words.empty()) {
        const auto& factory = Factory();
        const auto reason = client.Factory().PasswordPrompt("Recovering a BIP-39 seed");
        // The phrase is checked and stored by the seed manager, which logs why it refused one; the seed's
        // identifier is not asked for.
        [[maybe_unused]] const auto id = client.Crypto().Seed().ImportSeed(
            factory.SecretFromText(words), factory.SecretFromText(passphrase),
            kessal::crypto::SeedStyle::BIP39, kessal::crypto::Language::en, reason, {}, {});
    }

    return client;
}

auto ContextPrivate::StartNotarySession(int instance) const noexcept(false) -> const api::session::Notary&
{
    return StartNotarySession(api::Options{}, instance);
}

auto ContextPrivate::StartNotarySession(const api::Options&, int) const noexcept(false)
    -> const api::session::Notary&
{
    static constexpr auto refusal = "this build of the library runs no notary sessions";
    util::LogError()(std::source_location::current())(refusal).Flush();

    throw std::runtime_error{refusal};
}
} // namespace kessal::api

namespace kessal::api::internal
{
auto Context::ClientSession(int index) const noexcept(false) -> const api::session::Client&
{
    throw std::out_of_range{"no session at index " + std::to_string(index)};
}

auto Context::NotarySession(int index) const noexcept(false) -> const api::session::Notary&
{
    throw std::out_of_range{"no session at index " + std::to_string(index)};
}

auto Context::StartClientSession(const api::Options&, int) const noexcept(false)
    -> const api::session::Client&
{
    util::assertion_failure();
}

auto Context::StartClientSession(int) const noexcept(false) -> const api::session::Client&
{
    util::assertion_failure();
}

auto Context::StartClientSession(const api::Options&, int, std::string_view, std::string_view) const
    noexcept(false) -> const api::session::Client&
{
    util::assertion_failure();
}

auto Context::StartNotarySession(const api::Options&, int) const noexcept(false)
    -> const api::session::Notary&
{
    throw std::runtime_error{"no library context"};
}

auto Context::StartNotarySession(int) const noexcept(false) -> const api::session::Notary&
{
    throw std::runtime_error{"no library context"};
}
} // namespace kessal::api::internal

namespace kessal::api
{
auto Context::ClientSession(int index) const noexcept(false) -> const session::Client&
{
    return imp_->ClientSession(index);
}

auto Context::ClientSessionCount() const noexcept -> std::size_t
{
    return imp_->ClientSessionCount();
}

auto Context::NotarySession(int index) const noexcept(false) -> const session::Notary&
{
    return imp_->NotarySession(index);
}

auto Context::NotarySessionCount() const noexcept -> std::size_t
{
    return imp_->NotarySessionCount();
}

auto Context::StartClientSession(const api::Options& args, int instance) const noexcept(false)
    -> const session::Client&
{
    return imp_->StartClientSession(args, instance);
}

auto Context::StartClientSession(int instance) const noexcept(false) -> const session::Client&
{
    return imp_->StartClientSession(instance);
}

auto Context::StartClientSession(const api::Options& args, int instance, std::string_view words,
                                 std::string_view passphrase) const noexcept(false) -> const session::Client&
{
    return imp_->StartClientSession(args, instance, words, passphrase);
}

auto Context::StartNotarySession(const api::Options& args, int instance) const noexcept(false)
    -> const session::Notary&
{
    return imp_->StartNotarySession(args, instance);
}

auto Context::StartNotarySession(int instance) const noexcept(false) -> const session::Notary&
{
    return imp_->StartNotarySession(instance);
}
} // namespace kessal::api
