#include "kessal/vqx/String.imp.hpp"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <ostream>
#include <source_location>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::implementation
{
namespace
{
auto cast(const vqx::String& rhs) -> const String&
{
    return dynamic_cast<const String&>(rhs);
}

auto log_refused(const std::source_location& location = std::source_location::current()) -> void
{
    util::LogError()(location)(
        "Exceeded max_length_! (String would not have fully fit anyway--it would have been truncated here, "
        "potentially causing data corruption.)")
        .Flush();
}

/// Replaces `buffer` by one of at least `capacity` bytes holding its first `keep` bytes, wiping the old
/// storage before it is freed.
auto grow(std::vector<char>& buffer, std::size_t keep, std::size_t capacity) -> void
{
    auto fresh = std::vector<char>{};
    fresh.reserve(std::max(capacity, 2u * buffer.capacity()));
    fresh.assign(buffer.begin(), std::next(buffer.begin(), static_cast<std::ptrdiff_t>(keep)));

    if (false == buffer.empty()) { ::sodium_memzero(buffer.data(), buffer.size()); }

    buffer.swap(fresh);
}
} // namespace

String::String() noexcept
    : length_(0)
    , position_(0)
    , buffer_()
    , embedded_nul_(false)
{}

String::String(const String& rhs)
    : vqx::String()
    , length_(0)
    , position_(0)
    , buffer_()
    , embedded_nul_(false)
{
    LowLevelSetStr(rhs);
}

auto String::operator=(const String& rhs) -> String&
{
    Set(rhs);

    return *this;
}

auto String::operator>(const vqx::String& rhs) const -> bool
{
    return rhs < *this;
}

auto String::operator<(const vqx::String& rhs) const -> bool
{
    const auto& other = cast(rhs);

    if (empty()) { return other.Exists(); }
    if (other.empty()) { return false; }

    return 0 > std::strcmp(Get(), other.Get());
}

auto String::operator<=(const vqx::String& rhs) const -> bool
{
    return false == (rhs < *this);
}

auto String::operator>=(const vqx::String& rhs) const -> bool
{
    return false == (*this < rhs);
}

auto String::operator==(const vqx::String& rhs) const -> bool
{
    const auto& other = cast(rhs);

    if (length_ != other.length_) { return false; }
    if (empty() && other.empty()) { return true; }

    return 0 == std::strcmp(Get(), other.Get());
}

auto String::At(std::uint32_t index, char& output) const -> bool
{
    if (index >= length_) { return false; }

    output = buffer_[index];

    return true;
}

auto String::Bytes() const noexcept -> std::string_view
{
    return {buffer_.data(), buffer_.size()};
}

auto String::clone() const -> String*
{
    auto* out = new String{};
    out->LowLevelSetStr(*this);

    return out;
}

auto String::Compare(const char* text) const -> bool
{
    if ((nullptr == text) || empty()) { return false; }

    return 0 == std::strcmp(Get(), text);
}

auto String::Compare(const vqx::String& rhs) const -> bool
{
    if (empty() || (false == rhs.Exists())) { return false; }

    const auto* other = rhs.Get();

    // This text up to its first space must be a prefix of the other; the other's NUL ends the walk.
    for (auto i = std::size_t{0};; ++i) {
        const auto c = buffer_[i];

        if (('\0' == c) || (' ' == c)) { return true; }
        if (c != other[i]) { return false; }
    }
}

auto String::Concatenate(const vqx::String& rhs) -> vqx::String&
{
    return Concatenate(rhs.Bytes());
}

auto String::Concatenate(std::string_view bytes) -> vqx::String&
{
    // The result is cut at its first NUL, as any text set from C text is.
    const auto own = text();
    const auto added = bytes.substr(0u, std::min(bytes.size(), bytes.find('\0')));
    const auto total = own.size() + added.size();

    if (added.empty()) {
        if (own.size() != length_) { Set(std::string{own}.c_str()); }

        return *this;
    }

    if (total >= refused_length_) {
        // The text so far is kept: a peer's oversized addition must not erase it.
        log_refused();

        return *this;
    }

    // Appending in place keeps building a document linear in its final length.
    const auto copy = overlaps(added.data()) ? std::string{added} : std::string{};
    const auto source = copy.empty() ? added : std::string_view{copy};

    if (buffer_.capacity() < (total + 1u)) { grow(buffer_, own.size(), total + 1u); }

    if (buffer_.size() > own.size()) {
        ::sodium_memzero(std::next(buffer_.data(), static_cast<std::ptrdiff_t>(own.size())),
                         buffer_.size() - own.size());
    }

    buffer_.resize(own.size());
    buffer_.insert(buffer_.end(), source.begin(), source.end());
    buffer_.push_back('\0');
    length_ = static_cast<std::uint32_t>(total);
    embedded_nul_ = false;

    return *this;
}

auto String::Contains(const char* text) const -> bool
{
    if ((nullptr == text) || empty()) { return false; }

    return nullptr != std::strstr(Get(), text);
}

auto String::Contains(const vqx::String& text) const -> bool
{
    if (false == text.Exists()) { return false; }

    return Contains(text.Get());
}

auto String::ConvertToUpperCase() -> void
{
    for (auto& c : buffer_) {
        if ('\0' == c) { break; }

        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

auto String::empty() const -> bool
{
    return buffer_.empty();
}

auto String::Exists() const -> bool
{
    return false == buffer_.empty();
}

auto String::Get() const -> const char*
{
    return buffer_.empty() ? "" : buffer_.data();
}

auto String::GetLength() const -> std::uint32_t
{
    return length_;
}

auto String::LowLevelSet(const char* text, std::uint32_t bound) -> void
{
    if (false == buffer_.empty()) { util::broken_invariant("a low-level set starts from an empty string"); }

    const auto size = safe_strlen(text, (0u == bound) ? max_length_ : bound);
    make_string(text, static_cast<std::uint32_t>(size));
}

auto String::LowLevelSetStr(const String& rhs) -> void
{
    if (false == buffer_.empty()) { util::broken_invariant("a low-level set starts from an empty string"); }

    if (rhs.empty()) { return; }

    make_string(rhs.buffer_.data(), rhs.length_);
    embedded_nul_ = rhs.embedded_nul_;
}

auto String::make_string(const char* bytes, std::uint32_t size) -> bool
{
    if (0u == size) { return true; }

    if (size >= refused_length_) {
        log_refused();

        return false;
    }

    auto fresh = std::vector<char>{};
    fresh.reserve(std::size_t{size} + 1u);
    fresh.assign(bytes, std::next(bytes, size));
    fresh.push_back('\0');
    buffer_.swap(fresh);
    length_ = size;

    return true;
}

auto String::MemSet(const char* bytes, std::uint32_t size) -> bool
{
    const auto copy = overlaps(bytes) ? std::string{bytes, size} : std::string{};
    const auto* source = copy.empty() ? bytes : copy.data();
    Release();

    if ((nullptr == source) || (0u == size)) { return true; }

    auto fresh = std::vector<char>{};
    fresh.reserve(std::size_t{size} + 1u);
    fresh.assign(source, std::next(source, size));
    fresh.push_back('\0');
    buffer_.swap(fresh);
    length_ = size;
    embedded_nul_ = (nullptr != std::memchr(buffer_.data(), '\0', size));

    return true;
}

auto String::overlaps(const void* data) const noexcept -> bool
{
    if (buffer_.empty() || (nullptr == data)) { return false; }

    const auto* p = static_cast<const char*>(data);
    const auto less = std::less<const char*>{};

    return (false == less(p, buffer_.data())) &&
           less(p, std::next(buffer_.data(), static_cast<std::ptrdiff_t>(buffer_.size())));
}

auto String::Release() -> void
{
    if (0u < length_) { ::sodium_memzero(buffer_.data(), length_); }

    buffer_.clear();
    length_ = 0;
    position_ = 0;
    embedded_nul_ = false;
}

auto String::reset() -> void
{
    position_ = 0;
}

auto String::Set(const char* text, std::uint32_t bound) -> void
{
    if (buffer_.empty() == false && text == buffer_.data()) { return; }

    // A text inside this string would be wiped by the release below: copy it out first.
    const auto copy = overlaps(text) ? std::string{text} : std::string{};
    Release();

    if (nullptr == text) { return; }

    LowLevelSet(copy.empty() ? text : copy.c_str(), bound);
}

auto String::Set(const vqx::String& rhs) -> void
{
    if (this == &rhs) { return; }

    const auto& other = cast(rhs);
    Release();
    LowLevelSetStr(other);
}

auto String::sgetc() -> char
{
    if (position_ >= length_) { return static_cast<char>(-1); }

    return buffer_[position_++];
}

auto String::sgets(char* buffer, std::uint32_t size) -> bool
{
    if ((nullptr == buffer) || (0u == size) || (position_ >= length_)) { return false; }

    for (auto i = std::uint32_t{0};; ++i) {
        if (i == (size - 1u)) {
            buffer[i] = '\0';

            return '\0' != buffer_[position_];
        }

        const auto c = buffer_[position_];

        if ((position_ >= length_) || ('\0' == c)) {
            buffer[i] = '\0';

            return false;
        }

        ++position_;

        if ('\n' == c) {
            buffer[i] = '\0';

            return '\0' != buffer_[position_];
        }

        buffer[i] = c;
    }
}

auto String::swap(vqx::String& rhs) -> void
{
    auto& other = const_cast<String&>(cast(rhs));
    std::swap(length_, other.length_);
    std::swap(position_, other.position_);
    buffer_.swap(other.buffer_);
    std::swap(embedded_nul_, other.embedded_nul_);
}

auto String::text() const noexcept -> std::string_view
{
    if (buffer_.empty()) { return {}; }

    if (false == embedded_nul_) { return {buffer_.data(), length_}; }

    return {buffer_.data(), std::strlen(buffer_.data())};
}

auto String::ToInt() const -> std::int32_t
{
    return StringToInt(std::string{text()});
}

auto String::ToLong() const -> std::int64_t
{
    return StringToLong(std::string{text()});
}

auto String::ToUint() const -> std::uint32_t
{
    return StringToUint(std::string{text()});
}

auto String::ToUlong() const -> std::uint64_t
{
    return StringToUlong(std::string{text()});
}

auto String::TokenizeIntoKeyValuePairs(Map& map) const -> bool
{
    return tokenize(map);
}

auto String::WriteInto() -> Writer
{
    return Writer{
        [this](std::size_t size) -> WriteBuffer {
            Release();

            if (size >= refused_length_) {
                log_refused();

                return {};
            }

            // Bytes the producer leaves unwritten read 0x05.
            const auto filler = std::string(size, '\x05');
            make_string(filler.data(), static_cast<std::uint32_t>(size));

            return WriteBuffer{std::span<std::byte>{reinterpret_cast<std::byte*>(buffer_.data()), length_}};
        },
        {},
        {},
        std::pmr::get_default_resource()};
}

auto String::WriteToFile(std::ostream& out) const -> void
{
    for (const auto c : text()) {
        if ('\r' != c) { out.put(c); }
    }
}

String::~String()
{
    Release();
}
} // namespace kessal::implementation
