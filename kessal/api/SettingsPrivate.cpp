#include "kessal/api/SettingsPrivate.hpp"

#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <source_location>
#include <sstream>
#include <string>
#include <system_error>

#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::api
{
class SettingsPrivate::SettingsPvt final : public CSimpleIniA
{
public:
    SettingsPvt()
        : CSimpleIniA(false, false, false)
    {
        SetQuotes(false);
        SetSpaces(true);
    }
};

namespace
{
using Location = std::source_location;

// Broken invariants of the caller: an empty section, key or comment.
[[noreturn]] auto invariant(const char* text, const Location& location = Location::current()) noexcept -> void
{
    util::broken_invariant(text, location);
}

auto text(const vqx::String& in) noexcept -> std::string_view
{
    return in.Get();
}

auto has_any(std::string_view text, std::string_view bytes) noexcept -> bool
{
    return std::string_view::npos != text.find_first_of(bytes);
}

constexpr auto line_breaks_ = std::string_view{"\r\n\0", 3};
// The file's reader trims these around names and values.
constexpr auto blanks_ = std::string_view{" \t\v\f"};

auto padded_with_blanks(std::string_view text) noexcept -> bool
{
    return (false == text.empty()) && ((std::string_view::npos != blanks_.find(text.front())) ||
                                       (std::string_view::npos != blanks_.find(text.back())));
}

// Names taken as text from outside: an empty name is refused here rather than treated as a broken
// invariant, and a NUL byte would otherwise cut the name short.
auto usable_names(std::string_view section, std::string_view key) -> bool
{
    const auto refuse = [](const char* what) {
        util::LogError()(Location::current())("refused an empty settings ")(
            what)(", or one holding a NUL byte or blanks at either end")
            .Flush();

        return false;
    };
    const auto bad = [](std::string_view name) {
        return name.empty() || has_any(name, std::string_view{"\0", 1}) || padded_with_blanks(name);
    };

    if (bad(section)) { return refuse("section name"); }

    if (bad(key)) { return refuse("key"); }

    return true;
}

// Checks that nothing written here can change the file's layout: a line break would start a new key or
// section, a bracket in a section name or "=" in a key would be read back as something else.
auto fits_layout(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view comment) -> bool
{
    const auto refuse = [](const char* what) {
        util::LogError()(Location::current())("refused a settings ")(
            what)(" holding a line break, a NUL byte, blanks at either end or a character that would change "
                  "the "
                  "file's layout")
            .Flush();

        return false;
    };

    if (has_any(section, line_breaks_) || has_any(section, "[]") || padded_with_blanks(section)) {
        return refuse("section name");
    }

    if (has_any(key, line_breaks_) || has_any(key, "=") ||
        (false == key.empty() && has_any(key.substr(0, 1), "[;#")) || padded_with_blanks(key)) {
        return refuse("key");
    }

    if (has_any(value, line_breaks_) || padded_with_blanks(value)) { return refuse("value"); }

    if (has_any(comment, std::string_view{"\r\0", 2})) { return refuse("comment"); }

    for (auto rest = comment; false == rest.empty();) {
        const auto end = rest.find('\n');
        const auto line = rest.substr(0, end);

        if (line.empty() || ((';' != line.front()) && ('#' != line.front()))) { return refuse("comment"); }

        rest = (std::string_view::npos == end) ? std::string_view{} : rest.substr(end + 1);
    }

    return true;
}

// Values of keys that name secrets never reach the log.
auto printable(std::string_view key, std::string_view value) -> std::string
{
    auto lower = std::string{key};
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });

    for (const auto* word : {"password", "passphrase", "secret"}) {
        if (std::string::npos != lower.find(word)) { return "[redacted]"; }
    }

    return std::string{value};
}

auto padded(std::string text, std::size_t width) -> std::string
{
    if (text.size() < width) { text.append(width - text.size(), ' '); }

    return text;
}

