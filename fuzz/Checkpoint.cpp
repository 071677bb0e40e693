// One block object of a checkpoint file: a block that decodes writes an object that decodes to a checkpoint
// writing the same object again, and every filter type it took was decimal digits alone.

#include "kessal/blockchain/params/Checkpoint.hpp"

#include <boost/json.hpp>

#include <algorithm>
#include <exception>
#include <string_view>

#include "fuzz/Common.hpp"

namespace
{
using kessal::blockchain::params::Checkpoint;

auto types_are_digits(const boost::json::object& block) -> bool
{
    const auto* filters = block.if_contains("cfilter_data");

    if (nullptr == filters) { return true; }

    return std::ranges::all_of(filters->as_array(), [](const auto& item) {
        const auto& type = item.as_object().at("type").as_string();

        return (false == type.empty()) &&
               std::ranges::all_of(type, [](char c) { return ('0' <= c) && (c <= '9'); });
    });
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    auto error = boost::system::error_code{};
    const auto parsed = boost::json::parse(fuzz::text(data, size), error);

    if (error || (false == parsed.is_object())) { return 0; }

    const auto& block = parsed.get_object();
    auto checkpoint = Checkpoint{};

    try {
        checkpoint.Decode(1000, block);
    } catch (const std::exception&) {
        return 0;
    }

    fuzz::require(types_are_digits(block));
    auto written = boost::json::object{};
    checkpoint.Encode(written);
    auto again = Checkpoint{};

    try {
        again.Decode(1000, written);
    } catch (const std::exception&) {
        fuzz::require(false);
    }

    auto rewritten = boost::json::object{};
    again.Encode(rewritten);
    fuzz::require(written == rewritten);

    return 0;
}
