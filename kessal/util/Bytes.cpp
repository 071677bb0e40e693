#include "kessal/util/Bytes.hpp"

#include <algorithm>
#include <cstring>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util
{
namespace
{
// Bytes that a container writer reserves read this value until they are written.
constexpr auto filler_ = char{0x33};

template <typename Container>
auto container_writer(Container& out) noexcept(false) -> Writer
{
    return Writer{[&out](std::size_t n) -> WriteBuffer {
                      out.resize(n, static_cast<typename Container::value_type>(filler_));

                      return std::span<std::byte>{reinterpret_cast<std::byte*>(out.data()), out.size()};
                  },
                  [&out](std::size_t n) -> bool {
                      out.resize(n);

                      return true;
                  },
                  {}};
}
} // namespace

auto copy(std::string_view in, Writer&& out) noexcept -> bool
{
    return copy(in, std::move(out), in.size());
}

auto copy(std::string_view in, Writer&& out, std::size_t limit) noexcept -> bool
{
    if ((false == valid(in)) || (0u == limit)) { return true; }

    const auto n = std::min(limit, in.size());
    auto buffer = out.Reserve(n);

    if (false == buffer.IsValid(n)) {
        LogError()("failed to allocate space").Flush();

        return false;
    }

    std::memcpy(buffer.data(), in.data(), n);

    return true;
}

auto copy(std::string_view in, alloc::Strategy alloc) noexcept(false) -> base::ByteArray
{
    auto out = base::ByteArray{alloc.result};
    [[maybe_unused]] const auto copied = copy(in, out.WriteInto());

    return out;
}

auto init_string(alloc::Strategy alloc) noexcept -> std::pmr::string
{
    return std::pmr::string{alloc.result};
}

auto make_buffer(std::size_t n, alloc::Strategy alloc) noexcept(false) -> base::ByteArray
{
    auto out = base::ByteArray{alloc.result};
    // The array's own writer fills what it reserves with 0x33.
    [[maybe_unused]] const auto buffer = out.WriteInto().Reserve(n);

    return out;
}

auto preallocated(std::size_t size, void* start) noexcept(false) -> Writer
{
    const auto available = (nullptr == start) ? std::size_t{0} : size;

    return Writer{[available, start](std::size_t n) -> WriteBuffer {
                      if (n <= available) { return std::span<std::byte>{static_cast<std::byte*>(start), n}; }

                      LogError()("preallocated(): Requested ")(n)(" bytes but only ")(
                          available)(" are available")
                          .Flush();

                      return {};
                  },
                  {},
                  {}};
}

auto reader(std::span<const std::byte> in) noexcept -> std::string_view
{
    return {reinterpret_cast<const char*>(in.data()), in.size()};
}

auto valid(std::string_view in) noexcept -> bool
{
    return (nullptr != in.data()) && (0u < in.size());
}

auto writer(std::pmr::string& out) noexcept(false) -> Writer
{
    return container_writer(out);
}

auto writer(std::string& out) noexcept(false) -> Writer
{
    return container_writer(out);
}

auto writer(std::pmr::vector<std::byte>& out) noexcept(false) -> Writer
{
    return container_writer(out);
}

auto writer(std::string* out) noexcept(false) -> Writer
{
    if (nullptr == out) { return Writer{}; }

    return container_writer(*out);
}
} // namespace kessal::util
