#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kessal::api
{
class Crypto;
class Options;
} // namespace kessal::api

namespace kessal::identifier
{
class Account;
class Notary;
} // namespace kessal::identifier

namespace kessal::api::internal
{
class PathsPrivate;

/// Names every file and folder the library keeps on disk, below one root, and creates folders on request.
/// Folders it creates are 0700, files 0600. Every operation but construction and Init only reads fixed
/// values, so any thread may use it.
class Paths
{
public:
    using path = std::filesystem::path;

    /// The exclusive, advisory lock on the data folder's lock file, held for the object's whole life. A
    /// second lock of the same file, from this process or another, is refused.
    class Lock
    {
    public:
        /// Why the lock is not held: "Another process has locked the data directory" when another holder
        /// has it, otherwise what kept the file from being created, opened or locked. Empty while held.
        [[nodiscard]] auto Error() const noexcept -> const std::string& { return error_; }
        [[nodiscard]] auto IsHeld() const noexcept -> bool { return -1 != fd_; }

        /// Creates the file (and its folders) when missing, empties it and takes the lock without waiting.
        /// When it cannot, IsHeld() is false and the reason is printed on the console and kept in Error().
        explicit Lock(const path& file) noexcept;
        Lock(const Lock&) = delete;
        Lock(Lock&& rhs) noexcept;
        auto operator=(const Lock&) -> Lock& = delete;
        auto operator=(Lock&&) -> Lock& = delete;
        /// Releases the lock.
        ~Lock();

    private:
        int fd_;
        std::string error_;
    };

    /// The root the options select: "vq_home" as given; otherwise $XDG_DATA_HOME/Kessalnet/ when that
    /// variable holds an absolute path, else the home folder's .local/share/Kessalnet/. Without any home
    /// folder it throws std::runtime_error ("Unable to determine home directory.") for the caller to report.
    [[nodiscard]] static auto Home(const api::Options& options) noexcept(false) -> path;

    /// Writes base joined with folder, with exactly one separator between them and one at the end.
    static auto AppendFolder(path& out, const path& base, const path& folder) noexcept -> bool;
    /// Writes base joined with file.
    static auto AppendFile(path& out, const path& base, const path& file) noexcept -> bool;
    /// Creates the folder and its missing parents (0700). True when the folder exists afterwards.
    static auto BuildFolderPath(const path& folder) noexcept -> bool;
    /// Creates the parent folders of a file. False for a bare file name, which has none.
    static auto BuildFilePath(const path& file) noexcept -> bool;
    static auto ConfirmCreateFolder(const path& folder) noexcept -> bool;
    /// True, with the size, for an existing regular file; otherwise false and 0.
    static auto FileExists(const path& file, std::size_t& size) noexcept -> bool;

    /// Legacy store file names: the input and the extension. Empty, with an error line, for an empty input
    /// or one that begins with "-".
    [[nodiscard]] static auto GetFilenameA(std::string_view id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameBin(std::string_view id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameCrn(std::int64_t id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameError(std::string_view id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameFail(std::string_view id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameLst(std::string_view id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameR(std::string_view id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameRct(std::int64_t id) noexcept -> std::string;
    [[nodiscard]] static auto GetFilenameSuccess(std::string_view id) noexcept -> std::string;

    /// Legacy store folder names.
    [[nodiscard]] auto Account() const noexcept -> std::string_view;
    [[nodiscard]] auto Common() const noexcept -> std::string_view;
    [[nodiscard]] auto Contract() const noexcept -> std::string_view;
    [[nodiscard]] auto Cron() const noexcept -> std::string_view;
    [[nodiscard]] auto ExpiredBox() const noexcept -> std::string_view;
    [[nodiscard]] auto Inbox() const noexcept -> std::string_view;
    [[nodiscard]] auto Market() const noexcept -> std::string_view;
    [[nodiscard]] auto Mint() const noexcept -> std::string_view;
    [[nodiscard]] auto Nym() const noexcept -> std::string_view;
    [[nodiscard]] auto Nymbox() const noexcept -> std::string_view;
    [[nodiscard]] auto Outbox() const noexcept -> std::string_view;
    [[nodiscard]] auto PaymentInbox() const noexcept -> std::string_view;
    [[nodiscard]] auto Receipt() const noexcept -> std::string_view;
    [[nodiscard]] auto RecordBox() const noexcept -> std::string_view;

    /// Remembers the library's crypto services, weakly: LedgerFileName writes identifiers with them. Called
    /// once by the context, before other threads use the paths.
    auto Init(const std::shared_ptr<const api::Crypto>& crypto) noexcept -> void;
    /// An account's ledger file, relative to the legacy store's folder of that kind: the notary's text form,
    /// a separator and the account's text form. Empty before Init, once the crypto services are gone, or when
    /// either identifier is blank.
    [[nodiscard]] auto LedgerFileName(const identifier::Notary& notary,
                                      const identifier::Account& account) const noexcept -> path;

    /// The relative path of the chains' checkpoint files.
    [[nodiscard]] auto BlockchainCheckpoints() const noexcept -> path;
    /// A session's data folder, ending in a separator: client_data-N/. With `legacy`, session 0 is the
    /// earlier unsuffixed client_data/.
    [[nodiscard]] auto ClientDataFolder(std::int32_t session, bool legacy = false) const noexcept -> path;
    [[nodiscard]] auto ClientConfigFilePath(std::int32_t session) const noexcept -> path;
    [[nodiscard]] auto KessalConfigFilePath() const noexcept -> path;
    /// The lock file, kessal.lock-0.
    [[nodiscard]] auto PIDFilePath() const noexcept -> path;
    [[nodiscard]] auto ServerDataFolder(std::int32_t session, bool legacy = false) const noexcept -> path;
    [[nodiscard]] auto ServerConfigFilePath(std::int32_t session) const noexcept -> path;

    /// Takes ownership; a null implementation is a broken invariant.
    explicit Paths(PathsPrivate* imp) noexcept;
    Paths(const Paths&) = delete;
    Paths(Paths&& rhs) noexcept;
    auto operator=(const Paths&) -> Paths& = delete;
    auto operator=(Paths&&) -> Paths& = delete;
    ~Paths();

private:
    std::unique_ptr<PathsPrivate> imp_;
};
} // namespace kessal::api::internal
