#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test
{
TempDir::TempDir()
{
    auto pattern = (std::filesystem::temp_directory_path() / "kessal-test-XXXXXX").string();
    if (nullptr == ::mkdtemp(pattern.data())) {
        throw std::runtime_error{"unable to create a temporary folder"};
    }
    path_ = pattern;
}

auto ReadFile(const std::filesystem::path& file) -> std::string
{
    auto in = std::ifstream{file, std::ios::binary};

    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

TempDir::~TempDir()
{
    auto ec = std::error_code{};
    std::filesystem::remove_all(path_, ec);
}
} // namespace test
