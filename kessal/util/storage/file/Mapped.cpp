#include "kessal/util/storage/file/Mapped.hpp"

#include <boost/endian/conversion.hpp>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <source_location>
#include <stdexcept>
#include <string>
#include <system_error>

#include "kessal/core/PageSize.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/lmdb/Database.hpp"

namespace kessal::util::storage::file
{
namespace
{
auto error_text(int code) -> std::string
{
    return std::error_code{code, std::system_category()}.message();
}

auto file_name(std::string_view prefix, std::size_t number) -> std::string
{
    auto digits = std::to_string(number);

    if (digits.size() < 5u) { digits.insert(0, 5u - digits.size(), '0'); }

    return std::string{prefix} + digits + ".dat";
}

/// One file of the set, mapped read-write as a whole.
class Backend
{
public:
    const std::size_t number_;
    const std::size_t capacity_;
    const std::uint64_t start_;
    const std::uint64_t end_;

    /// `create` allows making the file when it is missing.
    Backend(const std::filesystem::path& path, std::size_t number, std::size_t capacity, bool create)
        : number_(number)
        , capacity_(capacity)
        , start_(static_cast<std::uint64_t>(number) * capacity)
        , end_(start_ + capacity)
        , fd_(-1)
        , data_(nullptr)
    {
        auto ec = std::error_code{};
        const auto exists = std::filesystem::exists(path, ec);

        if (exists) {
            const auto size = std::filesystem::file_size(path, ec);

            if (ec || (size != capacity_)) {
                auto aside = path;
                aside += ".wrong-size";

                for (auto i = 1; std::filesystem::exists(aside, ec); ++i) {
                    aside = path;
                    aside += ".wrong-size-" + std::to_string(i);
                }

                std::filesystem::rename(path, aside, ec);
                LogError()(std::source_location::current())("Moved ")(path)(" with incorrect size ")(
                    size)(" aside to ")(aside)
                    .Flush();

                throw std::runtime_error{"bulk file " + path.string() + " has an incorrect size"};
            }

            LogVerbose()(std::source_location::current())("initializing existing file ")(path).Flush();
            fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);

            if (0 > fd_) {
                throw std::runtime_error{"unable to open " + path.string() + ": " + error_text(errno)};
            }
        } else {
            if (false == create) {
                throw std::runtime_error{"bulk file " + path.string() + " holds stored items but is missing"};
            }

            LogVerbose()(std::source_location::current())("initializing new file ")(path).Flush();
            fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);

            if (0 > fd_) {
                throw std::runtime_error{"unable to create " + path.string() + ": " + error_text(errno)};
            }

            // Real blocks, so that a full disk shows here and not as a fault when the mapping is written.
            if (const auto rc = ::posix_fallocate(fd_, 0, static_cast<off_t>(capacity_)); 0 != rc) {
                ::close(fd_);
                fd_ = -1;
                std::filesystem::remove(path, ec);
                LogError()(std::source_location::current())("unable to allocate ")(capacity_)(" bytes for ")(
                    path)(": ")(error_text(rc))
                    .Flush();

                throw std::runtime_error{"unable to allocate " + path.string() + ": " + error_text(rc)};
            }

            ::fsync(fd_);
        }

        auto* ptr = ::mmap(nullptr, capacity_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);

        if (MAP_FAILED == ptr) {
            const auto code = errno;
            ::close(fd_);

            throw std::runtime_error{"unable to map " + path.string() + ": " + error_text(code)};
        }

        data_ = static_cast<std::byte*>(ptr);
        LogTrace()(std::source_location::current())("mapped ")(path)(" with size ")(
            capacity_)(" and alignment ")(PageSize())(" starting at virtual address ")(
            reinterpret_cast<std::uintptr_t>(data_))
            .Flush();
    }

    Backend(const Backend&) = delete;
    auto operator=(const Backend&) -> Backend& = delete;

    ~Backend()
    {
        if (nullptr != data_) { ::munmap(data_, capacity_); }

        if (0 <= fd_) { ::close(fd_); }
    }

    [[nodiscard]] auto at(std::uint64_t position) const noexcept -> std::byte*
    {
        return data_ + (position - start_);
    }

private:
    int fd_;
    std::byte* data_;
};
} // namespace

