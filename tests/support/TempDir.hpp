#pragma once

#include <filesystem>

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
} // namespace test
