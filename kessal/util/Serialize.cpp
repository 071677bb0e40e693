#include "kessal/util/Serialize.hpp"

#include <stdexcept>
#include <string>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/blockchain/txo/CompactSize.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util
{
namespace
{
[[noreturn]] auto fail(std::string_view prefix, std::string_view name) noexcept(false) -> void
{
    auto text = std::string{prefix};
    text.append(name);

    throw std::runtime_error{text};
}
} // namespace

auto check_at_least(std::size_t available, std::size_t required, std::string_view name) noexcept(false)
    -> void
{
    if (available >= required) { return; }

    auto text = std::string{"expected "};
    text.append(std::to_string(required)).append(" bytes for ").append(name);
    text.append(" but only have ").append(std::to_string(available)).append(" bytes available");

    throw std::runtime_error{text};
}

auto check_at_least(std::string_view in, std::size_t required, std::string_view name) noexcept(false) -> void
{
    check_at_least(in.size(), required, name);
}

auto check_exactly(std::string_view in, std::size_t required, std::string_view name) noexcept(false) -> void
{
    if (in.size() == required) { return; }

    auto text = std::string{"expected "};
    text.append(std::to_string(required)).append(" bytes for ").append(name);
    text.append(" but have ").append(std::to_string(in.size())).append(" bytes");

    throw std::runtime_error{text};
}

auto check_finished(const WriteBuffer& cursor) noexcept(false) -> void
{
    if (0u == cursor.size()) { return; }

    throw std::runtime_error{"expected empty write buffer but have " + std::to_string(cursor.size()) +
                             " bytes remaining"};
}

auto check_finished_nonfatal(std::string_view in, std::string_view name) noexcept -> void
{
    if (in.empty()) { return; }

    LogError()(in.size())(" unexpected bytes remaining after parsing ")(name).Flush();
}

auto copy(std::string_view in, WriteBuffer& out, std::string_view name) noexcept(false) -> void
{
    if (false == copy(in, out.Write(in.size()))) { fail("failed to write ", name); }
}

auto deserialize(std::string_view& in, Writer&& out, std::size_t n, std::string_view name) noexcept(false)
    -> void
{
    check_at_least(in, n, name);

    if (false == copy(in, std::move(out), n)) { fail("failed to read ", name); }

    in.remove_prefix(n);
}

auto extract_prefix(std::string_view& in, std::size_t n, std::string_view name) noexcept(false)
    -> std::string_view
{
    check_at_least(in, n, name);
    const auto out = in.substr(0u, n);
    in.remove_prefix(n);

    return out;
}

auto reserve(Writer&& out, std::size_t n, std::string_view name) noexcept(false) -> WriteBuffer
{
    auto buffer = out.Reserve(n);

    if ((0u == n) || buffer.IsValid(n)) { return buffer; }

    fail("failed to reserve space for ", name);
}

auto serialize_compact_size(std::size_t value, WriteBuffer& out, std::string_view name) noexcept(false)
    -> void
{
    serialize_compact_size(network::blockchain::txo::CompactSize{value}, out, name);
}

auto serialize_compact_size(const network::blockchain::txo::CompactSize& value, WriteBuffer& out,
                            std::string_view name) noexcept(false) -> void
{
    if (false == value.Encode(out.Write(value.Size()))) { fail("failed to serialize ", name); }
}
} // namespace kessal::util
