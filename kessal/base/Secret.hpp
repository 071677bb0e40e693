#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "kessal/base/Data.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::base
{
class SecretPrivate;

/// The byte value that carries passwords, seeds and keys. Its bytes always live in locked memory
/// (util::alloc::Secure), are wiped when released, and never reach a log line: the log streams render a
/// secret as a redaction marker with its size.
///
/// In text mode the stored bytes are the text followed by one zero byte that size() does not count; in
/// binary mode every stored byte counts. A moved-from secret may only be destroyed or move-assigned to.
class Secret : virtual public Data, virtual public util::alloc::Aware
{
public:
    enum class Mode : std::uint8_t
    {
        Text = 0,
        Binary = 1
    };
    using allocator_type = Data::allocator_type;

    /// No byte in binary mode; only the terminator in text mode.
    [[nodiscard]] static auto Blank(Mode mode) -> Secret;

    [[nodiscard]] auto asHex() const -> std::string final;
    [[nodiscard]] auto asHex(allocator_type alloc) const -> std::pmr::string final;
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view final;
    [[nodiscard]] auto data() const -> const void* final;
    /// True only when no byte at all is stored: an empty text still stores its terminator.
    [[nodiscard]] auto empty() const -> bool final;
    auto Extract(std::size_t amount, Data& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint8_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint16_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint32_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint64_t& output, std::size_t position = 0) const -> bool final;
    /// Every stored byte, the terminator of a text included.
    [[nodiscard]] auto get() const -> std::span<const std::byte> final;
    [[nodiscard]] auto IsNull() const -> bool final;
    /// Binary: the stored bytes. Text: the text without its terminator.
    [[nodiscard]] auto size() const -> std::size_t final;
    [[nodiscard]] auto GetMode() const noexcept -> Mode;

    /// Switches to binary mode.
    auto Assign(const Data& source) -> bool final;
    auto Assign(std::string_view source) -> bool final;
    auto Assign(const void* data, std::size_t size) -> bool final;
    /// Switches to text mode and stores `text` plus the terminator.
    auto AssignText(std::string_view text) -> bool;
    auto clear() -> void final;
    auto Concatenate(std::string_view data) -> bool final;
    auto Concatenate(const void* data, std::size_t size) -> bool final;
    [[nodiscard]] auto data() -> void* final;
    [[nodiscard]] auto get() -> std::span<std::byte> final;
    auto DecodeHex(std::string_view hex) -> bool final;
    auto Randomize(std::size_t size) -> bool final;
    auto resize(std::size_t size) -> bool final;
    /// A writer in the current mode. Reservations are zero-filled, never 0x33.
    [[nodiscard]] auto WriteInto() -> Writer final;
    /// A writer in `mode`; the secret takes that mode when the writer reserves.
    [[nodiscard]] auto WriteInto(Mode mode) -> Writer;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> std::function<void()> final;

    Secret(std::unique_ptr<SecretPrivate, util::pmr::Deleter> imp);
    Secret(const Secret& rhs);
    Secret(Secret&& rhs) noexcept;
    auto operator=(const Secret& rhs) -> Secret&;
    auto operator=(Secret&& rhs) noexcept -> Secret&;

    ~Secret() override;

private:
    SecretPrivate* imp_;

    [[nodiscard]] auto imp() const noexcept -> SecretPrivate&;
};
} // namespace kessal::base
