#include "kessal/display/Registry.hpp"

#include <boost/unordered/unordered_flat_map.hpp>

#include "kessal/display/Definition.hpp"
#include "kessal/display/DefinitionPrivate.hpp"
#include "kessal/display/DefinitionTable.internal.hpp"

namespace kessal::display
{
auto GetDefinition(contract::unittype::UnitType unit) noexcept -> const Definition&
{
    static const auto map = [] {
        auto out = boost::unordered_flat_map<contract::unittype::UnitType, Definition>{};

        for (const auto& [key, entry] : internal::DefinitionTable()) {
            out.emplace(key, Definition{new DefinitionPrivate{*entry}});
        }

        return out;
    }();

    if (const auto i = map.find(unit); map.end() != i) { return i->second; }

    return UnityDefinition();
}

auto UnityDefinition() noexcept -> const Definition&
{
    static constexpr Ratio ratio[] = {{10, 0}};
    static constexpr auto params = internal::ScaleEntry{"", "", "", ratio, 0, 0};
    static constexpr const internal::ScaleEntry* scale[] = {&params};
    static constexpr auto def = internal::DefinitionEntry{"", 0, 0, scale};
    static const auto definition = Definition{new DefinitionPrivate{def}};

    return definition;
}
} // namespace kessal::display
