#include "kessal/util/storage/lmdb/Database.hpp"

#include <fcntl.h>
#include <lmdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/lmdb/TransactionPrivate.hpp"

namespace kessal::util::storage::lmdb
{
namespace
{
constexpr auto map_size_ = std::size_t{4294967296u};
constexpr auto max_readers_ = 1024u;
// Files only the owner may read: the tree holds a wallet's records in clear.
constexpr auto file_mode_ = ::mdb_mode_t{0600};

// The lock file as LMDB sizes it: a header of two 64-byte cache lines, then one 64-byte slot per reader.
// Space for all of it is allocated before LMDB maps the file: a page of a mapped file that has no room
// behind it ends the process with SIGBUS at its first touch.
constexpr auto lock_size_ = off_t{128 + 64 * off_t{max_readers_}};

// The two meta pages at the start of a data file (x86-64 layout): the page header (page number at 0, flags at
// 10), then the meta record: magic, format version, the page size (in the free-page table's record), the
// root pages of the free-page and main tables, and the last page in use.
constexpr auto meta_magic_ = std::uint32_t{0xBEEFC0DE};
constexpr auto meta_version_ = std::uint32_t{1};
constexpr auto meta_flag_ = std::uint16_t{0x08};
constexpr auto no_page_ = ~std::uint64_t{0};
constexpr auto meta_bytes_ = std::size_t{152};

template <typename T>
auto field(const std::array<char, meta_bytes_>& page, std::size_t at) noexcept -> T
{
    auto out = T{};
    std::memcpy(&out, page.data() + at, sizeof(out));

    return out;
}

// Why the data file cannot be a sound LMDB environment, judged by its meta pages; empty when they hold.
// LMDB trusts these fields: a page size of 0 divides by zero, a last page past the end of the file maps
// pages that have no file behind them.
auto damaged_meta(int fd, std::uint64_t size) -> std::string
{
    auto page = std::array<char, meta_bytes_>{};
    auto page_size = std::uint64_t{0};

    for (auto i = std::uint64_t{0}; i < 2u; ++i) {
        const auto name = std::string{"meta page "} + std::to_string(i);
        const auto offset = i * page_size;

        if ((offset + meta_bytes_ > size) ||
            (static_cast<ssize_t>(page.size()) !=
             ::pread(fd, page.data(), page.size(), static_cast<off_t>(offset)))) {
            return name + " is cut off";
        }

        if ((field<std::uint64_t>(page, 0) != i) || (0 == (field<std::uint16_t>(page, 10) & meta_flag_))) {
            return name + " is not a meta page";
        }

        if (field<std::uint32_t>(page, 16) != meta_magic_) { return name + " has a wrong magic number"; }

        if (field<std::uint32_t>(page, 20) != meta_version_) {
            return name + " has format version " + std::to_string(field<std::uint32_t>(page, 20));
        }

        const auto psize = std::uint64_t{field<std::uint32_t>(page, 40)};

        if ((psize < 512u) || (psize > 65536u) || (false == std::has_single_bit(psize))) {
            return name + " has an impossible page size " + std::to_string(psize);
        }

        if ((0u < i) && (psize != page_size)) { return "the meta pages disagree on the page size"; }

        page_size = psize;
        const auto last = field<std::uint64_t>(page, 136);

        if ((last < 1u) || (last >= size / psize)) {
            return name + " names last page " + std::to_string(last) + " of a file of " +
                   std::to_string(size / psize) + " pages";
        }

        for (const auto root : {field<std::uint64_t>(page, 80), field<std::uint64_t>(page, 128)}) {
            if ((no_page_ != root) && ((root < 2u) || (root > last))) {
                return name + " names root page " + std::to_string(root) + " beyond its last page";
            }
        }
    }

    return {};
}

struct Files
{
    std::filesystem::path data_;
    std::filesystem::path lock_;
    // The data file was missing or empty: a failed open removes what it made.
    bool new_data_{false};
    bool new_lock_{false};
};

// Checks an existing data file and reserves the lock file before LMDB maps anything; false with the reason.
auto prepare(const std::filesystem::path& folder, unsigned int flags, Files& files, std::string& why) -> bool
{
    const auto subdir = (0u == (flags & MDB_NOSUBDIR));
    files.data_ = subdir ? folder / "data.mdb" : folder;
    files.lock_ = subdir ? folder / "lock.mdb" : std::filesystem::path{folder.string() + "-lock"};
    const auto error = [&](std::string_view what, const std::filesystem::path& file, int code) {
        why = std::string{what}.append(file.string()).append(": ").append(std::strerror(code));

        return false;
    };

    if (const auto fd = ::open(files.data_.c_str(), O_RDONLY | O_CLOEXEC); - 1 != fd) {
        struct stat info
        {};

        auto damage = std::string{};

        if (0 != ::fstat(fd, &info)) {
            const auto code = errno;
            ::close(fd);

            return error("cannot read ", files.data_, code);
        }

        if (S_ISREG(info.st_mode) && (0 < info.st_size)) {
            damage = damaged_meta(fd, static_cast<std::uint64_t>(info.st_size));
        } else {
            files.new_data_ = S_ISREG(info.st_mode);
        }

        ::close(fd);

        if (false == damage.empty()) {
            why = "the database " + files.data_.string() + " is damaged: " + damage;

            return false;
        }
    } else if (ENOENT == errno) {
        files.new_data_ = true;
    }

    // A read-only environment, or one without a lock file, is left to LMDB.
    if (0u != (flags & (MDB_RDONLY | MDB_NOLOCK))) { return true; }

    const auto fd = ::open(files.lock_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, file_mode_);

    if (-1 == fd) { return error("cannot open ", files.lock_, errno); }

    struct stat info
    {};

    if (0 != ::fstat(fd, &info)) {
        const auto code = errno;
        ::close(fd);

        return error("cannot read ", files.lock_, code);
    }

    files.new_lock_ = (0 == info.st_size);
    // Only up to the size LMDB gives it: a process that has it open maps exactly that much.
    const auto rc = ::posix_fallocate(fd, 0, std::max<off_t>(lock_size_, info.st_size));
    ::close(fd);

    if (0 != rc) {
        if (files.new_lock_) { ::unlink(files.lock_.c_str()); }

        return error("no room for the lock file ", files.lock_, rc);
    }

    return true;
}

auto to_val(std::string_view in) noexcept -> MDB_val
{
    return {in.size(), const_cast<char*>(in.data())};
}

auto to_view(const MDB_val& in) noexcept -> std::string_view
{
    return {static_cast<const char*>(in.mv_data), in.mv_size};
}

auto numeric(const std::size_t& key) noexcept -> std::string_view
{
    static_assert(8u == sizeof(std::size_t));

    return {reinterpret_cast<const char*>(&key), sizeof(key)};
}

/// Closes the cursor whatever happens.
class Cursor
{
public:
    MDB_cursor* ptr_{nullptr};

