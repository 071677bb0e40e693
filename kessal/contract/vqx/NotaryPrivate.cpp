#include "kessal/contract/vqx/NotaryPrivate.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Wallet.hpp"
#include "kessal/api/session/Wallet.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/contract/vqx/Notary.factory.hpp"
#include "kessal/contract/vqx/Notary.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/wot/ClaimPrivate.hpp"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/ListenAddress.pb.h"
#include "kessal/protobuf/NotaryTranslations.hpp"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::contract::vqx
{
namespace
{
auto read_endpoints(const protobuf::ServerContract& serialized) noexcept(false)
    -> internal::Notary::EndpointList
{
    auto out = internal::Notary::EndpointList{};

    for (const auto& address : serialized.address()) {
        out.emplace_back(protobuf::translate(address.type()), protobuf::translate(address.protocol()),
                         address.host(), static_cast<std::uint16_t>(address.port()), address.version());
    }

    return out;
}

auto read_signatures(const protobuf::ServerContract& serialized) noexcept(false) -> NotaryPrivate::Signatures
{
    auto out = NotaryPrivate::Signatures{};

    if (serialized.has_signature()) {
        out.emplace_back(std::make_shared<protobuf::Signature>(serialized.signature()));
    }

    return out;
}
} // namespace

NotaryPrivate::NotaryPrivate(const api::Session& api, const identity::Nym& signer,
                             std::span<const Endpoint> endpoints, std::string_view terms,
                             std::string_view name, VersionNumber version,
                             std::string_view transportKey) noexcept(false)
    : Signable(api, signer, version, terms, signer.Name())
    , endpoints_(endpoints.begin(), endpoints.end())
    , name_(name)
    , transport_key_(transportKey)
{
    first_time_init();
}

NotaryPrivate::NotaryPrivate(const api::Session& api, const identity::Nym& signer,
                             const protobuf::ServerContract& serialized) noexcept(false)
    : Signable(api, signer, serialized.version(), serialized.terms(), serialized.name(), {},
               identifier::NotaryIDFromProtobuf(serialized.id()), read_signatures(serialized))
    , endpoints_(read_endpoints(serialized))
    , name_(serialized.name())
    , transport_key_(serialized.transportkey())
{
    init_serialized();
}

auto NotaryPrivate::calculate_id() const noexcept(false) -> identifier::Notary
{
    return identifier::NotaryIDFromPreimage(protobuf::to_string(id_form()));
}

auto NotaryPrivate::EffectiveName() const noexcept -> std::string
{
    auto out = Signer().Name();

    return out.empty() ? name_ : out;
}

auto NotaryPrivate::Endpoints(std::optional<network::AddressType> type) const noexcept
    -> internal::Notary::EndpointList
{
    try {
        if (false == type.has_value()) { return endpoints_; }

        auto out = internal::Notary::EndpointList{};

        for (const auto& endpoint : endpoints_) {
            if (*type == endpoint.AddressType()) { out.emplace_back(endpoint); }
        }

        return out;
    } catch (...) {
        return {};
    }
}

auto NotaryPrivate::id_form() const noexcept(false) -> protobuf::ServerContract
{
    auto out = protobuf::ServerContract{};
    out.set_version(Version());

    if (Signer().IsValid()) { identity::wot::claim::write_identifier(Signer().ID(), *out.mutable_nymid()); }

    out.set_name(name_);

    for (const auto& endpoint : endpoints_) {
        auto& address = *out.add_address();
        address.set_version(endpoint.Version());
        address.set_type(network::translate(endpoint.AddressType()));
        address.set_protocol(translate(endpoint.Protocol()));
        address.set_host(std::string{endpoint.Host()});
        address.set_port(endpoint.Port());
    }

    out.set_terms(std::string{Terms()});
    out.set_transportkey(transport_key_);

    return out;
}

auto NotaryPrivate::Init(const PasswordPrompt& reason) noexcept -> bool
{
    return update_signature(reason);
}

auto NotaryPrivate::InitAlias(std::string_view alias) noexcept -> void
{
    static_cast<void>(Signable::SetAlias(alias));
}

auto NotaryPrivate::Serialize(Writer&& destination) const noexcept -> bool
{
    auto record = protobuf::ServerContract{};

    return Serialize(record, false) && Signable::serialize(record, std::move(destination));
}

auto NotaryPrivate::Serialize(protobuf::ServerContract& output, bool includeNym) const noexcept -> bool
{
    try {
        output = signature_form();

        if (has_signatures() && (false == signatures().empty()) && (nullptr != signatures().front())) {
            *output.mutable_signature() = *signatures().front();
        }

        if (includeNym && Signer().IsValid()) {
            return Signer().Internal().Serialize(*output.mutable_publicnym());
        }

        return true;
    } catch (...) {
        return false;
    }
}

auto NotaryPrivate::Serialize(Writer&& destination, bool includeNym) const noexcept -> bool
{
    auto record = protobuf::ServerContract{};

    if (Serialize(record, includeNym) && Signable::serialize(record, std::move(destination))) { return true; }

    util::LogError()(std::source_location::current())("Failed to serialize server.").Flush();

    return false;
}

auto NotaryPrivate::SetAlias(std::string_view alias) noexcept -> bool
{
    static_cast<void>(Signable::SetAlias(alias));

    return api_.Wallet().Internal().SetServerAlias(ID(), alias);
}

auto NotaryPrivate::signature_form() const noexcept(false) -> protobuf::ServerContract
{
    auto out = id_form();
    identity::wot::claim::write_identifier(ID(), *out.mutable_id());

    return out;
}

auto NotaryPrivate::Statistics(kessal::vqx::String& output) const noexcept -> bool
{
    try {
        const auto text =
            " Notary Provider: " + Signer().Alias() + " NotaryID: " + ID().asBase58(api_.Crypto()) + "\n\n";
        output.Concatenate(text);

        return true;
    } catch (...) {
        return false;
    }
}

auto NotaryPrivate::TransportKey(base::Data& publicKey, const PasswordPrompt& reason) const noexcept
    -> base::Secret
{
    return Signer().Internal().TransportKey(publicKey, reason);
}

auto NotaryPrivate::update_signature(const PasswordPrompt& reason) noexcept -> bool
{
    if (false == Signable::update_signature(reason)) { return false; }

    try {
        auto form = signature_form();
        auto& signature = *form.mutable_signature();

        if (Signer().Internal().Sign(form, crypto::SignatureRole::ServerContract, signature, reason)) {
            add_signatures({std::make_shared<protobuf::Signature>(signature)});

            return true;
        }
    } catch (...) {}

    util::LogError()(std::source_location::current())("failed to create signature.").Flush();

    return false;
}

auto NotaryPrivate::validate() const noexcept -> bool
{
    try {
        if (false == Signer().VerifyPseudonym()) { throw std::runtime_error{"invalid nym"}; }

        auto record = protobuf::ServerContract{};

        if ((false == Serialize(record, false)) ||
            (false == protobuf::syntax::check(util::LogError(), record))) {
            throw std::runtime_error{"invalid syntax"};
        }

        if ((false == has_signatures()) || (1u != signatures().size()) || (nullptr == signatures().front())) {
            throw std::runtime_error{"wrong number of signatures"};
        }

        if (false == verify_signature(*signatures().front())) {
            throw std::runtime_error{"invalid signature"};
        }

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto NotaryPrivate::verify_signature(const protobuf::Signature& signature) const noexcept -> bool
{
    if (false == Signable::verify_signature(signature)) { return false; }

    try {
        auto form = signature_form();
        auto& copy = *form.mutable_signature();
        copy = signature;

        return Signer().Internal().Verify(form, copy);
    } catch (...) {
        return false;
    }
}

NotaryPrivate::~NotaryPrivate() = default;
} // namespace kessal::contract::vqx

namespace kessal::factory
{
auto ServerContract(const api::Session& api, const identity::Nym& signer,
                    std::span<const contract::vqx::Endpoint> endpoints, std::string_view terms,
                    std::string_view name, std::uint32_t version, const PasswordPrompt& reason) noexcept
    -> std::shared_ptr<contract::vqx::internal::Notary>
{
    try {
        if (false == signer.IsValid()) { throw std::runtime_error{"invalid nym"}; }

        if (false == signer.HasCapability(identity::NymCapability::AUTHENTICATE_CONNECTION)) {
            throw std::runtime_error{"nym does not have private keys"};
        }

        auto key = base::ByteArray{};
        static_cast<void>(signer.Internal().TransportKey(key, reason));
        auto out = std::make_shared<contract::vqx::NotaryPrivate>(api, signer, endpoints, terms, name,
                                                                  version, key.Bytes());

        if (false == out->Init(reason)) { throw std::runtime_error{"Failed to sign contract"}; }

        if (false == out->Validate()) { throw std::runtime_error{"Invalid contract"}; }

        return out;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return contract::vqx::internal::Notary::Null();
    }
}

auto ServerContract(const api::Session& api, const identity::Nym& signer,
                    const protobuf::ServerContract& serialized) noexcept
    -> std::shared_ptr<contract::vqx::internal::Notary>
{
    try {
        if (false == protobuf::syntax::check(util::LogError(), serialized)) {
            throw std::runtime_error{"invalid protobuf"};
        }

        auto out = std::make_shared<contract::vqx::NotaryPrivate>(api, signer, serialized);

        if (false == out->Validate()) { throw std::runtime_error{"Invalid contract"}; }

        return out;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return contract::vqx::internal::Notary::Null();
    }
}
} // namespace kessal::factory
