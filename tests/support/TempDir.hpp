#pragma once

#include <filesystem>
#include <string>

namespace test
{
/// A fresh, empty folder under the system's temporary folder, removed with everything in it on destruction.
class TempDir
{
public:
    [[nodiscard]] auto Path() const noexcept -> const std::filesystem::path& { return path_; }

    TempDir();
    TempDir(const TempDir&) = delete;
    auto operator=(const TempDir&) -> TempDir& = delete;
    ~TempDir();

private:
    std::filesystem::path path_;
};

/// The whole content of `file`, byte for byte; empty when it cannot be read.
[[nodiscard]] auto ReadFile(const std::filesystem::path& file) -> std::string;
} // namespace test
