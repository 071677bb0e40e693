#include "evmrpc/eth/datatypes/StoredTransfer.hpp"

#include <boost/multiprecision/cpp_int.hpp>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <string_view>

#include "evmrpc/eth/helpers/Amount.hpp"

namespace redezevado::eth::datatypes
{
using common::datatypes::TransferDirection;

namespace
{
// An amount written with an exponent further out than this is no amount of ether.
constexpr auto largest_exponent = 80;

[[noreturn]] auto not_a_number() -> void
{
    throw std::runtime_error("Unable to parse string as a valid floating point number.");
}

// Ether text (sign, digits, one point, exponent) to wei, exactly; digits below one wei are dropped.
auto ether_to_wei(std::string_view text) -> helpers::int128_t
{
    if (text.empty()) return 0;
    auto negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    auto exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string_view::npos) {
        auto digits = text.substr(e + 1);
        auto sign = 1;
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            sign = digits.front() == '-' ? -1 : 1;
            digits.remove_prefix(1);
        }
        if (digits.empty() || digits.size() > 3 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            not_a_number();
        exponent = sign * std::stoi(std::string{digits});
        if (exponent > largest_exponent || exponent < -largest_exponent) not_a_number();
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digits_only = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if ((whole.empty() && fraction.empty()) || !digits_only(whole) || !digits_only(fraction)) not_a_number();
    auto digits = std::string{whole};
    digits.append(fraction);
    // value = digits × 10^(exponent − fraction digits); wei = value × 10^18.
    const auto shift =
        exponent - static_cast<int>(fraction.size()) + static_cast<int>(helpers::ether_decimals);
    if (shift >= 0) {
        digits.append(static_cast<std::size_t>(shift), '0');
    } else {
        const auto drop = static_cast<std::size_t>(-shift);
        digits.resize(drop >= digits.size() ? 0 : digits.size() - drop);
    }
    const auto first = digits.find_first_not_of('0');
    const auto wei = helpers::parse_decimal(first == std::string::npos ? "0" : digits.substr(first));
    return negative ? helpers::int128_t{-wei} : wei;
}

auto direction_text(TransferDirection direction) -> const char*
{
    switch (direction) {
    case TransferDirection::incoming:
        return "incoming";
    case TransferDirection::outgoing:
        return "outgoing";
    case TransferDirection::pending:
        return "pending";
    case TransferDirection::failed:
        return "failed";
    case TransferDirection::unknown:
        break;
    }
    return "unknown";
}

auto direction_of(const std::string& text) -> TransferDirection
{
    if (text == "incoming") return TransferDirection::incoming;
    if (text == "outgoing") return TransferDirection::outgoing;
    if (text == "pending") return TransferDirection::pending;
    if (text == "failed") return TransferDirection::failed;
    return TransferDirection::unknown;
}
} // namespace

auto convert_to_json(const common::datatypes::Transfer& transfer) -> std::string
{
    auto json = nlohmann::json::object();
    json["tx_id"] = transfer.tx_id;
    json["memo"] = transfer.memo;
    json["amount"] = ether_to_wei(transfer.amount).str();
    json["timestamp"] = transfer.timestamp;
    json["block_hash"] = transfer.block_hash;
    json["from_account"] = transfer.from_account;
    json["to_account"] = transfer.to_account;
    json["direction"] = direction_text(transfer.direction);
    return json.dump();
}

auto convert_from_json(const std::string& text) -> common::datatypes::Transfer
{
    auto out = common::datatypes::Transfer{};
    try {
        const auto json = nlohmann::json::parse(text, nullptr, true, false);
        out.timestamp = json.value("timestamp", std::string{"1970-01-01T00:00:00.000Z"});
        out.tx_id = json.value("tx_id", std::string{"0x00"});
        out.block_hash = json.value("block_hash", std::string{"0x00"});
        out.from_account = json.value("from_account", std::string{"0x00"});
        out.to_account = json.value("to_account", std::string{"0x00"});
        out.memo = json.value("memo", std::string{});
        const auto amount = json.value("amount", std::string{"0"});
        const auto direction = json.value("direction", std::string{});
        out.amount = helpers::units_to_text(helpers::parse_decimal(amount), helpers::ether_decimals,
                                            helpers::ether_text_places);
        out.direction = direction_of(direction);
    } catch (const std::exception& e) {
        SPDLOG_ERROR("parsing transfer json exception, what: {}", e.what());
    }
    return out;
}
} // namespace redezevado::eth::datatypes
