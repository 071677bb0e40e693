#include "kessal/core/Random.hpp"

#include <cstdint>
#include <mutex>
#include <random>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"

namespace kessal
{
namespace
{
auto seed() noexcept(false) -> std::uint32_t
{
    static auto device = std::random_device{};
    static auto lock = std::mutex{};
    auto guard = std::lock_guard{lock};

    return device();
}
} // namespace

auto random_bytes_non_crypto(Writer&& out, std::size_t count) noexcept -> bool
{
    auto buffer = out.Reserve(count);

    if (false == buffer.IsValid(count)) { return false; }

    try {
        auto engine = std::mt19937{seed()};
        auto draw = std::uniform_int_distribution<std::uint32_t>{0u, 2'147'483'647u};

        for (auto& byte : buffer.as_span()) {
            byte = static_cast<std::byte>(draw(engine) & 0xffu);
        }

        return true;
    } catch (...) {
        return false;
    }
}
} // namespace kessal
