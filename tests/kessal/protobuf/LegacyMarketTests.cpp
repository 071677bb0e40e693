#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessal/protobuf/Generics.pb.h"
#include "kessal/protobuf/Markets.pb.h"

namespace
{
namespace protobuf_legacy_market_tests
{
namespace pb = google::protobuf;
namespace db = kessal::VQDB;

// What the legacy store's packer does with a record: every string field of an entry is copied in, so set
// (possibly to an empty text), then the record is packed with SerializeToString and unpacked with
// ParseFromString, whose failure fails the unpacking.
void set_every_string(pb::Message& record, const std::string& prefix)
{
    const auto& type = *record.GetDescriptor();

    for (auto i = 0; i < type.field_count(); ++i) {
        const auto& field = *type.field(i);
        if (field.type() != pb::FieldDescriptor::TYPE_STRING || field.is_repeated()) { continue; }
        record.GetReflection()->SetString(&record, &field, prefix.empty() ? prefix : prefix + field.name());
    }
}

auto pack(const pb::Message& record) -> std::string
{
    auto out = std::string{};
    EXPECT_TRUE(record.SerializeToString(&out));

    return out;
}

TEST(LegacyMarketRecords, ListsPackAndUnpackInOrder)
{
    auto markets = db::MarketList_InternalPB{};
    set_every_string(*markets.add_market_data(), "first ");
    set_every_string(*markets.add_market_data(), "second ");
    markets.mutable_market_data(1)->set_last_sale_price("18446744073709551616"); // the amount 1

    auto unpacked = db::MarketList_InternalPB{};
    ASSERT_TRUE(unpacked.ParseFromString(pack(markets)));
    ASSERT_EQ(unpacked.market_data_size(), 2);
    EXPECT_EQ(unpacked.market_data(0).notary_id(), "first notary_id");
    EXPECT_EQ(unpacked.market_data(1).last_sale_price(), "18446744073709551616");
    EXPECT_EQ(pack(unpacked), pack(markets));

    auto offers = db::OfferListNym_InternalPB{};
    auto& offer = *offers.add_offers();
    set_every_string(offer, "offer ");
    offer.set_selling(false); // a bid: present though false
    offer.set_stop_sign(">");
    auto nym_offers = db::OfferListNym_InternalPB{};
    ASSERT_TRUE(nym_offers.ParseFromString(pack(offers)));
    ASSERT_EQ(nym_offers.offers_size(), 1);
    EXPECT_TRUE(nym_offers.offers(0).has_selling());
    EXPECT_FALSE(nym_offers.offers(0).selling());
    EXPECT_EQ(nym_offers.offers(0).stop_sign(), ">");

    auto map = db::StringMap_InternalPB{};
    for (const auto* key : {"a", "b"}) {
        auto& node = *map.add_node();
        node.set_key(key);
        node.set_value("exists");
    }
    auto read_map = db::StringMap_InternalPB{};
    ASSERT_TRUE(read_map.ParseFromString(pack(map)));
    ASSERT_EQ(read_map.node_size(), 2);
    EXPECT_EQ(read_map.node(0).key(), "a");
    EXPECT_EQ(read_map.node(1).value(), "exists");
}

TEST(LegacyMarketRecords, AnEntryOfEmptyTextsIsNotAnEmptyRecord)
{
    // a fresh storable packs every field, set and empty, so the store has something to write
    auto trade = db::TradeDataNym_InternalPB{};
    set_every_string(trade, "");
    trade.set_is_bid(false);
    const auto packed = pack(trade);
    auto unpacked = db::TradeDataNym_InternalPB{};
    auto present = std::vector<const pb::FieldDescriptor*>{};

    EXPECT_FALSE(packed.empty());
    ASSERT_TRUE(unpacked.ParseFromString(packed));
    unpacked.GetReflection()->ListFields(unpacked, &present);
    EXPECT_EQ(present.size(), 19u);

    // an empty list has nothing to write: its writers erase the stored entry instead
    EXPECT_EQ(pack(db::TradeListMarket_InternalPB{}), "");
    EXPECT_EQ(pack(db::OfferListMarket_InternalPB{}), "");
}

TEST(LegacyMarketRecords, BytesThatAreNotARecordFailTheUnpacking)
{
    auto trades = db::TradeListMarket_InternalPB{};
    set_every_string(*trades.add_trades(), "trade ");
    const auto packed = pack(trades);

    for (const auto& bad :
         {packed.substr(0, packed.size() - 1), std::string{"\x0a\x05\x0a", 3}, std::string{"\xff"}}) {
        auto unpacked = db::TradeListMarket_InternalPB{};
        EXPECT_FALSE(unpacked.ParseFromString(bad));
    }
}
} // namespace protobuf_legacy_market_tests
} // namespace
