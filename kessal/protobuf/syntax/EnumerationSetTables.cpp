#include "kessal/protobuf/syntax/EnumerationSetTables.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "kessal/util/ConstantMap.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
template <std::size_t N>
consteval auto strictly_ascending(const int (&values)[N]) -> bool
{
    return std::adjacent_find(std::begin(values), std::end(values),
                              [](int lhs, int rhs) { return lhs >= rhs; }) == std::end(values);
}

// AsymmetricKeyType
constexpr int key_types_[] = {2, 3, 4}; // LEGACY, SECP256K1, ED25519
static_assert(strictly_ascending(key_types_));

// DeliveryState: everything but ERROR (0)
constexpr int delivery_states_[] = {1, 2, 3, 4, 5};
static_assert(strictly_ascending(delivery_states_));

// LastReplyStatus: everything but INVALID (0)
constexpr int reply_statuses_[] = {1, 2, 3, 4, 5};
static_assert(strictly_ascending(reply_statuses_));

// EventTransportMethod by PaymentEventType
constexpr int none_or_vq_[] = {1, 2}; // NONE, VQ
constexpr int vq_or_oob_[] = {2, 3};  // VQ, OOB
constexpr int vq_[] = {2};            // VQ
constexpr int none_[] = {1};          // NONE
static_assert(strictly_ascending(none_or_vq_) && strictly_ascending(vq_or_oob_));

// PaymentEventType by PaymentWorkflowType
constexpr int outgoing_events_[] = {1, 2, 3, 4, 5};          // CREATE, CONVEY, CANCEL, ACCEPT, COMPLETE
constexpr int incoming_events_[] = {2, 4};                   // CONVEY, ACCEPT
constexpr int outgoing_transfer_events_[] = {1, 4, 5, 6, 7}; // CREATE, ACCEPT, COMPLETE, ABORT, ACKNOWLEDGE
constexpr int internal_transfer_events_[] = {1, 2, 4, 5, 6, 7}; // the above and CONVEY
constexpr int outgoing_cash_events_[] = {1, 2, 8};              // CREATE, CONVEY, EXPIRE
constexpr int incoming_cash_events_[] = {2, 4, 8, 9};           // CONVEY, ACCEPT, EXPIRE, REJECT
static_assert(strictly_ascending(outgoing_events_) && strictly_ascending(incoming_events_) &&
              strictly_ascending(outgoing_transfer_events_) &&
              strictly_ascending(internal_transfer_events_) && strictly_ascending(outgoing_cash_events_) &&
              strictly_ascending(incoming_cash_events_));

// PaymentWorkflowState by PaymentWorkflowType
constexpr int outgoing_states_[] = {1, 2, 3,
                                    4, 5, 6}; // UNSENT, CONVEYED, CANCELLED, ACCEPTED, COMPLETED, EXPIRED
constexpr int incoming_states_[] = {2, 5, 6}; // CONVEYED, COMPLETED, EXPIRED
constexpr int outgoing_transfer_states_[] = {4, 5, 7, 8,
                                             9};    // ACCEPTED, COMPLETED, INITIATED, ABORTED, ACKNOWLEDGED
constexpr int incoming_transfer_states_[] = {2, 5}; // CONVEYED, COMPLETED
constexpr int internal_transfer_states_[] = {2, 4, 5, 7, 8, 9}; // CONVEYED and the outgoing transfer states
constexpr int outgoing_cash_states_[] = {1, 2, 6};              // UNSENT, CONVEYED, EXPIRED
constexpr int incoming_cash_states_[] = {2, 4, 6, 10};          // CONVEYED, ACCEPTED, EXPIRED, REJECTED
static_assert(strictly_ascending(outgoing_states_) && strictly_ascending(incoming_states_) &&
              strictly_ascending(outgoing_transfer_states_) &&
              strictly_ascending(incoming_transfer_states_) &&
              strictly_ascending(internal_transfer_states_) && strictly_ascending(outgoing_cash_states_) &&
              strictly_ascending(incoming_cash_states_));

using Kind = std::pair<std::uint32_t, int>;

// A kind has the same set in every version that knows it.
constexpr auto transport_methods_ = util::make_constant_map<Kind, EnumerationSet>({
    // PaymentEvent versions 1, 2 and 3 know event types 1 to 5, 1 to 7 and 1 to 9
    {Kind{1, 1}, EnumerationSet{none_or_vq_}}, {Kind{1, 2}, EnumerationSet{vq_or_oob_}},
    {Kind{1, 3}, EnumerationSet{vq_}},         {Kind{1, 4}, EnumerationSet{vq_}},
    {Kind{1, 5}, EnumerationSet{vq_}},         {Kind{2, 1}, EnumerationSet{none_or_vq_}},
    {Kind{2, 2}, EnumerationSet{vq_or_oob_}},  {Kind{2, 3}, EnumerationSet{vq_}},
    {Kind{2, 4}, EnumerationSet{vq_}},         {Kind{2, 5}, EnumerationSet{vq_}},
    {Kind{2, 6}, EnumerationSet{none_or_vq_}}, {Kind{2, 7}, EnumerationSet{vq_}},
    {Kind{3, 1}, EnumerationSet{none_or_vq_}}, {Kind{3, 2}, EnumerationSet{vq_or_oob_}},
    {Kind{3, 3}, EnumerationSet{vq_}},         {Kind{3, 4}, EnumerationSet{vq_}},
    {Kind{3, 5}, EnumerationSet{vq_}},         {Kind{3, 6}, EnumerationSet{none_or_vq_}},
    {Kind{3, 7}, EnumerationSet{vq_}},         {Kind{3, 8}, EnumerationSet{none_}},
    {Kind{3, 9}, EnumerationSet{vq_}},
});
static_assert(21u == transport_methods_.size());

