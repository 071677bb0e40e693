#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "kessal/base/activity/Types.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class PaymentWorkflow;
class StoragePaymentWorkflows;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// A nym's payment workflows with indexes by source instrument, account, unit definition and (type, state).
/// A workflow keeps the type it was first stored with. Deleting a workflow drops it from the source and
/// state indexes; the account and unit indexes keep listing it.
class PaymentWorkflows final : public Node
{
public:
    using Type = base::activity::PaymentWorkflowType;
    using State = base::activity::PaymentWorkflowState;
    using Workflows = std::set<identifier::Generic>;

    auto Delete(const identifier::Generic& id) noexcept -> bool;
    /// (Error, Error) for a workflow without state.
    [[nodiscard]] auto GetState(const identifier::Generic& id) const noexcept -> std::pair<Type, State>;
    [[nodiscard]] auto ListByAccount(const identifier::Account& account) const noexcept -> Workflows;
    [[nodiscard]] auto ListByState(Type type, State state) const noexcept -> Workflows;
    [[nodiscard]] auto ListByUnit(const identifier::UnitDefinition& unit) const noexcept -> Workflows;
    auto Load(const identifier::Generic& id, std::shared_ptr<protobuf::PaymentWorkflow>& output,
              ErrorReporting checking) const noexcept -> bool;
    /// The empty identifier when no workflow comes from the instrument.
    [[nodiscard]] auto LookupBySource(const identifier::Generic& source) const noexcept
        -> identifier::Generic;
    /// Refuses a record its checker refuses, one without identifier, and an error type or state.
    auto Store(const protobuf::PaymentWorkflow& record, std::string& bytes) noexcept -> bool;

    PaymentWorkflows(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                     const Key& hash) noexcept(false);
    ~PaymentWorkflows() final;

private:
    static constexpr auto current_version_ = std::uint32_t{3};

    Workflows archived_;
    std::map<identifier::Generic, identifier::Generic> item_workflow_map_;
    std::map<identifier::Account, Workflows> account_workflow_map_;
    std::map<identifier::UnitDefinition, Workflows> unit_workflow_map_;
    std::map<identifier::Generic, std::pair<Type, State>> workflow_state_map_;
    std::map<Type, Workflows> type_workflow_map_;
    std::map<std::pair<Type, State>, Workflows> state_workflow_map_;

    auto add_state_index(const identifier::Generic& workflow, Type type, State state) noexcept -> void;
    auto delete_by_value(const identifier::Generic& workflow) noexcept -> void;
    auto drop_state(const identifier::Generic& workflow) noexcept -> void;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StoragePaymentWorkflows;
};
} // namespace kessal::util::storage::tree