    Cursor() noexcept = default;
    Cursor(const Cursor&) = delete;
    auto operator=(const Cursor&) -> Cursor& = delete;
    ~Cursor()
    {
        if (nullptr != ptr_) { ::mdb_cursor_close(ptr_); }
    }
};
} // namespace

auto print(const Result& result) noexcept -> std::string_view
{
    return print_lmdb_error(result.second);
}

auto print_lmdb_error(int code) noexcept -> std::string_view
{
    return ::mdb_strerror(code);
}

class DatabasePrivate
{
public:
    const TableNames& names_;
    MDB_env* env_;
    mutable std::shared_mutex tables_lock_;
    std::map<int, MDB_dbi> tables_;
    mutable std::mutex writer_;

    auto begin_ro(Transaction& out) const noexcept -> int
    {
        if (nullptr == env_) { return EINVAL; }

        auto* txn = static_cast<MDB_txn*>(nullptr);
        const auto rc = ::mdb_txn_begin(env_, nullptr, MDB_RDONLY, &txn);

        if (0 == rc) { out = Transaction{std::make_unique<TransactionPrivate>(nullptr, txn)}; }

        return rc;
    }

    auto begin_rw(Transaction* parent, Transaction& out) const noexcept -> int
    {
        if (nullptr == env_) { return EINVAL; }

        auto empty = Transaction{};
        auto& p = (nullptr == parent) ? empty : *parent;

        if (false == static_cast<bool>(p.imp_)) { p.imp_ = std::make_unique<TransactionPrivate>(); }

        auto& pimp = *p.imp_;

        if (nullptr == pimp.lock_) {
            try {
                pimp.lock_ = std::make_shared<std::unique_lock<std::mutex>>(writer_);
            } catch (...) {
                return ENOMEM;
            }
        }

        auto* txn = static_cast<MDB_txn*>(nullptr);
        const auto rc = ::mdb_txn_begin(env_, pimp.ptr_, 0, &txn);

        if (0 == rc) { out = Transaction{std::make_unique<TransactionPrivate>(pimp.lock_, txn)}; }

        return rc;
    }