class MappedPrivate
{
public:
    const std::filesystem::path folder_;
    const std::string prefix_;
    const lmdb::Database& db_;
    const int table_;
    const std::uint64_t key_;
    const std::size_t file_size_;
    std::uint64_t next_position_;
    std::vector<std::unique_ptr<Backend>> files_;
    mutable std::mutex lock_;

    auto store_position(std::uint64_t position, lmdb::Transaction* parent) const noexcept -> bool
    {
        unsigned char bytes[8]{};
        boost::endian::store_little_u64(bytes, position);
        const auto value = std::string_view{reinterpret_cast<const char*>(bytes), sizeof(bytes)};

        try {
            auto own = lmdb::Transaction{};
            auto txn = db_.TransactionRW((nullptr == parent) ? &own : parent);

            if (false == db_.Store(table_, static_cast<std::size_t>(key_), value, txn).first) {
                LogError()(std::source_location::current())("Failed to next write position").Flush();
                (void)txn.Finalize(false);

                return false;
            }

            if (false == txn.Finalize(true)) {
                LogError()(std::source_location::current())("Database error").Flush();

                return false;
            }

            return true;
        } catch (const std::exception& e) {
            LogError()(std::source_location::current())(e.what()).Flush();

            return false;
        }
    }

    /// Opens files until `count` are open. Files before the one holding the next position hold items and
    /// must exist; later ones are created.
    auto load_files(std::size_t count) noexcept(false) -> void
    {
        while (files_.size() < count) {
            const auto number = files_.size();
            const auto start = static_cast<std::uint64_t>(number) * file_size_;
            // A file that starts at or after the next position holds no items yet, so it may be created.
            const auto create = (start >= next_position_);
            files_.emplace_back(
                std::make_unique<Backend>(folder_ / file_name(prefix_, number), number, file_size_, create));
        }
    }

    [[nodiscard]] auto files_for(std::uint64_t position) const noexcept -> std::size_t
    {
        return static_cast<std::size_t>(position / file_size_) + 1u;
    }

    MappedPrivate(const std::filesystem::path& folder, std::string_view prefix, const lmdb::Database& db,
                  int table, std::uint64_t key, std::size_t fileSize) noexcept(false)
        : folder_(folder)
        , prefix_(prefix)
        , db_(db)
        , table_(table)
        , key_(key)
        , file_size_(fileSize)
        , next_position_(0)
        , files_()
        , lock_()
    {
        if ((0u == file_size_) || (false == IsPageAligned(file_size_))) {
            throw std::runtime_error{"bulk file size must be a multiple of the page size"};
        }

        auto found = false;
        auto valid = false;
        const auto loaded = db_.Load(table_, static_cast<std::size_t>(key_), [&](std::string_view value) {
            found = true;

            if (8u == value.size()) {
                valid = true;
                next_position_ = AdvanceToNextPageBoundry(
                    boost::endian::load_little_u64(reinterpret_cast<const unsigned char*>(value.data())));
            }
        });

        if (loaded && (false == valid)) {
            // A position of any other length cannot be trusted: guessing one could overwrite stored items.
            throw std::runtime_error{"failed to load next position"};
        }

        if (false == found) {
            if (false == store_position(0u, nullptr)) {
                throw std::runtime_error{"failed to save next position"};
            }
        }

        load_files(files_for(next_position_));
    }
};

Mapped::Mapped(const std::filesystem::path& folder, std::string_view prefix, const lmdb::Database& db,
               int table, std::uint64_t key, std::size_t fileSize) noexcept(false)
    : imp_(std::make_unique<MappedPrivate>(folder, prefix, db, table, key, fileSize))
{}

auto Mapped::NextPosition() const noexcept -> std::uint64_t
{
    auto lock = std::lock_guard{imp_->lock_};

    return imp_->next_position_;
}

