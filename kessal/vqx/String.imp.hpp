#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kessal/vqx/String.hpp"

namespace kessal::implementation
{
/// The only implementation of vqx::String. Empty exactly when buffer_ holds no byte; otherwise buffer_
/// holds length_ text bytes and one NUL.
class String : virtual public vqx::String
{
public:
    /// Texts of this many bytes or more are never stored.
    static constexpr std::uint32_t refused_length_ = max_length_ - 9u;

    auto operator>(const vqx::String& rhs) const -> bool final;
    auto operator<(const vqx::String& rhs) const -> bool final;
    auto operator<=(const vqx::String& rhs) const -> bool final;
    auto operator>=(const vqx::String& rhs) const -> bool final;
    auto operator==(const vqx::String& rhs) const -> bool final;

    auto At(std::uint32_t index, char& output) const -> bool final;
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view final;
    [[nodiscard]] auto Compare(const char* text) const -> bool final;
    [[nodiscard]] auto Compare(const vqx::String& rhs) const -> bool final;
    [[nodiscard]] auto Contains(const char* text) const -> bool final;
    [[nodiscard]] auto Contains(const vqx::String& text) const -> bool final;
    [[nodiscard]] auto empty() const -> bool final;
    [[nodiscard]] auto Exists() const -> bool final;
    [[nodiscard]] auto Get() const -> const char* final;
    [[nodiscard]] auto GetLength() const -> std::uint32_t final;
    [[nodiscard]] auto ToInt() const -> std::int32_t final;
    auto TokenizeIntoKeyValuePairs(Map& map) const -> bool final;
    [[nodiscard]] auto ToLong() const -> std::int64_t final;
    [[nodiscard]] auto ToUint() const -> std::uint32_t final;
    [[nodiscard]] auto ToUlong() const -> std::uint64_t final;
    auto WriteToFile(std::ostream& out) const -> void final;

    auto Concatenate(const vqx::String& rhs) -> vqx::String& final;
    auto Concatenate(std::string_view bytes) -> vqx::String& final;
    auto ConvertToUpperCase() -> void final;
    auto MemSet(const char* bytes, std::uint32_t size) -> bool final;
    auto Release() -> void final;
    auto Set(const char* text, std::uint32_t bound = 0) -> void final;
    auto Set(const vqx::String& rhs) -> void final;
    auto sgets(char* buffer, std::uint32_t size) -> bool final;
    auto sgetc() -> char final;
    auto swap(vqx::String& rhs) -> void final;
    auto reset() -> void final;
    [[nodiscard]] auto WriteInto() -> Writer final;

    [[nodiscard]] auto clone() const -> String* override;

    String() noexcept;
    String(const String& rhs);
    String(String&&) = delete;
    auto operator=(const String& rhs) -> String&;
    auto operator=(String&&) -> String& = delete;

    ~String() override;

private:
    std::uint32_t length_;
    std::uint32_t position_;
    std::vector<char> buffer_;
    // Only MemSet stores NUL bytes inside the text; without them the text is length_ bytes long and
    // finding its end costs nothing, which keeps repeated appends linear.
    bool embedded_nul_;

    /// The text up to its first NUL.
    [[nodiscard]] auto text() const noexcept -> std::string_view;
    /// Whether `data` points into this string's own storage.
    [[nodiscard]] auto overlaps(const void* data) const noexcept -> bool;
    /// Storage must be empty. Copies `size` bytes and a NUL; false (and one error line) when `size`
    /// reaches the ceiling.
    auto make_string(const char* bytes, std::uint32_t size) -> bool;
    auto LowLevelSet(const char* text, std::uint32_t bound) -> void;
    auto LowLevelSetStr(const String& rhs) -> void;
    auto tokenize(Map& map) const -> bool;
};
} // namespace kessal::implementation
