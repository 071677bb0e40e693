#pragma once

#include <cstddef>
#include <string_view>

#include "kessal/base/ByteArrayPrivate.hpp"
#include "kessal/base/Secret.hpp"

namespace kessal::base
{
/// The byte store of a Secret: a ByteArrayPrivate in locked memory with a mode. In text mode the last
/// stored byte is the terminator and size() does not count it.
class SecretPrivate final : public ByteArrayPrivate
{
public:
    using Mode = Secret::Mode;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto clone(allocator_type alloc) const -> ByteArrayPrivate* final;
    [[nodiscard]] auto size() const noexcept -> std::size_t final;
    /// Binary mode, a copy of the bytes.
    auto Assign(const void* data, std::size_t size) -> bool final;
    [[nodiscard]] auto WriteInto() -> Writer final;

    /// Text mode, a copy of the text and the terminator.
    auto AssignText(std::string_view text) -> bool;
    [[nodiscard]] auto GetMode() const noexcept -> Mode { return mode_; }
    [[nodiscard]] auto WriteInto(Mode mode) -> Writer;

    SecretPrivate(Mode mode, allocator_type alloc) noexcept;
    SecretPrivate(const SecretPrivate& rhs, allocator_type alloc);
    SecretPrivate(const SecretPrivate&) = delete;
    SecretPrivate(SecretPrivate&&) = delete;
    auto operator=(const SecretPrivate&) -> SecretPrivate& = delete;
    auto operator=(SecretPrivate&&) -> SecretPrivate& = delete;

    ~SecretPrivate() final;

private:
    Mode mode_;

    /// Replaces the contents with `size` bytes copied to the start of `total` zero bytes; a smaller store is
    /// given back to the resource (which wipes it) before a new block is taken.
    auto assign(const void* data, std::size_t size, std::size_t total) -> void;
    auto reserve(std::size_t size, Mode mode) -> WriteBuffer;
    auto truncate(std::size_t size) -> bool;
};
} // namespace kessal::base
