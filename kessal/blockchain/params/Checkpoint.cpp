#include "kessal/blockchain/params/Checkpoint.hpp"

#include <boost/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "kessal/core/Hex.hpp"

namespace kessal::blockchain::params
{
namespace
{
using Type = filter::gcs::Type;
constexpr auto micro = std::int64_t{1000000};

auto text(const boost::json::object& object, std::string_view key) noexcept(false) -> std::string_view
{
    const auto* value = object.if_contains(key);

    if ((nullptr == value) || (false == value->is_string())) {
        throw std::runtime_error{"checkpoint member \"" + std::string{key} + "\" is not a string"};
    }

    return value->get_string();
}

template <typename Out>
auto decode_hex(std::string_view hex, Out& out, std::string_view key) noexcept(false) -> void
{
    // An empty text, or a prefix alone, would leave a hash unchanged or write back as a text this refuses: a
    // member that is present must hold its bytes.
    if (strip_hex_prefix(hex).empty() || (false == out.DecodeHex(hex))) {
        throw std::runtime_error{"checkpoint member \"" + std::string{key} + "\" is not valid hex"};
    }
}

auto filter_type(const boost::json::object& entry) noexcept(false) -> Type
{
    // The type is written as decimal text; a JSON number is refused.
    const auto value = text(entry, "type");
    auto number = std::uint32_t{0};
    const auto result = std::from_chars(value.data(), value.data() + value.size(), number, 10);

    if ((std::errc{} != result.ec) || (value.data() == result.ptr) ||
        ((value.data() + value.size()) != result.ptr)) {
        throw std::runtime_error{"checkpoint filter type \"" + std::string{value} + "\" is not a number"};
    }

    return static_cast<Type>(number);
}

template <typename Map>
auto decode_entry(const boost::json::object& entry, std::string_view key, Type type, Map& map) noexcept(false)
    -> void
{
    if (false == entry.contains(key)) { return; }

    decode_hex(text(entry, key), map[type], key);
}

auto type_text(Type type) -> std::string
{
    return std::to_string(static_cast<std::uint32_t>(type));
}
} // namespace

auto Checkpoint::Decode(block::Height height, const boost::json::object& block) noexcept(false) -> void
{
    position.height_ = height;
    prior_position.height_ = height - 1;

    if (const auto* value = block.if_contains("time"); nullptr != value) {
        if (false == value->is_int64()) {
            throw std::runtime_error{"checkpoint member \"time\" is no integer"};
        }

        const auto seconds = value->get_int64();

        if ((seconds > std::numeric_limits<std::int64_t>::max() / micro) ||
            (seconds < std::numeric_limits<std::int64_t>::min() / micro)) {
            throw std::runtime_error{"checkpoint member \"time\" is out of range"};
        }

        time = Time{std::chrono::microseconds{seconds * micro}};
    }

    if (block.contains("current_block_hash")) {
        decode_hex(text(block, "current_block_hash"), position.hash_, "current_block_hash");
    }

    if (block.contains("prior_block_hash")) {
        decode_hex(text(block, "prior_block_hash"), prior_position.hash_, "prior_block_hash");
    }

    if (block.contains("block_contents")) {
        decode_hex(text(block, "block_contents"), block_contents, "block_contents");
    }

    if (block.contains("work")) {
        const auto hex = text(block, "work");
        auto decoded = Work{util::hex_type, hex};

        // Zero is a valid work, and a null one; any other hex that gives a null work is too large.
        if ((false == hex.empty()) && decoded.IsNull()) {
            auto bytes = base::ByteArray{};
            decode_hex(hex, bytes, "work");

            if (false == std::ranges::all_of(bytes.Bytes(), [](char c) { return '\0' == c; })) {
                throw std::runtime_error{"checkpoint member \"work\" is out of range"};
            }
        }

        work = std::move(decoded);
    }

    const auto* filters = block.if_contains("cfilter_data");

    if (nullptr == filters) { return; }

    if (false == filters->is_array()) {
        throw std::runtime_error{"checkpoint member \"cfilter_data\" is no array"};
    }

    for (const auto& item : filters->get_array()) {
        if (false == item.is_object()) { throw std::runtime_error{"checkpoint filter entry is no object"}; }

        const auto& entry = item.get_object();
        const auto type = filter_type(entry);
        decode_entry(entry, "cfheader", type, cfheaders);
        decode_entry(entry, "prior_cfheader", type, prior_cfheaders);
        decode_entry(entry, "cfilter", type, cfilters);
        decode_entry(entry, "cfhash", type, cfilter_hashes);
    }
}

auto Checkpoint::Encode(boost::json::object& out) const noexcept(false) -> void
{
    out["height"] = position.height_;
    out["time"] = time.time_since_epoch().count() / micro;
    out["current_block_hash"] = position.hash_.asHex();
    out["prior_block_hash"] = prior_position.hash_.asHex();

    if (false == work.IsNull()) { out["work"] = work.asHex(); }

    if (false == block_contents.empty()) { out["block_contents"] = block_contents.asHex(); }

    auto entries = boost::container::flat_map<Type, boost::json::object>{};
    const auto entry = [&](Type type) -> boost::json::object& {
        auto [it, added] = entries.try_emplace(type);

        if (added) { it->second["type"] = type_text(type); }

        return it->second;
    };

    for (const auto& [type, header] : cfheaders) {
        entry(type)["cfheader"] = header.asHex();
    }
    for (const auto& [type, header] : prior_cfheaders) {
        entry(type)["prior_cfheader"] = header.asHex();
    }
    for (const auto& [type, bytes] : cfilters) {
        entry(type)["cfilter"] = bytes.asHex();
    }
    for (const auto& [type, hash] : cfilter_hashes) {
        entry(type)["cfhash"] = hash.asHex();
    }

    auto array = boost::json::array{};

    for (auto& [type, object] : entries) {
        array.emplace_back(std::move(object));
    }

    out["cfilter_data"] = std::move(array);
}

auto Checkpoint::IsCurrentFormat() const noexcept -> bool
{
    return (Time{} != time) && (false == prior_position.hash_.IsNull()) && (false == work.IsNull());
}

auto Checkpoint::IsCurrentFormat(Type type) const noexcept -> bool
{
    const auto header = cfheaders.find(type);
    const auto prior = prior_cfheaders.find(type);
    const auto hash = cfilter_hashes.find(type);

    if ((cfheaders.end() == header) || header->second.IsNull()) { return false; }
    if (prior_cfheaders.end() == prior) { return false; }
    if (prior->second.IsNull() && (0 != position.height_)) { return false; }

    return (cfilter_hashes.end() != hash) && (false == hash->second.IsNull());
}

auto Checkpoint::Merge(const Checkpoint& other) noexcept(false) -> void
{
    if (Time{} == time) { time = other.time; }

    check_assign_position(position, other.position);

    if (other.prior_position.IsValid()) { check_assign_position(prior_position, other.prior_position); }

    for (const auto& [type, value] : other.cfheaders) {
        cfheaders.insert_or_assign(type, value);
    }
    for (const auto& [type, value] : other.prior_cfheaders) {
        prior_cfheaders.insert_or_assign(type, value);
    }
    for (const auto& [type, value] : other.cfilters) {
        cfilters.insert_or_assign(type, value);
    }
    for (const auto& [type, value] : other.cfilter_hashes) {
        cfilter_hashes.insert_or_assign(type, value);
    }

    if (block_contents.empty()) { block_contents = other.block_contents; }

    if (work.IsNull()) { work = other.work; }
}

auto Checkpoint::Upgrade(const block::Position& at, Type type, const filter::gcs::Header& prior,
                         const filter::gcs::Header& cfheader, const filter::gcs::Hash& cfhash) noexcept(false)
    -> void
{
    check_assign_position(position, at);

    if (prior.IsNull() && (0 != at.height_)) { throw std::runtime_error{"invalid parent cfheader"}; }
    if (cfheader.IsNull()) { throw std::runtime_error{"invalid cfheader"}; }
    if (cfhash.IsNull()) { throw std::runtime_error{"invalid cfilter hash"}; }

    cfheaders.insert_or_assign(type, cfheader);
    prior_cfheaders.insert_or_assign(type, prior);
    cfilter_hashes.insert_or_assign(type, cfhash);
}

auto check_assign_position(block::Position& target, const block::Position& value) noexcept(false) -> void
{
    if (false == value.IsValid()) { throw std::runtime_error{"invalid position"}; }

    if (false == target.IsValid()) {
        target = value;

        return;
    }

    if (target == value) { return; }

    throw std::runtime_error{"wrong position: expected " + target.print() + ",  got" + value.print()};
}
} // namespace kessal::blockchain::params
