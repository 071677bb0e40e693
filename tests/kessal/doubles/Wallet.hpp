#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "kessal/api/session/Wallet.internal.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.factory.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Nym.pb.h"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace test
{
/// The wallet of tests that need nyms until sessions have their own: nyms and credential records kept in
/// memory. A nym record is taken only when the library restores it (its identifier and signatures checked).
class Wallet final : public kessal::api::session::internal::Wallet
{
public:
    [[nodiscard]] auto LoadCredential(const kessal::identifier::Generic& id,
                                      kessal::protobuf::Credential& output) const noexcept -> bool final;
    [[nodiscard]] auto Nym(const kessal::identifier::Nym& id) const noexcept -> kessal::identity::Nym final;
    [[nodiscard]] auto Nym(const kessal::protobuf::Nym& record, std::string_view alias) const noexcept
        -> kessal::identity::Nym final;
    [[nodiscard]] auto SaveCredential(const kessal::protobuf::Credential& record) const noexcept
        -> bool final;
    [[nodiscard]] auto SetServerAlias(const kessal::identifier::Notary& id,
                                      std::string_view alias) const noexcept -> bool final;

    /// Keeps `nym`, replacing a nym of the same identifier.
    auto Add(const kessal::identity::Nym& nym) const -> void;
    /// Forgets every nym, as a restarted session would; credentials stay stored.
    auto Forget() const -> void;
    /// The number of credential records stored.
    [[nodiscard]] auto CredentialCount() const -> std::size_t;
    /// The alias recorded for a notary; empty when none.
    [[nodiscard]] auto ServerAlias(const kessal::identifier::Notary& id) const -> std::string;

    explicit Wallet(const kessal::api::Session& api) noexcept;
    ~Wallet() final;

private:
    const kessal::api::Session& api_;
    mutable std::mutex lock_;
    mutable std::map<std::string, std::string, std::less<>> credentials_;
    mutable std::map<std::string, kessal::identity::Nym, std::less<>> nyms_;
    mutable std::map<std::string, std::string, std::less<>> aliases_;
};

inline Wallet::Wallet(const kessal::api::Session& api) noexcept
    : api_(api)
    , lock_()
    , credentials_()
    , nyms_()
    , aliases_()
{}

inline auto Wallet::Add(const kessal::identity::Nym& nym) const -> void
{
    auto lock = std::lock_guard{lock_};
    nyms_.insert_or_assign(std::string{nym.ID().Bytes()}, nym);
}

inline auto Wallet::CredentialCount() const -> std::size_t
{
    auto lock = std::lock_guard{lock_};

    return credentials_.size();
}

inline auto Wallet::Forget() const -> void
{
    auto lock = std::lock_guard{lock_};
    nyms_.clear();
}

inline auto Wallet::LoadCredential(const kessal::identifier::Generic& id,
                                   kessal::protobuf::Credential& output) const noexcept -> bool
{
    auto lock = std::lock_guard{lock_};
    const auto i = credentials_.find(id.Bytes());

    return (credentials_.end() != i) && output.ParseFromString(i->second);
}

inline auto Wallet::Nym(const kessal::identifier::Nym& id) const noexcept -> kessal::identity::Nym
{
    auto lock = std::lock_guard{lock_};
    const auto i = nyms_.find(id.Bytes());

    return (nyms_.end() == i) ? kessal::identity::Nym{} : i->second;
}

inline auto Wallet::Nym(const kessal::protobuf::Nym& record, std::string_view alias) const noexcept
    -> kessal::identity::Nym
{
    try {
        auto nym = kessal::factory::nym(api_, record, alias);

        if (nullptr == nym) { return {}; }

        auto out = kessal::identity::Nym{0, std::move(nym)};
        Add(out);

        return out;
    } catch (...) {
        return {};
    }
}

inline auto Wallet::SaveCredential(const kessal::protobuf::Credential& record) const noexcept -> bool
{
    try {
        auto lock = std::lock_guard{lock_};
        const auto key = std::string{kessal::identifier::IdentifierFromProtobuf(record.id()).Bytes()};

        if (auto i = credentials_.find(key); credentials_.end() != i) {
            auto stored = kessal::protobuf::Credential{};

            if (stored.ParseFromString(i->second) && (kessal::protobuf::KEYMODE_PRIVATE == stored.mode()) &&
                (kessal::protobuf::KEYMODE_PRIVATE != record.mode())) {
                return true;
            }
        }

        credentials_.insert_or_assign(key, record.SerializeAsString());

        return true;
    } catch (...) {
        return false;
    }
}

inline auto Wallet::ServerAlias(const kessal::identifier::Notary& id) const -> std::string
{
    auto lock = std::lock_guard{lock_};
    const auto i = aliases_.find(id.Bytes());

    return (aliases_.end() == i) ? std::string{} : i->second;
}

inline auto Wallet::SetServerAlias(const kessal::identifier::Notary& id,
                                   std::string_view alias) const noexcept -> bool
{
    try {
        auto lock = std::lock_guard{lock_};
        aliases_.insert_or_assign(std::string{id.Bytes()}, std::string{alias});

        return true;
    } catch (...) {
        return false;
    }
}

inline Wallet::~Wallet() = default;
} // namespace test
