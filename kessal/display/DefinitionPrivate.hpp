#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "kessal/display/Definition.internal.hpp"
#include "kessal/display/DefinitionTable.internal.hpp"
#include "kessal/display/ScalePrivate.hpp"

namespace kessal::display
{
/// A definition over its own data (run-time form) or over a compiled-in entry (static form).
///
/// The static form keeps the derived values of each of its scales from first use until it is destroyed, so
/// formatting with a registry definition computes nothing but the number; the run-time form formats with
/// the scales it holds, which keep theirs. Either way the text is the one a fresh copy of the scale writes.
class DefinitionPrivate final : public internal::Definition
{
public:
    struct Runtime
    {
        std::string short_name_;
        std::vector<std::pair<std::string, display::Scale>> scales_;
        std::uint32_t atomic_scale_;
        std::uint32_t default_scale_;
    };

    [[nodiscard]] auto AtomicScale() const noexcept -> std::uint32_t final;
    [[nodiscard]] auto clone() const noexcept(false) -> internal::Definition* final;
    [[nodiscard]] auto DefaultScale() const noexcept -> std::uint32_t final;
    [[nodiscard]] auto Format(const base::Amount& amount, const SpecifiedScale& scale,
                              const DecimalPlaces& min, const DecimalPlaces& max) const noexcept(false)
        -> std::string final;
    [[nodiscard]] auto Format(const base::Amount& amount, util::alloc::Strategy alloc,
                              const SpecifiedScale& scale, const DecimalPlaces& min,
                              const DecimalPlaces& max) const noexcept(false) -> std::pmr::string final;
    [[nodiscard]] auto Import(std::string_view text, const SpecifiedScale& scale) const noexcept
        -> std::optional<base::Amount> final;
    [[nodiscard]] auto RuntimeAllocated() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Scale(std::uint32_t index) const noexcept(false) -> display::Scale final;
    [[nodiscard]] auto ScaleCount() const noexcept -> std::uint32_t final;
    [[nodiscard]] auto ScaleName(std::uint32_t index) const noexcept -> std::string_view final;
    [[nodiscard]] auto Serialize() const noexcept(false) -> protobuf::DisplayDefinition final;
    [[nodiscard]] auto ShortName() const noexcept -> std::string_view final;

    explicit DefinitionPrivate(Runtime data) noexcept;
    explicit DefinitionPrivate(const internal::DefinitionEntry& entry) noexcept(false);
    DefinitionPrivate(const DefinitionPrivate&) = delete;
    DefinitionPrivate(DefinitionPrivate&&) = delete;
    auto operator=(const DefinitionPrivate&) -> DefinitionPrivate& = delete;
    auto operator=(DefinitionPrivate&&) -> DefinitionPrivate& = delete;
    ~DefinitionPrivate() final;

private:
    using Cached = std::atomic<const ScalePrivate::Calculated*>;

    std::variant<Runtime, const internal::DefinitionEntry*> data_;
    // Static form only: one slot per scale.
    std::unique_ptr<Cached[]> calculated_;

    [[nodiscard]] auto calculated(const internal::DefinitionEntry& entry, std::uint32_t index) const
        noexcept(false) -> const ScalePrivate::Calculated&;
    [[nodiscard]] auto entry() const noexcept -> const internal::DefinitionEntry*;
    [[nodiscard]] auto index(const SpecifiedScale& scale) const noexcept -> std::uint32_t;
};
} // namespace kessal::display
