#include "kessal/util/storage/tree/Nyms.hpp"

#include <stdexcept>
#include <vector>

#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Thread.hpp"
#include "kessal/util/storage/tree/Threads.hpp"

namespace kessal::util::storage::tree
{
Nyms::Nyms(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
           const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Nyms::Nyms(const api::Crypto &, const api::session::Factory &, const "
           "Plugin "
           "&, const Hash &)",
           current_version_)
    , nyms_()
    , local_nyms_()
    , default_nym_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Nyms::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNymList>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Nyms::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->nym());

    for (const auto& text : record->localnymid()) {
        local_nyms_.emplace(identifier::NymIDFromBase58(crypto_, text));
    }

    if (record->has_defaultlocalnym()) {
        default_nym_ = identifier::NymIDFromProtobuf(record->defaultlocalnym());
    }
}

auto Nyms::to_nym(const identifier::Generic& id) const noexcept -> identifier::Nym
{
    return identifier::NymIDFromBase58(crypto_, id_text(id));
}

auto Nyms::Default() const noexcept -> identifier::Nym
{
    auto lock = Lock{write_lock_};
    LogTrace()(std::source_location::current())(log_label_)(": Default nym is ")(id_text(default_nym_))
        .Flush();

    return default_nym_;
}

auto Nyms::SetDefault(const identifier::Nym& id) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    LogTrace()(std::source_location::current())(log_label_)(": Default nym is ")(id_text(id)).Flush();
    default_nym_ = id;

    return save(lock);
}

auto Nyms::Exists(const identifier::Nym& id) const noexcept -> bool
{
    auto lock = Lock{write_lock_};

    return item_map_.contains(id) || nyms_.contains(id);
}

auto Nyms::LocalNyms() const noexcept -> NymSet
{
    auto lock = Lock{write_lock_};

    return local_nyms_;
}

auto Nyms::nym(const Lock& lock, const identifier::Nym& id) const noexcept -> tree::Nym*
{
    if (false == verify_write_lock(lock)) {
        util::broken_invariant("the caller holds the node's write lock");
    }

    try {
        const auto& [key, alias, revision, flag] = item_map_[id];
        auto& slot = nyms_[id];

        if (nullptr == slot) {
            slot = std::make_unique<tree::Nym>(crypto_, factory_, plugin_, id, key, alias);
        }

        return slot.get();
    } catch (const std::exception& e) {
        // The stored subtree stays as it is; nothing replaces it.
        LogError()(std::source_location::current())(log_label_)(": failed to instantiate storage nym ")(
            id_text(id))(": ")(e.what())
            .Flush();
        nyms_.erase(id);

        return nullptr;
    }
}

auto Nyms::Nym(const identifier::Nym& id) const noexcept -> const tree::Nym*
{
    auto lock = Lock{write_lock_};

    return nym(lock, id);
}

auto Nyms::mutable_Nym(const identifier::Nym& id) noexcept -> std::optional<Editor<tree::Nym>>
{
    auto* child = [&] {
        auto lock = Lock{write_lock_};

        return nym(lock, id);
    }();

    if (nullptr == child) { return std::nullopt; }

    return std::optional<Editor<tree::Nym>>{std::in_place, write_lock_, child,
                                            [this, id](tree::Nym* n, Lock& lock) { save_nym(n, lock, id); }};
}

auto Nyms::save_nym(tree::Nym* child, const Lock& lock, const identifier::Nym& id) noexcept -> void
{
    require_write_lock(lock, "Lock failure");

    if (nullptr == child) { broken_invariant_stream()(log_label_)(": Null target").Abort(); }

    try {
        auto& metadata = item_map_[id];
        std::get<0>(metadata) = child->Root();
        std::get<1>(metadata) = child->Alias();

        if (child->Private()) { local_nyms_.emplace(id); }
    } catch (...) {
        broken_invariant_stream()(log_label_)(": out of memory").Abort();
    }

    if (false == save(lock)) {
        // The subtree is stored; the list records it with its next successful save.
        LogError()(std::source_location::current())(log_label_)(": failed to save nym").Flush();
    }
}