// Decimal, or hexadecimal after "0x"; anything not entirely a number, or longer than 63 characters, is 0.
auto read_number(const std::string& value) noexcept -> std::int64_t
{
    if (value.size() > 63u) { return 0; }

    const auto hex = (2u <= value.size()) && ('0' == value[0]) && (('x' == value[1]) || ('X' == value[1]));

    if (hex && (2u == value.size())) { return 0; }

    const char* start = hex ? value.c_str() + 2 : value.c_str();
    char* end = nullptr;
    errno = 0;
    const auto out = std::strtoll(start, &end, hex ? 16 : 10);

    return ((end == start) || ('\0' != *end)) ? 0 : static_cast<std::int64_t>(out);
}

// The number of the first line that is neither blank, a comment, a section line nor a key line, or 0 when
// every line is one of these. The file's reader skips lines it cannot use, and saving would then drop them
// for good: a file with such a line, or with a NUL byte, is damaged.
auto damaged_line(std::string_view content) noexcept -> std::size_t
{
    auto number = std::size_t{0};

    for (auto rest = content; false == rest.empty();) {
        const auto end = rest.find('\n');
        auto line = rest.substr(0, end);
        rest = (std::string_view::npos == end) ? std::string_view{} : rest.substr(end + 1);
        ++number;

        if (std::string_view::npos != line.find('\0')) { return number; }

        const auto first = line.find_first_not_of(" \t\v\f\r");

        if (std::string_view::npos == first) { continue; }

        line = line.substr(first, line.find_last_not_of(" \t\v\f\r") + 1 - first);

        switch (line.front()) {
        case ';':
        case '#': {
            continue;
        }
        case '[': {
            if ((']' == line.back()) && (2u < line.size())) { continue; }

            return number;
        }
        default: {
            if (const auto equals = line.find('='); (std::string_view::npos != equals) && (0u < equals)) {
                continue;
            }

            return number;
        }
        }
    }

    return 0;
}

// Takes the error number as the caller saw it: logging may change errno before a later read of it.
auto error_text(int error) -> std::string
{
    return std::strerror(error);
}

// The suffix of the temporary file of an interrupted write: ".tmp-" and mkostemp's six characters.
constexpr auto temp_suffix_ = std::string_view{".tmp-"};
constexpr auto temp_random_ = std::size_t{6};

// Reads the whole of `fd` into `out`.
auto read_all(int fd, std::string& out) -> bool
{
    char buffer[65536];

    for (;;) {
        const auto got = ::read(fd, buffer, sizeof(buffer));

        if (0 < got) {
            out.append(buffer, static_cast<std::size_t>(got));
        } else if (0 == got) {
            return true;
        } else if (EINTR != errno) {
            return false;
        }
    }
}

// Replaces `file` with `content`: a private temporary file beside it, synced, renamed over the old one, then
// the folder synced, so a crash leaves either the old file or the new one.
auto write_atomically(const std::filesystem::path& file, std::string_view content) -> bool
{
    const auto fail = [&](const char* step) {
        const auto error = errno;
        util::LogError()(Location::current())("unable to write ")(file)(": ")(step)(": ")(error_text(error))
            .Flush();

        return false;
    };
    auto temp = file.string().append(temp_suffix_).append(temp_random_, 'X');
    const auto fd = ::mkostemp(temp.data(), O_CLOEXEC); // mode 0600

    if (-1 == fd) { return fail("create"); }

    auto ok = true;

    for (auto rest = content; ok && (false == rest.empty());) {
        const auto written = ::write(fd, rest.data(), rest.size());

        if (0 < written) {
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else if ((-1 == written) && (EINTR == errno)) {
            continue;
        } else {
            ok = fail("write");
        }
    }

    if (ok && (0 != ::fsync(fd))) { ok = fail("sync"); }

    if ((0 != ::close(fd)) && ok) { ok = fail("close"); }

    if (ok && (0 != ::rename(temp.c_str(), file.c_str()))) { ok = fail("rename"); }

    if (false == ok) {
        ::unlink(temp.c_str());

        return false;
    }

    const auto parent = file.parent_path().empty() ? std::filesystem::path{"."} : file.parent_path();

    if (const auto dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); - 1 != dir) {
        ::fsync(dir);
        ::close(dir);
    }

    return true;
}
} // namespace

SettingsPrivate::SettingsPrivate(const internal::Paths& paths, std::string_view file) noexcept
    : paths_(paths)
    , document_(std::make_unique<SettingsPvt>())
    , loaded_(false)
    , lock_()
    , path_(file)
    , may_write_(true)
{
    if (path_.empty()) { invariant("configuration_file_exact_path_ is empty!"); }

    init();
}

