#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kessal/protobuf/PaymentEvent.pb.h"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/protobuf/syntax/EnumerationSetTables.hpp"

namespace
{
namespace protobuf_syntax_enumeration_set_tables_tests
{
namespace kp = kessal::protobuf;
using kp::syntax::EnumerationSet;

auto values(const EnumerationSet& set) -> std::vector<int>
{
    return {set.begin(), set.end()};
}

TEST(EnumerationSetTables, ByVersion)
{
    const auto& keys = kp::syntax::AsymmetricKeyAllowedAsymmetricKeyType();
    const auto& states = kp::syntax::ServerContextAllowedState();
    const auto& statuses = kp::syntax::ServerContextAllowedStatus();

    EXPECT_EQ(2u, keys.size());
    EXPECT_EQ((std::vector<int>{2, 3, 4}), values(keys.at(1)));
    EXPECT_EQ((std::vector<int>{2, 3, 4}), values(keys.at(2)));
    EXPECT_FALSE(keys.at(1).contains(0)); // ERROR
    EXPECT_FALSE(keys.at(2).contains(1)); // NULL
    EXPECT_THROW(static_cast<void>(keys.at(3)), std::out_of_range);
    EXPECT_FALSE(keys.contains(0));

    for (const auto* table : {&states, &statuses}) {
        EXPECT_EQ(1u, table->size());
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), values(table->at(3)));
        EXPECT_FALSE(table->at(3).contains(0));
        EXPECT_FALSE(table->at(3).contains(6));
        EXPECT_FALSE(table->contains(1));
        EXPECT_FALSE(table->contains(2));
        EXPECT_THROW(static_cast<void>(table->at(4)), std::out_of_range);
    }
}

TEST(EnumerationSetTables, PaymentKeys)
{
    // versions 1, 2 and 3 of the event know 5, 7 and 9 event types; of the workflow 4, 7 and 9 types
    const auto expect_keys = [](const kp::syntax::KindEnumerationSetTable& table, std::vector<int> kinds) {
        auto expected = std::vector<std::pair<std::uint32_t, int>>{};

        for (auto v = 0u; v < kinds.size(); ++v) {
            for (auto k = 1; k <= kinds[v]; ++k) {
                expected.emplace_back(v + 1u, k);
            }
        }

        auto actual = std::vector<std::pair<std::uint32_t, int>>{};

        for (const auto& entry : table) {
            actual.push_back(entry.first);
        }

        EXPECT_EQ(expected, actual);
    };

    expect_keys(kp::syntax::PaymentEventAllowedTransportMethod(), {5, 7, 9});
    expect_keys(kp::syntax::PaymentWorkflowAllowedEventTypes(), {4, 7, 9});
    expect_keys(kp::syntax::PaymentWorkflowAllowedState(), {4, 7, 9});
}

TEST(EnumerationSetTables, PaymentSets)
{
    const auto& methods = kp::syntax::PaymentEventAllowedTransportMethod();
    const auto& events = kp::syntax::PaymentWorkflowAllowedEventTypes();
    const auto& states = kp::syntax::PaymentWorkflowAllowedState();

    // the callers pass the records' generated enumerators
    EXPECT_EQ((std::vector<int>{kp::EVENTTRANSPORTMETHOD_VQ, kp::EVENTTRANSPORTMETHOD_OOB}),
              values(methods.at({1u, kp::PAYMENTEVENTTYPE_CONVEY})));
    EXPECT_TRUE(methods.at({3u, kp::PAYMENTEVENTTYPE_EXPIRE}).contains(kp::EVENTTRANSPORTMETHOD_NONE));
    EXPECT_FALSE(methods.at({3u, kp::PAYMENTEVENTTYPE_EXPIRE}).contains(kp::EVENTTRANSPORTMETHOD_VQ));
    EXPECT_FALSE(methods.contains({2u, kp::PAYMENTEVENTTYPE_EXPIRE}));
    EXPECT_FALSE(methods.contains({4u, kp::PAYMENTEVENTTYPE_CREATE}));

    // only CONVEY admits out-of-band transport
    for (const auto& [key, set] : methods) {
        SCOPED_TRACE(key.second);
        EXPECT_EQ(kp::PAYMENTEVENTTYPE_CONVEY == key.second, set.contains(kp::EVENTTRANSPORTMETHOD_OOB));
    }

    // EXPIRE appears only in the cash workflows of version 3
    for (const auto& [key, set] : events) {
        const auto cash = (kp::PAYMENTWORKFLOWTYPE_OUTGOINGCASH == key.second) ||
                          (kp::PAYMENTWORKFLOWTYPE_INCOMINGCASH == key.second);
        EXPECT_EQ(cash, set.contains(kp::PAYMENTEVENTTYPE_EXPIRE));
        EXPECT_TRUE((false == cash) || (3u == key.first));
    }

    EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 6, 7}),
              values(events.at({2u, kp::PAYMENTWORKFLOWTYPE_INTERNALTRANSFER})));
    EXPECT_EQ((std::vector<int>{2, 4, 8, 9}), values(events.at({3u, kp::PAYMENTWORKFLOWTYPE_INCOMINGCASH})));
    EXPECT_FALSE(events.contains({1u, kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER}));
    EXPECT_TRUE(events.contains({2u, kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER}));

    const auto& incoming_cheque = states.at({1u, kp::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE});
    EXPECT_FALSE(incoming_cheque.contains(kp::PAYMENTWORKFLOWSTATE_UNSENT));
    EXPECT_FALSE(incoming_cheque.contains(kp::PAYMENTWORKFLOWSTATE_ACCEPTED));
    EXPECT_TRUE(incoming_cheque.contains(kp::PAYMENTWORKFLOWSTATE_EXPIRED));
    EXPECT_EQ((std::vector<int>{kp::PAYMENTWORKFLOWSTATE_CONVEYED, kp::PAYMENTWORKFLOWSTATE_COMPLETED}),
              values(states.at({3u, kp::PAYMENTWORKFLOWTYPE_INCOMINGTRANSFER})));
    EXPECT_EQ((std::vector<int>{4, 5, 7, 8, 9}),
              values(states.at({2u, kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER})));
    EXPECT_EQ((std::vector<int>{2, 4, 6, 10}), values(states.at({3u, kp::PAYMENTWORKFLOWTYPE_INCOMINGCASH})));
    EXPECT_THROW(static_cast<void>(states.at({1u, kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER})),
                 std::out_of_range);
    EXPECT_THROW(static_cast<void>(states.at({3u, 10})), std::out_of_range);
}
} // namespace protobuf_syntax_enumeration_set_tables_tests
} // namespace
