#include "kessal/blockchain/token/cashtoken/Value.hpp"

#include <cstring>
#include <stdexcept>

#include "kessal/base/Amount.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/blockchain/txo/CompactSize.hpp"
#include "kessal/protobuf/BlockchainTransactionOutput.pb.h"
#include "kessal/protobuf/Cashtoken.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Serialize.hpp"

namespace kessal::blockchain::token::cashtoken
{
namespace
{
constexpr auto marker = char(0xEF);
constexpr auto has_commitment = std::uint8_t{0x40};
constexpr auto has_nft = std::uint8_t{0x20};
constexpr auto has_amount = std::uint8_t{0x10};

using network::blockchain::txo::CompactSize;

auto compact(std::string_view& in, const char* error) noexcept(false) -> std::uint64_t
{
    const auto value = network::blockchain::txo::DecodeCompactSize(in);

    if (false == value.has_value()) { throw std::runtime_error{error}; }

    return *value;
}

auto amount_text(const base::Amount& amount) noexcept(false) -> std::string
{
    auto out = std::string{};

    if (false == amount.Serialize(util::writer(out))) {
        throw std::runtime_error{"failed to serialize amount"};
    }

    return out;
}
} // namespace

auto Value::Bytes() const noexcept -> std::size_t
{
    auto out = std::size_t{34};

    if (commitment_.has_value() && (false == commitment_->empty())) {
        out += CompactSize{commitment_->size()}.Total();
    }

    if (amount_.has_value()) { out += CompactSize{amount_->Internal().ExtractUInt64()}.Size(); }

    return out;
}

auto Value::Serialize(Writer&& out) const noexcept(false) -> void
{
    const auto size = Bytes();
    auto buf = util::reserve(std::move(out), size, "cashtoken");

    if (false == buf.IsValid(size)) { throw std::runtime_error{"failed to reserve space for cashtoken"}; }

    const auto commitment = commitment_.has_value() && (false == commitment_->empty());
    auto bits = std::uint8_t{0};

    if (commitment) { bits |= has_commitment; }
    if (nft_) { bits |= static_cast<std::uint8_t>(has_nft | capability_); }
    if (amount_.has_value()) { bits |= has_amount; }

    util::copy(std::string_view{&marker, 1u}, buf, "marker");
    util::copy(category_.Bytes(), buf, "category");
    const auto field = static_cast<char>(bits);
    util::copy(std::string_view{&field, 1u}, buf, "bitfield");

    if (commitment) {
        util::serialize_compact_size(commitment_->size(), buf, "commitment size");
        util::copy(*commitment_, buf, "commitment");
    }

    if (amount_.has_value()) {
        util::serialize_compact_size(CompactSize{amount_->Internal().ExtractUInt64()}, buf, "amount");
    }

    util::check_finished(buf);
}

auto Value::Serialize(protobuf::BlockchainTransactionOutput& out) const noexcept(false) -> void
{
    auto& token = *out.mutable_cashtoken();
    token.set_version(1u);
    token.set_category(std::string{category_.Bytes()});
    token.set_nft(nft_);
    token.set_capability(capability_);

    if (commitment_.has_value()) { token.set_commitment(*commitment_); }

    if (amount_.has_value()) { token.set_amount(amount_text(*amount_)); }
}

auto Value::View() const noexcept -> cashtoken::View
{
    return {category_.Bytes(), nft_, capability_,
            commitment_.has_value() ? std::string_view{*commitment_} : std::string_view{},
            amount_.has_value() ? &*amount_ : nullptr};
}

auto deserialize(std::string_view& script, std::optional<Value>& out) noexcept(false) -> void
{
    if (script.empty() || (marker != script.front())) {
        out.reset();

        return;
    }

    // Read into a value of its own: a refused token leaves `out` as it was.
    auto in = script;
    in.remove_prefix(1u);
    auto value = Value{};

    if (false == value.category_.Assign(util::extract_prefix(in, 32u, "category"))) {
        throw std::runtime_error{"failed to assign category"};
    }

    const auto bits = static_cast<std::uint8_t>(util::extract_prefix(in, 1u, "bitfield").front());

    if (0u != (bits & has_nft)) {
        value.nft_ = true;
        const auto capability = bits & 0x0Fu;
        value.capability_ =
            ((1u == capability) || (2u == capability)) ? static_cast<std::uint8_t>(capability) : 0u;
    }

    if (0u != (bits & has_commitment)) {
        const auto size = compact(in, "unable to decode commitment size");

        if (size > in.size()) {
            throw std::runtime_error{"expected " + std::to_string(size) +
                                     " bytes for commitment but only have " + std::to_string(in.size()) +
                                     " bytes available"};
        }

        value.commitment_.emplace(util::extract_prefix(in, static_cast<std::size_t>(size), "commitment"));
    }

    if (0u != (bits & has_amount)) { value.amount_.emplace(compact(in, "unable to decode amount")); }

    out.emplace(std::move(value));
    script = in;
}

auto deserialize(const protobuf::BlockchainTransactionOutput& record) noexcept(false) -> std::optional<Value>
{
    if (false == record.has_cashtoken()) { return std::nullopt; }

    const auto& token = record.cashtoken();
    auto out = Value{};

    if ((32u != token.category().size()) || (false == out.category_.Assign(token.category()))) {
        throw std::runtime_error{"invalid category"};
    }

    if (3u <= token.capability()) { throw std::runtime_error{"invalid capability"}; }

    out.nft_ = token.nft();
    out.capability_ = static_cast<std::uint8_t>(token.capability());

    if (token.has_commitment()) { out.commitment_.emplace(token.commitment()); }

    if (token.has_amount()) {
        auto amount = base::Amount{};

        if (false == amount.ImportSerialized(token.amount())) { throw std::runtime_error{"invalid amount"}; }

        out.amount_.emplace(std::move(amount));
    }

    return out;
}
} // namespace kessal::blockchain::token::cashtoken

namespace kessal::blockchain::token
{
auto from_hex(type::Type chain, Type type, std::string_view hex) noexcept(false) -> Descriptor
{
    auto out = Descriptor{chain, type, {}};
    auto bytes = base::ByteArray{};

    if (false == bytes.DecodeHex(hex)) { throw std::invalid_argument{"unable to decode input as hex"}; }

    const auto view = bytes.Bytes().substr(0u, out.id.size());

    // No bytes leave the id zero; an empty array has no storage to copy from.
    if (false == view.empty()) { std::memcpy(out.id.data(), view.data(), view.size()); }

    return out;
}
} // namespace kessal::blockchain::token