auto SettingsPrivate::blank_() noexcept -> const String&
{
    static const auto blank = vqx::String::Factory();

    return blank;
}

auto SettingsPrivate::CheckSetSection(const String& section, const String& comment, bool& newly) -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection is empty!"); }

    if (false == comment.Exists()) { invariant("strComment is empty!"); }

    if (false == fits_layout(text(section), {}, {}, text(comment))) { return false; }

    const auto keys = document_->GetSectionSize(section.Get());
    newly = (1 > keys);

    if (0 > keys) { return 0 <= document_->SetValue(section.Get(), nullptr, nullptr, comment.Get()); }

    return true;
}

auto SettingsPrivate::CheckSet_bool(const String& section, const String& key, bool def, bool& out,
                                    bool& newly) -> bool
{
    return CheckSet_bool(section, key, def, out, newly, blank_());
}

auto SettingsPrivate::CheckSet_bool(const String& section, const String& key, bool def, bool& out,
                                    bool& newly, const String& comment) -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    auto exists = false;
    Check_bool(section, key, out, exists);
    newly = false;

    if (exists) { return true; }

    auto changed = false;
    const auto ok = Set_bool(section, key, def, changed, comment);

    if (ok) {
        if (false == changed) { invariant("setting a missing value changes the document"); }

        out = def;
        newly = true;
    }

    return ok;
}

auto SettingsPrivate::CheckSet_long(const String& section, const String& key, std::int64_t def,
                                    std::int64_t& out, bool& newly) -> bool
{
    return CheckSet_long(section, key, def, out, newly, blank_());
}

auto SettingsPrivate::CheckSet_long(const String& section, const String& key, std::int64_t def,
                                    std::int64_t& out, bool& newly, const String& comment) -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection  is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    auto exists = false;
    Check_long(section, key, out, exists);
    newly = false;

    if (exists) { return true; }

    auto changed = false;
    const auto ok = Set_long(section, key, def, changed, comment);

    if (ok) {
        if (false == changed) { invariant("setting a missing value changes the document"); }

        out = def;
        newly = true;
    }

    return ok;
}

auto SettingsPrivate::CheckSet_str(const String& section, const String& key, const String& def, String& out,
                                   bool& newly) -> bool
{
    return CheckSet_str(section, key, def, out, newly, blank_());
}

auto SettingsPrivate::CheckSet_str(const String& section, const String& key, const String& def, String& out,
                                   bool& newly, const String& comment) -> bool
{
    auto value = std::string{};
    const auto ok = CheckSet_str(section, key, def, value, newly, comment);
    out.Set(value.c_str());

    return ok;
}

auto SettingsPrivate::CheckSet_str(const String& section, const String& key, const String& def,
                                   std::string& out, bool& newly) -> bool
{
    return CheckSet_str(section, key, def, out, newly, blank_());
}

auto SettingsPrivate::CheckSet_str(const String& section, const String& key, const String& def,
                                   std::string& out, bool& newly, const String& comment) -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection  is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    newly = false;

    if (check_str(text(section), text(key), out)) { return true; }

    auto changed = false;
    const auto ok = set_str(text(section), text(key), text(def), changed, text(comment));

    if (ok && def.Exists()) {
        if (false == changed) { invariant("setting a missing value changes the document"); }

        newly = true;
    }

    out = ok ? std::string{text(def)} : std::string{};

    return ok;
}

auto SettingsPrivate::Check_bool(const String& section, const String& key, bool& out, bool& exists) const
    -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    auto value = std::string{};
    static_cast<void>(check_str(text(section), text(key), value));
    exists = ("true" == value) || ("false" == value);
    out = ("true" == value);

    return true;
}

auto SettingsPrivate::Check_long(const String& section, const String& key, std::int64_t& out,
                                 bool& exists) const -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    auto value = std::string{};
    exists = check_str(text(section), text(key), value);
    out = exists ? read_number(value) : 0;

    return true;
}