    /// The handle of an open table; false (with a line at the given level) for any other number.
    auto dbi(int table, MDB_dbi& out, const Logger& log = LogError()) const noexcept -> bool
    {
        auto lock = std::shared_lock{tables_lock_};

        if (auto i = tables_.find(table); tables_.end() != i) {
            out = i->second;

            return true;
        }

        log(std::source_location::current())("map::at:  key not found").Flush();

        return false;
    }

    auto open_cursor(MDB_txn* txn, MDB_dbi db, Cursor& cursor) const noexcept -> bool
    {
        if ((nullptr == txn) || (0 != ::mdb_cursor_open(txn, db, &cursor.ptr_))) {
            cursor.ptr_ = nullptr;
            LogError()(std::source_location::current())("Failed to get cursor").Flush();

            return false;
        }

        return true;
    }

    auto load(int table, std::string_view key, const Callback& cb, MDB_txn* txn, Mode mode) const noexcept
        -> bool
    {
        auto db = MDB_dbi{};

        if (false == dbi(table, db)) { return false; }

        auto cursor = Cursor{};

        if (false == open_cursor(txn, db, cursor)) { return false; }

        auto k = to_val(key);
        auto v = MDB_val{};

        if (0 != ::mdb_cursor_get(cursor.ptr_, &k, &v, MDB_SET_KEY)) { return false; }

        try {
            if (cb) { cb(to_view(v)); }

            if (Mode::Multiple == mode) {
                while (0 == ::mdb_cursor_get(cursor.ptr_, &k, &v, MDB_NEXT_DUP)) {
                    if (cb) { cb(to_view(v)); }
                }
            }
        } catch (const std::exception& e) {
            LogError()(std::source_location::current())(e.what()).Flush();

            return false;
        }

        return true;
    }

    auto read(int table, const ReadCallback& cb, Dir dir, MDB_txn* txn) const noexcept -> bool
    {
        auto db = MDB_dbi{};

        if (false == dbi(table, db)) { return false; }

        auto cursor = Cursor{};

        if (false == open_cursor(txn, db, cursor)) { return false; }

        const auto first = (Dir::Forward == dir) ? MDB_FIRST : MDB_LAST;
        const auto next = (Dir::Forward == dir) ? MDB_NEXT : MDB_PREV;
        auto k = MDB_val{};
        auto v = MDB_val{};

        try {
            for (auto rc = ::mdb_cursor_get(cursor.ptr_, &k, &v, first); 0 == rc;
                 rc = ::mdb_cursor_get(cursor.ptr_, &k, &v, next)) {
                if (false == cb(to_view(k), to_view(v))) { break; }
            }
        } catch (const std::exception& e) {
            LogError()(std::source_location::current())(e.what()).Flush();

            return false;
        }

        return true;
    }

    auto exists(int table, std::string_view key, std::string_view value, MDB_txn* txn) const noexcept -> bool
    {
        auto db = MDB_dbi{};

        if (false == dbi(table, db)) { return false; }

        auto cursor = Cursor{};

        if (false == open_cursor(txn, db, cursor)) { return false; }

        auto k = to_val(key);
        auto v = to_val(value);

        if (value.empty()) { return 0 == ::mdb_cursor_get(cursor.ptr_, &k, &v, MDB_SET); }

        return 0 == ::mdb_cursor_get(cursor.ptr_, &k, &v, MDB_GET_BOTH);
    }

    /// Runs `op` in a child of `parent` (or in an own transaction when parent is null) and ends the child.
    template <typename Op>
    auto in_child(Transaction* parent, Op op) const noexcept -> Result
    {
        auto own = Transaction{};
        auto child = Transaction{};
        const auto rc = begin_rw((nullptr == parent) ? &own : parent, child);

        if (0 != rc) {
            LogError()(std::source_location::current())("Failed to start transaction").Flush();

            return {false, rc};
        }

        auto result = op(child.imp_->ptr_);

        if (false == child.Finalize(result.first)) {
            if (result.first) { return {false, MDB_BAD_TXN}; }
        }

        return result;
    }

