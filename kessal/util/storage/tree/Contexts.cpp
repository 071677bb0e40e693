#include "kessal/util/storage/tree/Contexts.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Contexts::Contexts(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                   const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Contexts::Contexts(const api::Crypto &, const api::session::Factory &, "
           "const Plugin &, const Hash &)",
           current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Contexts::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNymList>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Contexts::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->nym());
}

auto Contexts::Load(const identifier::Nym& remote, std::shared_ptr<protobuf::Context>& output,
                    std::string& alias, ErrorReporting checking) const noexcept -> bool
{
    return load_proto(remote, output, alias, checking);
}

auto Contexts::Store(const protobuf::Context& record, std::string_view alias) noexcept -> bool
{
    try {
        const auto id = record.has_remotenym()
                            ? identifier::Generic{identifier::NymIDFromProtobuf(record.remotenym())}
                            : identifier::Generic{};

        // A context names its remote party: without one there is nothing to file it under.
        if (id.empty()) {
            LogError()(std::source_location::current())(log_label_)(": context without remote nym").Flush();

            return false;
        }

        auto lock = Lock{write_lock_};
        auto bytes = std::string{};

        return store_proto(lock, record, id, alias, bytes);
    } catch (...) {
        return false;
    }
}

auto Contexts::save(const Lock& lock) const noexcept -> bool
{
    return save_item_list(lock, protobuf::STORAGEHASH_PROTO);
}

Contexts::~Contexts() = default;
} // namespace kessal::util::storage::tree
