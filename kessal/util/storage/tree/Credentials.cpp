#include "kessal/util/storage/tree/Credentials.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/StorageCredentials.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
namespace
{
auto is_private(const protobuf::Credential& record) noexcept -> bool
{
    return protobuf::KEYMODE_PRIVATE == record.mode();
}
} // namespace

Credentials::Credentials(const api::Crypto& crypto, const api::session::Factory& factory,
                         const Plugin& storage, const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Credentials::Credentials(const api::Crypto &, const api::session::Factory "
           "&, "
           "const Plugin &, const Hash &)",
           current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Credentials::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageCredentials>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Credentials::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->cred());
}

auto Credentials::Load(const identifier::Generic& id, std::shared_ptr<protobuf::Credential>& output,
                       ErrorReporting checking) const noexcept -> bool
{
    auto lock = Lock{write_lock_};
    const auto i = item_map_.find(id);

    if (item_map_.end() == i) {
        if (ErrorReporting::verbose == checking) {
            LogError()(std::source_location::current())(log_label_)(": credential with id ")
                .asHex(id)(" does not exist.")
                .Flush();
        }

        return false;
    }

    if (false == LoadProto(std::get<0>(i->second), output, checking)) { return false; }

    // The flag lives in memory only and caches what the stored form is.
    std::get<3>(i->second) = is_private(*output);

    return true;
}

auto Credentials::check_existing(bool incomingPrivate, Metadata& metadata) const noexcept -> bool
{
    auto& known_private = std::get<3>(metadata);

    if (incomingPrivate) {
        known_private = true;

        return true;
    }

    if (known_private) { return false; }

    auto stored = std::shared_ptr<protobuf::Credential>{};

    // An unreadable stored form holds nothing worth keeping over the incoming one.
    if (false == LoadProto(std::get<0>(metadata), stored, ErrorReporting::verbose)) {
        LogError()(std::source_location::current())(log_label_)(": Failed to load object").Flush();

        return true;
    }

    known_private = is_private(*stored);

    return false == known_private;
}

auto Credentials::Store(const protobuf::Credential& record, std::string_view alias) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    try {
        const auto id =
            record.has_id() ? identifier::IdentifierFromProtobuf(record.id()) : identifier::Generic{};
        const auto existing = item_map_.find(id);

        if ((item_map_.end() != existing) && (protobuf::KEYMODE_PUBLIC == record.mode()) &&
            is_valid(std::get<0>(existing->second)) && (false == check_existing(false, existing->second))) {
            return true;
        }

        auto bytes = std::string{};

        return store_proto(lock, record, id, alias, bytes);
    } catch (...) {
        return false;
    }
}

auto Credentials::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure");

    return StoreProto(serialize(), root_);
}

auto Credentials::serialize() const noexcept -> protobuf::StorageCredentials
{
    auto out = protobuf::StorageCredentials{};
    out.set_version(version_.load());

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_cred(), protobuf::STORAGEHASH_PROTO);
        }
    }

    return out;
}

Credentials::~Credentials() = default;
} // namespace kessal::util::storage::tree
