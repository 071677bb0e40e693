#include <algorithm>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Asymmetric.internal.hpp"
#include "kessal/api/crypto/Support.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/crypto/Symmetric.internal.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/core/DefaultPassword.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/core/PasswordPromptPrivate.hpp"
#include "kessal/crypto/Envelope.factory.hpp"
#include "kessal/crypto/Envelope.imp.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/identity/Authority.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Envelope.pb.h"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/TaggedKey.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::implementation
{
namespace
{
using Algorithm = asymmetric::Algorithm;

using util::log_error;

auto weight(Algorithm type) noexcept -> unsigned
{
    switch (type) {
    case Algorithm::ED25519:
        return 1u;
    case Algorithm::Secp256k1:
        return 2u;
    case Algorithm::Legacy:
        return 4u;
    case Algorithm::Error:
    case Algorithm::Null:
    default:
        return 0u;
    }
}

/// A prompt with `reason`'s text and, when given, `password`.
auto prompt(const api::Session& api, const PasswordPrompt& reason,
            const base::Secret* password) noexcept(false) -> PasswordPrompt
{
    auto out = PasswordPrompt{
        util::pmr::construct<PasswordPromptPrivate>(reason.get_allocator(), api, reason.GetDisplayString())};

    if (nullptr != password) { out.Internal().SetPassword(*password); }

    return out;
}
} // namespace

Envelope::Envelope(const api::Session& api) noexcept
    : api_(api)
    , version_(2u)
    , dh_keys_()
    , session_keys_()
    , ciphertext_()
{}

Envelope::Envelope(const api::Session& api, const protobuf::Envelope& serialized) noexcept(false)
    : api_(api)
    , version_(serialized.version())
    , dh_keys_()
    , session_keys_()
    , ciphertext_()
{
    const auto& asymmetric = api.Crypto().Asymmetric().Internal();
    const auto& symmetric = api.Crypto().Symmetric().InternalSymmetric();

    for (const auto& key : serialized.dhkey()) {
        dh_keys_[protobuf::translate(key.type())].emplace_back(asymmetric.InstantiateKey(key));
    }

    for (const auto& tagged : serialized.sessionkey()) {
        session_keys_.emplace_back(tagged.tag(), protobuf::translate(tagged.type()),
                                   symmetric.Key(tagged.key(), symmetric::Algorithm::ChaCha20Poly1305));
    }

    if (serialized.has_ciphertext()) {
        ciphertext_ = std::make_unique<protobuf::Ciphertext>(serialized.ciphertext());
    }
}

Envelope::Envelope(const Envelope& rhs) noexcept(false)
    : crypto::Envelope(rhs)
    , api_(rhs.api_)
    , version_(rhs.version_)
    , dh_keys_()
    , session_keys_(rhs.session_keys_)
    , ciphertext_((nullptr == rhs.ciphertext_) ? nullptr
                                               : std::make_unique<protobuf::Ciphertext>(*rhs.ciphertext_))
{
    for (const auto& [type, keys] : rhs.dh_keys_) {
        auto& copies = dh_keys_[type];

        for (const auto& key : keys) {
            copies.emplace_back(key);
        }
    }
}

auto Envelope::Armored(kessal::Armored& output) const noexcept -> bool
{
    auto record = protobuf::Envelope{};

    if (false == Serialize(record)) { return false; }

    return output.SetData(base::ByteArray{protobuf::to_string(record)}, true);
}

auto Envelope::attach(const identity::Nym& recipient, const Choices& choices, const PasswordPrompt& locked,
                      const symmetric::Key& sessionKey, const PasswordPrompt& reason) noexcept -> bool
{
    const auto& nym = recipient.Internal();
    const auto authorities = nym.Authorities();
    util::LogVerbose()(std::source_location::current())("Recipient ")(nym.ID(), api_.Crypto())(" has ")(
        authorities.size())(" master credentials")
        .Flush();
    const auto found = choices.find(nym.ID());

    if (choices.end() == found) {
        log_error("Failed to calculate session password");

        return false;
    }

    for (const auto& id : authorities) {
        const auto& authority = nym.Authority(id);
        const auto choice = found->second.find(id);

        // An authority the encryption targets did not list cannot be sealed for.
        if (found->second.end() == choice) {
            log_error("Failed to calculate session password");

            return false;
        }

        const auto type = choice->second;
        const auto& keys = dh_keys_[type];

        if (1u != keys.size()) {
            log_error("Failed to calculate session password");

            return false;
        }

        auto tag = std::uint32_t{};
        auto password = api_.Factory().Secret(0);

        if (false == keys.front().Internal().CalculateTag(authority, type, reason, tag, password)) {
            log_error("Failed to calculate session password");

            return false;
        }

        auto copy = symmetric::Key{sessionKey};

        if (false == copy.ChangePassword(password, locked)) {
            log_error("Failed to lock session key");

            return false;
        }

        session_keys_.emplace_back(tag, type, std::move(copy));
    }

    return true;
}

auto Envelope::clear() noexcept -> void
{
    ciphertext_.reset();
    session_keys_.clear();
    dh_keys_.clear();
}

auto Envelope::clone() const noexcept -> std::unique_ptr<crypto::Envelope>
{
    try {
        return std::make_unique<Envelope>(*this);
    } catch (...) {
        return {};
    }
}

auto Envelope::Open(const identity::Nym& nym, Writer&& plaintext, const PasswordPrompt& reason) const noexcept
    -> bool
{
    if (nullptr == ciphertext_) {
        log_error("Nothing to decrypt");

        return false;
    }

    try {
        auto fresh = prompt(api_, reason, nullptr);
        const symmetric::Key* usable = nullptr;

        try {
            for (const auto& [tag, type, key] : session_keys_) {
                const auto keys = dh_keys_.find(type);

                if (dh_keys_.end() == keys) { throw std::runtime_error{"Missing dhkey"}; }

                for (const auto& dh : keys->second) {
                    if (nym.Internal().Unlock(dh, tag, type, key, fresh)) {
                        usable = &key;

                        break;
                    }
                }

                if (nullptr != usable) { break; }
            }

            if (nullptr == usable) { throw std::runtime_error{"No session key usable by this nym"}; }
        } catch (const std::exception&) {
            util::LogVerbose()(std::source_location::current())("No session keys for this nym").Flush();

            return false;
        }

        return usable->Decrypt(*ciphertext_, std::move(plaintext), fresh);
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Envelope::Seal(const Recipients& recipients, std::string_view plaintext,
                    const PasswordPrompt& reason) noexcept -> bool
{
    auto list = Nyms{};

    for (const auto& nym : recipients) {
        if (false == nym.IsValid()) { util::broken_invariant("every recipient nym is valid"); }

        list.emplace_back(&nym);
    }

    return seal(list, plaintext, reason);
}

auto Envelope::Seal(const identity::Nym& recipient, std::string_view plaintext,
                    const PasswordPrompt& reason) noexcept -> bool
{
    return seal(Nyms{&recipient}, plaintext, reason);
}

auto Envelope::seal(const Nyms& recipients, std::string_view plaintext, const PasswordPrompt& reason) noexcept
    -> bool
{
    if (nullptr != ciphertext_) {
        log_error("Envelope has already been sealed");

        return false;
    }

    if (recipients.empty()) {
        util::LogVerbose()(std::source_location::current())("No recipients").Flush();

        return false;
    }

    util::LogVerbose()(std::source_location::current())(recipients.size())(" recipient(s)").Flush();
    const auto [algorithms, choices] = solve(recipients);

    if (algorithms.empty()) {
        log_error("A recipient requires an unsupported key type");

        return false;
    }

    util::LogVerbose()(std::source_location::current())(algorithms.size())(" dhkeys will be created").Flush();

    try {
        for (const auto type : algorithms) {
            // Legacy keys need each authority's own parameters, and no legacy key can be made yet.
            if (Algorithm::Legacy == type) { throw std::runtime_error{"Failed to generate DH key"}; }

            const auto parameters = crypto::Parameters{api_.Factory().Internal(), type};
            auto key = api_.Crypto().Asymmetric().NewKey(parameters, asymmetric::Role::Encrypt, reason);

            if ((false == key.IsValid()) || (type != key.Type()) ||
                (asymmetric::Role::Encrypt != key.Role())) {
                throw std::runtime_error{"Failed to generate DH key"};
            }

            dh_keys_[type].emplace_back(std::move(key));
        }

        const auto password = factory::Secret(DefaultPassword(), false);
        const auto locked = prompt(api_, reason, &password);
        const auto sessionKey = api_.Crypto().Symmetric().Key(locked);
        ciphertext_ = std::make_unique<protobuf::Ciphertext>();
        auto& ciphertext = *ciphertext_;

        if (false == sessionKey.Encrypt(plaintext, ciphertext, locked, false)) {
            throw std::runtime_error{"Failed to encrypt plaintext"};
        }

        for (const auto* nym : recipients) {
            if (false == attach(*nym, choices, locked, sessionKey, reason)) {
                throw std::runtime_error{"Failed to attach session keys"};
            }
        }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());
        clear();

        return false;
    }
}

auto Envelope::Serialize(Writer&& destination) const noexcept -> bool
{
    auto record = protobuf::Envelope{};

    return Serialize(record) && protobuf::write(record, std::move(destination));
}

auto Envelope::Serialize(protobuf::Envelope& output) const noexcept -> bool
{
    output.set_version(version_);

    for (const auto& [type, keys] : dh_keys_) {
        for (const auto& key : keys) {
            if (false == key.asPublic().Internal().Serialize(*output.add_dhkey())) { return false; }
        }
    }

    for (const auto& [tag, type, key] : session_keys_) {
        auto& tagged = *output.add_sessionkey();
        tagged.set_version(1u);
        tagged.set_tag(tag);
        tagged.set_type(asymmetric::translate(type));

        if (false == key.Serialize(*tagged.mutable_key())) { return false; }
    }

    if (nullptr != ciphertext_) { *output.mutable_ciphertext() = *ciphertext_; }

    return true;
}

auto Envelope::solve(const Nyms& recipients) const noexcept -> Solution
{
    auto targets = std::vector<identity::internal::Nym::NymKeys>{};

    for (const auto* nym : recipients) {
        auto keys = nym->Internal().EncryptionTargets();

        if (keys.second.empty()) {
            util::LogError()(std::source_location::current())("Invalid recipient nym ")(nym->ID(),
                                                                                        api_.Crypto())
                .Flush();

            return {};
        }

        targets.emplace_back(std::move(keys));
    }

    for (const auto& [weight, candidate] : Solutions()) {
        auto choices = Choices{};
        auto passes = true;

        for (const auto& [nym, authorities] : targets) {
            for (const auto& [authority, algorithms] : authorities) {
                const auto covered = std::all_of(algorithms.begin(), algorithms.end(), [&](auto type) {
                    return candidate.end() != std::find(candidate.begin(), candidate.end(), type);
                });

                if (algorithms.empty() || (false == covered)) {
                    passes = false;

                    break;
                }

                choices[nym].emplace(authority, *algorithms.begin());
            }

            if (false == passes) { break; }
        }

        if (passes) { return {candidate, std::move(choices)}; }
    }

    return {};
}

auto Envelope::Solutions() noexcept -> const std::map<unsigned, std::vector<Algorithm>>&
{
    static const auto solutions = [] {
        auto supported = std::vector<Algorithm>{};

        for (const auto type : {Algorithm::Legacy, Algorithm::Secp256k1, Algorithm::ED25519}) {
            if (api::crypto::HaveSupport(type)) { supported.emplace_back(type); }
        }

        std::sort(supported.begin(), supported.end());
        auto out = std::map<unsigned, std::vector<Algorithm>>{};

        for (auto mask = 1u; mask < (1u << supported.size()); ++mask) {
            auto set = std::vector<Algorithm>{};
            auto sum = 0u;

            for (auto i = 0u; i < supported.size(); ++i) {
                if (0u != (mask & (1u << i))) {
                    set.emplace_back(supported[i]);
                    sum += weight(supported[i]);
                }
            }

            out.emplace(sum, std::move(set));
        }

        return out;
    }();

    return solutions;
}

Envelope::~Envelope() = default;
} // namespace kessal::crypto::implementation

namespace kessal::factory
{
auto Envelope(const api::Session& api) noexcept -> std::unique_ptr<crypto::Envelope>
{
    return std::make_unique<crypto::implementation::Envelope>(api);
}

auto Envelope(const api::Session& api, const protobuf::Envelope& serialized) noexcept
    -> std::unique_ptr<crypto::Envelope>
{
    // Envelopes arrive from other nyms: nothing is read from one that is not a valid record.
    if (false == protobuf::syntax::check(util::LogError(), serialized)) {
        util::LogError()(std::source_location::current())("Invalid serialized envelope").Flush();

        return {};
    }

    try {
        return std::make_unique<crypto::implementation::Envelope>(api, serialized);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}

auto Envelope(const api::Session& api, std::string_view serialized) noexcept
    -> std::unique_ptr<crypto::Envelope>
{
    return Envelope(api, protobuf::Factory<protobuf::Envelope>(serialized.data(), serialized.size()));
}
} // namespace kessal::factory
