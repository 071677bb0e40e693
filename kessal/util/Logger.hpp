#pragma once

#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <variant>

namespace boost::system
{
class error_code;
} // namespace boost::system

namespace kessal
{
class Hash;
class PaymentCode;
} // namespace kessal

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::base
{
class Amount;
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::contract::unittype
{
enum class UnitType : std::uint32_t;
} // namespace kessal::contract::unittype

namespace kessal::identifier
{
class Generic;
} // namespace kessal::identifier

namespace kessal::vqx
{
class String;
} // namespace kessal::vqx

namespace kessal::util
{
class LoggerPrivate;

/// One of the eight process-wide log streams. Callers hold it by const reference (LogError() and its
/// siblings) and chain appends: `LogError()(location)("text ")(42).Flush();`.
///
/// Every append renders its operand only when the stream is active (verbosity >= level) and adds the
/// text to the calling thread's buffer, which all streams of that thread share; an empty rendering
/// appends nothing. Flush() hands the buffered text as one line to the thread's backend. Appends and
/// flushes take no lock and never throw. Any thread.
class Logger
{
public:
    /// "function in file: line:\n * ".
    auto operator()(const std::source_location& location) const noexcept -> const Logger&;
    /// A null pointer appends nothing.
    auto operator()(const char* text) const noexcept -> const Logger&;
    auto operator()(std::string_view text) const noexcept -> const Logger&;
    auto operator()(const std::string& text) const noexcept -> const Logger&;
    /// The code's message().
    auto operator()(const boost::system::error_code& error) const noexcept -> const Logger&;
    /// "N nanoseconds" up to "N hours", in the largest unit that leaves at least two of it.
    auto operator()(const std::chrono::nanoseconds& duration) const noexcept -> const Logger&;
    /// The path's native string.
    auto operator()(const std::filesystem::path& path) const noexcept -> const Logger&;
    /// Never the secret's bytes: "[redacted secret of N bytes]".
    auto operator()(const base::Secret& secret) const noexcept -> const Logger&;
    /// The decimal value, then the serialised raw value in brackets: "1.5 (27670116110564327424)".
    auto operator()(const base::Amount& amount) const noexcept -> const Logger&;
    /// The amount in the unit's default display scale, then the serialised raw value in brackets. The error
    /// unit 0x7FFFFFFF renders as the amount alone.
    auto operator()(const base::Amount& amount, contract::unittype::UnitType unit) const noexcept
        -> const Logger&;
    /// The identifier's text form ("vq..."); nothing when it has none.
    auto operator()(const identifier::Generic& id, const api::Crypto& crypto) const noexcept -> const Logger&;
    /// The legacy string's text.
    auto operator()(const vqx::String& text) const noexcept -> const Logger&;
    /// The code's Base58Check text; nothing for a blank code.
    auto operator()(const PaymentCode& code) const noexcept -> const Logger&;
    /// Whole seconds since the Unix epoch, signed.
    auto operator()(std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> time)
        const noexcept -> const Logger&;
    /// A storage hash: "blankblankblankblankblank" when empty, lower-case hex of a hash, a text as it is.
    /// (A template, so that other operands never try to convert to the variant.)
    template <typename V>
    requires(std::is_same_v<V, std::variant<std::monostate, Hash, std::string>>) auto
    operator()(const V& hash) const noexcept -> const Logger&
    {
        return storage_hash(hash);
    }
    /// Lower-case hex of the bytes. A secret renders as the secret operand does, never as its bytes.
    auto asHex(const base::Data& data) const noexcept -> const Logger&;
    /// Lower-case hex of the bytes.
    auto asHex(std::string_view bytes) const noexcept -> const Logger&;
    /// Numbers in decimal; characters and enumerations as their integer value, never as letters.
    template <typename T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) auto operator()(const T& value) const noexcept
        -> const Logger&
    {
        if (false == is_active()) { return *this; }

        if constexpr (std::is_enum_v<T>) {
            return (*this)(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return append(value ? std::string_view{"1"} : std::string_view{"0"});
        } else if constexpr (std::is_integral_v<T>) {
            // Promotion makes char, signed char and unsigned char print as numbers.
            using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
            char text[24]{};
            const auto result = std::to_chars(text, text + sizeof(text), static_cast<Wide>(value));

            return append(std::string_view{text, result.ptr});
        } else {
            // Six decimals as "%f" writes them, with a full stop whatever the locale.
            // Values too wide for that are written in the shortest exact form instead.
            char text[512]{};
            auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 6);

            if (std::errc{} != result.ec) { result = std::to_chars(text, text + sizeof(text), value); }

            return append(std::string_view{text, result.ptr});
        }
    }

    /// Ends the message: the buffered text goes to the thread's backend as one line. An empty buffer
    /// prints nothing, except on the abort stream, whose lines always end the process. On an inactive
    /// stream it does nothing: text that another stream left stays for that stream's flush.
    auto Flush() const noexcept -> void;
    /// Ends the message with a stack trace, marked fatal, and then the process. Whatever the level.
    [[noreturn]] auto Abort() const noexcept -> void;

    /// Takes ownership; a null pointer is a broken invariant.
    explicit Logger(LoggerPrivate* imp) noexcept;
    Logger(const Logger&) = delete;
    Logger(Logger&&) = delete;
    auto operator=(const Logger&) -> Logger& = delete;
    auto operator=(Logger&&) -> Logger& = delete;
    ~Logger();

private:
    std::unique_ptr<LoggerPrivate> imp_;

    [[nodiscard]] auto is_active() const noexcept -> bool;
    auto append(std::string_view text) const noexcept -> const Logger&;
    auto storage_hash(const std::variant<std::monostate, Hash, std::string>& hash) const noexcept
        -> const Logger&;
};

/// The eight streams, by level: abort -2, error -1 and console 0 always print; detail 1, verbose 2,
/// debug 3, trace 4 and insane 5 print when the verbosity reaches them.
auto LogAbort() noexcept -> const Logger&;
auto LogError() noexcept -> const Logger&;
auto LogConsole() noexcept -> const Logger&;
auto LogDetail() noexcept -> const Logger&;
auto LogVerbose() noexcept -> const Logger&;
auto LogDebug() noexcept -> const Logger&;
auto LogTrace() noexcept -> const Logger&;
auto LogInsane() noexcept -> const Logger&;

/// One whole line on the error stream, located at the caller.
auto log_error(std::string_view text, const std::source_location& location = std::source_location::current())
    -> void;

/// The calling thread's stack as text, one numbered frame per line, starting `skip` frames above the
/// caller (0 starts with the caller). Empty when no trace can be taken.
auto PrintStackTrace(std::size_t skip = 0) noexcept -> std::string;
} // namespace kessal::util
