#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "embed/kessal_data.hpp"
#include "kessal/blockchain/params/Checkpoint.hpp"
#include "kessal/util/Json.hpp"

namespace
{
namespace blockchain_params_checkpoint_tests
{
using kessal::blockchain::block::Position;
using kessal::blockchain::filter::gcs::Type;
using kessal::blockchain::params::Checkpoint;
namespace gcs = kessal::blockchain::filter::gcs;

auto file_of(std::string_view ticker) -> std::string
{
    return std::string{kessal_data::get_embedded_file("kessal/blockchain/params/checkpoints/" +
                                                      std::string{ticker} + ".json")};
}

// Decodes every block of a checkpoint file and writes the file again from the decoded checkpoints.
auto round_trip(const std::string& text) -> std::string
{
    auto value = boost::json::parse(text);
    auto& [key, chain] = *value.as_object().begin();

    for (auto& block : chain.as_object().at("blocks").as_array()) {
        auto checkpoint = Checkpoint{};
        const auto height = block.as_object().at("height").to_number<std::int64_t>();
        checkpoint.Decode(height, block.as_object());
        auto encoded = boost::json::object{};
        checkpoint.Encode(encoded);
        block = std::move(encoded);
    }

    auto out = std::ostringstream{};
    EXPECT_TRUE(kessal::util::print(value, out));

    return out.str();
}

auto block_of(std::string_view json) -> boost::json::object
{
    return boost::json::parse(json).as_object();
}

auto header(char c) -> gcs::Header
{
    return gcs::Header{std::string(32u, c)};
}

TEST(Checkpoint, EmbeddedFilesRoundTripByteForByte)
{
    for (const auto* ticker : {"BTC", "tnBTC", "UNITTEST", "LTC", "NMC", "ETH"}) {
        const auto text = file_of(ticker);
        EXPECT_EQ(text, round_trip(text)) << ticker;
    }

    EXPECT_EQ(2060u, file_of("UNITTEST").size());
    EXPECT_EQ(581u, file_of("ETH").size());
    EXPECT_EQ(582u, file_of("ADA").size());
    EXPECT_EQ(583u, file_of("0G").size());
}

TEST(Checkpoint, DecodesTheBitcoinGenesis)
{
    auto value = boost::json::parse(file_of("BTC"));
    const auto& block = value.as_object().at("1").as_object().at("blocks").as_array().at(0).as_object();
    auto checkpoint = Checkpoint{};
    checkpoint.Decode(0, block);

    EXPECT_EQ(1231006505LL * 1000000LL, checkpoint.time.time_since_epoch().count());
    EXPECT_EQ("6fe28c0ab6f1b372c1a6a246ae63f74f931e8365e15a089c68d6190000000000",
              checkpoint.position.hash_.asHex());
    EXPECT_EQ(-1, checkpoint.prior_position.height_);
    EXPECT_EQ("01", checkpoint.work.asHex());
    EXPECT_EQ(285u, checkpoint.block_contents.size());
    EXPECT_EQ("017fa880", checkpoint.cfilters.at(Type::Basic_BIP158).asHex());
    EXPECT_EQ("049dc75e0d584a300293ef3d3980", checkpoint.cfilters.at(Type::ES).asHex());
    // A genesis entry is never in the current format; per type it is when it has all three hashes.
    EXPECT_FALSE(checkpoint.IsCurrentFormat());
    EXPECT_TRUE(checkpoint.IsCurrentFormat(Type::ES));
    EXPECT_FALSE(checkpoint.IsCurrentFormat(Type::Basic_BIP158));
}

TEST(Checkpoint, MalformedBlocksAreRefused)
{
    const char* cases[] = {
        R"({"cfilter_data": [{"type": 88, "cfheader": "00"}]})",
        R"({"cfilter_data": [{"cfheader": "00"}]})",
        R"({"cfilter_data": [{"type": "x88"}]})",
        R"({"cfilter_data": {"type": "88"}})",
        R"({"cfilter_data": ["88"]})",
        R"({"time": "0"})",
        R"({"time": 1.5})",
        R"({"time": 9223372036854775807})",
        R"({"current_block_hash": "00"})",
        R"({"prior_block_hash": 7})",
        R"({"block_contents": "zz"})",
        R"({"work": "0g"})",
        R"({"cfilter_data": [{"type": "88", "cfhash": "123"}]})",
        R"({"cfilter_data": [{"type": "5abc"}]})",
        R"({"cfilter_data": [{"type": "5 "}]})",
        R"({"cfilter_data": [{"type": "88", "cfilter": "0x"}]})",
        R"({"cfilter_data": [{"type": "88", "cfhash": "0x"}]})",
        R"({"current_block_hash": "0x"})",
        R"({"block_contents": "0X"})",
        R"({"work": "0x"})",
    };

    for (const auto* json : cases) {
        auto checkpoint = Checkpoint{};
        testing::internal::CaptureStderr();
        EXPECT_THROW(checkpoint.Decode(0, block_of(json)), std::runtime_error) << json;
        testing::internal::GetCapturedStderr();
    }
}

TEST(Checkpoint, WorkOfZeroIsNullAndWorkBeyondTheRangeIsRefused)
{
    for (const auto* zero : {"00", "0x0000"}) {
        auto checkpoint = Checkpoint{};
        checkpoint.work = kessal::blockchain::Work{kessal::util::hex_type, "01"};
        checkpoint.Decode(0, block_of(std::string{R"({"work": ")"} + zero + R"("})"));
        EXPECT_TRUE(checkpoint.work.IsNull()) << zero;
    }

    // 2^1024 is infinite as a work; the largest finite value is kept and written back as it was read.
    const auto largest = "fffffffffffff8" + std::string(242u, '0');
    auto kept = Checkpoint{};
    kept.Decode(0, block_of(R"({"work": ")" + largest + R"("})"));
    auto out = boost::json::object{};
    kept.Encode(out);
    EXPECT_EQ(largest, out.at("work").as_string());

    for (const auto& big : {"01" + std::string(256u, '0'), std::string(258u, 'f')}) {
        auto checkpoint = Checkpoint{};
        testing::internal::CaptureStderr();
        EXPECT_THROW(checkpoint.Decode(0, block_of(R"({"work": ")" + big + R"("})")), std::runtime_error);
        testing::internal::GetCapturedStderr();
    }
}

TEST(Checkpoint, SparseBlocksEncode)
{
    auto checkpoint = Checkpoint{};
    checkpoint.Decode(2000, block_of(R"({"time": 1231006505, "cfilter_data": [{"type": "88", "cfhash": ")" +
                                     std::string(64u, 'a') + R"("}]})"));
    EXPECT_EQ(2000, checkpoint.position.height_);
    EXPECT_EQ(1999, checkpoint.prior_position.height_);

