// The contact data of a nym: its claims, published as a contact credential in its authorities.

#include "kessal/identity/NymPrivate.hpp"

#include <exception>
#include <source_location>
#include <utility>
#include <vector>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity
{
namespace
{
constexpr auto unknown_scope = static_cast<wot::claim::ClaimType>(180);

using util::log_error;
} // namespace

auto NymPrivate::AddClaim(const wot::Claim& claim, const PasswordPrompt& reason) noexcept -> bool
{
    return change_claims([&](const wot::claim::Data& data) { return data.AddItem(claim); }, reason);
}

auto NymPrivate::AddContract(const identifier::UnitDefinition& id, contract::unittype::UnitType unit,
                             bool primary, bool active, const PasswordPrompt& reason) noexcept -> bool
{
    const auto text = id.asBase58(api_.Crypto());

    if (text.empty()) { return false; }

    return change_claims(
        [&](const wot::claim::Data& data) { return data.AddContract(text, unit, primary, active); }, reason);
}

auto NymPrivate::AddEmail(std::string_view value, bool primary, bool active,
                          const PasswordPrompt& reason) noexcept -> bool
{
    if (value.empty()) { return false; }

    return change_claims([&](const wot::claim::Data& data) { return data.AddEmail(value, primary, active); },
                         reason);
}

auto NymPrivate::AddPaymentCode(const PaymentCode& code, contract::unittype::UnitType unit, bool primary,
                                bool active, const PasswordPrompt& reason) noexcept -> bool
{
    const auto text = code.asBase58();

    if (text.empty()) { return false; }

    return change_claims(
        [&](const wot::claim::Data& data) { return data.AddPaymentCode(text, unit, primary, active); },
        reason);
}

auto NymPrivate::AddPhoneNumber(std::string_view value, bool primary, bool active,
                                const PasswordPrompt& reason) noexcept -> bool
{
    if (value.empty()) { return false; }

    return change_claims(
        [&](const wot::claim::Data& data) { return data.AddPhoneNumber(value, primary, active); }, reason);
}

auto NymPrivate::AddPreferredVQServer(const identifier::Notary& id, bool primary,
                                      const PasswordPrompt& reason) noexcept -> bool
{
    if (id.empty()) { return false; }

    return change_claims([&](const wot::claim::Data& data) { return data.AddPreferredVQServer(id, primary); },
                         reason);
}

auto NymPrivate::AddSocialMediaProfile(std::string_view value, ClaimType type, bool primary, bool active,
                                       const PasswordPrompt& reason) noexcept -> bool
{
    if (value.empty()) { return false; }

    return change_claims(
        [&](const wot::claim::Data& data) {
            return data.AddSocialMediaProfile(value, type, primary, active);
        },
        reason);
}

auto NymPrivate::apply(const Lock& lock, const wot::claim::Data& changed,
                       const PasswordPrompt& reason) noexcept -> bool
{
    try {
        if (changed == claims(lock)) { return true; }

        auto record = protobuf::ContactData{};
        static_cast<void>(changed.Serialize(record, false));
        const auto required = protobuf::syntax::NymRequiredVersion(record.version(), data_.version_);

        if ((0u == required) || (identity::Nym::MaxVersion() < required)) {
            log_error("Contact data version not supported by this nym.");

            return false;
        }

        const auto canSign = [](const auto& entry) {
            return entry.second->hasCapability(NymCapability::SIGN_CHILDCRED);
        };

        if (std::none_of(data_.active_.begin(), data_.active_.end(), canSign)) {
            log_error("This nym can not be modified.");

            return false;
        }

        data_.contact_data_ = std::make_unique<wot::claim::Data>(changed);
        auto revoked = std::vector<identifier::Generic>{};

        for (auto& [id, authority] : data_.active_) {
            authority->RevokeContactCredentials(revoked);
        }

        for (const auto& id : revoked) {
            data_.revoked_ids_.emplace_back(id.asBase58(api_.Crypto()));
        }

        const auto signer = std::find_if(data_.active_.begin(), data_.active_.end(), canSign);

        if (false == signer->second->AddContactCredential(record, reason)) { return false; }

        if (false == verify_pseudonym(lock)) { return false; }

        data_.version_ = std::max(data_.version_, required);
        ++data_.revision_;

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto NymPrivate::BestEmail() const noexcept -> std::string
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).BestEmail();
    } catch (...) {
        return {};
    }
}

auto NymPrivate::BestPhoneNumber() const noexcept -> std::string
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).BestPhoneNumber();
    } catch (...) {
        return {};
    }
}