auto SettingsPrivate::Check_str(const String& section, const String& key, String& out, bool& exists) const
    -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    auto value = std::string{};
    exists = check_str(text(section), text(key), value);
    out.Set(value.c_str());

    return true;
}

auto SettingsPrivate::check_str(std::string_view section, std::string_view key, std::string& out) const
    -> bool
{
    const auto* value = document_->GetValue(std::string{section}.c_str(), std::string{key}.c_str(), nullptr);
    out = (nullptr == value) ? std::string{} : std::string{value};

    return false == out.empty();
}

auto SettingsPrivate::HasConfigFilePath() const -> bool
{
    auto lock = std::lock_guard{lock_};

    return false == path_.empty();
}

auto SettingsPrivate::init() -> void
{
    auto lock = std::lock_guard{lock_};
    auto ec = std::error_code{};
    const auto existed = std::filesystem::exists(std::filesystem::symlink_status(path_, ec));

    if (false == existed) {
        util::LogConsole()(Location::current())("No existing configuration. Creating a new file.").Flush();
    }

    remove_leftovers();

    if (load()) { return; }

    // A file this user may not read is the user's to fix: it is neither set aside nor replaced.
    if (false == refusal_.empty()) {
        may_write_ = false;

        return;
    }

    if (existed) {
        // Whatever the file holds is kept under another name; only then does a new file take its place.
        if (false == move_aside()) {
            may_write_ = false;

            return;
        }

        document_->Reset();

        if (load()) { return; }
    }

    may_write_ = false;
    util::LogError()(Location::current())("Unable to load config file. It should exist, as we just saved it!")
        .Flush();
}

auto SettingsPrivate::IsEmpty() const -> bool
{
    auto lock = std::lock_guard{lock_};

    return document_->IsEmpty();
}

auto SettingsPrivate::IsLoaded() const -> bool
{
    return loaded_.load();
}

auto SettingsPrivate::Load() -> bool
{
    auto lock = std::lock_guard{lock_};

    return load();
}

auto SettingsPrivate::load() -> bool
{
    if (path_.empty()) {
        util::LogError()(Location::current())("strConfigurationFileExactPath is empty!").Flush();

        return false;
    }

    const auto file = std::filesystem::path{path_};

    if (false == paths_.BuildFilePath(file)) {
        util::LogError()(Location::current())("Failed to construct path ")(path_).Flush();

        return false;
    }

    if (false == document_->IsEmpty()) {
        util::LogError()(Location::current())("p_Settings is not empty!").Flush();
        util::broken_invariant("the settings document is empty before it is loaded");
    }

    auto ec = std::error_code{};

    // Nothing is written before there is something to write: a first save that fails (a full disk) leaves
    // no empty file behind.
    if (false == std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        loaded_.store(true);
        may_write_ = true;

        return true;
    }

    auto size = std::size_t{};

    if (false == paths_.FileExists(file, size)) {
        util::LogError()(Location::current())(path_)(" is not a file").Flush();

        return false;
    }

    auto content = std::string{};
    const auto fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);

    if (-1 == fd) {
        const auto error = errno;

        if ((EACCES == error) || (EPERM == error)) {
            refusal_ = "unable to read config file " + path_ + ": " + error_text(error) +
                       "; its owner or mode keep this user from reading it";
            util::LogError()(Location::current())(refusal_).Flush();
        } else {
            util::LogError()(Location::current())("unable to read ")(path_)(": ")(error_text(error)).Flush();
        }

        return false;
    }

    const auto read = read_all(fd, content);
    const auto error = errno;
    ::close(fd);

    if (false == read) {
        util::LogError()(Location::current())("unable to read ")(path_)(": ")(error_text(error)).Flush();

        return false;
    }

    if (const auto line = damaged_line(content); 0u < line) {
        util::LogError()(Location::current())("unable to parse ")(path_)(": line ")(
            line)(" is not a section, a key, a comment or blank")
            .Flush();

        return false;
    }

    if (0 > document_->LoadData(content)) {
        util::LogError()(Location::current())("unable to parse ")(path_).Flush();
        document_->Reset();

        return false;
    }

    loaded_.store(true);
    may_write_ = true;

    return true;
}

