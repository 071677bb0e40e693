#include "kessal/display/Definition.hpp"

#include <source_location>
#include <utility>

#include "kessal/display/Definition.internal.hpp"
#include "kessal/protobuf/DisplayDefinition.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::display
{
namespace
{
auto assert_set(const void* imp) noexcept -> void
{
    if (nullptr == imp) { util::broken_invariant("an implementation is given"); }
}
} // namespace

auto to_scale(int value) noexcept -> SpecifiedScale
{
    if (0 > value) { return std::nullopt; }

    return static_cast<std::uint32_t>(value);
}

Definition::Definition() noexcept(false)
    : Definition(new internal::Definition{})
{}

Definition::Definition(internal::Definition* imp) noexcept
    : imp_(imp)
{
    assert_set(imp_.get());
}

Definition::Definition(const Definition& rhs) noexcept(false)
    : Definition(rhs.imp_->clone())
{}

Definition::Definition(Definition&& rhs) noexcept(false)
    : imp_(std::exchange(rhs.imp_, std::make_unique<internal::Definition>()))
{}

auto Definition::operator=(const Definition& rhs) noexcept(false) -> Definition&
{
    if (this != &rhs) {
        auto copy = std::unique_ptr<internal::Definition>{rhs.imp_->clone()};
        assert_set(copy.get());
        imp_ = std::move(copy);
    }

    return *this;
}

auto Definition::operator=(Definition&& rhs) noexcept -> Definition&
{
    imp_.swap(rhs.imp_);

    return *this;
}

Definition::~Definition() = default;

auto Definition::AtomicScale() const noexcept -> std::uint32_t
{
    return imp_->AtomicScale();
}

auto Definition::DefaultScale() const noexcept -> std::uint32_t
{
    return imp_->DefaultScale();
}

auto Definition::Format(const base::Amount& amount, const SpecifiedScale& scale, const DecimalPlaces& min,
                        const DecimalPlaces& max) const noexcept(false) -> std::string
{
    return imp_->Format(amount, scale, min, max);
}

auto Definition::Format(const base::Amount& amount, util::alloc::Strategy alloc, const SpecifiedScale& scale,
                        const DecimalPlaces& min, const DecimalPlaces& max) const noexcept(false)
    -> std::pmr::string
{
    return imp_->Format(amount, alloc, scale, min, max);
}

auto Definition::Import(std::string_view text, const SpecifiedScale& scale) const noexcept
    -> std::optional<base::Amount>
{
    return imp_->Import(text, scale);
}

auto Definition::Internal() const noexcept -> const internal::Definition&
{
    return *imp_;
}

auto Definition::Scale(std::uint32_t index) const noexcept(false) -> display::Scale
{
    return imp_->Scale(index);
}

auto Definition::ScaleCount() const noexcept -> std::uint32_t
{
    return imp_->ScaleCount();
}

auto Definition::ScaleName(std::uint32_t index) const noexcept -> std::string_view
{
    return imp_->ScaleName(index);
}

auto Definition::ShortName() const noexcept -> std::string_view
{
    return imp_->ShortName();
}
} // namespace kessal::display

namespace kessal::display::internal
{
auto Definition::Serialize() const noexcept(false) -> protobuf::DisplayDefinition
{
    return {};
}
} // namespace kessal::display::internal