constexpr auto event_types_ = util::make_constant_map<Kind, EnumerationSet>({
    // PaymentWorkflow versions 1, 2 and 3 know workflow types 1 to 4, 1 to 7 and 1 to 9
    {Kind{1, 1}, EnumerationSet{outgoing_events_}},
    {Kind{1, 2}, EnumerationSet{incoming_events_}},
    {Kind{1, 3}, EnumerationSet{outgoing_events_}},
    {Kind{1, 4}, EnumerationSet{incoming_events_}},
    {Kind{2, 1}, EnumerationSet{outgoing_events_}},
    {Kind{2, 2}, EnumerationSet{incoming_events_}},
    {Kind{2, 3}, EnumerationSet{outgoing_events_}},
    {Kind{2, 4}, EnumerationSet{incoming_events_}},
    {Kind{2, 5}, EnumerationSet{outgoing_transfer_events_}},
    {Kind{2, 6}, EnumerationSet{incoming_events_}},
    {Kind{2, 7}, EnumerationSet{internal_transfer_events_}},
    {Kind{3, 1}, EnumerationSet{outgoing_events_}},
    {Kind{3, 2}, EnumerationSet{incoming_events_}},
    {Kind{3, 3}, EnumerationSet{outgoing_events_}},
    {Kind{3, 4}, EnumerationSet{incoming_events_}},
    {Kind{3, 5}, EnumerationSet{outgoing_transfer_events_}},
    {Kind{3, 6}, EnumerationSet{incoming_events_}},
    {Kind{3, 7}, EnumerationSet{internal_transfer_events_}},
    {Kind{3, 8}, EnumerationSet{outgoing_cash_events_}},
    {Kind{3, 9}, EnumerationSet{incoming_cash_events_}},
});
static_assert(20u == event_types_.size());

constexpr auto workflow_states_ = util::make_constant_map<Kind, EnumerationSet>({
    {Kind{1, 1}, EnumerationSet{outgoing_states_}},
    {Kind{1, 2}, EnumerationSet{incoming_states_}},
    {Kind{1, 3}, EnumerationSet{outgoing_states_}},
    {Kind{1, 4}, EnumerationSet{incoming_states_}},
    {Kind{2, 1}, EnumerationSet{outgoing_states_}},
    {Kind{2, 2}, EnumerationSet{incoming_states_}},
    {Kind{2, 3}, EnumerationSet{outgoing_states_}},
    {Kind{2, 4}, EnumerationSet{incoming_states_}},
    {Kind{2, 5}, EnumerationSet{outgoing_transfer_states_}},
    {Kind{2, 6}, EnumerationSet{incoming_transfer_states_}},
    {Kind{2, 7}, EnumerationSet{internal_transfer_states_}},
    {Kind{3, 1}, EnumerationSet{outgoing_states_}},
    {Kind{3, 2}, EnumerationSet{incoming_states_}},
    {Kind{3, 3}, EnumerationSet{outgoing_states_}},
    {Kind{3, 4}, EnumerationSet{incoming_states_}},
    {Kind{3, 5}, EnumerationSet{outgoing_transfer_states_}},
    {Kind{3, 6}, EnumerationSet{incoming_transfer_states_}},
    {Kind{3, 7}, EnumerationSet{internal_transfer_states_}},
    {Kind{3, 8}, EnumerationSet{outgoing_cash_states_}},
    {Kind{3, 9}, EnumerationSet{incoming_cash_states_}},
});
static_assert(20u == workflow_states_.size());

constexpr auto key_type_sets_ = util::make_constant_map<std::uint32_t, EnumerationSet>({
    {1, EnumerationSet{key_types_}},
    {2, EnumerationSet{key_types_}},
});
constexpr auto delivery_state_sets_ = util::make_constant_map<std::uint32_t, EnumerationSet>({
    {3, EnumerationSet{delivery_states_}},
});
constexpr auto reply_status_sets_ = util::make_constant_map<std::uint32_t, EnumerationSet>({
    {3, EnumerationSet{reply_statuses_}},
});
} // namespace

auto AsymmetricKeyAllowedAsymmetricKeyType() noexcept -> const EnumerationSetTable&
{
    static constexpr auto table = EnumerationSetTable{key_type_sets_};

    return table;
}

auto PaymentEventAllowedTransportMethod() noexcept -> const KindEnumerationSetTable&
{
    static constexpr auto table = KindEnumerationSetTable{transport_methods_};

    return table;
}

auto PaymentWorkflowAllowedEventTypes() noexcept -> const KindEnumerationSetTable&
{
    static constexpr auto table = KindEnumerationSetTable{event_types_};

    return table;
}

auto PaymentWorkflowAllowedState() noexcept -> const KindEnumerationSetTable&
{
    static constexpr auto table = KindEnumerationSetTable{workflow_states_};

    return table;
}

auto ServerContextAllowedState() noexcept -> const EnumerationSetTable&
{
    static constexpr auto table = EnumerationSetTable{delivery_state_sets_};

    return table;
}

auto ServerContextAllowedStatus() noexcept -> const EnumerationSetTable&
{
    static constexpr auto table = EnumerationSetTable{reply_status_sets_};

    return table;
}
} // namespace kessal::protobuf::syntax
