#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>

#include "kessal/base/Amount.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/core/Hash.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Registry.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/vqx/String.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace util_logger_types_tests
{
using StorageHash = std::variant<std::monostate, kessal::Hash, std::string>;

// What the operands between the markers render to on an active stream.
template <typename Write>
auto rendered(Write&& write) -> std::string
{
    const auto line = test::errors_of([&] { write(kessal::util::LogError()("<"))(">").Flush(); });
    const auto open = line.find('<');
    const auto close = line.rfind('>');

    if ((std::string::npos == open) || (std::string::npos == close)) { return "unexpected line: " + line; }

    return line.substr(open + 1, close - open - 1);
}

TEST(LoggerTypes, StorageHashes)
{
    EXPECT_EQ("blankblankblankblankblank",
              rendered([](const auto& log) -> decltype(auto) { return log(StorageHash{}); }));
    EXPECT_EQ("some text", rendered([](const auto& log) -> decltype(auto) {
                  return log(StorageHash{std::string{"some text"}});
              }));
    auto hash = kessal::Hash{};
    hash.Assign(std::string(32u, '\xab'));
    auto expected = std::string{};

    for (auto i = 0; i < 32; ++i) {
        expected.append("ab");
    }

    EXPECT_EQ(expected, rendered([&](const auto& log) -> decltype(auto) { return log(StorageHash{hash}); }));
}

TEST(LoggerTypes, HexNeverShowsASecret)
{
    const auto bytes = kessal::base::ByteArray{std::string{"\x01\xfe", 2}};
    EXPECT_EQ("01fe", rendered([&](const auto& log) -> decltype(auto) { return log.asHex(bytes); }));
    EXPECT_EQ(
        "", rendered([](const auto& log) -> decltype(auto) { return log.asHex(kessal::base::ByteArray{}); }));
    EXPECT_EQ("6162",
              rendered([](const auto& log) -> decltype(auto) { return log.asHex(std::string_view{"ab"}); }));

    const auto secret = kessal::factory::Secret("\x01\xfe", true);
    const auto& as_data = static_cast<const kessal::base::Data&>(secret);
    EXPECT_EQ("[redacted secret of 2 bytes]",
              rendered([&](const auto& log) -> decltype(auto) { return log.asHex(as_data); }));
}

TEST(LoggerTypes, TimesAmountsAndLegacyStrings)
{
    const auto time = kessal::util::Time{std::chrono::microseconds{1'700'000'000'500'000}};
    EXPECT_EQ("1700000000", rendered([&](const auto& log) -> decltype(auto) { return log(time); }));

    const auto legacy = kessal::vqx::String::Factory("legacy text");
    EXPECT_EQ("legacy text", rendered([&](const auto& log) -> decltype(auto) { return log(*legacy); }));

    EXPECT_EQ("1 (18446744073709551616)",
              rendered([](const auto& log) -> decltype(auto) { return log(kessal::base::Amount{1}); }));
    EXPECT_EQ("-1.5 (-27670116110564327424)", rendered([](const auto& log) -> decltype(auto) {
                  return log(kessal::base::Amount{-3} / kessal::base::Amount{2});
              }));
}

TEST(LoggerTypes, AmountsInTheirUnit)
{
    using kessal::contract::unittype::UnitType;
    const auto amount = kessal::base::Amount{150'000'000};

    // The unit's own display text (its table is tested with the definitions), then the raw value.
    const auto shown = kessal::display::GetDefinition(UnitType::Btc).Format(amount);
    EXPECT_EQ("1.5 ", shown.substr(0, 4));
    EXPECT_EQ(shown + " (2767011611056432742400000000)",
              rendered([&](const auto& log) -> decltype(auto) { return log(amount, UnitType::Btc); }));
    // The error unit renders as the amount alone.
    EXPECT_EQ("150000000 (2767011611056432742400000000)", rendered([&](const auto& log) -> decltype(auto) {
                  return log(amount, static_cast<UnitType>(0x7fffffff));
              }));
}
} // namespace util_logger_types_tests
} // namespace
