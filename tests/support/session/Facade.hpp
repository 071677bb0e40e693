#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "tests/support/TempDir.hpp"

namespace test
{
/// A crypto facade over a settings file in a temporary folder. `contents` is written to the file first.
class Facade
{
public:
    [[nodiscard]] auto Crypto() const noexcept -> const kessal::api::internal::Crypto& { return *crypto_; }
    [[nodiscard]] auto Crypto() noexcept -> kessal::api::internal::Crypto& { return *crypto_; }
    [[nodiscard]] auto File() const noexcept -> const std::filesystem::path& { return file_; }
    [[nodiscard]] auto Settings() noexcept -> kessal::api::Settings& { return *settings_; }

    explicit Facade(const std::string& contents = {})
        : temp_()
        , file_(temp_.Path() / "kessal.cfg-0")
        , paths_(kessal::factory::Paths(temp_.Path()))
        , settings_(write(file_, contents), paths_)
        , crypto_(kessal::factory::CryptoAPI(*settings_))
    {}

private:
    struct Holder
    {
        std::unique_ptr<kessal::api::Settings> settings_;

        auto operator*() noexcept -> kessal::api::Settings& { return *settings_; }

        Holder(const std::filesystem::path& file, const kessal::api::internal::Paths& paths)
            : settings_(std::make_unique<kessal::api::Settings>(kessal::factory::Settings(paths, file)))
        {}
    };

    TempDir temp_;
    std::filesystem::path file_;
    kessal::api::internal::Paths paths_;
    Holder settings_;
    std::unique_ptr<kessal::api::internal::Crypto> crypto_;

    static auto write(const std::filesystem::path& file, const std::string& contents)
        -> const std::filesystem::path&
    {
        if (false == contents.empty()) { std::ofstream{file} << contents; }

        return file;
    }
};
} // namespace test
