#include "kessal/identity/wot/Verification.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Wallet.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/wot/ClaimPrivate.hpp"
#include "kessal/identity/wot/Verification.factory.hpp"
#include "kessal/identity/wot/verification/Verification.imp.hpp"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::identity::wot::verification
{
auto translate(Type in) noexcept -> protobuf::VerificationKind
{
    const auto value = static_cast<int>(in);

    return ((0 <= value) && (3 >= value)) ? static_cast<protobuf::VerificationKind>(value)
                                          : protobuf::VERIFICATIONKIND_ERROR;
}
} // namespace kessal::identity::wot::verification

namespace kessal::protobuf
{
auto translate(VerificationKind in) noexcept -> identity::wot::verification::Type
{
    const auto value = static_cast<int>(in);

    return ((0 <= value) && (3 >= value)) ? static_cast<identity::wot::verification::Type>(value)
                                          : identity::wot::verification::Type::Error;
}
} // namespace kessal::protobuf

namespace kessal::identity::wot::internal
{
auto Verification::CalculateID(const identifier::Nym& verifier, const identifier::Generic& claim,
                               std::uint32_t version, verification::Type value, Time start, Time stop,
                               Superscedes superscedes, util::alloc::Default alloc) noexcept(false)
    -> identifier::Generic
{
    return identifier::IdentifierFromPreimage(
        protobuf::to_string(Serialize(verifier, claim, version, value, start, stop, superscedes)), alloc);
}

auto Verification::CalculateID(const identifier::Nym& verifier, const protobuf::VerificationItem& item,
                               util::alloc::Default alloc) noexcept(false) -> identifier::Generic
{
    auto record = protobuf::Verification{};
    record.set_version(item.version());
    claim::write_identifier(verifier, *record.mutable_verifier());
    auto& copy = *record.mutable_item();
    copy = item;
    copy.clear_id();
    copy.clear_sig();

    return identifier::IdentifierFromPreimage(protobuf::to_string(record), alloc);
}

auto Verification::Serialize(const identifier::Generic& claim, std::uint32_t version,
                             verification::Type value, Time start, Time stop,
                             Superscedes superscedes) noexcept(false) -> protobuf::VerificationItem
{
    auto out = protobuf::VerificationItem{};
    out.set_version(version);
    claim::write_identifier(claim, *out.mutable_claim());
    out.set_kind(translate(value));
    out.set_start(claim::to_seconds(start));
    out.set_end(claim::to_seconds(stop));

    for (const auto& id : superscedes) {
        claim::write_identifier(id, *out.add_superscedes());
    }

    return out;
}

auto Verification::Serialize(const identifier::Nym& verifier, const identifier::Generic& claim,
                             std::uint32_t version, verification::Type value, Time start, Time stop,
                             Superscedes superscedes) noexcept(false) -> protobuf::Verification
{
    auto out = protobuf::Verification{};
    auto item = Serialize(claim, version, value, start, stop, superscedes);
    out.set_version(item.version());
    claim::write_identifier(verifier, *out.mutable_verifier());
    *out.mutable_item() = std::move(item);

    return out;
}

auto Verification::Sign(const identity::Nym& signer, const PasswordPrompt& reason,
                        const identifier::Generic& id, const identifier::Generic& claim,
                        std::uint32_t version, verification::Type value, Time start, Time stop,
                        Superscedes superscedes) noexcept(false) -> protobuf::Signature
{
    auto record = Serialize(signer.ID(), claim, version, value, start, stop, superscedes);
    auto& item = *record.mutable_item();
    claim::write_identifier(id, *item.mutable_id());
    auto& signature = *item.mutable_sig();

    if (false == signer.Internal().Sign(record, crypto::SignatureRole::Claim, signature, reason)) {
        throw std::runtime_error{"Unable to obtain signature"};
    }

    return signature;
}
} // namespace kessal::identity::wot::internal