auto Nyms::RelabelThread(const identifier::Generic& thread, std::string_view label) noexcept -> bool
{
    auto holders = std::vector<identifier::Nym>{};

    try {
        auto lock = Lock{write_lock_};

        for (const auto& [id, metadata] : item_map_) {
            const auto nym_id = to_nym(id);
            const auto* child = nym(lock, nym_id);

            if (nullptr == child) { continue; }

            const auto* threads = child->Threads();

            if ((nullptr != threads) && threads->Exists(thread)) { holders.emplace_back(nym_id); }
        }
    } catch (...) {
        return false;
    }

    auto out = false;

    for (const auto& id : holders) {
        auto nym_editor = mutable_Nym(id);

        if (false == nym_editor.has_value()) { continue; }

        auto threads_editor = nym_editor->get().mutable_Threads();

        if (false == threads_editor.has_value()) { continue; }

        auto thread_editor = threads_editor->get().mutable_Thread(thread);

        if (false == thread_editor.has_value()) { continue; }

        out = thread_editor->get().SetAlias(label) || out;
        // Released innermost first: each release saves one level.
        thread_editor.reset();
        threads_editor.reset();
        nym_editor.reset();
    }

    return out;
}

auto Nyms::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure.");

    return StoreProto(serialize(), root_);
}

auto Nyms::serialize() const noexcept -> protobuf::StorageNymList
{
    auto out = protobuf::StorageNymList{};
    const auto version = version_.load();
    out.set_version(version);

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_nym(), protobuf::STORAGEHASH_PROTO);
        }
    }

    // Older lists know fewer fields; they are written as they were until the upgrade pass raises them.
    if (3u <= version) {
        for (const auto& id : local_nyms_) {
            if (false == id.empty()) { out.add_localnymid(id_text(id)); }
        }
    }

    if ((5u <= version) && (false == default_nym_.empty())) {
        default_nym_.Internal().Serialize(*out.mutable_defaultlocalnym());
    }

    return out;
}

auto Nyms::upgrade_create_local_nym_index(const Lock& lock) noexcept -> void
{
    for (const auto& [id, metadata] : item_map_) {
        const auto nym_id = to_nym(id);
        auto* child = nym(lock, nym_id);

        if (nullptr == child) { continue; }

        auto record = std::shared_ptr<protobuf::Nym>{};
        auto alias = std::string{};

        if (false == child->Load(record, alias, ErrorReporting::verbose)) { continue; }

        if (child->Private()) {
            LogError()(std::source_location::current())(log_label_)(": Adding nym ")(id_text(nym_id))(
                " to local nym list.")
                .Flush();
            local_nyms_.emplace(nym_id);
        }
    }
}

auto Nyms::upgrade(const Lock& lock) noexcept -> bool
{
    auto changed = Node::upgrade(lock);
    const auto original = original_version_.get();

    if ((1u == original) || (2u == original)) {
        upgrade_create_local_nym_index(lock);
    } else if (default_nym_.empty() && (1u == local_nyms_.size())) {
        default_nym_ = *local_nyms_.begin();
        LogTrace()(std::source_location::current())(log_label_)(": Default nym is ")(id_text(default_nym_))
            .Flush();
        changed = true;
    }

    for (auto& [id, metadata] : item_map_) {
        auto* child = nym(lock, to_nym(id));

        if ((nullptr != child) && child->Upgrade()) {
            std::get<0>(metadata) = child->Root();
            changed = true;
        }
    }

    return changed;
}

auto Nyms::dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool
{
    if (false == is_valid(root_)) { return true; }

    if (false == Node::dump(lock, log, out)) { return false; }

    for (const auto& [id, metadata] : item_map_) {
        const auto* child = nym(lock, to_nym(id));

        if ((nullptr == child) || (false == child->Dump(out))) { return false; }
    }

    return true;
}

Nyms::~Nyms() = default;
} // namespace kessal::util::storage::tree
