#include "kessal/api/PathsPrivate.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::internal
{
namespace
{
constexpr auto data_folder_name_ = std::string_view{"Kessalnet"};

auto environment(const char* name) noexcept -> std::string_view
{
    const auto* value = std::getenv(name);

    return (nullptr == value) ? std::string_view{} : std::string_view{value};
}

// The home folder of the account this process runs as, or empty.
auto account_home() noexcept -> std::filesystem::path
{
    auto size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    auto buffer = std::vector<char>((0 < size) ? static_cast<std::size_t>(size) : 16384u);
    auto entry = ::passwd{};
    ::passwd* result = nullptr;
    const auto error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result);

    if (nullptr == result) {
        util::LogConsole()(std::source_location::current())("getpwuid: ")(
            std::strerror((0 == error) ? ENOENT : error))
            .Flush();

        return {};
    }

    return (nullptr == entry.pw_dir) ? std::filesystem::path{} : std::filesystem::path{entry.pw_dir};
}
} // namespace

PathsPrivate::PathsPrivate(const path& home) noexcept(false)
    : root_(select_root(home))
    , crypto_()
{}

auto PathsPrivate::get_file(std::string_view name, std::int32_t session) const noexcept -> path
{
    auto out = get_path(name, session, false).string();

    while ((false == out.empty()) && ('/' == out.back())) {
        out.pop_back();
    }

    return out;
}

auto PathsPrivate::get_path(std::string_view name, std::int32_t session, bool legacy) const noexcept -> path
{
    auto folder = std::string{name};

    if ((false == legacy) || (0 != session)) { folder.append("-").append(std::to_string(session)); }

    auto out = path{};

    if (false == Paths::AppendFolder(out, root_, folder)) {
        util::broken_invariant("a session folder joins the data folder");
    }

    return out;
}

auto PathsPrivate::select_root(const path& home) noexcept(false) -> path
{
    if (false == home.empty()) { return home; }

    auto out = path{};

    // The XDG base directory rules ignore a relative value.
    if (const auto xdg = path{environment("XDG_DATA_HOME")}; xdg.is_absolute()) {
        out = xdg;
    } else {
        auto user = path{environment("HOME")};

        if (user.empty()) { user = account_home(); }

        // No home anywhere is the environment's fault, not the library's: the caller reports it.
        if (user.empty()) { throw std::runtime_error{"Unable to determine home directory."}; }

        out = user / ".local" / "share";
    }

    auto root = path{};

    if (false == Paths::AppendFolder(root, out, path{data_folder_name_})) {
        util::broken_invariant("the data folder joins its parent");
    }

    return root;
}
} // namespace kessal::api::internal

namespace kessal::factory
{
auto Paths(const std::filesystem::path& home) noexcept(false) -> api::internal::Paths
{
    return api::internal::Paths{new api::internal::PathsPrivate{home}};
}
} // namespace kessal::factory
