#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "embed/kessal_display_test_data.hpp"
#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Registry.hpp"

namespace
{
namespace display_registry_tests
{
using kessal::base::Amount;
using kessal::display::GetDefinition;
using kessal::display::UnityDefinition;
using Unit = kessal::contract::unittype::UnitType;

auto every_value() -> std::vector<Unit>
{
    auto out = std::vector<Unit>{};

    for (auto v = std::uint32_t{0}; v <= 2065u; ++v) {
        out.push_back(static_cast<Unit>(v));
    }

    out.push_back(Unit::Unknown);

    return out;
}

// Every unit with a definition of its own can be shown and typed in each of its scales: one of a scale reads
// as a positive amount, shows as text, and that text reads back to the same amount in the same scale.
TEST(DisplayRegistry, EveryDefinitionShowsAndReadsBackInEachScale)
{
    auto defined = 0;

    for (const auto unit : every_value()) {
        const auto& definition = GetDefinition(unit);

        if (&definition == &UnityDefinition()) { continue; }

        ++defined;
        SCOPED_TRACE(static_cast<std::uint32_t>(unit));
        ASSERT_LT(definition.DefaultScale(), definition.ScaleCount());
        ASSERT_LT(definition.AtomicScale(), definition.ScaleCount());
        EXPECT_FALSE(definition.ShortName().empty());

        for (auto scale = 0u; scale < definition.ScaleCount(); ++scale) {
            SCOPED_TRACE(scale);
            const auto one = definition.Import("1", scale);
            ASSERT_TRUE(one.has_value());
            EXPECT_GT(*one, Amount{});
            const auto shown = definition.Format(*one, scale);
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(definition.Import(shown, scale), one) << shown;
        }
    }

    EXPECT_LT(0, defined);
}

TEST(DisplayRegistry, UnitsWithoutDefinitionGetTheUnityDefinition)
{
    for (const auto unit : {Unit::Error, Unit::Unknown, Unit::Eur, Unit::Sek, Unit::Afn, Unit::Zwd,
                            Unit::Custom, Unit::reserved1, Unit::reserved2, static_cast<Unit>(3000)}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(unit));
        EXPECT_EQ(&GetDefinition(unit), &UnityDefinition());
    }

