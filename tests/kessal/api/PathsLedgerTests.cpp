#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/Notary.hpp"
#include "tests/support/TempDir.hpp"

// The ledger file names of the legacy store are written with the crypto services the paths were handed.
namespace
{
namespace api_paths_ledger_tests
{
namespace id = kessal::identifier;

// Bytes 00 01 .. 1f.
auto counting() -> std::string
{
    auto out = std::string(32u, '\0');

    for (auto i = std::size_t{0}; i < out.size(); ++i) {
        out[i] = static_cast<char>(i);
    }

    return out;
}

TEST(PathsLedger, NamesFollowTheCryptoServicesTheyWereGiven)
{
    const auto temp = test::TempDir{};
    auto paths = kessal::factory::Paths(temp.Path());
    auto settings = kessal::api::Settings{kessal::factory::Settings(paths, paths.KessalConfigFilePath())};
    auto crypto = std::shared_ptr<const kessal::api::internal::Crypto>{kessal::factory::CryptoAPI(settings)};
    ASSERT_NE(nullptr, crypto);
    const auto notary = id::Notary{
        kessal::factory::Identifier(id::Type::notary, id::Algorithm::blake2b256, counting(), {}, {})};
    const auto account = id::Account{
        kessal::factory::Identifier(id::Type::account, id::Algorithm::blake2b256, counting(), {}, {})};

    EXPECT_TRUE(paths.LedgerFileName(notary, account).empty());

    paths.Init(crypto);
    // Texts computed independently (hashlib and a short Base58Check encoder).
    EXPECT_EQ("vq2y449pXesE2iMaEBJLdwsa7RArbvNituywJasVEQsV9cQ5N1hpik6/"
              "vq2yMDQxrNfaLYdXGCqSnjfATc9MUKgPjTSGBq8c974U77pe2QNeKpq",
              paths.LedgerFileName(notary, account).string());
    EXPECT_TRUE(paths.LedgerFileName(id::Notary{}, account).empty());

    // The paths never keep the services alive.
    const auto weak = std::weak_ptr{crypto};
    crypto.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(paths.LedgerFileName(notary, account).empty());
}
} // namespace api_paths_ledger_tests
} // namespace
