#include "kessal/display/DefinitionPrivate.hpp"

#include <source_location>

#include "kessal/display/Definition.factory.hpp"
#include "kessal/protobuf/DisplayDefinition.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::display
{
namespace
{
// The empty scale's data and derived values: whole units, no prefix, suffix or decimals.
auto empty_scale() noexcept(false) -> const std::pair<internal::ScaleEntry, ScalePrivate::Calculated>&
{
    static const auto out = std::pair{internal::ScaleEntry{}, ScalePrivate::Calculate({})};

    return out;
}
} // namespace

DefinitionPrivate::DefinitionPrivate(Runtime data) noexcept
    : data_(std::move(data))
    , calculated_()
{}

DefinitionPrivate::DefinitionPrivate(const internal::DefinitionEntry& entry) noexcept(false)
    : data_(&entry)
    , calculated_(std::make_unique<Cached[]>(entry.scales_.size()))
{}

DefinitionPrivate::~DefinitionPrivate()
{
    if (const auto* static_form = entry(); nullptr != static_form) {
        for (auto i = std::size_t{0}; i < static_form->scales_.size(); ++i) {
            delete calculated_[i].load();
        }
    }
}

auto DefinitionPrivate::entry() const noexcept -> const internal::DefinitionEntry*
{
    const auto* const* out = std::get_if<const internal::DefinitionEntry*>(&data_);

    return (nullptr == out) ? nullptr : *out;
}

auto DefinitionPrivate::calculated(const internal::DefinitionEntry& entry, std::uint32_t index) const
    noexcept(false) -> const ScalePrivate::Calculated&
{
    auto& slot = calculated_[index];

    if (const auto* out = slot.load(std::memory_order_acquire); nullptr != out) { return *out; }

    // Threads that race here each compute; the first to publish wins and the others drop theirs.
    auto made = std::make_unique<const ScalePrivate::Calculated>(
        ScalePrivate::Calculate(entry.scales_[index]->ratios_));
    const ScalePrivate::Calculated* expected = nullptr;

    if (slot.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel)) {
        return *made.release();
    }

    return *expected;
}

auto DefinitionPrivate::index(const SpecifiedScale& scale) const noexcept -> std::uint32_t
{
    return scale.value_or(DefaultScale());
}

auto DefinitionPrivate::AtomicScale() const noexcept -> std::uint32_t
{
    const auto* static_form = entry();

    return (nullptr == static_form) ? std::get<Runtime>(data_).atomic_scale_ : static_form->atomic_scale_;
}

auto DefinitionPrivate::clone() const noexcept(false) -> internal::Definition*
{
    if (const auto* static_form = entry(); nullptr != static_form) {
        return new DefinitionPrivate{*static_form};
    }

    return new DefinitionPrivate{std::get<Runtime>(data_)};
}

auto DefinitionPrivate::DefaultScale() const noexcept -> std::uint32_t
{
    const auto* static_form = entry();

    return (nullptr == static_form) ? std::get<Runtime>(data_).default_scale_ : static_form->default_scale_;
}

auto DefinitionPrivate::Format(const base::Amount& amount, const SpecifiedScale& scale,
                               const DecimalPlaces& min, const DecimalPlaces& max) const noexcept(false)
    -> std::string
{
    const auto i = index(scale);

    if (i >= ScaleCount()) {
        const auto& [data, calc] = empty_scale();

        return ScalePrivate::Format(data, calc, amount, min, max);
    }

    if (const auto* static_form = entry(); nullptr != static_form) {
        return ScalePrivate::Format(*static_form->scales_[i], calculated(*static_form, i), amount, min, max);
    }

    return std::get<Runtime>(data_).scales_[i].second.Format(amount, min, max);
}

auto DefinitionPrivate::Format(const base::Amount& amount, util::alloc::Strategy alloc,
                               const SpecifiedScale& scale, const DecimalPlaces& min,
                               const DecimalPlaces& max) const noexcept(false) -> std::pmr::string
{
    return std::pmr::string{Format(amount, scale, min, max), alloc.result};
}

auto DefinitionPrivate::Import(std::string_view text, const SpecifiedScale& scale) const noexcept
    -> std::optional<base::Amount>
{
    const auto i = index(scale);

    if (i >= ScaleCount()) {
        util::LogError()(std::source_location::current())("scale out of range").Flush();

        return std::nullopt;
    }

    try {
        if (const auto* static_form = entry(); nullptr != static_form) {
            return ScalePrivate::Import(*static_form->scales_[i], calculated(*static_form, i), text);
        }

        return std::get<Runtime>(data_).scales_[i].second.Import(text);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return std::nullopt;
    }
}