namespace kessal::identity::wot
{
auto VerificationPrivate::Claim() const noexcept -> const identifier::Generic&
{
    return identifier::Generic::Null();
}

auto VerificationPrivate::clone(allocator_type alloc) const noexcept(false) -> VerificationPrivate*
{
    return util::pmr::construct<VerificationPrivate>(alloc);
}

auto VerificationPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto VerificationPrivate::ID() const noexcept -> const identifier::Generic&
{
    return identifier::Generic::Null();
}

Verification::Verification(VerificationPrivate* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Verification::Verification(const Verification& rhs, allocator_type alloc) noexcept(false)
    : Verification(rhs.imp_->clone(alloc))
{}

Verification::Verification(Verification&& rhs) noexcept
    : Verification(std::exchange(rhs.imp_, nullptr))
{}

auto Verification::Claim() const noexcept -> const identifier::Generic&
{
    return imp_->Claim();
}
auto Verification::get_allocator() const noexcept -> allocator_type
{
    return imp_->get_allocator();
}
auto Verification::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Verification::ID() const noexcept -> const identifier::Generic&
{
    return imp_->ID();
}
auto Verification::Internal() const noexcept -> const VerificationPrivate&
{
    return *imp_;
}
auto Verification::IsValid() const noexcept -> bool
{
    return imp_->IsValid();
}
auto Verification::Serialize(Writer&& destination) const noexcept -> bool
{
    return imp_->Serialize(std::move(destination));
}
auto Verification::Start() const noexcept -> Time
{
    return imp_->Start();
}
auto Verification::Stop() const noexcept -> Time
{
    return imp_->Stop();
}
auto Verification::Superscedes() const noexcept -> std::span<const identifier::Generic>
{
    return imp_->Superscedes();
}
auto Verification::Value() const noexcept -> verification::Type
{
    return imp_->Value();
}
auto Verification::Version() const noexcept -> std::uint32_t
{
    return imp_->Version();
}

Verification::~Verification()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal::identity::wot

namespace kessal::identity::wot::verification::implementation
{
namespace
{
auto read_superscedes(const protobuf::VerificationItem& item) noexcept(false)
    -> std::vector<identifier::Generic>
{
    auto out = std::vector<identifier::Generic>{};

    for (const auto& id : item.superscedes()) {
        out.emplace_back(identifier::IdentifierFromProtobuf(id));
    }

    return out;
}

auto one_signature(const protobuf::VerificationItem& item) noexcept(false)
    -> Verification::Signable::Signatures
{
    return {std::make_shared<protobuf::Signature>(item.has_sig() ? item.sig() : protobuf::Signature{})};
}
} // namespace

Verification::Verification(const api::Session& api, const identity::Nym& verifier,
                           const identifier::Generic& claim, verification::Type value, Time start, Time stop,
                           internal::Verification::Superscedes superscedes,
                           allocator_type alloc) noexcept(false)
    : VerificationPrivate(alloc)
    , Signable(api, verifier, 1u, {}, {})
    , claim_(claim)
    , value_(value)
    , start_(start)
    , stop_(stop)
    , superscedes_(superscedes.begin(), superscedes.end())
{
    first_time_init();
}

Verification::Verification(const api::Session& api, const identity::Nym& verifier,
                           const protobuf::VerificationItem& item, allocator_type alloc) noexcept(false)
    : VerificationPrivate(alloc)
    , Signable(api, verifier, 1u, {}, {}, {}, identifier::IdentifierFromProtobuf(item.id()),
               one_signature(item))
    , claim_(identifier::IdentifierFromProtobuf(item.claim()))
    , value_(protobuf::translate(item.kind()))
    , start_(claim::from_seconds(item.start()))
    , stop_(claim::from_seconds(item.end()))
    , superscedes_(read_superscedes(item))
{
    init_serialized();
}

Verification::Verification(const Verification& rhs, allocator_type alloc) noexcept(false)
    : VerificationPrivate(alloc)
    , Signable(rhs)
    , claim_(rhs.claim_)
    , value_(rhs.value_)
    , start_(rhs.start_)
    , stop_(rhs.stop_)
    , superscedes_(rhs.superscedes_)
{}

auto Verification::calculate_id() const noexcept(false) -> identifier::Generic
{
    return CalculateID(Signer().ID(), claim_, Signable::Version(), value_, start_, stop_, superscedes_);
}

auto Verification::clone(allocator_type alloc) const noexcept(false) -> VerificationPrivate*
{
    return util::pmr::construct<Verification>(alloc, *this);
}

auto Verification::Finish(const PasswordPrompt& reason) noexcept(false) -> void
{
    if ((false == update_signature(reason)) || (false == validate())) {
        throw std::runtime_error{"failed to sign verification"};
    }
}

auto Verification::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Verification::Serialize(protobuf::Verification& output) const noexcept -> bool
{
    try {
        output = signing_form();

        if (has_signatures() && (false == signatures().empty()) && (nullptr != signatures().front())) {
            *output.mutable_item()->mutable_sig() = *signatures().front();
        }

        return true;
    } catch (...) {
        return false;
    }
}

auto Verification::Serialize(Writer&& destination) const noexcept -> bool
{
    auto record = protobuf::Verification{};

    return Serialize(record) && Signable::serialize(record, std::move(destination));
}

auto Verification::signing_form() const noexcept(false) -> protobuf::Verification
{
    auto out = internal::Verification::Serialize(Signer().ID(), claim_, Signable::Version(), value_, start_,
                                                 stop_, superscedes_);
    claim::write_identifier(ID(), *out.mutable_item()->mutable_id());

    return out;
}

auto Verification::update_signature(const PasswordPrompt& reason) noexcept -> bool
{
    if (false == Signable::update_signature(reason)) { return false; }

    try {
        auto signature =
            Sign(Signer(), reason, ID(), claim_, Signable::Version(), value_, start_, stop_, superscedes_);
        add_signatures({std::make_shared<protobuf::Signature>(std::move(signature))});

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Verification::validate() const noexcept -> bool
{
    const auto fail = [](std::string_view text) {
        util::LogError()(std::source_location::current())(text).Flush();

        return false;
    };

    try {
        if (calculate_id() != ID()) { return fail("id mismatch"); }

        auto record = protobuf::Verification{};

        if ((false == Serialize(record)) || (false == protobuf::syntax::check(util::LogError(), record))) {
            return fail("invalid syntax");
        }

        if ((false == has_signatures()) || signatures().empty()) { return fail("missing signature"); }

        const auto& signature = signatures().front();

        if ((nullptr == signature) || signature->signature().empty()) { return fail("null signature"); }

        if (false == verify_signature(*signature)) { return fail("invalid signature"); }

        return true;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

auto Verification::verify_signature(const protobuf::Signature& signature) const noexcept -> bool
{
    if (false == Signable::verify_signature(signature)) { return false; }

    try {
        auto record = signing_form();
        auto& copy = *record.mutable_item()->mutable_sig();
        copy = signature;

        return Signer().Internal().Verify(record, copy);
    } catch (...) {
        return false;
    }
}

Verification::~Verification() = default;
} // namespace kessal::identity::wot::verification::implementation

namespace kessal::factory
{
namespace
{
using VerificationImp = identity::wot::verification::implementation::Verification;

auto blank(util::alloc::Default alloc) noexcept -> identity::wot::Verification
{
    return identity::wot::Verification{util::pmr::construct<identity::wot::VerificationPrivate>(alloc)};
}

auto verifier_nym(const api::Session& api, const identifier::Nym& id) noexcept(false) -> identity::Nym
{
    auto out = api.Wallet().Nym(id);

    if (false == out.IsValid()) { throw std::runtime_error{"failed to load verifier nym"}; }

    return out;
}

auto restore(const api::Session& api, const identifier::Nym& verifier, const protobuf::VerificationItem& item,
             util::alloc::Default alloc) noexcept -> identity::wot::Verification
{
    try {
        const auto nym = verifier_nym(api, verifier);
        auto* out = util::pmr::construct<VerificationImp>(alloc, api, nym, item);
        auto handle = identity::wot::Verification{out};

        if (false == out->Validate()) { throw std::runtime_error{"invalid verification"}; }

        return handle;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return blank(alloc);
    }
}
} // namespace

auto Verification(const api::Session& api, const identifier::Nym& verifier, const PasswordPrompt& reason,
                  const identifier::Generic& claim, identity::wot::verification::Type value, util::Time start,
                  util::Time stop, std::span<const identifier::Generic> superscedes,
                  util::alloc::Default alloc) noexcept -> identity::wot::Verification
{
    try {
        const auto nym = verifier_nym(api, verifier);
        auto* out =
            util::pmr::construct<VerificationImp>(alloc, api, nym, claim, value, start, stop, superscedes);
        auto handle = identity::wot::Verification{out};
        out->Finish(reason);

        return handle;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return blank(alloc);
    }
}

auto Verification(const api::Session& api, const protobuf::Verification& serialized,
                  util::alloc::Default alloc) noexcept -> identity::wot::Verification
{
    return restore(api, identifier::NymIDFromProtobuf(serialized.verifier()), serialized.item(), alloc);
}

auto Verification(const api::Session& api, const identifier::Nym& verifier,
                  const protobuf::VerificationItem& serialized, util::alloc::Default alloc) noexcept
    -> identity::wot::Verification
{
    return restore(api, verifier, serialized, alloc);
}
} // namespace kessal::factory
