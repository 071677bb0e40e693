#include "kessal/util/Logger.hpp"

#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/base/AmountText.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/core/Hash.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Registry.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/vqx/String.hpp"

// Renderers of the library's own value types. Each renders only on an active stream and never throws.
namespace kessal::util
{
auto Logger::operator()(const base::Amount& amount) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        auto text = base::AmountValueText(amount);
        text.append(" (").append(base::AmountRawText(amount)).append(")");

        return append(text);
    } catch (...) {
        return *this;
    }
}

auto Logger::operator()(const base::Amount& amount, contract::unittype::UnitType unit) const noexcept
    -> const Logger&
{
    constexpr auto error_unit = static_cast<contract::unittype::UnitType>(0x7fffffff);

    if (false == is_active()) { return *this; }

    if (error_unit == unit) { return (*this)(amount); }

    try {
        auto text = display::GetDefinition(unit).Format(amount);
        text.append(" (").append(base::AmountRawText(amount)).append(")");

        return append(text);
    } catch (...) {
        return *this;
    }
}

auto Logger::operator()(const identifier::Generic& id, const api::Crypto& crypto) const noexcept
    -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        return append(id.asBase58(crypto));
    } catch (...) {
        return *this;
    }
}

auto Logger::operator()(const vqx::String& text) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        return (*this)(text.Get());
    } catch (...) {
        return *this;
    }
}

auto Logger::operator()(std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> time)
    const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    return (*this)(seconds_since_epoch(time).value_or(0));
}

auto Logger::storage_hash(const std::variant<std::monostate, Hash, std::string>& hash) const noexcept
    -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        if (std::holds_alternative<std::monostate>(hash)) { return append("blankblankblankblankblank"); }

        if (const auto* value = std::get_if<Hash>(&hash); nullptr != value) { return append(value->asHex()); }

        return append(std::get<std::string>(hash));
    } catch (...) {
        return *this;
    }
}

auto Logger::asHex(const base::Data& data) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    // Key material never reaches a log line, whatever interface it is passed through.
    if (const auto* secret = dynamic_cast<const base::Secret*>(&data); nullptr != secret) {
        return (*this)(*secret);
    }

    try {
        return append(data.asHex());
    } catch (...) {
        return *this;
    }
}

auto Logger::asHex(std::string_view bytes) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        return append(to_hex(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
    } catch (...) {
        return *this;
    }
}
} // namespace kessal::util
