// A CashTokens prefix at the front of script bytes: a refused prefix leaves the token and the bytes the
// caller had, and a token that is read writes a prefix that reads back to the same token, on the wire and
// stored.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/Common.hpp"
#include "kessal/blockchain/token/cashtoken/Value.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/BlockchainTransactionOutput.pb.h"
#include "kessal/util/Bytes.hpp"

namespace
{
using kessal::blockchain::token::cashtoken::deserialize;
using kessal::blockchain::token::cashtoken::Value;

auto write(const Value& value) -> std::string
{
    auto out = std::string{};
    value.Serialize(kessal::util::writer(out));

    return out;
}

// What the caller held before the read: a token with every part set.
auto earlier() -> const std::string&
{
    static const auto out = [] {
        auto value = Value{};
        fuzz::require(value.category_.Assign(std::string(32u, '\x5A')));
        value.nft_ = true;
        value.capability_ = 2u;
        value.commitment_ = "held";
        value.amount_ = kessal::base::Amount{9};

        return write(value);
    }();

    return out;
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto input = fuzz::text(data, size);
    auto held = std::string_view{earlier()};
    auto out = std::optional<Value>{};
    deserialize(held, out);
    fuzz::require(out.has_value());
    auto script = input;

    try {
        deserialize(script, out);
    } catch (const std::exception&) {
        fuzz::require(script.data() == input.data() && script.size() == input.size());
        fuzz::require(out.has_value() && (earlier() == write(*out)));

        return 0;
    }

    if (false == out.has_value()) {
        fuzz::require(script.size() == input.size());

        return 0;
    }

    fuzz::require(input.ends_with(script));
    const auto bytes = write(*out);
    fuzz::require(bytes.size() == out->Bytes());
    auto view = std::string_view{bytes};
    auto again = std::optional<Value>{};
    deserialize(view, again);
    fuzz::require(again.has_value() && view.empty() && (bytes == write(*again)));

    auto record = kessal::protobuf::BlockchainTransactionOutput{};
    out->Serialize(record);
    const auto stored = deserialize(record);
    fuzz::require(stored.has_value() && (bytes == write(*stored)));

    return 0;
}
