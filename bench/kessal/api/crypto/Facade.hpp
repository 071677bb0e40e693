#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"

namespace bench
{
// One facade for the whole run, over a settings file in a fresh temporary folder.
class Facade final
{
public:
    static auto Get() -> const kessal::api::internal::Crypto&
    {
        static auto self = Facade{};

        return *self.crypto_;
    }

    ~Facade()
    {
        crypto_.reset();
        settings_.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    kessal::api::internal::Paths paths_;
    std::unique_ptr<kessal::api::Settings> settings_;
    std::unique_ptr<kessal::api::internal::Crypto> crypto_;

    Facade()
        : folder_(
              std::filesystem::temp_directory_path() /
              ("kessal-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
        , paths_((std::filesystem::create_directories(folder_), kessal::factory::Paths(folder_)))
        , settings_(std::make_unique<kessal::api::Settings>(
              kessal::factory::Settings(paths_, folder_ / "kessal.cfg-0")))
        , crypto_(kessal::factory::CryptoAPI(*settings_))
    {}
};
} // namespace bench
