#pragma once

#include <memory>
#include <string_view>

#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class Credential;
class StorageCredentials;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// The credential records of every nym the session knows. A private form, once stored, is never replaced by
/// the public form of the same credential. The item flag records that the stored form is known to be private.
class Credentials final : public Node
{
public:
    auto Load(const identifier::Generic& id, std::shared_ptr<protobuf::Credential>& output,
              ErrorReporting checking) const noexcept -> bool;
    /// True also when a public form meets a stored private one (nothing is written then).
    auto Store(const protobuf::Credential& record, std::string_view alias) noexcept -> bool;

    Credentials(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                const Key& hash) noexcept(false);
    ~Credentials() final;

private:
    static constexpr auto current_version_ = std::uint32_t{2};

    [[nodiscard]] auto check_existing(bool incomingPrivate, Metadata& metadata) const noexcept -> bool;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageCredentials;
};
} // namespace kessal::util::storage::tree
