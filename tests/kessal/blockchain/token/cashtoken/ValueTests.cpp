#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "kessal/blockchain/token/cashtoken/Value.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/BlockchainTransactionOutput.pb.h"
#include "kessal/protobuf/Cashtoken.pb.h"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace blockchain_token_cashtoken_value_tests
{
using kessal::blockchain::token::cashtoken::deserialize;
using kessal::blockchain::token::cashtoken::Value;
const auto category = std::string(32u, '\xCA');

auto prefix(std::string_view rest) -> std::string
{
    return "\xEF" + category + std::string{rest};
}

auto read(std::string script) -> std::pair<std::optional<Value>, std::string>
{
    auto view = std::string_view{script};
    auto out = std::optional<Value>{};
    deserialize(view, out);

    return {std::move(out), std::string{view}};
}

auto write(const Value& value) -> std::string
{
    auto out = std::string{};
    value.Serialize(kessal::util::writer(out));

    return out;
}

TEST(Cashtoken, ReadsPrefixes)
{
    struct Case
    {
        std::string bits;
        bool nft;
        int capability;
    };
    const Case cases[] = {{"\x21", true, 1}, {"\x22", true, 2}, {"\x23", true, 0}, {"\x01", false, 0}};

    for (const auto& c : cases) {
        const auto [value, rest] = read(prefix(c.bits) + "\x76");
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(c.nft, value->nft_);
        EXPECT_EQ(c.capability, value->capability_);
        EXPECT_EQ("\x76", rest);
    }

    const auto [fungible, script] = read(prefix(std::string("\x10\x05", 2u)) + "\xA9");
    ASSERT_TRUE(fungible.has_value());
    EXPECT_EQ(kessal::base::Amount{5}, fungible->amount_);
    EXPECT_FALSE(fungible->nft_);
    EXPECT_EQ("\xA9", script);

    const auto [plain, untouched] = read("\x76\xA9");
    EXPECT_FALSE(plain.has_value());
    EXPECT_EQ("\x76\xA9", untouched);
}

TEST(Cashtoken, EmptyCommitmentIsReadAndNotWritten)
{
    const auto [value, rest] = read(prefix(std::string("\x60\x00", 2u)));
    ASSERT_TRUE(value.has_value());
    ASSERT_TRUE(value->commitment_.has_value());
    EXPECT_TRUE(value->commitment_->empty());
    EXPECT_EQ(prefix("\x20"), write(*value));

    auto full = Value{};
    full.category_.Assign(category);
    full.nft_ = true;
    full.capability_ = 2;
    full.commitment_ = "abc";
    full.amount_ = kessal::base::Amount{300};
    const auto bytes = write(full);
    EXPECT_EQ(prefix(std::string("\x72\x03"
                                 "abc\xFD\x2C\x01",
                                 8u)),
              bytes);
    EXPECT_EQ(bytes.size(), full.Bytes());
    const auto [again, tail] = read(bytes);
    EXPECT_EQ(bytes, write(*again));
}

TEST(Cashtoken, TruncatedPrefixesAreRefused)
{
    for (const auto& script : {std::string{"\xEF"}, prefix(""), prefix("\x40"),
                               prefix(std::string("\x40\x05"
                                                  "ab",
                                                  4u)),
                               prefix("\x10"), prefix("\x10\xFD\x01")}) {
        // A refused read leaves the caller's token and bytes as they were, not a partly read token.
        const auto earlier = prefix(std::string("\x70\x01z\x07", 4u));
        auto out = read(earlier).first;
        auto view = std::string_view{script};
        EXPECT_THROW(deserialize(view, out), std::runtime_error);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(earlier, write(*out));
        EXPECT_EQ(script.size(), view.size());
    }
}

TEST(Cashtoken, StoredForm)
{
    auto value = Value{};
    value.category_.Assign(category);
    value.nft_ = true;
    value.capability_ = 1;
    value.amount_ = kessal::base::Amount{7};
    auto record = kessal::protobuf::BlockchainTransactionOutput{};
    value.Serialize(record);
    const auto back = deserialize(record);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(write(value), write(*back));
    EXPECT_FALSE(deserialize(kessal::protobuf::BlockchainTransactionOutput{}).has_value());

    record.mutable_cashtoken()->set_capability(3u);
    EXPECT_THROW((void)deserialize(record), std::runtime_error);
    record.mutable_cashtoken()->set_capability(0u);
    record.mutable_cashtoken()->set_category(std::string(31u, 'x'));
    EXPECT_THROW((void)deserialize(record), std::runtime_error);
}

TEST(TokenDescriptor, FromHex)
{
    using kessal::blockchain::token::Type;
    const auto descriptor = kessal::blockchain::token::from_hex(kessal::blockchain::type::Type::Ethereum,
                                                                Type::erc20, std::string(40u, 'a'));
    EXPECT_EQ(std::byte{0xAA}, descriptor.id[19]);
    EXPECT_EQ(std::byte{0}, descriptor.id[20]);
    EXPECT_EQ(std::byte{0}, descriptor.id[31]);

    // No digits give a zero id (read under the undefined-behaviour sanitizer: nothing is copied from
    // nowhere).
    for (const auto* none : {"", "0x"}) {
        const auto zero =
            kessal::blockchain::token::from_hex(kessal::blockchain::type::Type::Ethereum, Type::erc20, none);
        EXPECT_EQ(decltype(zero.id){}, zero.id) << none;
    }
}
} // namespace blockchain_token_cashtoken_value_tests
} // namespace
