#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "kessal/display/DefinitionTable.internal.hpp"
#include "kessal/display/Scale.hpp"

namespace kessal::protobuf
{
class DisplayScale;
} // namespace kessal::protobuf

namespace kessal::display
{
/// A scale's data, either its own (run-time form) or a compiled-in entry (static form), and its derived
/// values, kept in a process-wide cache from first use until the implementation is destroyed.
class ScalePrivate
{
public:
    // Without expression templates, so `auto` never holds a reference to a temporary.
    using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                 boost::multiprecision::et_off>;

    struct Runtime
    {
        std::string prefix_;
        std::string suffix_;
        std::vector<Ratio> ratios_;
        DecimalPlaces default_minimum_;
        DecimalPlaces default_maximum_;
    };

    /// Derived from the ratios: the incoming ratio (atomic units per unit of the scale) as an exact fraction,
    /// and the precision limit L = trunc(20 + log10(incoming ratio)).
    struct Calculated
    {
        Number numerator_;
        Number denominator_;
        /// numerator_ × 2^64: the divisor that turns a raw amount into units of the scale.
        Number divisor_;
        std::int32_t limit_;
        /// The digits before the point of the largest amount the scale holds: a typed amount with more is
        /// too large whatever its digits.
        std::size_t integer_digits_;
    };

    /// Exact; L is outside 0 to 255 for ratios no scale may use. Throws only on memory exhaustion.
    [[nodiscard]] static auto Calculate(std::span<const Ratio> ratios) noexcept(false) -> Calculated;
    /// Why these values cannot make a scale, or nothing when they can.
    [[nodiscard]] static auto Check(std::span<const Ratio> ratios, const DecimalPlaces& min,
                                    const DecimalPlaces& max) noexcept(false) -> std::optional<std::string>;
    /// The text of Scale::Format for the scale described by `data` with derived values `calc`.
    [[nodiscard]] static auto Format(const internal::ScaleEntry& data, const Calculated& calc,
                                     const base::Amount& amount, const DecimalPlaces& min,
                                     const DecimalPlaces& max) noexcept(false) -> std::string;
    /// Scale::Import for the scale described by `data` with derived values `calc`.
    [[nodiscard]] static auto Import(const internal::ScaleEntry& data, const Calculated& calc,
                                     std::string_view text) noexcept -> std::optional<base::Amount>;

    /// The scale a record describes, or null with the reason in `why` when no scale can use its values
    /// (values wider than 8 bits are refused, not narrowed).
    [[nodiscard]] static auto FromRecord(const protobuf::DisplayScale& record,
                                         std::string& why) noexcept(false) -> std::unique_ptr<ScalePrivate>;
    /// The scale of `data`, or null with the reason in `why`.
    [[nodiscard]] static auto FromValues(std::string_view prefix, std::string_view suffix,
                                         std::vector<Ratio>&& ratios, const DecimalPlaces& min,
                                         const DecimalPlaces& max, std::string& why) noexcept(false)
        -> std::unique_ptr<ScalePrivate>;

    [[nodiscard]] auto calculated() const noexcept(false) -> const Calculated&;
    /// Every field but the name, which belongs to a definition.
    [[nodiscard]] auto data() const noexcept -> internal::ScaleEntry;

    /// The empty scale.
    ScalePrivate() noexcept;
    explicit ScalePrivate(Runtime data) noexcept;
    explicit ScalePrivate(const internal::ScaleEntry& entry) noexcept;
    /// Copies the data, not the derived values.
    ScalePrivate(const ScalePrivate& rhs) noexcept(false);
    ScalePrivate(ScalePrivate&&) = delete;
    auto operator=(const ScalePrivate&) -> ScalePrivate& = delete;
    auto operator=(ScalePrivate&&) -> ScalePrivate& = delete;
    ~ScalePrivate();

private:
    std::variant<Runtime, const internal::ScaleEntry*> data_;
    mutable std::atomic<const Calculated*> calculated_;
};
} // namespace kessal::display