auto DefinitionPrivate::Scale(std::uint32_t index) const noexcept(false) -> display::Scale
{
    if (index >= ScaleCount()) { return {}; }

    if (const auto* static_form = entry(); nullptr != static_form) {
        return display::Scale{new ScalePrivate{*static_form->scales_[index]}};
    }

    return std::get<Runtime>(data_).scales_[index].second;
}

auto DefinitionPrivate::ScaleCount() const noexcept -> std::uint32_t
{
    const auto* static_form = entry();

    return static_cast<std::uint32_t>((nullptr == static_form) ? std::get<Runtime>(data_).scales_.size()
                                                               : static_form->scales_.size());
}

auto DefinitionPrivate::ScaleName(std::uint32_t index) const noexcept -> std::string_view
{
    if (index >= ScaleCount()) { return {}; }

    if (const auto* static_form = entry(); nullptr != static_form) {
        return static_form->scales_[index]->name_;
    }

    return std::get<Runtime>(data_).scales_[index].first;
}

auto DefinitionPrivate::Serialize() const noexcept(false) -> protobuf::DisplayDefinition
{
    auto out = protobuf::DisplayDefinition{};
    out.set_version(1u);
    out.set_short_name(std::string{ShortName()});
    out.set_atomic_scale(AtomicScale());
    out.set_default_scale(DefaultScale());

    for (auto i = std::uint32_t{0}; i < ScaleCount(); ++i) {
        const auto scale = Scale(i);
        auto& element = *out.add_scale();
        element.set_version(1u);
        element.set_name(std::string{ScaleName(i)});
        element.set_prefix(std::string{scale.Prefix()});
        element.set_suffix(std::string{scale.Suffix()});

        // Every scale the library builds has both defaults; a missing one is left unset.
        if (const auto min = scale.DefaultMinDecimals(); min.has_value()) {
            element.set_default_minimum_decimals(*min);
        }

        if (const auto max = scale.DefaultMaxDecimals(); max.has_value()) {
            element.set_default_maximum_decimals(*max);
        }

        for (const auto& [base, power] : scale.Ratios()) {
            auto& ratio = *element.add_ratios();
            ratio.set_version(1u);
            ratio.set_base(base);
            ratio.set_power(power);
        }
    }

    return out;
}

auto DefinitionPrivate::ShortName() const noexcept -> std::string_view
{
    const auto* static_form = entry();

    return (nullptr == static_form) ? std::string_view{std::get<Runtime>(data_).short_name_}
                                    : static_form->short_name_;
}
} // namespace kessal::display

namespace kessal::factory
{
auto DisplayDefinition(std::string_view short_name, std::uint32_t default_scale, std::uint32_t atomic_scale,
                       std::vector<std::pair<std::string, display::Scale>>&& scales) noexcept(false)
    -> display::internal::Definition*
{
    return new display::DefinitionPrivate{display::DefinitionPrivate::Runtime{
        std::string{short_name}, std::move(scales), atomic_scale, default_scale}};
}

auto DisplayDefinition(const protobuf::DisplayDefinition& record) noexcept(false)
    -> display::internal::Definition*
{
    const auto refuse = [](std::string_view why) {
        util::LogError()(std::source_location::current())("display definition refused: ")(why).Flush();

        return new display::internal::Definition{};
    };
    auto scales = std::vector<std::pair<std::string, display::Scale>>{};
    scales.reserve(static_cast<std::size_t>(record.scale_size()));

    for (const auto& element : record.scale()) {
        auto why = std::string{};
        auto scale = display::ScalePrivate::FromRecord(element, why);

        if (!scale) { return refuse(why); }

        scales.emplace_back(element.name(), display::Scale{scale.release()});
    }

    // With no scale every index formats with the empty scale; otherwise both must name a scale.
    const auto bound = std::max<std::size_t>(scales.size(), 1u);

    if ((record.default_scale() >= bound) || (record.atomic_scale() >= bound)) {
        return refuse("a scale index is past the number of scales");
    }

    return DisplayDefinition(record.short_name(), record.default_scale(), record.atomic_scale(),
                             std::move(scales));
}
} // namespace kessal::factory
