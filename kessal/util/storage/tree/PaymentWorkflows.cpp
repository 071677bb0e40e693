#include "kessal/util/storage/tree/PaymentWorkflows.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/protobuf/StoragePaymentWorkflows.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
PaymentWorkflows::PaymentWorkflows(const api::Crypto& crypto, const api::session::Factory& factory,
                                   const Plugin& storage, const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::PaymentWorkflows::PaymentWorkflows(const api::Crypto &, const "
           "api::session::Factory &, const Plugin &, const Hash &)",
           current_version_)
    , archived_()
    , item_workflow_map_()
    , account_workflow_map_()
    , unit_workflow_map_()
    , workflow_state_map_()
    , type_workflow_map_()
    , state_workflow_map_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto PaymentWorkflows::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StoragePaymentWorkflows>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::PaymentWorkflows::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->workflow());
    auto lock = Lock{write_lock_};

    for (const auto& entry : record->items()) {
        item_workflow_map_.try_emplace(identifier::IdentifierFromBase58(crypto_, entry.item()),
                                       identifier::IdentifierFromBase58(crypto_, entry.workflow()));
    }

    for (const auto& entry : record->accounts()) {
        account_workflow_map_[identifier::AccountIDFromBase58(crypto_, entry.item())].emplace(
            identifier::IdentifierFromBase58(crypto_, entry.workflow()));
    }

    for (const auto& entry : record->units()) {
        unit_workflow_map_[identifier::UnitIDFromBase58(crypto_, entry.item())].emplace(
            identifier::IdentifierFromBase58(crypto_, entry.workflow()));
    }

    for (const auto& text : record->archived()) {
        archived_.emplace(identifier::IdentifierFromBase58(crypto_, text));
    }

    for (const auto& entry : record->types()) {
        const auto workflow = identifier::IdentifierFromBase58(crypto_, entry.workflow());
        const auto type = protobuf::translate(entry.type());
        const auto state = protobuf::translate(entry.state());

        // The checker has passed every entry; one that still names nothing is left out.
        if (workflow.empty() || (Type::Error == type) || (State::Error == state)) {
            LogError()(std::source_location::current())(log_label_)(": skipping an invalid state entry")
                .Flush();

            continue;
        }

        add_state_index(workflow, type, state);
    }
}

auto PaymentWorkflows::add_state_index(const identifier::Generic& workflow, Type type, State state) noexcept
    -> void
{
    workflow_state_map_.try_emplace(workflow, type, state);
    type_workflow_map_[type].emplace(workflow);
    state_workflow_map_[{type, state}].emplace(workflow);
}

auto PaymentWorkflows::drop_state(const identifier::Generic& workflow) noexcept -> void
{
    const auto i = workflow_state_map_.find(workflow);

    if (workflow_state_map_.end() == i) { return; }

    const auto key = i->second;
    workflow_state_map_.erase(i);

    if (auto t = type_workflow_map_.find(key.first); type_workflow_map_.end() != t) {
        t->second.erase(workflow);

        if (t->second.empty()) { type_workflow_map_.erase(t); }
    }

    if (auto s = state_workflow_map_.find(key); state_workflow_map_.end() != s) {
        s->second.erase(workflow);

        if (s->second.empty()) { state_workflow_map_.erase(s); }
    }
}

auto PaymentWorkflows::delete_by_value(const identifier::Generic& workflow) noexcept -> void
{
    std::erase_if(item_workflow_map_, [&](const auto& entry) { return entry.second == workflow; });
}

auto PaymentWorkflows::Delete(const identifier::Generic& id) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    if (item_map_.end() == item_map_.find(id)) { return false; }

    delete_by_value(id);
    // The node's checker pairs every stored workflow with exactly one state entry.
    drop_state(id);

    return delete_item(lock, id);
}

auto PaymentWorkflows::GetState(const identifier::Generic& id) const noexcept -> std::pair<Type, State>
{
    auto lock = Lock{write_lock_};

    if (const auto i = workflow_state_map_.find(id); workflow_state_map_.end() != i) { return i->second; }

    return {Type::Error, State::Error};
}

auto PaymentWorkflows::ListByAccount(const identifier::Account& account) const noexcept -> Workflows
{
    auto lock = Lock{write_lock_};

    try {
        if (const auto i = account_workflow_map_.find(account); account_workflow_map_.end() != i) {
            return i->second;
        }
    } catch (...) {}

    return {};
}

