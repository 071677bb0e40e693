#include "kessal/util/alloc/Logging.hpp"

#include <algorithm>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util::alloc
{
Logging::Logging(std::filesystem::path csv, bool enabled, std::pmr::memory_resource* upstream) noexcept
    : path_(std::move(csv))
    , upstream_(upstream)
    , enabled_(enabled)
    , total_(0)
    , current_(0)
    , max_(0)
    , file_()
    , lock_()
{
    if (nullptr == upstream_) { broken_invariant("an allocation log has an upstream resource"); }

    if (enabled) {
        auto lock = std::lock_guard{lock_};
        open();
    }
}

auto Logging::close() noexcept -> void
{
    if (false == enabled_.exchange(false)) { return; }

    auto lock = std::lock_guard{lock_};
    write_row("closed", 0u);

    if (auto* file = open(); nullptr != file) { file->close(); }

    file_.reset();
}

auto Logging::do_allocate(std::size_t bytes, std::size_t alignment) -> void*
{
    if (enabled_.load()) {
        auto lock = std::lock_guard{lock_};

        // close() may have run since the test above; it has written the final row and closed the file.
        if (enabled_.load()) {
            total_ += static_cast<std::int64_t>(bytes);
            current_ += static_cast<std::int64_t>(bytes);
            max_ = std::max(max_, current_);
            write_row("allocate", bytes);
        }
    }

    return upstream_->allocate(bytes, alignment);
}

auto Logging::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void
{
    if (enabled_.load()) {
        auto lock = std::lock_guard{lock_};

        if (enabled_.load()) {
            current_ -= static_cast<std::int64_t>(bytes);
            write_row("deallocate", bytes);
        }
    }

    upstream_->deallocate(p, bytes, alignment);
}

auto Logging::do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool
{
    return this == &other;
}

auto Logging::open() noexcept -> std::ofstream*
{
    if (false == static_cast<bool>(file_)) {
        try {
            // A file that cannot be opened leaves the stream failed; writes to it then do nothing.
            file_ = std::make_unique<std::ofstream>(path_, std::ios::out | std::ios::trunc);
            // The header reaches the disk at once, so an enabled resource always leaves a readable file;
            // rows are left to the stream's buffering.
            *file_ << "action,change,current,max,total\n" << std::flush;
        } catch (...) {}
    }

    return file_.get();
}

auto Logging::set_name(std::string_view name) noexcept -> void
{
    if (false == enabled_.load()) { return; }

    try {
        auto file_name = std::string{name};
        std::replace_if(
            file_name.begin(), file_name.end(),
            [](char c) { return std::string_view{"<>:\"/\\|?*"}.find(c) != std::string_view::npos; }, '_');
        auto link = path_.parent_path() / file_name;
        link.replace_extension(path_.extension());
        auto ec = std::error_code{};

        // Only a link or a file is replaced: a folder at that path is never removed.
        if (std::filesystem::is_directory(std::filesystem::symlink_status(link, ec))) {
            LogError()("not replacing the folder ")(link)(" with a link to ")(path_).Flush();

            return;
        }

        std::filesystem::remove(link, ec);
        // The link sits beside the file, so its target is the bare file name.
        std::filesystem::create_symlink(path_.filename(), link, ec);

        if (ec) { LogError()("unable to link ")(link)(" to ")(path_)(": ")(ec.message()).Flush(); }
    } catch (const std::exception& e) {
        LogError()("unable to name the allocation log ")(path_)(": ")(e.what()).Flush();
    }
}

auto Logging::write_row(std::string_view action, std::size_t change) noexcept -> void
{
    try {
        if (auto* file = open(); nullptr != file) {
            *file << action << ',' << change << ',' << current_ << ',' << max_ << ',' << total_ << '\n';
        }
    } catch (...) {}
}

Logging::~Logging()
{
    close();
}
} // namespace kessal::util::alloc
