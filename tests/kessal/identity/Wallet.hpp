#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "kessal/api/session/Wallet.internal.hpp"
#include "kessal/identity/Nym.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace test
{
/// The wallet of the identity tests until sessions have their own: nyms and credential records kept in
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
} // namespace test