auto SettingsPrivate::move_aside() -> bool
{
    auto aside = path_ + ".unreadable";
    auto ec = std::error_code{};

    for (auto n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = path_ + ".unreadable-" + std::to_string(n);
    }

    if (0 != ::rename(path_.c_str(), aside.c_str())) {
        const auto error = errno;
        util::LogError()(Location::current())("unable to read config file ")(path_)(" or to move it aside (")(
            error_text(error))("); it is left as it is and will not be written")
            .Flush();

        return false;
    }

    util::LogError()(Location::current())("unable to read config file ")(path_)("; moved it to ")(
        aside)(" and started a new one")
        .Flush();

    return true;
}

auto SettingsPrivate::Refusal() const -> std::string
{
    auto lock = std::lock_guard{lock_};

    return refusal_;
}

// The data folder is held by one process at a time, so a temporary file beside the settings is a leftover
// of a write that was interrupted (a crash, a kill, a power cut).
auto SettingsPrivate::remove_leftovers() const noexcept -> void
{
    try {
        const auto file = std::filesystem::path{path_};
        const auto prefix = file.filename().string().append(temp_suffix_);
        const auto parent = file.parent_path().empty() ? std::filesystem::path{"."} : file.parent_path();
        auto ec = std::error_code{};

        const auto end = std::filesystem::directory_iterator{};

        for (auto i = std::filesystem::directory_iterator{parent, ec}; (end != i) && (false == bool(ec));
             i.increment(ec)) {
            const auto name = i->path().filename().string();

            if ((name.size() != prefix.size() + temp_random_) || (false == name.starts_with(prefix))) {
                continue;
            }

            if (std::filesystem::is_regular_file(i->symlink_status(ec)) &&
                std::filesystem::remove(i->path(), ec)) {
                util::LogError()(Location::current())("removed ")(i->path())(", left by an interrupted write")
                    .Flush();
            }
        }
    } catch (...) {}
}

auto SettingsPrivate::ReadBool(std::string_view section, std::string_view key, bool& out) const -> bool
{
    out = false;

    if (false == usable_names(section, key)) { return false; }

    auto exists = false;
    Check_bool(vqx::String::Factory(std::string{section}), vqx::String::Factory(std::string{key}), out,
               exists);

    if (false == exists) { out = false; }

    return true;
}

auto SettingsPrivate::ReadNumber(std::string_view section, std::string_view key, std::int64_t& out) const
    -> bool
{
    out = 0;

    if (false == usable_names(section, key)) { return false; }

    auto exists = false;
    Check_long(vqx::String::Factory(std::string{section}), vqx::String::Factory(std::string{key}), out,
               exists);

    return true;
}

auto SettingsPrivate::ReadString(std::string_view section, std::string_view key, Writer&& out) const -> bool
{
    if (false == usable_names(section, key)) { return false; }

    auto value = vqx::String::Factory();
    auto exists = false;
    Check_str(vqx::String::Factory(std::string{section}), vqx::String::Factory(std::string{key}), value,
              exists);

    return util::copy(value->Get(), std::move(out));
}

auto SettingsPrivate::Reset() -> bool
{
    auto lock = std::lock_guard{lock_};
    loaded_.store(false);
    document_->Reset();

    return true;
}

auto SettingsPrivate::Save() -> bool
{
    auto lock = std::lock_guard{lock_};

    if (path_.empty()) {
        util::LogError()(Location::current())("Error: strConfigurationFileExactPath is empty!").Flush();

        return false;
    }

    if (false == may_write_) {
        util::LogError()(Location::current())("refusing to replace ")(path_)(", which could not be read")
            .Flush();

        return false;
    }

    auto content = std::string{};

    if (0 > document_->Save(content, false)) {
        util::LogError()(Location::current())("unable to serialize ")(path_).Flush();

        return false;
    }

    return write_atomically(path_, content);
}

auto SettingsPrivate::SetConfigFilePath(const String& path) -> void
{
    auto lock = std::lock_guard{lock_};
    path_ = path.Get();
}

auto SettingsPrivate::SetOption_bool(const String& section, const String& key, bool& value) -> bool
{
    auto lock = std::lock_guard{lock_};
    auto newly = false;

    return CheckSet_bool(section, key, value, value, newly);
}