auto Mapped::Write(std::span<const std::size_t> sizes, std::span<const Callback> callbacks,
                   lmdb::Transaction* parent) noexcept -> std::vector<std::optional<AllocatedWrite>>
{
    auto& imp = *imp_;

    if (sizes.size() != callbacks.size()) { util::broken_invariant("a write gives one callback per size"); }

    auto out = std::vector<std::optional<AllocatedWrite>>(sizes.size());
    auto placed = std::vector<std::optional<Index>>(sizes.size());

    {
        auto lock = std::lock_guard{imp.lock_};
        auto position = imp.next_position_;

        for (auto i = std::size_t{0}; i < sizes.size(); ++i) {
            const auto size = static_cast<std::uint64_t>(sizes[i]);

            if (size > imp.file_size_) {
                LogError()(std::source_location::current())(
                    "attempting to write item larger than mapped file size")
                    .Flush();

                continue;
            }

            const auto offset = position % imp.file_size_;

            if ((offset + size) > imp.file_size_) { position += imp.file_size_ - offset; }

            placed[i] = Index{position, size};
            position = AdvanceToNextPageBoundry(position + size);
        }

        if (position == imp.next_position_) { return out; }

        try {
            // Every file an item lands in exists before the position that covers it is recorded.
            auto needed = imp.next_position_;

            for (const auto& index : placed) {
                if (index.has_value() && (false == index->empty())) {
                    needed = std::max(needed, index->MemoryPosition() + index->ItemSize() - 1u);
                }
            }

            imp.load_files(imp.files_for(needed));
        } catch (const std::exception& e) {
            LogError()(std::source_location::current())(e.what()).Flush();

            return out;
        }

        if (false == imp.store_position(position, parent)) { return out; }

        imp.next_position_ = position;

        for (auto i = std::size_t{0}; i < placed.size(); ++i) {
            if (false == placed[i].has_value()) { continue; }

            const auto& index = *placed[i];
            const auto& file = *imp.files_[static_cast<std::size_t>(index.MemoryPosition() / imp.file_size_)];
            auto* ptr = file.at(index.MemoryPosition());
            out[i] = AllocatedWrite{index, {reinterpret_cast<const char*>(ptr), index.ItemSize()}};
        }
    }

    for (auto i = std::size_t{0}; i < out.size(); ++i) {
        if (false == out[i].has_value()) { continue; }

        auto& item = *out[i];
        auto* ptr = const_cast<char*>(item.data_.data());
        const auto& cb = callbacks[i];
        auto ok = static_cast<bool>(cb);

        if (ok) {
            try {
                ok = cb(preallocated(item.data_.size(), ptr));
            } catch (...) {
                ok = false;
            }
        }

        if (ok && (false == item.data_.empty())) {
            if (0 != ::msync(ptr, item.data_.size(), MS_SYNC)) {
                LogError()(std::source_location::current())("unable to sync written item: ")(
                    error_text(errno))
                    .Flush();
                ok = false;
            }
        }

        if (false == ok) { out[i].reset(); }
    }

    return out;
}

auto Mapped::Read(std::span<const Index> indices) const noexcept -> std::vector<std::string_view>
{
    auto& imp = *imp_;
    auto out = std::vector<std::string_view>(indices.size());

    {
        auto lock = std::lock_guard{imp.lock_};

        for (auto i = std::size_t{0}; i < indices.size(); ++i) {
            const auto& index = indices[i];
            const auto number = static_cast<std::size_t>(index.MemoryPosition() / imp.file_size_);

            if (number >= imp.files_.size()) {
                LogError()(std::source_location::current())("Attempting to read past end of database")
                    .Flush();

                continue;
            }

            const auto offset = index.MemoryPosition() % imp.file_size_;

            if (index.ItemSize() > imp.file_size_) {
                LogError()(std::source_location::current())("attempting to read more than file capacity")
                    .Flush();

                continue;
            }

            if ((offset + index.ItemSize()) > imp.file_size_) {
                LogError()(std::source_location::current())("read extends past end of file").Flush();

                continue;
            }

            const auto* ptr = imp.files_[number]->at(index.MemoryPosition());
            out[i] = {reinterpret_cast<const char*>(ptr), index.ItemSize()};
        }
    }

    for (const auto& view : out) {
        if (view.empty()) { continue; }

        auto* start = const_cast<char*>(view.data());
        const auto page = reinterpret_cast<std::uintptr_t>(start) & ~(PageSize() - 1u);
        const auto length = view.size() + (reinterpret_cast<std::uintptr_t>(start) - page);

        if (0 != ::madvise(reinterpret_cast<void*>(page), length, MADV_WILLNEED)) {
            LogError()(std::source_location::current())("error calling madvise (MADV_WILLNEED) for ")(
                reinterpret_cast<std::uintptr_t>(start))(", ")(view.size())(": ")(error_text(errno))
                .Flush();
        }
    }

    return out;
}

Mapped::~Mapped() = default;
} // namespace kessal::util::storage::file