auto PaymentWorkflows::ListByState(Type type, State state) const noexcept -> Workflows
{
    auto lock = Lock{write_lock_};

    try {
        if (const auto i = state_workflow_map_.find({type, state}); state_workflow_map_.end() != i) {
            return i->second;
        }
    } catch (...) {}

    return {};
}

auto PaymentWorkflows::ListByUnit(const identifier::UnitDefinition& unit) const noexcept -> Workflows
{
    auto lock = Lock{write_lock_};

    try {
        if (const auto i = unit_workflow_map_.find(unit); unit_workflow_map_.end() != i) { return i->second; }
    } catch (...) {}

    return {};
}

auto PaymentWorkflows::Load(const identifier::Generic& id, std::shared_ptr<protobuf::PaymentWorkflow>& output,
                            ErrorReporting checking) const noexcept -> bool
{
    auto alias = std::string{};

    return load_proto(id, output, alias, checking);
}

auto PaymentWorkflows::LookupBySource(const identifier::Generic& source) const noexcept -> identifier::Generic
{
    auto lock = Lock{write_lock_};

    try {
        if (const auto i = item_workflow_map_.find(source); item_workflow_map_.end() != i) {
            return i->second;
        }
    } catch (...) {}

    return {};
}

auto PaymentWorkflows::Store(const protobuf::PaymentWorkflow& record, std::string& bytes) noexcept -> bool
{
    if (false == protobuf::syntax::check(LogError(), record)) { return false; }

    try {
        const auto id = identifier::IdentifierFromBase58(crypto_, record.id());
        const auto type = protobuf::translate(record.type());
        const auto state = protobuf::translate(record.state());

        if (id.empty() || (Type::Error == type) || (State::Error == state)) {
            LogError()(std::source_location::current())(
                log_label_)(": a workflow needs an identifier, a type and a state")
                .Flush();

            return false;
        }

        auto lock = Lock{write_lock_};
        delete_by_value(id);

        for (const auto& source : record.source()) {
            item_workflow_map_.try_emplace(identifier::IdentifierFromBase58(crypto_, source.id()), id);
        }

        if (const auto i = workflow_state_map_.find(id); workflow_state_map_.end() != i) {
            // A workflow keeps the type it was first stored with.
            const auto kept = i->second.first;
            drop_state(id);
            add_state_index(id, kept, state);
        } else {
            add_state_index(id, type, state);
        }

        for (const auto& account : record.account()) {
            account_workflow_map_[identifier::AccountIDFromBase58(crypto_, account)].emplace(id);
        }

        for (const auto& unit : record.unit()) {
            unit_workflow_map_[identifier::UnitIDFromBase58(crypto_, unit)].emplace(id);
        }

        return store_proto(lock, record, id, {}, bytes);
    } catch (...) {
        return false;
    }
}

auto PaymentWorkflows::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure.");

    return StoreProto(serialize(), root_);
}

auto PaymentWorkflows::serialize() const noexcept -> protobuf::StoragePaymentWorkflows
{
    auto out = protobuf::StoragePaymentWorkflows{};
    out.set_version(version_.load());

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_workflow(), protobuf::STORAGEHASH_PROTO);
        }
    }

    const auto index = [&](auto* entry, const identifier::Generic& workflow,
                           const identifier::Generic& item) {
        entry->set_version(1);
        entry->set_workflow(id_text(workflow));
        entry->set_item(id_text(item));
    };

    for (const auto& [item, workflow] : item_workflow_map_) {
        if ((false == item.empty()) && (false == workflow.empty())) {
            index(out.add_items(), workflow, item);
        }
    }

    for (const auto& [account, set] : account_workflow_map_) {
        for (const auto& workflow : set) {
            if ((false == account.empty()) && (false == workflow.empty())) {
                index(out.add_accounts(), workflow, account);
            }
        }
    }

    for (const auto& [unit, set] : unit_workflow_map_) {
        for (const auto& workflow : set) {
            if ((false == unit.empty()) && (false == workflow.empty())) {
                index(out.add_units(), workflow, unit);
            }
        }
    }

    for (const auto& [workflow, value] : workflow_state_map_) {
        auto& entry = *out.add_types();
        // Nodes before version 3 know only the first form of the entry.
        entry.set_version((3u <= version_.load()) ? 3u : 1u);
        entry.set_workflow(id_text(workflow));
        entry.set_type(base::activity::translate(value.first));
        entry.set_state(base::activity::translate(value.second));
    }

    for (const auto& workflow : archived_) {
        if (false == workflow.empty()) { out.add_archived(id_text(workflow)); }
    }

    return out;
}

PaymentWorkflows::~PaymentWorkflows() = default;
} // namespace kessal::util::storage::tree
