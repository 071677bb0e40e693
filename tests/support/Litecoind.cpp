#include "tests/support/Litecoind.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace test
{
namespace
{
auto launcher(const TempDir& folder) -> std::vector<std::string>
{
    return {"/usr/bin/python3", std::string{KESSAL_SOURCE_DIR} + "/tools/peers/litecoind.py",
            "--datadir",        (folder.Path() / "litecoind").string(),
            "--timeout",        "600"};
}
} // namespace

Litecoind::Litecoind()
    : folder_()
    , launcher_(launcher(folder_), std::chrono::seconds{30})
    , cli_()
    , p2p_(0)
{
    const auto line = launcher_.ReadLine(std::chrono::seconds{90});

    if (line.empty()) { return; }

    const auto config = nlohmann::json::parse(line);
    cli_ = config.at("cli").get<std::vector<std::string>>();
    p2p_ = config.at("p2p").get<std::uint16_t>();
}

Litecoind::~Litecoind() = default;

auto Litecoind::Cli(const std::vector<std::string>& args) const -> std::string
{
    auto argv = cli_;
    argv.insert(argv.end(), args.begin(), args.end());
    auto done = run(argv, {}, std::chrono::seconds{120});

    if (0 != done.status_) { throw std::runtime_error{"litecoin-cli failed: " + args.at(0)}; }

    while ((false == done.output_.empty()) && ('\n' == done.output_.back())) {
        done.output_.pop_back();
    }

    return done.output_;
}
} // namespace test
