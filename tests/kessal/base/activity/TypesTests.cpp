#include <gtest/gtest.h>

#include <climits>

#include "kessal/base/activity/Types.hpp"
#include "kessal/protobuf/ActivityEnums.pb.h"

namespace
{
namespace base_activity_types_tests
{
namespace activity = kessal::base::activity;
namespace proto = kessal::protobuf;

// Every row of a table translates to the same number and back; the table holds every defined value.
template <typename Map>
auto round_trips(const Map& map, std::size_t defined) -> void
{
    EXPECT_EQ(defined, map.size());

    for (const auto& [internal, serialized] : map) {
        SCOPED_TRACE(static_cast<int>(internal));
        EXPECT_EQ(static_cast<int>(internal), static_cast<int>(serialized));
        EXPECT_EQ(serialized, activity::translate(internal));
        EXPECT_EQ(internal, proto::translate(serialized));
    }
}

TEST(ActivityEnums, EveryValueRoundTrips)
{
    round_trips(activity::account_event_map(), 11u);
    round_trips(activity::account_map(), 4u);
    round_trips(activity::blockchain_event_map(), 3u);
    round_trips(activity::contact_event_map(), 5u);
    round_trips(activity::payment_map(), 7u);
    round_trips(activity::paymentworkflowstate_map(), 11u);
    round_trips(activity::paymentworkflowtype_map(), 10u);

    EXPECT_EQ(proto::PAYMENTWORKFLOWSTATE_INITIATED,
              activity::translate(activity::PaymentWorkflowState::Initiated));
    EXPECT_EQ(7, static_cast<int>(activity::PaymentWorkflowState::Initiated));
    EXPECT_EQ(1, static_cast<int>(activity::PaymentWorkflowType::OutgoingCheque));
    EXPECT_EQ(1, static_cast<int>(activity::AccountEventType::IncomingCheque));
}

TEST(ActivityEnums, UnknownValuesGiveError)
{
    for (const auto value : {11, -1, INT_MAX}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(activity::AccountEventType::Error,
                  proto::translate(static_cast<proto::AccountEventType>(value)));
    }

    // The 8-bit enumerations are not reduced modulo 256.
    EXPECT_EQ(activity::PaymentWorkflowType::Error,
              proto::translate(static_cast<proto::PaymentWorkflowType>(10)));
    EXPECT_EQ(activity::PaymentWorkflowType::Error,
              proto::translate(static_cast<proto::PaymentWorkflowType>(265)));
    EXPECT_EQ(activity::PaymentWorkflowState::Error,
              proto::translate(static_cast<proto::PaymentWorkflowState>(259)));

    EXPECT_EQ(proto::PAYMENTTYPE_ERROR, activity::translate(static_cast<activity::PaymentType>(99)));
    EXPECT_EQ(proto::CONTACTEVENTTYPE_ERROR, activity::translate(activity::ContactEventType::Error));
}
} // namespace base_activity_types_tests
} // namespace
