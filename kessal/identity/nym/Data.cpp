#include "kessal/identity/nym/Data.hpp"

#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/identity/Authority.factory.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/credential/Primary.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/Compare.hpp"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::nym
{
namespace
{
auto key_mode(const protobuf::Nym& serialized) noexcept -> crypto::asymmetric::Mode
{
    return (protobuf::NYM_PRIVATE == serialized.mode()) ? crypto::asymmetric::Mode::Private
                                                        : crypto::asymmetric::Mode::Public;
}

auto insert(Data::AuthorityMap& map, std::unique_ptr<internal::Authority> authority) noexcept(false) -> void
{
    auto id = authority->PrimaryCredential().ID();
    map.emplace(std::move(id), std::move(authority));
}
} // namespace

Data::Data(const api::Session& api, const internal::Nym& nym, const Source& source,
           const crypto::Parameters& parameters, std::string_view alias,
           const PasswordPrompt& reason) noexcept(false)
    : version_(identity::Nym::DefaultVersion())
    , index_(1u)
    , alias_(alias)
    , revision_(1u)
    , contact_data_()
    , active_()
    , revoked_()
    , unverified_()
    , revoked_ids_()
    , path_root_()
{
    auto authority = factory::Authority(api, nym, source, parameters, version_, reason);

    if (nullptr == authority) { throw std::runtime_error{"Failed to create nym authority"}; }

    insert(active_, std::move(authority));
}

Data::Data(const api::Session& api, const internal::Nym& nym, const Source& source,
           const protobuf::Nym& serialized, std::string_view alias) noexcept(false)
    : version_(serialized.version())
    , index_(serialized.index())
    , alias_(alias)
    , revision_(serialized.revision())
    , contact_data_()
    , active_(load_authorities(api, nym, source, serialized))
    , revoked_()
    , unverified_()
    , revoked_ids_(load_revoked(api, nym, source, serialized, revoked_))
    , path_root_()
{}

auto Data::load_authorities(const api::Session& api, const internal::Nym& nym, const Source& source,
                            const protobuf::Nym& serialized) noexcept(false) -> AuthorityMap
{
    if (false == protobuf::syntax::check(util::LogError(), serialized)) {
        throw std::runtime_error{"Invalid serialized nym"};
    }

    const auto mode = key_mode(serialized);
    auto out = AuthorityMap{};

    for (const auto& record : serialized.activecredentials()) {
        auto authority = factory::Authority(api, nym, source, mode, record);

        if (nullptr == authority) { throw std::runtime_error{"Failed to instantiate authority"}; }

        insert(out, std::move(authority));
    }

    return out;
}

auto Data::load_revoked(const api::Session& api, const internal::Nym& nym, const Source& source,
                        const protobuf::Nym& serialized, AuthorityMap& output) noexcept(false)
    -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};

    if (serialized == protobuf::Nym{}) { return out; }

    const auto mode = key_mode(serialized);

    for (const auto& record : serialized.revokedcredentials()) {
        auto authority = factory::Authority(api, nym, source, mode, record);

        if (nullptr == authority) { throw std::runtime_error{"Failed to instantiate authority"}; }

        out.emplace_back(authority->PrimaryCredential().ID().asBase58(api.Crypto()));
        insert(output, std::move(authority));
    }

    return out;
}

auto Data::UpdateVerified(const api::Session& api, const internal::Nym& nym, const Source& source,
                          const protobuf::Nym& serialized) noexcept(false) -> bool
{
    const auto revision = revision_.load();

    if (serialized.revision() <= revision) {
        util::LogError()(std::source_location::current())("ignoring incoming revision ")(
            serialized.revision())(" since it is not better than existing revision ")(revision)
            .Flush();

        return false;
    }

    auto incomingActive = load_authorities(api, nym, source, serialized);
    auto incomingRevoked = AuthorityMap{};
    auto revokedIDs = load_revoked(api, nym, source, serialized, incomingRevoked);
    revoked_ids_ = std::move(revokedIDs);
    auto held = AuthorityMap{};

    for (auto* map : {&active_, &revoked_, &unverified_}) {
        for (auto& [id, authority] : *map) {
            held.insert_or_assign(id, std::move(authority));
        }

        map->clear();
    }

    for (auto& [id, authority] : held) {
        if (auto i = incomingActive.find(id); incomingActive.end() != i) {
            static_cast<void>(authority->Merge(*i->second));
            incomingActive.erase(i);
            active_.emplace(id, std::move(authority));
        } else if (auto j = incomingRevoked.find(id); incomingRevoked.end() != j) {
            static_cast<void>(authority->Merge(*j->second));
            incomingRevoked.erase(j);
            revoked_.emplace(id, std::move(authority));
        } else {
            unverified_.emplace(id, std::move(authority));
        }
    }

    version_ = serialized.version();
    index_ = serialized.index();
    revision_.store(serialized.revision());
    contact_data_.reset();
    active_.merge(incomingActive);
    revoked_.merge(incomingRevoked);

    return true;
}

Data::~Data()
{
    path_root_.reset();
    revoked_ids_.clear();
    unverified_.clear();
    revoked_.clear();
    active_.clear();
    contact_data_.reset();
}
} // namespace kessal::identity::nym
