#include <sys/stat.h>

#include <cerrno>
#include <source_location>
#include <string>
#include <system_error>
#include <utility>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/PathsPrivate.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::internal
{
namespace
{
// The data folder holds keys and wallets: every folder the library creates is private to its user.
constexpr auto folder_mode_ = mode_t{0700};

auto without_trailing_separators(const std::filesystem::path& in) -> std::string
{
    auto out = in.string();

    while ((1u < out.size()) && ('/' == out.back())) {
        out.pop_back();
    }

    return out;
}

auto legacy_name(std::string_view id, std::string_view extension) noexcept -> std::string
{
    if (id.empty()) {
        util::LogError()(std::source_location::current())("received nullptr").Flush();

        return {};
    }

    if ('-' == id.front()) {
        util::LogError()(std::source_location::current())("received negative number ")(id).Flush();

        return {};
    }

    return std::string{id}.append(extension);
}

auto legacy_name(std::int64_t id, std::string_view extension) noexcept -> std::string
{
    return legacy_name(std::to_string(id), extension);
}
} // namespace

Paths::Paths(PathsPrivate* imp) noexcept
    : imp_(imp)
{
    if (!imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Paths::Paths(Paths&& rhs) noexcept = default;

auto Paths::Account() const noexcept -> std::string_view
{
    return "account";
}

auto Paths::AppendFile(path& out, const path& base, const path& file) noexcept -> bool
{
    try {
        out = path{without_trailing_separators(base)} / file;

        return true;
    } catch (...) {
        return false;
    }
}

auto Paths::AppendFolder(path& out, const path& base, const path& folder) noexcept -> bool
{
    try {
        auto joined =
            (path{without_trailing_separators(base)} / without_trailing_separators(folder)).string();
        joined.push_back('/');
        out = std::move(joined);

        return true;
    } catch (...) {
        return false;
    }
}

auto Paths::BlockchainCheckpoints() const noexcept -> path
{
    return path{"blockchain"} / "checkpoints";
}

auto Paths::BuildFilePath(const path& file) noexcept -> bool
{
    try {
        const auto parent = file.parent_path();

        if (parent.empty()) { return false; }

        return BuildFolderPath(parent);
    } catch (...) {
        return false;
    }
}

auto Paths::BuildFolderPath(const path& folder) noexcept -> bool
{
    try {
        auto current = path{};

        // One level at a time, so that every folder created here gets the private mode.
        for (const auto& part : folder) {
            current /= part;

            if (part.empty()) { continue; }

            if ((0 != ::mkdir(current.c_str(), folder_mode_)) && (EEXIST != errno)) { return false; }
        }

        auto ec = std::error_code{};

        return std::filesystem::is_directory(folder, ec);
    } catch (...) {
        return false;
    }
}

auto Paths::ClientConfigFilePath(std::int32_t session) const noexcept -> path
{
    return imp_->get_file(PathsPrivate::client_config_file_, session);
}

auto Paths::ClientDataFolder(std::int32_t session, bool legacy) const noexcept -> path
{
    return imp_->get_path(PathsPrivate::client_data_folder_, session, legacy);
}

auto Paths::Common() const noexcept -> std::string_view
{
    return "storage";
}

auto Paths::ConfirmCreateFolder(const path& folder) noexcept -> bool
{
    return BuildFolderPath(folder);
}

auto Paths::Contract() const noexcept -> std::string_view
{
    return "contract";
}

auto Paths::Cron() const noexcept -> std::string_view
{
    return "cron";
}

auto Paths::ExpiredBox() const noexcept -> std::string_view
{
    return "expiredbox";
}

auto Paths::Init(const std::shared_ptr<const api::Crypto>& crypto) noexcept -> void
{
    imp_->crypto_ = crypto;
}

auto Paths::LedgerFileName(const identifier::Notary& notary,
                           const identifier::Account& account) const noexcept -> path
{
    const auto crypto = imp_->crypto_.lock();

    if (nullptr == crypto) { return {}; }

    try {
        const auto folder = notary.asBase58(*crypto);
        const auto file = account.asBase58(*crypto);

        if (folder.empty() || file.empty()) { return {}; }

        return path{folder} / file;
    } catch (...) {
        return {};
    }
}

auto Paths::FileExists(const path& file, std::size_t& size) noexcept -> bool
{
    size = 0;
    auto ec = std::error_code{};

    if (false == std::filesystem::is_regular_file(file, ec)) { return false; }

    const auto bytes = std::filesystem::file_size(file, ec);

    if (ec) { return false; }

    size = static_cast<std::size_t>(bytes);

    return true;
}

auto Paths::GetFilenameA(std::string_view id) noexcept -> std::string
{
    return legacy_name(id, ".a");
}

auto Paths::GetFilenameBin(std::string_view id) noexcept -> std::string
{
    return legacy_name(id, ".bin");
}

auto Paths::GetFilenameCrn(std::int64_t id) noexcept -> std::string
{
    return legacy_name(id, ".crn");
}

auto Paths::GetFilenameError(std::string_view id) noexcept -> std::string
{
    return legacy_name(id, ".error");
}

auto Paths::GetFilenameFail(std::string_view id) noexcept -> std::string
{
    return legacy_name(id, ".fail");
}

auto Paths::GetFilenameLst(std::string_view id) noexcept -> std::string
{
    return legacy_name(id, ".lst");
}

auto Paths::GetFilenameR(std::string_view id) noexcept -> std::string
{
    return legacy_name(id, ".r");
}

auto Paths::GetFilenameRct(std::int64_t id) noexcept -> std::string
{
    return legacy_name(id, ".rct");
}

auto Paths::GetFilenameSuccess(std::string_view id) noexcept -> std::string
{
    return legacy_name(id, ".success");
}

auto Paths::Home(const api::Options& options) noexcept(false) -> path
{
    return PathsPrivate::select_root(options.Home());
}

auto Paths::Inbox() const noexcept -> std::string_view
{
    return "inbox";
}

auto Paths::KessalConfigFilePath() const noexcept -> path
{
    return imp_->get_file(PathsPrivate::kessal_config_file_, 0);
}

auto Paths::Market() const noexcept -> std::string_view
{
    return "market";
}

auto Paths::Mint() const noexcept -> std::string_view
{
    return "mint";
}

auto Paths::Nym() const noexcept -> std::string_view
{
    return "nyms";
}

auto Paths::Nymbox() const noexcept -> std::string_view
{
    return "nymbox";
}

auto Paths::Outbox() const noexcept -> std::string_view
{
    return "outbox";
}

auto Paths::PaymentInbox() const noexcept -> std::string_view
{
    return "paymentinbox";
}

auto Paths::PIDFilePath() const noexcept -> path
{
    return imp_->get_file(PathsPrivate::lock_file_, 0);
}

auto Paths::Receipt() const noexcept -> std::string_view
{
    return "receipt";
}

auto Paths::RecordBox() const noexcept -> std::string_view
{
    return "recordbox";
}

auto Paths::ServerConfigFilePath(std::int32_t session) const noexcept -> path
{
    return imp_->get_file(PathsPrivate::server_config_file_, session);
}

auto Paths::ServerDataFolder(std::int32_t session, bool legacy) const noexcept -> path
{
    return imp_->get_path(PathsPrivate::server_data_folder_, session, legacy);
}

Paths::~Paths() = default;
} // namespace kessal::api::internal
