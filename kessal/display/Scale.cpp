#include "kessal/display/Scale.hpp"

#include <limits>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/base/Amount.hpp"
#include "kessal/display/Scale.factory.hpp"
#include "kessal/display/ScalePrivate.hpp"
#include "kessal/protobuf/DisplayScale.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::display
{
Scale::Scale() noexcept(false)
    : Scale(new ScalePrivate{})
{}

Scale::Scale(ScalePrivate* imp) noexcept
    : imp_(imp)
{
    if (!imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Scale::Scale(const Scale& rhs) noexcept(false)
    : Scale(new ScalePrivate{*rhs.imp_})
{}

Scale::Scale(Scale&& rhs) noexcept
    : imp_(std::move(rhs.imp_))
{
    if (!imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Scale::operator=(const Scale& rhs) noexcept(false) -> Scale&
{
    if (this != &rhs) { imp_ = std::make_unique<ScalePrivate>(*rhs.imp_); }

    return *this;
}

auto Scale::operator=(Scale&& rhs) noexcept -> Scale&
{
    if (!rhs.imp_) { util::broken_invariant("the other handle holds its implementation"); }

    imp_ = std::move(rhs.imp_);

    return *this;
}

Scale::~Scale() = default;

auto Scale::DefaultMaxDecimals() const noexcept -> DecimalPlaces
{
    return imp_->data().default_maximum_;
}

auto Scale::DefaultMinDecimals() const noexcept -> DecimalPlaces
{
    return imp_->data().default_minimum_;
}

auto Scale::Format(const base::Amount& amount, const DecimalPlaces& min, const DecimalPlaces& max) const
    noexcept(false) -> std::string
{
    return ScalePrivate::Format(imp_->data(), imp_->calculated(), amount, min, max);
}

auto Scale::Format(const base::Amount& amount, util::alloc::Strategy alloc, const DecimalPlaces& min,
                   const DecimalPlaces& max) const noexcept(false) -> std::pmr::string
{
    return std::pmr::string{Format(amount, min, max), alloc.result};
}

auto Scale::Import(std::string_view text) const noexcept -> std::optional<base::Amount>
{
    try {
        return ScalePrivate::Import(imp_->data(), imp_->calculated(), text);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return std::nullopt;
    }
}

auto Scale::Prefix() const noexcept -> std::string_view
{
    return imp_->data().prefix_;
}

auto Scale::Ratios() const noexcept -> std::span<const Ratio>
{
    return imp_->data().ratios_;
}

auto Scale::Suffix() const noexcept -> std::string_view
{
    return imp_->data().suffix_;
}
} // namespace kessal::display

namespace kessal::display
{
namespace
{
template <typename Out, typename In>
auto narrow(In value, Out& out) noexcept -> bool
{
    if ((value < static_cast<In>(std::numeric_limits<Out>::min())) ||
        (value > static_cast<In>(std::numeric_limits<Out>::max()))) {
        return false;
    }

    out = static_cast<Out>(value);

    return true;
}
} // namespace

auto ScalePrivate::FromValues(std::string_view prefix, std::string_view suffix, std::vector<Ratio>&& ratios,
                              const DecimalPlaces& min, const DecimalPlaces& max,
                              std::string& why) noexcept(false) -> std::unique_ptr<ScalePrivate>
{
    if (auto refused = Check(ratios, min, max); refused.has_value()) {
        why = std::move(*refused);

        return nullptr;
    }

    return std::make_unique<ScalePrivate>(
        Runtime{std::string{prefix}, std::string{suffix}, std::move(ratios), min, max});
}

auto ScalePrivate::FromRecord(const protobuf::DisplayScale& record, std::string& why) noexcept(false)
    -> std::unique_ptr<ScalePrivate>
{
    auto ratios = std::vector<Ratio>{};
    ratios.reserve(static_cast<std::size_t>(record.ratios_size()));

    for (const auto& ratio : record.ratios()) {
        auto base = std::uint8_t{};
        auto power = std::int8_t{};

        if ((false == narrow(ratio.base(), base)) || (false == narrow(ratio.power(), power))) {
            why = "a ratio does not fit 8 bits";

            return nullptr;
        }

        ratios.emplace_back(base, power);
    }

    auto min = std::uint8_t{};
    auto max = std::uint8_t{};

    if ((false == narrow(record.default_minimum_decimals(), min)) ||
        (false == narrow(record.default_maximum_decimals(), max))) {
        why = "a number of decimals does not fit 8 bits";

        return nullptr;
    }

    return FromValues(record.prefix(), record.suffix(), std::move(ratios), min, max, why);
}
} // namespace kessal::display

namespace kessal::factory
{
namespace
{
auto made_or_empty(std::unique_ptr<display::ScalePrivate> made, std::string_view why) noexcept(false)
    -> display::ScalePrivate*
{
    if (made) { return made.release(); }

    util::LogError()(std::source_location::current())("display scale refused: ")(why).Flush();

    return new display::ScalePrivate{};
}
} // namespace

auto DisplayScale(std::string_view prefix, std::string_view suffix, std::vector<display::Ratio>&& ratios,
                  const display::DecimalPlaces& min, const display::DecimalPlaces& max) noexcept(false)
    -> display::ScalePrivate*
{
    auto why = std::string{};
    auto made = display::ScalePrivate::FromValues(prefix, suffix, std::move(ratios), min, max, why);

    return made_or_empty(std::move(made), why);
}

auto DisplayScale(const protobuf::DisplayScale& record) noexcept(false) -> display::ScalePrivate*
{
    auto why = std::string{};
    auto made = display::ScalePrivate::FromRecord(record, why);

    return made_or_empty(std::move(made), why);
}
} // namespace kessal::factory