    auto store(int table, std::string_view key, std::string_view value, Transaction* parent,
               unsigned int flags) const noexcept -> Result
    {
        auto db = MDB_dbi{};

        if (false == dbi(table, db)) { return {false, MDB_BAD_DBI}; }

        return in_child(parent, [&](MDB_txn* txn) -> Result {
            auto k = to_val(key);
            auto v = to_val(value);
            const auto rc = ::mdb_put(txn, db, &k, &v, flags);

            return {0 == rc, rc};
        });
    }

    auto drop(int table, Transaction* parent) const noexcept -> bool
    {
        auto db = MDB_dbi{};

        if (false == dbi(table, db, LogTrace())) { return false; }

        return in_child(parent,
                        [&](MDB_txn* txn) -> Result {
                            const auto rc = ::mdb_drop(txn, db, 0);

                            if (0 != rc) {
                                LogTrace()(std::source_location::current())(print_lmdb_error(rc)).Flush();
                            }

                            return {0 == rc, rc};
                        })
            .first;
    }

    auto del(int table, std::string_view key, std::string_view value, Transaction* parent) const noexcept
        -> bool
    {
        auto db = MDB_dbi{};

        if (false == dbi(table, db, LogTrace())) { return false; }

        return in_child(parent,
                        [&](MDB_txn* txn) -> Result {
                            auto k = to_val(key);
                            auto v = to_val(value);
                            const auto rc = ::mdb_del(txn, db, &k, value.empty() ? nullptr : &v);

                            if (0 != rc) {
                                LogTrace()(std::source_location::current())(print_lmdb_error(rc)).Flush();
                            }

                            return {0 == rc, rc};
                        })
            .first;
    }

    auto open_table(MDB_txn* txn, int table, unsigned int flags) noexcept -> bool
    {
        const auto name = names_.find(table);

        if (names_.end() == name) { return false; }

        auto db = MDB_dbi{};

        if (0 != ::mdb_dbi_open(txn, name->second.c_str(), MDB_CREATE | flags, &db)) { return false; }

        auto lock = std::unique_lock{tables_lock_};
        tables_[table] = db;

        return true;
    }

    DatabasePrivate(const TableNames& names, const std::filesystem::path& folder, TableList tables,
                    unsigned int flags, std::size_t extra) noexcept
        : names_(names)
        , env_(nullptr)
        , tables_lock_()
        , tables_()
        , writer_()
    {
        const auto count = tables.size() + extra;

        if (count > std::numeric_limits<std::uint32_t>::max()) {
            util::broken_invariant("the tables and extra slots fit LMDB's table count");
        }

        // An environment that cannot be opened (a damaged file, a folder without rights, a full disk) is
        // reported and leaves the database closed: every operation then fails. A new environment that
        // failed leaves no files behind, so the next start does not take them for damaged ones.
        auto files = Files{};
        const auto discard = [&] {
            close();

            if (files.new_data_) { ::unlink(files.data_.c_str()); }

            if (files.new_lock_) { ::unlink(files.lock_.c_str()); }
        };
        const auto fail = [&](std::string_view what, int rc) {
            LogConsole()(std::source_location::current())(what)(print_lmdb_error(rc)).Flush();
            discard();
        };

        try {
            auto why = std::string{};

            if (false == prepare(folder, flags, files, why)) {
                LogConsole()(std::source_location::current())("unable to open the database in ")(
                    folder)(": ")(why)
                    .Flush();

                return;
            }
        } catch (const std::exception& e) {
            LogConsole()(std::source_location::current())("unable to open the database in ")(folder)(": ")(
                e.what())
                .Flush();

            return;
        }

        if (const auto rc = ::mdb_env_create(&env_); 0 != rc) {
            env_ = nullptr;
            fail("failed to mdb_env_create: ", rc);

            return;
        }

        if (const auto rc = ::mdb_env_set_mapsize(env_, map_size_); 0 != rc) {
            fail("failed to set mapsize: ", rc);

            return;
        }

        if (const auto rc = ::mdb_env_set_maxdbs(env_, static_cast<MDB_dbi>(count)); 0 != rc) {
            fail("failed to set maxdbs: ", rc);

            return;
        }

        if (const auto rc = ::mdb_env_set_maxreaders(env_, max_readers_); 0 != rc) {
            fail("failed to set maxreaders: ", rc);

            return;
        }

        if (const auto rc = ::mdb_env_open(env_, folder.c_str(), flags, file_mode_); 0 != rc) {
            LogConsole()(std::source_location::current())("failed to open: ")(folder)(" flags: ")(
                flags)(" reason: ")(print_lmdb_error(rc))
                .Flush();
            discard();

            return;
        }

        auto* txn = static_cast<MDB_txn*>(nullptr);

        if (const auto rc = ::mdb_txn_begin(env_, nullptr, 0, &txn); 0 != rc) {
            fail("failed to start the transaction that opens the tables: ", rc);

            return;
        }

        for (const auto& [table, tflags] : tables) {
            if (false == open_table(txn, table, tflags)) {
                ::mdb_txn_abort(txn);
                LogConsole()(std::source_location::current())("failed to open table ")(table)(" in ")(folder)
                    .Flush();
                discard();

                return;
            }
        }

        if (const auto rc = ::mdb_txn_commit(txn); 0 != rc) {
            fail("failed to commit the opened tables: ", rc);

            return;
        }
    }

