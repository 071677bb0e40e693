#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/session/Storage.factory.hpp"
#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/TempDir.hpp"

namespace test
{
/// The shared identity session with a storage facade over a fresh LMDB folder per test.
class SessionStorageFacade : public Identity
{
protected:
    using Facade = kessal::api::session::imp::Storage;

    TempDir temp_;
    kessal::api::internal::Paths paths_{kessal::factory::Paths(temp_.Path())};

    /// A facade over the session's storage folder, as a (re)started session makes it.
    auto open(std::string_view backup = {}) -> std::shared_ptr<Facade>
    {
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths_, paths_.ClientConfigFilePath(0))};

        if (false == backup.empty()) {
            EXPECT_TRUE(settings.WriteString("storage", "fs_backup_directory", backup));
        }

        auto config = std::make_unique<const kessal::util::storage::driver::Config>(
            paths_, settings, kessal::api::Options{}, paths_.ClientDataFolder(0));
        auto out = std::dynamic_pointer_cast<Facade>(
            kessal::factory::StorageAPI(api().Crypto(), api().Factory(), std::move(config)));
        EXPECT_NE(out, nullptr);

        return out;
    }
    /// Opened and started, as a session initialises it.
    auto started() -> std::shared_ptr<Facade>
    {
        auto out = open();
        out->InitBackup();
        out->start();
        out->Upgrade();

        return out;
    }
};
} // namespace test
