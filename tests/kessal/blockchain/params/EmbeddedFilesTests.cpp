#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "embed/kessal_data.hpp"

namespace
{
namespace blockchain_params_embedded_files_tests
{
auto names(const std::filesystem::path& folder) -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};
    kessal_data::iterate_embedded_directory(folder,
                                            [&](const auto& name) { out.emplace_back(name.string()); });

    return out;
}

auto error_of(const std::function<void()>& run) -> std::errc
{
    try {
        run();
    } catch (const std::system_error& e) {
        return static_cast<std::errc>(e.code().value());
    }

    return std::errc{};
}

TEST(EmbeddedFiles, PathsAreNormalisedAndCaseSensitive)
{
    const auto fs = cmrc::kessal_data::get_filesystem();
    const auto* seeds = fs._get("kessal/network/blockchain/Seednodes.json");
    ASSERT_NE(nullptr, seeds);
    EXPECT_EQ(seeds, fs._get("/kessal//network/blockchain/Seednodes.json/"));
    EXPECT_EQ(seeds, fs._get("kessal///network//blockchain/Seednodes.json"));
    EXPECT_EQ(nullptr, fs._get("kessal/network/blockchain/seednodes.json"));
    EXPECT_EQ(nullptr, fs._get("kessal/./network/blockchain/Seednodes.json"));
    EXPECT_EQ("a/b", cmrc::detail::normalize_path("//a////b//"));

    const auto file = kessal_data::get_embedded_file("kessal/network/blockchain/Seednodes.json");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ('{', file.front());
    EXPECT_EQ('\n', file.back());
}

TEST(EmbeddedFiles, DirectoriesIterateInByteOrder)
{
    const auto checkpoints = names("kessal/blockchain/params/checkpoints/");
    ASSERT_EQ(105u, checkpoints.size());
    EXPECT_EQ("0G.json", checkpoints[0]);
    EXPECT_EQ("0Ggalileo.json", checkpoints[1]);
    EXPECT_EQ("ADA.json", checkpoints[2]);
    EXPECT_EQ("tnXRP.json", checkpoints.back());
    EXPECT_TRUE(std::is_sorted(checkpoints.begin(), checkpoints.end()));

    EXPECT_EQ(1u, names("kessal/network/asio/certs").size());
    EXPECT_EQ((std::vector<std::string>{"kessal", "license"}), names(""));
    EXPECT_TRUE(names("kessal/network/blockchain/Seednodes.json").empty());
    EXPECT_TRUE(names("missing").empty());

    auto calls = 0;
    kessal_data::iterate_embedded_directory("kessal/blockchain/params/checkpoints", [&](const auto&) {
        if (++calls == 3) { throw std::runtime_error{"stop"}; }
    });
    EXPECT_EQ(3, calls);
    kessal_data::iterate_embedded_directory("kessal", {});
}

TEST(EmbeddedFiles, OpenAndIterateErrors)
{
    const auto fs = cmrc::kessal_data::get_filesystem();
    EXPECT_EQ(std::errc::no_such_file_or_directory, error_of([&] { (void)fs.open("kessal"); }));
    EXPECT_EQ(std::errc::no_such_file_or_directory, error_of([&] { (void)fs.open("nothing"); }));
    EXPECT_EQ(std::errc::not_a_directory,
              error_of([&] { (void)fs.iterate_directory("kessal/network/blockchain/Seednodes.json"); }));
    EXPECT_EQ(std::errc::no_such_file_or_directory, error_of([&] { (void)fs.iterate_directory("nothing"); }));
}

TEST(EmbeddedFiles, CertificateIsTheRootAuthorityInPemForm)
{
    const auto fs = cmrc::kessal_data::get_filesystem();
    const auto entries = fs.iterate_directory("kessal/network/asio/certs");
    ASSERT_EQ(1u, entries.size());
    const auto text = kessal_data::get_embedded_file("kessal/network/asio/certs/" + entries[0].filename());
    EXPECT_EQ(1954u, text.size());
    EXPECT_TRUE(text.starts_with("# ISRG Root X1\n-----BEGIN CERTIFICATE-----\n"));
    EXPECT_TRUE(text.ends_with("-----END CERTIFICATE-----\n"));
}
} // namespace blockchain_params_embedded_files_tests
} // namespace
