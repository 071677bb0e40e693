#include <memory>
#include <source_location>

#include "kessal/identity/credential/Key.imp.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::credential::implementation
{
Secondary::Secondary(const api::Session& api, const identity::internal::Authority& owner,
                     const identity::Source& source, const internal::Primary& master,
                     const crypto::Parameters& parameters, VersionNumber version,
                     const PasswordPrompt& reason) noexcept(false)
    : Key(api, owner, source, parameters, version, CredentialRole::ChildKey, master.ID(), false, reason)
{
    first_time_init(SetNameFromID);
    init(master, reason);
}

Secondary::Secondary(const api::Session& api, const identity::internal::Authority& owner,
                     const identity::Source& source, const internal::Primary& master,
                     const protobuf::Credential& serialized) noexcept(false)
    : Key(api, owner, source, serialized, get_master_id(serialized, master))
{
    init_serialized();
}

Secondary::Secondary(const identity::internal::Authority& owner, const identity::Source& source,
                     const Secondary& rhs) noexcept(false)
    : Key(owner, source, rhs)
{}

auto Secondary::clone(const identity::internal::Authority& owner, const identity::Source& source) const
    noexcept(false) -> std::unique_ptr<internal::Secondary>
{
    return std::make_unique<Secondary>(owner, source, *this);
}

auto Secondary::clone_base(const identity::internal::Authority& owner, const identity::Source& source) const
    noexcept(false) -> std::unique_ptr<internal::Base>
{
    return std::make_unique<Secondary>(owner, source, *this);
}

auto Secondary::serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType
{
    auto out = Key::serialize(asPrivate, asSigned);

    if ((nullptr == out) || (false == asSigned)) { return out; }

    out->set_role(protobuf::CREDROLE_CHILDKEY);

    if (auto master = MasterSignature(); nullptr != master) {
        *out->add_signature() = *master;
    } else {
        util::LogError()(std::source_location::current())("Failed to get master signature.").Flush();
    }

    return out;
}

Secondary::~Secondary() = default;
} // namespace kessal::identity::credential::implementation