auto SettingsPrivate::Set_bool(const String& section, const String& key, bool value, bool& changed) -> bool
{
    return Set_bool(section, key, value, changed, blank_());
}

auto SettingsPrivate::Set_bool(const String& section, const String& key, bool value, bool& changed,
                               const String& comment) -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    return set_str(text(section), text(key), value ? "true" : "false", changed, text(comment));
}

auto SettingsPrivate::Set_long(const String& section, const String& key, std::int64_t value, bool& changed)
    -> bool
{
    return Set_long(section, key, value, changed, blank_());
}

auto SettingsPrivate::Set_long(const String& section, const String& key, std::int64_t value, bool& changed,
                               const String& comment) -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    return set_str(text(section), text(key), std::to_string(value), changed, text(comment));
}

auto SettingsPrivate::Set_str(const String& section, const String& key, const String& value, bool& changed)
    -> bool
{
    return Set_str(section, key, value, changed, blank_());
}

auto SettingsPrivate::Set_str(const String& section, const String& key, const String& value, bool& changed,
                              const String& comment) -> bool
{
    auto lock = std::lock_guard{lock_};

    if (false == section.Exists()) { invariant("strSection  is empty!"); }

    if (false == key.Exists()) { invariant("strKey is empty!"); }

    return set_str(text(section), text(key), text(value), changed, text(comment));
}

auto SettingsPrivate::set_str(std::string_view section, std::string_view key, std::string_view value,
                              bool& changed, std::string_view comment) -> bool
{
    changed = false;

    if (false == fits_layout(section, key, value, comment)) { return false; }

    auto stored = std::string{};
    const auto had_value = check_str(section, key, stored);

    if (had_value && (stored == value)) { return true; }

    util::LogDetail()(Location::current())("Setting ")(padded(std::string{section}, 12))(" ")(padded(
        std::string{key} + " to:", 30))(" ")(value.empty() ? std::string{"nullptr"} : printable(key, value))
        .Flush();

    const auto s = std::string{section};
    const auto k = std::string{key};
    const auto v = std::string{value};
    const auto c = std::string{comment};

    if (0 > document_->SetValue(s.c_str(), k.c_str(), v.c_str(), c.empty() ? nullptr : c.c_str(), true)) {
        return false;
    }

    if (value.empty()) {
        changed = had_value;
    } else {
        if ((false == check_str(section, key, stored)) || (stored != value)) {
            invariant("the stored value reads back as written");
        }

        changed = true;
    }

    return true;
}

auto SettingsPrivate::WriteBool(std::string_view section, std::string_view key, bool value) -> bool
{
    auto changed = false;

    if (false == usable_names(section, key)) { return false; }

    return Set_bool(vqx::String::Factory(std::string{section}), vqx::String::Factory(std::string{key}), value,
                    changed);
}

auto SettingsPrivate::WriteNumber(std::string_view section, std::string_view key, std::int64_t value) -> bool
{
    auto changed = false;

    if (false == usable_names(section, key)) { return false; }

    return Set_long(vqx::String::Factory(std::string{section}), vqx::String::Factory(std::string{key}), value,
                    changed);
}

auto SettingsPrivate::WriteString(std::string_view section, std::string_view key, std::string_view value)
    -> bool
{
    auto changed = false;

    if (false == usable_names(section, key)) { return false; }

    // A NUL byte would cut the value short on its way in.
    if (has_any(value, std::string_view{"\0", 1})) { return fits_layout(section, key, value, {}); }

    return Set_str(vqx::String::Factory(std::string{section}), vqx::String::Factory(std::string{key}),
                   vqx::String::Factory(std::string{value}), changed);
}

SettingsPrivate::~SettingsPrivate()
{
    auto lock = std::lock_guard{lock_};

    if (may_write_ && (false == Save())) {
        util::LogError()(Location::current())("failed to save config file").Flush();
    }

    loaded_.store(false);
    document_->Reset();
}
} // namespace kessal::api

namespace kessal::factory
{
auto Settings(const api::internal::Paths& paths, const std::filesystem::path& file) noexcept
    -> std::unique_ptr<api::internal::Settings>
{
    return std::make_unique<api::SettingsPrivate>(paths, file.string());
}
} // namespace kessal::factory
