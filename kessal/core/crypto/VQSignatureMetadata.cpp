#include "kessal/core/crypto/VQSignatureMetadata.hpp"

#include <array>
#include <source_location>
#include <string_view>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Encode.internal.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal
{
VQSignatureMetadata::VQSignatureMetadata(const api::Session& api) noexcept
    : api_(api)
    , has_metadata_(false)
    , meta_key_type_(0)
    , meta_nym_id_(0)
    , meta_master_cred_id_(0)
    , meta_child_cred_id_(0)
{}

VQSignatureMetadata::VQSignatureMetadata(const VQSignatureMetadata& rhs) noexcept
    : api_(rhs.api_)
    , has_metadata_(rhs.has_metadata_)
    , meta_key_type_(rhs.meta_key_type_)
    , meta_nym_id_(rhs.meta_nym_id_)
    , meta_master_cred_id_(rhs.meta_master_cred_id_)
    , meta_child_cred_id_(rhs.meta_child_cred_id_)
{}

auto VQSignatureMetadata::operator=(const VQSignatureMetadata& rhs) noexcept -> VQSignatureMetadata&
{
    if (this != &rhs) {
        has_metadata_ = rhs.has_metadata_;
        meta_key_type_ = rhs.meta_key_type_;
        meta_nym_id_ = rhs.meta_nym_id_;
        meta_master_cred_id_ = rhs.meta_master_cred_id_;
        meta_child_cred_id_ = rhs.meta_child_cred_id_;
    }

    return *this;
}

auto VQSignatureMetadata::operator==(const VQSignatureMetadata& rhs) const noexcept -> bool
{
    return (has_metadata_ == rhs.has_metadata_) && (meta_key_type_ == rhs.meta_key_type_) &&
           (meta_nym_id_ == rhs.meta_nym_id_) && (meta_master_cred_id_ == rhs.meta_master_cred_id_) &&
           (meta_child_cred_id_ == rhs.meta_child_cred_id_);
}

auto VQSignatureMetadata::SetMetadata(char metaKeyType, char metaNymID, char metaMasterCredID,
                                      char metaChildCredID) -> bool
{
    switch (metaKeyType) {
    case 'A':
    case 'E':
    case 'S':
        break;
    default: {
        util::LogError()(std::source_location::current())(
            "Expected key type of A, E, or S, but instead found: ")(std::string_view{&metaKeyType, 1u})(
            " (bad data or error).")
            .Flush();

        return false;
    }
    }

    const auto chars = std::array<char, 3>{metaNymID, metaMasterCredID, metaChildCredID};
    const auto text = std::string_view{chars.data(), chars.size()};

    if (false == api_.Crypto().Encode().InternalEncode().IsBase64(text)) {
        util::LogError()(std::source_location::current())(
            "Metadata for signature failed base64 validation: ")(text)(".")
            .Flush();

        return false;
    }

    meta_key_type_ = metaKeyType;
    meta_nym_id_ = metaNymID;
    meta_master_cred_id_ = metaMasterCredID;
    meta_child_cred_id_ = metaChildCredID;
    has_metadata_ = true;

    return true;
}
} // namespace kessal
