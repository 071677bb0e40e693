#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/base/Amount.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Scale.hpp"

namespace kessal::protobuf
{
class DisplayDefinition;
} // namespace kessal::protobuf

namespace kessal::display::internal
{
/// The implementation interface of a definition; its own answers are those of the empty definition.
class Definition
{
public:
    [[nodiscard]] virtual auto AtomicScale() const noexcept -> std::uint32_t { return 0u; }
    [[nodiscard]] virtual auto clone() const noexcept(false) -> Definition* { return new Definition{}; }
    [[nodiscard]] virtual auto DefaultScale() const noexcept -> std::uint32_t { return 0u; }
    [[nodiscard]] virtual auto Format(const base::Amount&, const SpecifiedScale&, const DecimalPlaces&,
                                      const DecimalPlaces&) const noexcept(false) -> std::string
    {
        return {};
    }
    [[nodiscard]] virtual auto Format(const base::Amount&, util::alloc::Strategy alloc, const SpecifiedScale&,
                                      const DecimalPlaces&, const DecimalPlaces&) const noexcept(false)
        -> std::pmr::string
    {
        return std::pmr::string{alloc.result};
    }
    [[nodiscard]] virtual auto Import(std::string_view, const SpecifiedScale&) const noexcept
        -> std::optional<base::Amount>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto RuntimeAllocated() const noexcept -> bool { return true; }
    [[nodiscard]] virtual auto Scale(std::uint32_t) const noexcept(false) -> display::Scale { return {}; }
    [[nodiscard]] virtual auto ScaleCount() const noexcept -> std::uint32_t { return 0u; }
    [[nodiscard]] virtual auto ScaleName(std::uint32_t) const noexcept -> std::string_view { return {}; }
    /// Version 1 with every scale; the empty definition sets no field.
    [[nodiscard]] virtual auto Serialize() const noexcept(false) -> protobuf::DisplayDefinition;
    [[nodiscard]] virtual auto ShortName() const noexcept -> std::string_view { return {}; }

    Definition() = default;
    Definition(const Definition&) = delete;
    Definition(Definition&&) = delete;
    auto operator=(const Definition&) -> Definition& = delete;
    auto operator=(Definition&&) -> Definition& = delete;
    virtual ~Definition() = default;
};
} // namespace kessal::display::internal
