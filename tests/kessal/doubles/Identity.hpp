#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identity/Nym.factory.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Types.hpp"
#include "tests/kessal/doubles/Wallet.hpp"
#include "tests/support/session/Session.hpp"

namespace test
{
/// One session for a whole suite: a real crypto facade, the test seed manager with a known BIP-39 seed as
/// its default, and the test wallet.
class Identity : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};
    static constexpr auto words_ =
        std::string_view{"response seminar brave tip suit recall often sound stick owner lottery motion"};

    static std::optional<Session> session_;
    static std::optional<Wallet> wallet_;
    static std::optional<kessal::identifier::HDSeed> seed_;

    static auto api() -> const kessal::api::Session& { return session_->Self(); }
    static auto reason() -> kessal::PasswordPrompt { return session_->Prompt("identity tests", password_); }
    /// HD parameters of `key` type on the known seed, with a source of `source` type.
    static auto parameters(kessal::crypto::ParameterType key = kessal::crypto::ParameterType::secp256k1,
                           kessal::identity::SourceType source = kessal::identity::SourceType::PubKey)
        -> kessal::crypto::Parameters
    {
        auto out = kessal::crypto::Parameters{api().Factory().Internal(), key,
                                              kessal::identity::CredentialType::HD, source};
        out.SetSeed(*seed_);

        return out;
    }
    /// A new nym, kept in the wallet; a blank handle when it cannot be made.
    static auto make_nym(const kessal::crypto::Parameters& parameters,
                         kessal::identity::Type type = kessal::identity::Type::individual,
                         std::string_view name = "Alice") -> kessal::identity::Nym
    {
        auto made = kessal::factory::nym(api(), parameters, type, name, reason());

        if (nullptr == made) { return {}; }

        auto out = kessal::identity::Nym{0, std::move(made)};
        wallet_->Add(out);

        return out;
    }

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        // Operations that ask for the wallet password without a prompt that carries it get it here.
        session_->SetCallbackPassword(std::string{password_});
        wallet_.emplace(session_->Self());
        session_->SetWallet(&*wallet_);
        seed_.emplace(session_->Seeds().Import(words_, reason()));
    }
    static auto TearDownTestSuite() -> void
    {
        seed_.reset();
        wallet_.reset();
        session_.reset();
    }
};

inline std::optional<Session> Identity::session_{};
inline std::optional<Wallet> Identity::wallet_{};
inline std::optional<kessal::identifier::HDSeed> Identity::seed_{};
} // namespace test
