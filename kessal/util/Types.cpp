#include "kessal/util/Types.hpp"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <thread>

#include "kessal/network/blockchain/txo/CompactSize.hpp"

namespace kessal::util
{
namespace
{
using Micro = Time::duration::rep;
constexpr auto micro_per_second = Micro{1'000'000};

// glibc offers the GNU strerror_r, which returns the text, unless the XSI one, which returns a status,
// is asked for; one overload takes either answer.
[[maybe_unused]] auto known_text(int status, [[maybe_unused]] int error, const char* buffer) noexcept -> const
    char*
{
    return (0 == status) ? buffer : nullptr;
}

[[maybe_unused]] auto known_text(const char* text, [[maybe_unused]] int error, const char*) noexcept -> const
    char*
{
#if defined(__GLIBC__) && ((__GLIBC__ > 2) || ((__GLIBC__ == 2) && (__GLIBC_MINOR__ >= 32)))
    // The GNU variant fills "Unknown error N" for numbers it does not know; only the name table tells.
    if (nullptr == ::strerrorname_np(error)) { return nullptr; }
#endif

    return text;
}
} // namespace

template <>
auto convert_to_size<long long, unsigned long>(long long value) noexcept(false) -> unsigned long
{
    if (value < 0) { throw std::out_of_range{"negative size"}; }

    return static_cast<unsigned long>(value);
}

template <>
auto convert_to_size<unsigned long, unsigned int>(unsigned long value) noexcept(false) -> unsigned int
{
    if (value > std::numeric_limits<unsigned int>::max()) {
        throw std::out_of_range{"input value too large to fit in output"};
    }

    return static_cast<unsigned int>(value);
}

auto decode_compact_size(std::string_view& input, std::string_view what) noexcept(false) -> std::size_t
{
    auto view = input;

    if (const auto size = network::blockchain::txo::DecodeCompactSize(view); size.has_value()) {
        input = view;

        return static_cast<std::size_t>(*size);
    }

    throw std::runtime_error{std::string{"failed to decode "}.append(what)};
}

auto seconds_since_epoch(Time time) noexcept -> std::optional<long long>
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

auto seconds_since_epoch(long long seconds) noexcept -> std::optional<Time>
{
    constexpr auto most = std::numeric_limits<Micro>::max() / micro_per_second;
    constexpr auto least = std::numeric_limits<Micro>::min() / micro_per_second;

    if (seconds > most) { return Time::max(); }
    if (seconds < least) { return Time::min(); }

    return Time{std::chrono::seconds{seconds}};
}

auto seconds_since_epoch_unsigned(Time time) noexcept -> std::optional<unsigned long long>
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();

    if (time.time_since_epoch().count() < 0) { return std::nullopt; }

    return static_cast<unsigned long long>(seconds);
}

auto seconds_since_epoch_unsigned(unsigned long long seconds) noexcept -> std::optional<Time>
{
    constexpr auto most =
        static_cast<unsigned long long>(std::numeric_limits<Micro>::max() / micro_per_second);

    if (seconds > most) { return std::nullopt; }

    return Time{std::chrono::seconds{static_cast<long long>(seconds)}};
}

auto sleep(std::chrono::microseconds duration) noexcept -> bool
{
    using std::chrono::nanoseconds;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();

    if (duration.count() <= 0) {
        std::this_thread::yield();

        return true;
    }

    // Durations past what nanoseconds can count wait as long as they can.
    const auto interval =
        (duration >= std::chrono::duration_cast<std::chrono::microseconds>(nanoseconds::max()))
            ? nanoseconds::max()
            : nanoseconds{duration};
    const auto deadline =
        (interval > (Clock::time_point::max() - start)) ? Clock::time_point::max() : (start + interval);

    do {
        std::this_thread::yield();
        std::this_thread::sleep_for(interval);
    } while (Clock::now() < deadline);

    return true;
}

auto check_subset(std::size_t size, std::size_t length, std::size_t offset) noexcept -> bool
{
    if (offset > size) { return false; }
    if (length > std::numeric_limits<std::size_t>::max() - offset) { return false; }

    return (offset + length) <= size;
}

auto error_code_to_string(int error) noexcept -> std::string
{
    try {
        char buffer[1024]{};
        const auto* text = known_text(::strerror_r(error, buffer, sizeof(buffer)), error, buffer);

        if ((nullptr != text) && ('\0' != text[0])) { return std::string{text}; }

        return std::string{"unknown error code: "}.append(std::to_string(error));
    } catch (...) {
        return {};
    }
}
} // namespace kessal::util
