#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/base/activity/Types.hpp"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/PaymentWorkflows.hpp"
#include "kessal/util/storage/tree/Root.hpp"

// The payment workflows of a nym. Every operation first checks that the nym is known.
namespace kessal::api::session::imp
{
using util::storage::ErrorReporting;
using util::storage::tree::PaymentWorkflows;

namespace
{

auto workflows_of(const util::storage::tree::Nym& nym) noexcept(false) -> const PaymentWorkflows&
{
    const auto* out = nym.PaymentWorkflows();

    if (nullptr == out) { throw std::runtime_error{"the nym's payment workflows cannot be read"}; }

    return *out;
}
} // namespace

auto Storage::PaymentWorkflowList(const identifier::Nym& nym) const noexcept -> ObjectList
{
    if (false == nym_exists(nym, doesnt_exist_)) { return {}; }

    return read([&](const Root& root) { return workflows_of(nym_node(root, nym)).List(); }, ObjectList{});
}

auto Storage::PaymentWorkflowLookup(const identifier::Nym& nym,
                                    const identifier::Generic& source) const noexcept -> identifier::Generic
{
    if (false == nym_exists(nym, doesnt_exist_)) { return {}; }

    return read([&](const Root& root) { return workflows_of(nym_node(root, nym)).LookupBySource(source); },
                identifier::Generic{});
}

auto Storage::PaymentWorkflowsByAccount(const identifier::Nym& nym,
                                        const identifier::Account& account) const noexcept
    -> std::set<identifier::Generic>
{
    if (false == nym_exists(nym, doesnt_exist_)) { return {}; }

    return read([&](const Root& root) { return workflows_of(nym_node(root, nym)).ListByAccount(account); },
                std::set<identifier::Generic>{});
}

auto Storage::PaymentWorkflowsByState(const identifier::Nym& nym, WorkflowType type,
                                      WorkflowState state) const noexcept -> std::set<identifier::Generic>
{
    if (false == nym_exists(nym, doesnt_exist_)) { return {}; }

    return read([&](const Root& root) { return workflows_of(nym_node(root, nym)).ListByState(type, state); },
                std::set<identifier::Generic>{});
}

auto Storage::PaymentWorkflowsByUnit(const identifier::Nym& nym,
                                     const identifier::UnitDefinition& unit) const noexcept
    -> std::set<identifier::Generic>
{
    if (false == nym_exists(nym, doesnt_exist_)) { return {}; }

    return read([&](const Root& root) { return workflows_of(nym_node(root, nym)).ListByUnit(unit); },
                std::set<identifier::Generic>{});
}

auto Storage::PaymentWorkflowState(const identifier::Nym& nym, const identifier::Generic& id) const noexcept
    -> std::pair<WorkflowType, WorkflowState>
{
    const auto none = std::pair{WorkflowType::Error, WorkflowState::Error};

    if (false == nym_exists(nym, doesnt_exist_)) { return none; }

    return read([&](const Root& root) { return workflows_of(nym_node(root, nym)).GetState(id); }, none);
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Generic& id,
                   protobuf::PaymentWorkflow& output, ErrorReporting checking) const noexcept -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return read(
        [&](const Root& root) {
            const auto& node = workflows_of(nym_node(root, nym));

            return load_into(output, [&](auto& shared) { return node.Load(id, shared, checking); });
        },
        false);
}

auto Storage::Store(const identifier::Nym& nym, const protobuf::PaymentWorkflow& record) const noexcept
    -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto editor = node.mutable_PaymentWorkflows();
        auto bytes = std::string{};

        return editor.has_value() && editor->get().Store(record, bytes);
    });
}

auto Storage::DeletePaymentWorkflow(const identifier::Nym& nym, const identifier::Generic& id) const noexcept
    -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto editor = node.mutable_PaymentWorkflows();

        return editor.has_value() && editor->get().Delete(id);
    });
}
} // namespace kessal::api::session::imp
