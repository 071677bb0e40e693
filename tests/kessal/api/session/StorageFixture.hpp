#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/session/Storage.factory.hpp"
#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/Nym.pb.h"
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

/// A started facade whose tree holds one local nym, "me", signed by the suite's own identity.
class SessionStorageNym : public SessionStorageFacade
{
protected:
    static inline std::optional<kessal::identity::Nym> nym_{};
    static inline std::optional<kessal::protobuf::Nym> nym_record_{};

    static auto SetUpTestSuite() -> void
    {
        SessionStorageFacade::SetUpTestSuite();
        nym_.emplace(make_nym(parameters()));
        nym_record_.emplace();
        ASSERT_TRUE(nym_->Internal().Serialize(*nym_record_));
    }
    static auto TearDownTestSuite() -> void
    {
        nym_record_.reset();
        nym_.reset();
        SessionStorageFacade::TearDownTestSuite();
    }

    std::shared_ptr<Facade> facade_;

    auto SetUp() -> void override
    {
        facade_ = started();
        ASSERT_TRUE(facade_->Store(*nym_record_, "me"));
    }
    /// Closes the facade and opens the folder again.
    auto restart() -> void
    {
        facade_.reset();
        facade_ = started();
    }
    static auto me() -> const kessal::identifier::Nym& { return nym_->ID(); }
    auto text(const kessal::identifier::Generic& id) const -> std::string
    {
        return id.asBase58(api().Crypto());
    }
};
} // namespace test
