#include <source_location>

#include "kessal/crypto/Parameters.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/credential/Contact.imp.hpp"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/VerificationGroup.pb.h"
#include "kessal/protobuf/VerificationIdentity.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::credential::implementation
{
namespace
{
auto contact_data(const crypto::Parameters& parameters) noexcept(false)
    -> std::unique_ptr<const protobuf::ContactData>
{
    auto out = std::make_unique<protobuf::ContactData>();
    static_cast<void>(parameters.GetContactData(*out));

    return out;
}

auto verification_set(const crypto::Parameters& parameters) noexcept(false)
    -> std::unique_ptr<const protobuf::VerificationSet>
{
    auto out = std::make_unique<protobuf::VerificationSet>();
    static_cast<void>(parameters.GetVerificationSet(*out));

    return out;
}

/// Appends the master signature to a signed record of a contact or verification credential.
auto with_master(Base::SerializedType record, bool asSigned, const contract::Signature& master) noexcept
    -> Base::SerializedType
{
    if ((nullptr == record) || (false == asSigned)) { return record; }

    if (nullptr != master) {
        *record->add_signature() = *master;
    } else {
        util::LogError()(std::source_location::current())("Failed to get master signature.").Flush();
    }

    return record;
}
} // namespace

Contact::Contact(const api::Session& api, const identity::internal::Authority& owner,
                 const identity::Source& source, const internal::Primary& master,
                 const crypto::Parameters& parameters, VersionNumber version,
                 const PasswordPrompt& reason) noexcept(false)
    : Base(api, owner, source, parameters, version, CredentialRole::Contact, crypto::asymmetric::Mode::Null,
           master.ID())
    , data_(contact_data(parameters))
{
    first_time_init(SetNameFromID);
    init(master, reason);
}

Contact::Contact(const api::Session& api, const identity::internal::Authority& owner,
                 const identity::Source& source, const internal::Primary& master,
                 const protobuf::Credential& serialized) noexcept(false)
    : Base(api, owner, source, serialized, get_master_id(serialized, master))
    , data_(std::make_unique<const protobuf::ContactData>(
          serialized.has_contactdata() ? serialized.contactdata() : protobuf::ContactData{}))
{
    init_serialized();
}

Contact::Contact(const identity::internal::Authority& owner, const identity::Source& source,
                 const Contact& rhs) noexcept(false)
    : Base(owner, source, rhs)
    , data_(std::make_unique<const protobuf::ContactData>(*rhs.data_))
{}

auto Contact::clone(const identity::internal::Authority& owner, const identity::Source& source) const
    noexcept(false) -> std::unique_ptr<internal::Contact>
{
    return std::make_unique<Contact>(owner, source, *this);
}

auto Contact::clone_base(const identity::internal::Authority& owner, const identity::Source& source) const
    noexcept(false) -> std::unique_ptr<internal::Base>
{
    return std::make_unique<Contact>(owner, source, *this);
}

auto Contact::GetContactData(protobuf::ContactData& output) const noexcept -> bool
{
    output = *data_;

    return true;
}

auto Contact::id_form() const noexcept(false) -> SerializedType
{
    auto out = Base::id_form();
    out->set_mode(protobuf::KEYMODE_NULL);
    *out->mutable_contactdata() = *data_;

    return out;
}

auto Contact::serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType
{
    return with_master(Base::serialize(asPrivate, asSigned), asSigned, MasterSignature());
}

Contact::~Contact() = default;

Verification::Verification(const api::Session& api, const identity::internal::Authority& owner,
                           const identity::Source& source, const internal::Primary& master,
                           const crypto::Parameters& parameters, VersionNumber version,
                           const PasswordPrompt& reason) noexcept(false)
    : Base(api, owner, source, parameters, version, CredentialRole::Verify, crypto::asymmetric::Mode::Null,
           master.ID())
    , data_(verification_set(parameters))
{
    first_time_init(SetNameFromID);
    init(master, reason);
}

Verification::Verification(const api::Session& api, const identity::internal::Authority& owner,
                           const identity::Source& source, const internal::Primary& master,
                           const protobuf::Credential& serialized) noexcept(false)
    : Base(api, owner, source, serialized, get_master_id(serialized, master))
    , data_(std::make_unique<const protobuf::VerificationSet>(
          serialized.has_verification() ? serialized.verification() : protobuf::VerificationSet{}))
{
    init_serialized();
}

Verification::Verification(const identity::internal::Authority& owner, const identity::Source& source,
                           const Verification& rhs) noexcept(false)
    : Base(owner, source, rhs)
    , data_(std::make_unique<const protobuf::VerificationSet>(*rhs.data_))
{}

auto Verification::clone(const identity::internal::Authority& owner, const identity::Source& source) const
    noexcept(false) -> std::unique_ptr<internal::Verification>
{
    return std::make_unique<Verification>(owner, source, *this);
}

auto Verification::clone_base(const identity::internal::Authority& owner,
                              const identity::Source& source) const noexcept(false)
    -> std::unique_ptr<internal::Base>
{
    return std::make_unique<Verification>(owner, source, *this);
}

auto Verification::GetVerificationSet(protobuf::VerificationSet& output) const noexcept -> bool
{
    output = *data_;

    return true;
}

auto Verification::id_form() const noexcept(false) -> SerializedType
{
    auto out = Base::id_form();
    out->set_mode(protobuf::KEYMODE_NULL);
    *out->mutable_verification() = *data_;

    return out;
}

auto Verification::serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType
{
    return with_master(Base::serialize(asPrivate, asSigned), asSigned, MasterSignature());
}

auto Verification::verify_internally() const noexcept -> bool
{
    if (false == Base::verify_internally()) { return false; }

    for (const auto& identity : data_->internal().identity()) {
        for (const auto& item : identity.verification()) {
            if (false == owner_.Verify(item)) {
                util::LogError()(std::source_location::current())("Invalid claim verification.").Flush();

                return false;
            }
        }
    }

    return true;
}

Verification::~Verification() = default;
} // namespace kessal::identity::credential::implementation

namespace kessal::identity::credential::internal
{
auto Verification::SigningForm(const protobuf::VerificationItem& item) noexcept(false)
    -> protobuf::VerificationItem
{
    auto out = item;
    out.clear_sig();

    return out;
}
} // namespace kessal::identity::credential::internal