    auto close() noexcept -> void
    {
        if (nullptr != env_) { ::mdb_env_close(env_); }

        env_ = nullptr;
        auto lock = std::unique_lock{tables_lock_};
        tables_.clear();
    }

    ~DatabasePrivate()
    {
        if (nullptr != env_) { ::mdb_env_close(env_); }
    }
};

Database::Database(const TableNames& names, const std::filesystem::path& folder, TableList tables,
                   unsigned int flags, std::size_t extra) noexcept
    : imp_(std::make_unique<DatabasePrivate>(names, folder, tables, flags, extra))
{}

auto Database::IsValid() const noexcept -> bool
{
    return nullptr != imp_->env_;
}

auto Database::TransactionRO() const noexcept(false) -> Transaction
{
    auto out = Transaction{};

    if (0 != imp_->begin_ro(out)) { throw std::runtime_error{"Failed to start transaction"}; }

    return out;
}

auto Database::TransactionRW() const noexcept(false) -> Transaction
{
    return TransactionRW(nullptr);
}

auto Database::TransactionRW(Transaction* parent) const noexcept(false) -> Transaction
{
    auto out = Transaction{};

    if (0 != imp_->begin_rw(parent, out)) { throw std::runtime_error{"Failed to start transaction"}; }

    return out;
}

auto Database::Load(int table, std::string_view key, const Callback& cb, Mode mode) const noexcept -> bool
{
    auto txn = Transaction{};

    if (0 != imp_->begin_ro(txn)) {
        LogError()(std::source_location::current())("Failed to start transaction").Flush();

        return false;
    }

    return imp_->load(table, key, cb, txn.imp_->ptr_, mode);
}

auto Database::Load(int table, std::string_view key, const Callback& cb, Transaction& txn,
                    Mode mode) const noexcept -> bool
{
    return imp_->load(table, key, cb, txn.imp_ ? txn.imp_->ptr_ : nullptr, mode);
}

auto Database::Load(int table, std::size_t key, const Callback& cb, Mode mode) const noexcept -> bool
{
    return Load(table, numeric(key), cb, mode);
}

auto Database::Read(int table, const ReadCallback& cb, Dir dir) const noexcept -> bool
{
    if (false == static_cast<bool>(cb)) { return false; }

    auto txn = Transaction{};

    if (0 != imp_->begin_ro(txn)) {
        LogError()(std::source_location::current())("Failed to start transaction").Flush();

        return false;
    }

    return imp_->read(table, cb, dir, txn.imp_->ptr_);
}

auto Database::Read(int table, const ReadCallback& cb, Dir dir, Transaction& txn) const noexcept -> bool
{
    if (false == static_cast<bool>(cb)) { return false; }

    return imp_->read(table, cb, dir, txn.imp_ ? txn.imp_->ptr_ : nullptr);
}

auto Database::Exists(int table, std::string_view key) const noexcept -> bool
{
    auto txn = Transaction{};

    if (0 != imp_->begin_ro(txn)) {
        LogError()(std::source_location::current())("Failed to start transaction").Flush();

        return false;
    }

    return imp_->exists(table, key, {}, txn.imp_->ptr_);
}

auto Database::Exists(int table, std::string_view key, Transaction& txn) const noexcept -> bool
{
    return imp_->exists(table, key, {}, txn.imp_ ? txn.imp_->ptr_ : nullptr);
}

auto Database::Exists(int table, std::string_view key, std::string_view value,
                      Transaction& txn) const noexcept -> bool
{
    return imp_->exists(table, key, value, txn.imp_ ? txn.imp_->ptr_ : nullptr);
}

auto Database::Store(int table, std::string_view key, std::string_view value,
                     unsigned int flags) const noexcept -> Result
{
    return imp_->store(table, key, value, nullptr, flags);
}

auto Database::Store(int table, std::string_view key, std::string_view value, Transaction& txn,
                     unsigned int flags) const noexcept -> Result
{
    return imp_->store(table, key, value, &txn, flags);
}

auto Database::Store(int table, std::size_t key, std::string_view value, unsigned int flags) const noexcept
    -> Result
{
    return imp_->store(table, numeric(key), value, nullptr, flags);
}

auto Database::Store(int table, std::size_t key, std::string_view value, Transaction& txn,
                     unsigned int flags) const noexcept -> Result
{
    return imp_->store(table, numeric(key), value, &txn, flags);
}

auto Database::StoreOrUpdate(int table, std::string_view key, const UpdateCallback& cb,
                             unsigned int flags) const noexcept -> Result
{
    if (false == static_cast<bool>(cb)) {
        LogError()(std::source_location::current())("Invalid callback").Flush();

        return {false, MDB_BAD_DBI};
    }

    auto db = MDB_dbi{};

    if (false == imp_->dbi(table, db)) { return {false, MDB_BAD_DBI}; }

    return imp_->in_child(nullptr, [&](MDB_txn* txn) -> Result {
        auto cursor = Cursor{};

        if (false == imp_->open_cursor(txn, db, cursor)) { return {false, MDB_BAD_DBI}; }

        auto k = to_val(key);
        auto v = MDB_val{};
        auto current = std::string_view{};

        if (0 == ::mdb_cursor_get(cursor.ptr_, &k, &v, MDB_SET_KEY)) { current = to_view(v); }

        try {
            const auto replacement = cb(current);
            auto pk = to_val(key);
            auto pv = to_val(replacement.Bytes());
            const auto rc = ::mdb_put(txn, db, &pk, &pv, flags);

            return {0 == rc, rc};
        } catch (const std::exception& e) {
            LogError()(std::source_location::current())(e.what()).Flush();

            return {false, MDB_BAD_DBI};
        }
    });
}

auto Database::Delete(int table) const noexcept -> bool
{
    return imp_->drop(table, nullptr);
}

auto Database::Delete(int table, Transaction& txn) const noexcept -> bool
{
    return imp_->drop(table, &txn);
}

auto Database::Delete(int table, std::string_view key) const noexcept -> bool
{
    return imp_->del(table, key, {}, nullptr);
}

auto Database::Delete(int table, std::string_view key, Transaction& txn) const noexcept -> bool
{
    return imp_->del(table, key, {}, &txn);
}

auto Database::Delete(int table, std::size_t key, Transaction& txn) const noexcept -> bool
{
    return imp_->del(table, numeric(key), {}, &txn);
}

auto Database::Delete(int table, std::string_view key, std::string_view value) const noexcept -> bool
{
    if (value.empty()) { return false; }

    return imp_->del(table, key, value, nullptr);
}

auto Database::Delete(int table, std::string_view key, std::string_view value,
                      Transaction& txn) const noexcept -> bool
{
    if (value.empty()) { return false; }

    return imp_->del(table, key, value, &txn);
}

auto Database::Delete(int table, std::size_t key, std::string_view value, Transaction& txn) const noexcept
    -> bool
{
    return Delete(table, numeric(key), value, txn);
}

auto Database::PurgeTables(TableList tables, Transaction& txn) const noexcept -> bool
{
    if (tables.empty()) { return true; }

    auto* ptr = txn.imp_ ? txn.imp_->ptr_ : nullptr;

    if (nullptr == ptr) { return false; }

    for (const auto& [table, flags] : tables) {
        auto db = MDB_dbi{};

        {
            auto lock = std::shared_lock{imp_->tables_lock_};
            const auto i = imp_->tables_.find(table);

            if (imp_->tables_.end() == i) { continue; }

            db = i->second;
        }

        if (0 != ::mdb_drop(ptr, db, 1)) {
            LogError()(std::source_location::current())("Failed to delete table").Flush();

            return false;
        }

        if (false == imp_->open_table(ptr, table, flags)) {
            util::broken_invariant("a table just dropped opens again in the same transaction");
        }
    }

    return true;
}

Database::~Database() = default;
} // namespace kessal::util::storage::lmdb