    const auto& unity = UnityDefinition();
    EXPECT_EQ(unity.ShortName(), "");
    EXPECT_EQ(unity.ScaleCount(), 1u);
    EXPECT_EQ(unity.ScaleName(0), "");
    EXPECT_EQ(unity.DefaultScale(), 0u);
    EXPECT_EQ(unity.AtomicScale(), 0u);
    EXPECT_EQ(unity.Format(Amount{7}), "7");
    EXPECT_EQ(unity.Format(Amount{1234567}), "1,234,567");
    EXPECT_EQ(unity.ScaleName(1), "");
    EXPECT_FALSE(unity.Import("1", 1u).has_value());
}

TEST(DisplayRegistry, RowsGivenInFull)
{
    const auto& btc = GetDefinition(Unit::Btc);
    EXPECT_EQ(btc.ShortName(), "BTC");
    EXPECT_EQ(btc.DefaultScale(), 0u);
    EXPECT_EQ(btc.AtomicScale(), 4u);
    EXPECT_EQ(btc.ScaleName(0), "BTC");
    EXPECT_EQ(btc.ScaleName(3), "μBTC");
    EXPECT_EQ(btc.ScaleName(4), "satoshi");
    EXPECT_EQ(btc.Format(Amount{150000000}), "1.5 ₿");
    EXPECT_EQ(btc.Format(Amount{150000000}, 4u), "150,000,000 sats");
    EXPECT_EQ(btc.Format(Amount{100000000}), "1 ₿");
    EXPECT_EQ(btc.Import("1.5"), Amount{150000000});
    EXPECT_EQ(&GetDefinition(Unit::Btc), &btc);

    EXPECT_EQ(GetDefinition(Unit::Tnbtc).Format(Amount{150000000}), "1.5 tBTC");
    EXPECT_EQ(GetDefinition(Unit::Bsv).Format(Amount{150000000}, 1u), "1,500 mBSV");

    const auto& ltc = GetDefinition(Unit::Ltc);
    const auto& tnltc = GetDefinition(Unit::Tnltc);
    for (auto s = 0u; s < 5u; ++s) {
        EXPECT_EQ(ltc.Format(Amount{123456789}, s), tnltc.Format(Amount{123456789}, s));
    }
    EXPECT_EQ(ltc.Format(Amount{123456789}), "1.234\xE2\x80\xAF"
                                             "568 Ł");

    const auto& usd = GetDefinition(Unit::Usd);
    EXPECT_EQ(usd.Format(Amount{1234} + kessal::factory::Amount("9223372036854775808", false)), "$1,234.50");
    EXPECT_EQ(usd.Format(Amount{2500000}, 2u), "$2.5 MM");
    EXPECT_EQ(usd.Format(kessal::factory::Amount("4611686018427387904", false), 1u), "25 ¢");

    for (const auto unit : {Unit::Eth, Unit::Ethereum_ropsten, Unit::Ethereum_goerli, Unit::Ethereum_sepolia,
                            Unit::Ethereum_holesovice}) {
        const auto& eth = GetDefinition(unit);
        EXPECT_EQ(eth.ScaleCount(), 10u);
        EXPECT_EQ(eth.DefaultScale(), 3u);
        EXPECT_EQ(eth.AtomicScale(), 9u);
        EXPECT_EQ(eth.Format(Amount{1000000000000000000ull}, std::nullopt).substr(0, 2), "1 ");
    }
    EXPECT_EQ(GetDefinition(Unit::Eth).Format(Amount{1000000000000000000ull}), "1 ETH");
    EXPECT_EQ(GetDefinition(Unit::Ethereum_sepolia).ShortName(), "ETHsepolia");
    EXPECT_EQ(&GetDefinition(Unit::Ethereum_metropolis), &GetDefinition(Unit::Eth));
    EXPECT_EQ(&GetDefinition(Unit::Ethereum_classic), &GetDefinition(Unit::Etc));
    EXPECT_EQ(GetDefinition(Unit::Ethereum_classic).ShortName(), "ETC");

    const struct
    {
        Unit unit;
        std::uint32_t count;
    } counts[] = {{Unit::Btc, 5}, {Unit::Pkt, 6},     {Unit::Tnpkt, 5}, {Unit::Eth, 10}, {Unit::Zerog, 3},
                  {Unit::Usd, 4}, {Unit::Regtest, 1}, {Unit::Xec, 4},   {Unit::Nmc, 2},  {Unit::Trx, 2}};
    for (const auto& c : counts) {
        EXPECT_EQ(GetDefinition(c.unit).ScaleCount(), c.count);
    }

    EXPECT_EQ(GetDefinition(Unit::Pkt).Scale(1).Ratios().size(), 2u);
    EXPECT_EQ(GetDefinition(Unit::Tnpkt).AtomicScale(), 4u);
    EXPECT_EQ(GetDefinition(Unit::Xec).DefaultScale(), 2u);
    EXPECT_EQ(GetDefinition(Unit::Regtest).ShortName(), "UNITTEST");
    EXPECT_EQ(GetDefinition(Unit::Regtest).Format(Amount{150000000}), "1.5 units");
    EXPECT_EQ(GetDefinition(Unit::Trx).ScaleName(0), "TRX");
    EXPECT_EQ(GetDefinition(Unit::TnCspr).ShortName(), "tCSPR");
    EXPECT_EQ(GetDefinition(Unit::Zerog_galileo).Scale(0).Suffix(), "0G");
}

TEST(DisplayRegistry, GeneratedRows)
{
    EXPECT_EQ(GetDefinition(Unit::erc20_eth_usdt).Format(Amount{1500000}), "1.5 USDT");
    EXPECT_EQ(GetDefinition(Unit::erc20_eth_aave).Format(Amount{1000000000000000000ull}), "1");
    EXPECT_EQ(GetDefinition(Unit::erc20_eth_lsk).ShortName(), "LML");
    EXPECT_EQ(GetDefinition(Unit::erc20_ethsepolia_link2).ShortName(), "LINK2");
    EXPECT_EQ(GetDefinition(Unit::erc20_ethsepolia_link2).Scale(0).Suffix(), "LINK");
    EXPECT_EQ(GetDefinition(Unit::erc20_eth_usdp2).Scale(0).Suffix(), "USDP");
    EXPECT_EQ(GetDefinition(Unit::erc20_eth_steth3).Scale(0).Suffix(), "stETH");
    EXPECT_EQ(GetDefinition(Unit::erc20_ethsepolia_xaut4).Scale(0).DefaultMaxDecimals(), 6u);
    EXPECT_EQ(GetDefinition(Unit::MatiC).ShortName(), "MATIC");
    EXPECT_EQ(GetDefinition(Unit::Tnxem).ShortName(), "tnNEM");
    EXPECT_EQ(GetDefinition(Unit::Tnxem).ScaleName(0), "TNXEM");
    EXPECT_EQ(GetDefinition(Unit::Tndoge).ScaleName(0), "TNDOGE");
    EXPECT_EQ(GetDefinition(Unit::Tnxrp).ScaleName(0), "tnXRP");
    EXPECT_EQ(GetDefinition(Unit::Ethereum_kovan).ScaleName(0), "TNETH");
    EXPECT_EQ(GetDefinition(Unit::Ethereum_sokol).ShortName(), "tnPOA");
    EXPECT_EQ(GetDefinition(Unit::Tn4bch).ShortName(), "tn4BCH");

    const auto& chi = GetDefinition(Unit::erc20_eth_chi2);
    EXPECT_EQ(chi.ScaleCount(), 1u);
    EXPECT_EQ(chi.DefaultScale(), 0u);
    EXPECT_EQ(chi.AtomicScale(), 0u);
    EXPECT_EQ(chi.Format(Amount{7}), "7");
    EXPECT_EQ(GetDefinition(Unit::erc20_eth_tel).Format(Amount{1234}), "12.34");
}

TEST(DisplayRegistry, FirstCallsFromManyThreadsShareOneTable)
{
    auto seen = std::vector<const kessal::display::Definition*>(16);
    auto threads = std::vector<std::thread>{};

    for (auto& address : seen) {
        threads.emplace_back([&address] { address = &GetDefinition(Unit::Btc); });
    }

    for (auto& thread : threads) {
        thread.join();
    }

    for (const auto* address : seen) {
        EXPECT_EQ(address, seen.front());
    }
}

// Expected texts computed by an independent model (tests/data/display/model.py: Python's decimal module,
// 100 digits, half to even) from the same rows; see the first line of the file for its columns.
TEST(DisplayRegistry, FormatsAsTheDecimalModelDoes)
{
    auto file = std::istringstream{
        std::string{kessal_display_test_data::get_embedded_file("tests/data/display/format.tsv")}};
    auto line = std::string{};
    auto rows = 0;
    testing::internal::CaptureStderr(); // refused read-backs log a line each

    while (std::getline(file, line)) {
        if (line.empty() || line.starts_with('#')) { continue; }

        auto fields = std::vector<std::string>{};
        auto in = std::istringstream{line};

        for (auto field = std::string{}; std::getline(in, field, '\t');) {
            fields.push_back(field);
        }

        ASSERT_EQ(fields.size(), 7u) << line;
        const auto optional = [](const std::string& text) -> kessal::display::DecimalPlaces {
            if (text.empty()) { return std::nullopt; }

            return static_cast<std::uint8_t>(std::stoi(text));
        };
        const auto& definition = GetDefinition(static_cast<Unit>(std::stoul(fields[0])));
        const auto scale = static_cast<std::uint32_t>(std::stoul(fields[1]));
        const auto amount = kessal::factory::Amount(fields[4], false);
        EXPECT_EQ(definition.Format(amount, scale, optional(fields[2]), optional(fields[3])), fields[5])
            << line;
        const auto back = definition.Import(fields[5], scale);

        if ("refused" == fields[6]) {
            EXPECT_FALSE(back.has_value()) << line;
        } else {
            EXPECT_EQ(back, kessal::factory::Amount(fields[6], false)) << line;
        }

        ++rows;
    }

    testing::internal::GetCapturedStderr();
    EXPECT_GT(rows, 1000);
}
} // namespace display_registry_tests
} // namespace
