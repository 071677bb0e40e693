// The credential factories and the blank credentials.

#include <exception>
#include <source_location>
#include <type_traits>

#include "kessal/identity/Nym.hpp"
#include "kessal/identity/credential/Blank.hpp"
#include "kessal/identity/credential/Contact.imp.hpp"
#include "kessal/identity/credential/Credential.factory.hpp"
#include "kessal/identity/credential/Key.imp.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::credential::blank
{
auto Base::asKey() const noexcept -> const internal::Key&
{
    return Key::Get();
}

auto Base::clone_base(const identity::internal::Authority&, const identity::Source&) const noexcept(false)
    -> std::unique_ptr<internal::Base>
{
    return std::make_unique<Base>();
}

auto Base::ID() const noexcept -> const identifier::Generic&
{
    return identifier::Generic::Null();
}

auto Base::Signer() const noexcept -> const identity::Nym&
{
    return identity::Nym::Blank();
}

auto Key::Get() noexcept -> const Key&
{
    static const auto blank = Key{};

    return blank;
}

auto Key::GetKeypair(Algorithm, KeyRole) const noexcept(false) -> const crypto::key::Keypair&
{
    return crypto::key::Keypair::Blank();
}

auto Key::GetKeypair(KeyRole) const noexcept(false) -> const crypto::key::Keypair&
{
    return crypto::key::Keypair::Blank();
}

auto Primary::Get() noexcept -> const Primary&
{
    static const auto blank = Primary{};

    return blank;
}
} // namespace kessal::identity::credential::blank

namespace kessal::factory
{
namespace
{
namespace imp = identity::credential::implementation;
namespace face = identity::credential::internal;

template <typename T>
struct Kind;
template <>
struct Kind<face::Secondary>
{
    using Type = imp::Secondary;
};
template <>
struct Kind<face::Contact>
{
    using Type = imp::Contact;
};
template <>
struct Kind<face::Verification>
{
    using Type = imp::Verification;
};

auto failed(const char* what, const std::exception& e, const std::source_location& location) noexcept -> void
{
    util::LogError()(location)(what)(e.what()).Flush();
}
} // namespace

auto PrimaryCredential(const api::Session& api, const identity::internal::Authority& owner,
                       const identity::Source& source, const crypto::Parameters& parameters,
                       std::uint32_t version, const PasswordPrompt& reason) noexcept
    -> std::unique_ptr<face::Primary>
{
    try {
        return std::make_unique<imp::Primary>(api, owner, source, parameters, version, reason);
    } catch (const std::exception& e) {
        failed("Failed to create credential: ", e, std::source_location::current());

        return {};
    }
}

auto PrimaryCredential(const api::Session& api, const identity::internal::Authority& owner,
                       const identity::Source& source, const protobuf::Credential& serialized) noexcept
    -> std::unique_ptr<face::Primary>
{
    try {
        return std::make_unique<imp::Primary>(api, owner, source, serialized);
    } catch (const std::exception& e) {
        failed("Failed to deserialize credential: ", e, std::source_location::current());

        return {};
    }
}

template <typename T>
auto Credential(const api::Session& api, const identity::internal::Authority& owner,
                const identity::Source& source, const face::Primary& master, std::uint32_t version,
                const crypto::Parameters& parameters, identity::CredentialRole role,
                const PasswordPrompt& reason) noexcept -> std::unique_ptr<T>
{
    auto out = std::unique_ptr<T>{};

    try {
        out =
            std::make_unique<typename Kind<T>::Type>(api, owner, source, master, parameters, version, reason);
    } catch (const std::exception& e) {
        failed("Failed to create credential: ", e, std::source_location::current());
    }

    if (nullptr == out) {
        util::LogError()(std::source_location::current())("Failed to construct credential.").Flush();

        return {};
    }

    if (role != out->Role()) { return {}; }

    return out;
}

template <typename T>
auto Credential(const api::Session& api, const identity::internal::Authority& owner,
                const identity::Source& source, const face::Primary& master,
                const protobuf::Credential& serialized, crypto::asymmetric::Mode mode,
                identity::CredentialRole role) noexcept -> std::unique_ptr<T>
{
    if (false == protobuf::syntax::check(util::LogError(), serialized, translate(mode), translate(role))) {
        util::LogError()(std::source_location::current())("Invalid serialized credential.").Flush();

        return {};
    }

    auto out = std::unique_ptr<T>{};

    try {
        out = std::make_unique<typename Kind<T>::Type>(api, owner, source, master, serialized);
    } catch (const std::exception& e) {
        failed("Failed to deserialize credential: ", e, std::source_location::current());

        return {};
    }

    if ((protobuf::translate(serialized.role()) != out->Role()) || (false == out->Validate())) { return {}; }

    return out;
}

#define KESSAL_CREDENTIAL_FACTORIES(T)                                                                       \
    template auto Credential<T>(const api::Session&, const identity::internal::Authority&,                   \
                                const identity::Source&, const face::Primary&, std::uint32_t,                \
                                const crypto::Parameters&, identity::CredentialRole,                         \
                                const PasswordPrompt&) noexcept->std::unique_ptr<T>;                         \
    template auto Credential<T>(const api::Session&, const identity::internal::Authority&,                   \
                                const identity::Source&, const face::Primary&, const protobuf::Credential&,  \
                                crypto::asymmetric::Mode,                                                    \
                                identity::CredentialRole) noexcept->std::unique_ptr<T>;

KESSAL_CREDENTIAL_FACTORIES(face::Secondary)
KESSAL_CREDENTIAL_FACTORIES(face::Contact)
KESSAL_CREDENTIAL_FACTORIES(face::Verification)

#undef KESSAL_CREDENTIAL_FACTORIES
} // namespace kessal::factory
