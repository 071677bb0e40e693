#include "cmake/embed/Filesystem.hpp"

#include <system_error>

namespace cmrc::detail
{
auto directory::add_subdir(std::string_view name) -> directory&
{
    auto& child = *subdirs_.emplace_back(std::make_unique<directory>());
    index_.try_emplace(std::string{name}, child);

    return child;
}

auto directory::add_file(std::string_view name, const char* begin, const char* end)
    -> const file_or_directory&
{
    return index_.try_emplace(std::string{name}, file_data{begin, end}).first->second;
}

auto normalize_path(std::string path) -> std::string
{
    while ((false == path.empty()) && ('/' == path.front())) {
        path.erase(0, 1);
    }
    while ((false == path.empty()) && ('/' == path.back())) {
        path.pop_back();
    }

    for (auto at = path.find("//"); std::string::npos != at; at = path.find("//")) {
        path.erase(at, 1);
    }

    return path;
}

auto build_index(const char* const* dirs, std::size_t dir_count, const file_row* files,
                 std::size_t file_count) -> std::unique_ptr<index>
{
    auto out = std::make_unique<index>();
    out->root_entry_ = std::make_unique<file_or_directory>(out->root_);
    out->paths_.emplace("", out->root_entry_.get());
    const auto split = [](std::string_view path) {
        const auto slash = path.rfind('/');

        return (std::string_view::npos == slash) ? std::pair{std::string_view{}, path}
                                                 : std::pair{path.substr(0, slash), path.substr(slash + 1)};
    };
    const auto parent_of = [&](std::string_view path) -> directory& {
        const auto* entry = out->paths_.find(path)->second;

        return const_cast<directory&>(entry->as_directory());
    };

    for (auto i = std::size_t{0}; i < dir_count; ++i) {
        const auto [parent, name] = split(dirs[i]);
        auto& folder = parent_of(parent);
        folder.add_subdir(name);
        out->paths_.emplace(dirs[i], &folder.index().find(name)->second);
    }

    for (auto i = std::size_t{0}; i < file_count; ++i) {
        const auto& row = files[i];
        const auto [parent, name] = split(row.path_);
        const auto& entry = parent_of(parent).add_file(name, row.begin_, row.end_);
        out->paths_.emplace(row.path_, &entry);
    }

    return out;
}
} // namespace cmrc::detail

namespace cmrc
{
auto embedded_filesystem::_get(std::string path) const -> const detail::file_or_directory*
{
    const auto normal = detail::normalize_path(std::move(path));
    const auto found = index_->paths_.find(normal);

    return (index_->paths_.end() == found) ? nullptr : found->second;
}

auto embedded_filesystem::open(const std::string& path) const -> file
{
    const auto* entry = _get(path);

    if ((nullptr == entry) || entry->is_directory()) {
        throw std::system_error{std::make_error_code(std::errc::no_such_file_or_directory), path};
    }

    return file{entry->as_file().begin_, entry->as_file().end_};
}

auto embedded_filesystem::iterate_directory(const std::string& path) const -> std::vector<directory_entry>
{
    const auto* entry = _get(path);

    if (nullptr == entry) {
        throw std::system_error{std::make_error_code(std::errc::no_such_file_or_directory), path};
    }

    if (entry->is_file()) { throw std::system_error{std::make_error_code(std::errc::not_a_directory), path}; }

    auto out = std::vector<directory_entry>{};

    for (const auto& [name, child] : entry->as_directory().index()) {
        out.emplace_back(name, child.is_directory());
    }

    return out;
}
} // namespace cmrc