    auto out = boost::json::object{};
    checkpoint.Encode(out);
    EXPECT_EQ(boost::json::serialize(out),
              R"({"height":2000,"time":1231006505,"current_block_hash":")" + std::string(64u, '0') +
                  R"(","prior_block_hash":")" + std::string(64u, '0') +
                  R"(","cfilter_data":[{"type":"88","cfhash":")" + std::string(64u, 'a') + R"("}]})");

    auto empty = Checkpoint{};
    empty.Decode(0, block_of("{}"));
    auto bare = boost::json::object{};
    empty.Encode(bare);
    EXPECT_TRUE(bare.at("cfilter_data").as_array().empty());
    EXPECT_FALSE(bare.contains("work"));
    EXPECT_FALSE(bare.contains("block_contents"));
}

TEST(Checkpoint, UpgradeAndMerge)
{
    const auto at0 = Position(0, kessal::blockchain::block::Hash{std::string(32u, 'a')});
    const auto at1000 = Position(1000, kessal::blockchain::block::Hash{std::string(32u, 'b')});
    auto genesis = Checkpoint{};
    genesis.Upgrade(at0, Type::ES, gcs::Header{}, header('c'), gcs::Hash{std::string(32u, 'd')});
    EXPECT_TRUE(genesis.IsCurrentFormat(Type::ES));

    auto later = Checkpoint{};
    EXPECT_THROW(
        later.Upgrade(at1000, Type::ES, gcs::Header{}, header('c'), gcs::Hash{std::string(32u, 'd')}),
        std::runtime_error);
    EXPECT_THROW(
        later.Upgrade(at1000, Type::ES, header('p'), gcs::Header{}, gcs::Hash{std::string(32u, 'd')}),
        std::runtime_error);
    EXPECT_THROW(later.Upgrade(at1000, Type::ES, header('p'), header('c'), gcs::Hash{}), std::runtime_error);
    EXPECT_TRUE(later.cfheaders.empty());

    try {
        later.Upgrade(at0, Type::ES, header('p'), header('c'), gcs::Hash{std::string(32u, 'd')});
        ADD_FAILURE() << "no position conflict";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ("wrong position: expected " + at1000.print() + ",  got" + at0.print(),
                  std::string{e.what()});
    }

    auto other = Checkpoint{};
    other.position = at1000;
    other.time = kessal::blockchain::params::Time{std::chrono::microseconds{5}};
    other.work = kessal::blockchain::Work{kessal::util::hex_type, "02"};
    other.cfheaders[Type::ES] = header('x');
    later.time = kessal::blockchain::params::Time{std::chrono::microseconds{9}};
    later.work = kessal::blockchain::Work{kessal::util::hex_type, "01"};
    later.Merge(other);
    EXPECT_EQ(9, later.time.time_since_epoch().count());
    EXPECT_EQ("01", later.work.asHex());
    EXPECT_EQ(header('x'), later.cfheaders.at(Type::ES));
    EXPECT_THROW(genesis.Merge(other), std::runtime_error);
    EXPECT_THROW(kessal::blockchain::params::check_assign_position(later.position, Position{}),
                 std::runtime_error);
}

TEST(Checkpoint, Heights)
{
    using kessal::blockchain::params::is_checkpoint;
    using kessal::blockchain::params::next_checkpoint;
    EXPECT_TRUE(is_checkpoint(0));
    EXPECT_TRUE(is_checkpoint(1000));
    EXPECT_FALSE(is_checkpoint(999));
    EXPECT_FALSE(is_checkpoint(-1000));
    EXPECT_EQ(0, next_checkpoint(-1));
    EXPECT_EQ(0, next_checkpoint(-5000));
    EXPECT_EQ(1000, next_checkpoint(0));
    EXPECT_EQ(1000, next_checkpoint(999));
    EXPECT_EQ(2000, next_checkpoint(1000));
}
} // namespace blockchain_params_checkpoint_tests
} // namespace
