#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kessal/base/Amount.hpp"
#include "kessal/display/Definition.factory.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Definition.internal.hpp"
#include "kessal/display/Scale.factory.hpp"
#include "kessal/protobuf/DisplayDefinition.pb.h"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace display_definition_tests
{
using kessal::base::Amount;
using kessal::display::Definition;
using kessal::display::Scale;

// BTC (ratio (10, 8), 0 to 8 decimals) and satoshi; default 0, atomic 1.
auto bitcoin() -> Definition
{
    auto scales = std::vector<std::pair<std::string, Scale>>{};
    scales.emplace_back("BTC", Scale{kessal::factory::DisplayScale("", "₿", {{10, 8}}, 0, 8)});
    scales.emplace_back("satoshi", Scale{kessal::factory::DisplayScale("", "sats", {{10, 0}}, 0, 0)});

    return Definition{kessal::factory::DisplayDefinition("BTC", 0, 1, std::move(scales))};
}

TEST(DisplayDefinition, FormatsAndImportsInItsScales)
{
    const auto definition = bitcoin();

    EXPECT_EQ(definition.ShortName(), "BTC");
    EXPECT_EQ(definition.ScaleCount(), 2u);
    EXPECT_EQ(definition.DefaultScale(), 0u);
    EXPECT_EQ(definition.AtomicScale(), 1u);
    EXPECT_EQ(definition.ScaleName(1), "satoshi");
    EXPECT_EQ(definition.ScaleName(2), "");
    EXPECT_EQ(definition.Scale(1).Suffix(), "sats");
    EXPECT_EQ(definition.Scale(7).Suffix(), "");

    const auto amount = Amount{150000000};
    EXPECT_EQ(definition.Format(amount), "1.5 ₿");
    EXPECT_EQ(definition.Format(amount, 1u), "150,000,000 sats");
    EXPECT_EQ(definition.Format(amount, 7u), "150,000,000");
    EXPECT_EQ(definition.Format(amount, std::nullopt, 2, 3), "1.50 ₿");
    EXPECT_EQ(definition.Format(amount, kessal::util::alloc::Strategy{}), "1.5 ₿");
    EXPECT_EQ(definition.Import("1.5"), amount);
    EXPECT_EQ(definition.Import("150,000,000 sats", 1u), amount);

    auto imported = std::optional<Amount>{Amount{}};
    EXPECT_NE(test::errors_of([&] { imported = definition.Import("1.5", 7u); }).find("scale out of range"),
              std::string::npos);
    EXPECT_FALSE(imported.has_value());

    EXPECT_EQ(kessal::display::to_scale(-1), std::nullopt);
    EXPECT_EQ(kessal::display::to_scale(0), 0u);
    EXPECT_EQ(kessal::display::to_scale(3), 3u);
}

TEST(DisplayDefinition, EmptyCopiedAndMoved)
{
    const auto empty = Definition{};
    EXPECT_EQ(empty.ScaleCount(), 0u);
    EXPECT_EQ(empty.ShortName(), "");
    EXPECT_EQ(empty.Format(Amount{5}), "");
    EXPECT_FALSE(empty.Import("5").has_value());
    EXPECT_EQ(empty.Internal().Serialize().ByteSizeLong(), 0u);

    auto source = std::make_unique<Definition>(bitcoin());
    const auto copy = *source;
    source.reset();
    EXPECT_EQ(copy.Format(Amount{150000000}), "1.5 ₿");

    auto moved_from = bitcoin();
    const auto moved = std::move(moved_from);
    EXPECT_EQ(moved.ShortName(), "BTC");
    EXPECT_EQ(moved_from.ScaleCount(), 0u); // NOLINT(bugprone-use-after-move): left as an empty definition
    EXPECT_EQ(moved_from.Format(Amount{1}), "");
}

TEST(DisplayDefinition, SerializesAndReadsBack)
{
    const auto record = bitcoin().Internal().Serialize();

    ASSERT_EQ(record.scale_size(), 2);
    EXPECT_EQ(record.version(), 1u);
    EXPECT_EQ(record.short_name(), "BTC");
    EXPECT_EQ(record.atomic_scale(), 1u);
    EXPECT_EQ(record.default_scale(), 0u);
    EXPECT_EQ(record.scale(0).version(), 1u);
    EXPECT_EQ(record.scale(0).name(), "BTC");
    EXPECT_EQ(record.scale(0).suffix(), "₿");
    EXPECT_EQ(record.scale(0).default_minimum_decimals(), 0u);
    EXPECT_EQ(record.scale(0).default_maximum_decimals(), 8u);
    ASSERT_EQ(record.scale(0).ratios_size(), 1);
    EXPECT_EQ(record.scale(0).ratios(0).version(), 1u);
    EXPECT_EQ(record.scale(0).ratios(0).base(), 10u);
    EXPECT_EQ(record.scale(0).ratios(0).power(), 8);
    EXPECT_TRUE(record.scale(1).has_default_maximum_decimals());

    const auto back = Definition{kessal::factory::DisplayDefinition(record)};
    EXPECT_EQ(back.Internal().Serialize().SerializeAsString(), record.SerializeAsString());
    EXPECT_EQ(back.Format(Amount{123456789}, 1u), "123,456,789 sats");
    EXPECT_EQ(back.Import("1.23456789"), Amount{123456789});

    // A definition without scales reads back as one, and formats whole units.
    auto bare = kessal::protobuf::DisplayDefinition{};
    bare.set_version(1);
    bare.set_short_name("X");
    EXPECT_EQ(Definition{kessal::factory::DisplayDefinition(bare)}.Format(Amount{1234}), "1,234");
}

TEST(DisplayDefinition, RecordsNoDefinitionCanUseAreRefused)
{
    const auto refused = [](kessal::protobuf::DisplayDefinition record, std::string_view why) {
        auto* made = static_cast<kessal::display::internal::Definition*>(nullptr);
        const auto log = test::errors_of([&] { made = kessal::factory::DisplayDefinition(record); });
        const auto definition = Definition{made};
        EXPECT_NE(log.find(why), std::string::npos) << log;
        EXPECT_EQ(definition.ScaleCount(), 0u);
        EXPECT_EQ(definition.ShortName(), "");
    };
    const auto good = bitcoin().Internal().Serialize();

    auto record = good;
    record.set_default_scale(2);
    refused(record, "a scale index is past the number of scales");

    record = good;
    record.set_atomic_scale(9);
    refused(record, "a scale index is past the number of scales");

    record = good;
    record.mutable_scale(1)->set_default_minimum_decimals(3);
    refused(record, "the maximum decimals are below the minimum");

    record = good;
    record.mutable_scale(0)->mutable_ratios(0)->set_base(256);
    refused(record, "a ratio does not fit 8 bits");

    record = good;
    record.mutable_scale(0)->mutable_ratios(0)->set_power(-30);
    refused(record, "precision limit outside 0 to 255");
}
} // namespace display_definition_tests
} // namespace