auto NymPrivate::BestSocialMediaProfile(ClaimType type) const noexcept -> std::string
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).BestSocialMediaProfile(type);
    } catch (...) {
        return {};
    }
}

auto NymPrivate::change_claims(const Change& change, const PasswordPrompt& reason) noexcept -> bool
{
    try {
        auto lock = Lock{data_lock_};

        return apply(lock, change(claims(lock)), reason);
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto NymPrivate::claims(const Lock& lock) const noexcept(false) -> const wot::claim::Data&
{
    if (nullptr != data_.contact_data_) { return *data_.contact_data_; }

    const auto version = contact_data_version(lock);
    const auto& crypto = api_.Crypto();
    const auto nym = id_.asBase58(crypto);
    auto out = wot::claim::Data{crypto, nym, version, version, {}};

    for (const auto& [id, authority] : data_.active_) {
        auto record = protobuf::ContactData{};

        if (false == authority->GetContactData(record)) { continue; }

        // The credentials were checked when they were made or loaded; a record that fails now is skipped.
        if (false == protobuf::syntax::check(util::LogError(), record, protobuf::syntax::ClaimCheckType{0})) {
            continue;
        }

        out = out + wot::claim::Data{crypto, nym, version, record};
    }

    data_.contact_data_ = std::make_unique<wot::claim::Data>(std::move(out));

    return *data_.contact_data_;
}

auto NymPrivate::Claims() const noexcept -> wot::claim::Data
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock);
    } catch (...) {
        return {};
    }
}

auto NymPrivate::Contracts(contract::unittype::UnitType unit, bool onlyActive) const noexcept
    -> std::set<identifier::Generic>
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).Contracts(unit, onlyActive);
    } catch (...) {
        return {};
    }
}

auto NymPrivate::DeleteClaim(const identifier::Generic& id, const PasswordPrompt& reason) noexcept -> bool
{
    return change_claims([&](const wot::claim::Data& data) { return data.Delete(id); }, reason);
}

auto NymPrivate::EmailAddresses(bool active) const noexcept -> std::string
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).EmailAddresses(active);
    } catch (...) {
        return {};
    }
}

auto NymPrivate::Name() const noexcept -> std::string
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).Name();
    } catch (...) {
        return {};
    }
}

auto NymPrivate::PhoneNumbers(bool active) const noexcept -> std::string
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).PhoneNumbers(active);
    } catch (...) {
        return {};
    }
}

auto NymPrivate::SetCommonName(std::string_view name, const PasswordPrompt& reason) noexcept -> bool
{
    return change_claims([&](const wot::claim::Data& data) { return data.SetCommonName(name); }, reason);
}

auto NymPrivate::SetContactData(std::string_view bytes, const PasswordPrompt& reason) noexcept -> bool
{
    const auto record = protobuf::Factory<protobuf::ContactData>(bytes.data(), bytes.size());

    return SetContactData(record, reason);
}

auto NymPrivate::SetContactData(const protobuf::ContactData& data, const PasswordPrompt& reason) noexcept
    -> bool
{
    try {
        auto lock = Lock{data_lock_};

        return set_contact_data(lock, data, reason);
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto NymPrivate::set_contact_data(const Lock& lock, const protobuf::ContactData& data,
                                  const PasswordPrompt& reason) noexcept -> bool
{
    try {
        if (false == protobuf::syntax::check(util::LogError(), data, protobuf::syntax::ClaimCheckType{0})) {
            log_error("Invalid contact data.");

            return false;
        }

        const auto& crypto = api_.Crypto();

        return apply(lock, wot::claim::Data{crypto, id_.asBase58(crypto), contact_data_version(lock), data},
                     reason);
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto NymPrivate::SetScope(ClaimType type, std::string_view name, bool primary,
                          const PasswordPrompt& reason) noexcept -> bool
{
    return change_claims(
        [&](const wot::claim::Data& data) {
            if (unknown_scope == data.Type()) { return data.SetScope(type, name); }

            return data.SetName(name, primary);
        },
        reason);
}

auto NymPrivate::SocialMediaProfiles(ClaimType type, bool active) const noexcept -> std::string
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).SocialMediaProfiles(type, active);
    } catch (...) {
        return {};
    }
}

auto NymPrivate::SocialMediaProfileTypes() const noexcept -> std::set<ClaimType>
{
    try {
        auto lock = Lock{data_lock_};

        return claims(lock).SocialMediaProfileTypes();
    } catch (...) {
        return {};
    }
}
} // namespace kessal::identity
