#include <mutex>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Signable.internal.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::base::internal
{
template <typename IDType>
Signable<IDType>::Signable(const api::Session& api, identity::Nym signer, VersionNumber version,
                           std::string_view terms, std::string_view alias,
                           Signatures signatures) noexcept(false)
    : api_(api)
    , signer_(std::move(signer))
    , version_(version)
    , terms_(terms)
    , alias_lock_()
    , alias_(alias)
    , signatures_()
    , calculated_()
{
    if (false == signatures.empty()) { signatures_.set_value(std::move(signatures)); }
}

template <typename IDType>
Signable<IDType>::Signable(const api::Session& api, identity::Nym signer, VersionNumber version,
                           std::string_view terms, std::string_view alias, std::string_view name, IDType id,
                           Signatures signatures) noexcept(false)
    : Signable(api, std::move(signer), version, terms, alias, std::move(signatures))
{
    calculated_.set_value(std::move(id), std::string{name});
}

template <typename IDType>
Signable<IDType>::Signable(const api::Session& api, identity::Nym signer, VersionNumber version,
                           std::string_view terms, std::string_view alias, IDType id,
                           Signatures signatures) noexcept(false)
    : Signable(api, std::move(signer), version, terms, alias, std::move(signatures))
{
    auto name = id.asBase58(api_.Crypto());
    calculated_.set_value(std::move(id), std::move(name));
}

template <typename IDType>
Signable<IDType>::Signable(const Signable& rhs) noexcept(false)
    : base::Signable<IDType>()
    , api_(rhs.api_)
    , signer_(rhs.signer_)
    , version_(rhs.version_)
    , terms_(rhs.terms_)
    , alias_lock_()
    , alias_(rhs.Alias())
    , signatures_(rhs.signatures_)
    , calculated_(rhs.calculated_)
{}

template <typename IDType>
auto Signable<IDType>::add_signatures(Signatures signatures) noexcept -> void
{
    try {
        signatures_.set_value(std::move(signatures));
    } catch (...) {
        util::broken_invariant("the signatures are set once");
    }
}

template <typename IDType>
auto Signable<IDType>::Alias() const noexcept -> std::string
{
    auto lock = std::shared_lock{alias_lock_};

    return alias_;
}

template <typename IDType>
auto Signable<IDType>::Alias(util::alloc::Strategy alloc) const noexcept -> std::pmr::string
{
    auto lock = std::shared_lock{alias_lock_};

    return std::pmr::string{alias_, alloc.result};
}

template <typename IDType>
auto Signable<IDType>::check_id() const noexcept -> bool
{
    try {
        return calculate_id() == ID();
    } catch (...) {
        return false;
    }
}

template <typename IDType>
auto Signable<IDType>::first_time_init() noexcept(false) -> void
{
    first_time_init(GetName{[](const IDType&) { return std::string{}; }});
}

template <typename IDType>
auto Signable<IDType>::first_time_init(SetNameFromID_t) noexcept(false) -> void
{
    first_time_init(GetName{[this](const IDType& id) { return id.asBase58(api_.Crypto()); }});
}

template <typename IDType>
auto Signable<IDType>::first_time_init(GetName getName) noexcept(false) -> void
{
    auto id = calculate_id();

    if (id.empty()) { throw std::runtime_error{"Failed to calculate id"}; }
    if (false == static_cast<bool>(getName)) { throw std::runtime_error{"invalid name callback"}; }

    auto name = getName(id);

    try {
        calculated_.set_value(std::move(id), std::move(name));
    } catch (const std::exception& e) {
        util::broken_invariant_stream()(e.what()).Abort();
    }
}

template <typename IDType>
auto Signable<IDType>::has_signatures() const noexcept -> bool
{
    return signatures_.IsReady();
}

template <typename IDType>
auto Signable<IDType>::ID() const noexcept -> const IDType&
{
    if (false == calculated_.IsReady()) {
        util::broken_invariant("the identifier is calculated before it is read");
    }

    return calculated_.get().id_;
}

template <typename IDType>
auto Signable<IDType>::init_serialized() noexcept(false) -> void
{
    const auto& stored = ID();
    const auto computed = calculate_id();

    if (computed == stored) { return; }

    throw std::runtime_error{"Calculated id (" + computed.asBase58(api_.Crypto()) +
                             ") does not match serialized id (" + stored.asBase58(api_.Crypto()) + ")"};
}

template <typename IDType>
auto Signable<IDType>::Name() const noexcept -> std::string_view
{
    if (false == calculated_.IsReady()) {
        util::broken_invariant("the identifier is calculated before it is read");
    }

    return calculated_.get().name_;
}

template <typename IDType>
auto Signable<IDType>::serialize(const google::protobuf::Message& record, Writer&& destination) const noexcept
    -> bool
{
    return protobuf::write(record, std::move(destination));
}

template <typename IDType>
auto Signable<IDType>::SetAlias(std::string_view alias) noexcept -> bool
{
    try {
        auto lock = std::unique_lock{alias_lock_};
        alias_.assign(alias);

        return true;
    } catch (...) {
        return false;
    }
}

template <typename IDType>
auto Signable<IDType>::signatures() const noexcept -> std::span<const contract::Signature>
{
    if (false == signatures_.IsReady()) {
        util::broken_invariant("the signatures are set before they are read");
    }

    return signatures_.get();
}

template <typename IDType>
auto Signable<IDType>::Signer() const noexcept -> const identity::Nym&
{
    return signer_;
}

template <typename IDType>
auto Signable<IDType>::Terms() const noexcept -> std::string_view
{
    return terms_;
}

template <typename IDType>
auto Signable<IDType>::update_signature(const PasswordPrompt&) noexcept -> bool
{
    if (Signer().IsValid()) { return true; }

    util::LogError()(std::source_location::current())("Missing nym.").Flush();

    return false;
}

template <typename IDType>
auto Signable<IDType>::Validate() const noexcept -> bool
{
    return validate();
}

template <typename IDType>
auto Signable<IDType>::verify_signature(const protobuf::Signature&) const noexcept -> bool
{
    if (Signer().IsValid()) { return true; }

    util::LogError()(std::source_location::current())("Missing nym.").Flush();

    return false;
}

template <typename IDType>
auto Signable<IDType>::Version() const noexcept -> VersionNumber
{
    return version_;
}

template <typename IDType>
Signable<IDType>::~Signable() = default;

template class Signable<identifier::Generic>;
template class Signable<identifier::Notary>;
template class Signable<identifier::UnitDefinition>;
} // namespace kessal::base::internal
