#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/HDSeed.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identity
{
class Source;
} // namespace kessal::identity

namespace kessal::identity::internal
{
class Authority;
class Nym;
} // namespace kessal::identity::internal

namespace kessal::identity::wot::claim
{
class Data;
} // namespace kessal::identity::wot::claim

namespace kessal::protobuf
{
class Nym;
} // namespace kessal::protobuf

namespace kessal::identity::nym
{
/// The changeable state of one nym: record version and index, alias, revision, its authorities (active,
/// revoked, and those a verified update no longer lists) and two caches. Only its nym touches it, under the
/// nym's lock.
class Data
{
public:
    using AuthorityMap = std::map<identifier::Generic, std::unique_ptr<internal::Authority>>;

    std::uint32_t version_;
    std::uint32_t index_;
    std::string alias_;
    std::atomic<std::uint64_t> revision_;
    std::unique_ptr<wot::claim::Data> contact_data_;
    AuthorityMap active_;
    AuthorityMap revoked_;
    AuthorityMap unverified_;
    std::vector<std::string> revoked_ids_;
    std::optional<identifier::HDSeed> path_root_;

    /// Takes a newer revision, verified by the caller: false, after an error line, when it is not newer.
    /// Throws, changing nothing, when its authorities cannot be loaded.
    [[nodiscard]] auto UpdateVerified(const api::Session& api, const internal::Nym& nym, const Source& source,
                                      const protobuf::Nym& serialized) noexcept(false) -> bool;

    /// A new nym: version 6, index 1, revision 1 and one new authority.
    Data(const api::Session& api, const internal::Nym& nym, const Source& source,
         const crypto::Parameters& parameters, std::string_view alias,
         const PasswordPrompt& reason) noexcept(false);
    /// A stored nym; the record is validated first.
    Data(const api::Session& api, const internal::Nym& nym, const Source& source,
         const protobuf::Nym& serialized, std::string_view alias) noexcept(false);
    Data(const Data&) = delete;
    Data(Data&&) = delete;
    auto operator=(const Data&) -> Data& = delete;
    auto operator=(Data&&) -> Data& = delete;

    ~Data();

private:
    [[nodiscard]] static auto load_authorities(const api::Session& api, const internal::Nym& nym,
                                               const Source& source,
                                               const protobuf::Nym& serialized) noexcept(false)
        -> AuthorityMap;
    [[nodiscard]] static auto load_revoked(const api::Session& api, const internal::Nym& nym,
                                           const Source& source, const protobuf::Nym& serialized,
                                           AuthorityMap& output) noexcept(false) -> std::vector<std::string>;
};
} // namespace kessal::identity::nym
