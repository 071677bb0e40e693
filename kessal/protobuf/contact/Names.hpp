#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include <cstdint>
#include <string_view>
#include <utility>

namespace kessal::protobuf::contact
{
/// An enumerator value of the section, item type or attribute enumeration of contact records, and a
/// language code ("en").
using NameKey = std::pair<std::uint32_t, std::string_view>;
/// Display texts by (value, language). Only English ("en") texts exist; a value without a text has no
/// entry. The texts are UTF-8 and live as long as the process.
using NameMap = boost::unordered_flat_map<NameKey, std::string_view>;

/// The language code of every text the tables hold.
inline constexpr auto english_ = std::string_view{"en"};

/// The texts of the contact section names, 1 to 10 ("Scope" ... "Procedures"); 0 has none.
/// Built on the first call from any thread, read-only afterwards.
[[nodiscard]] auto ContactSectionNames() noexcept -> const NameMap&;
/// The texts of the contact item types: every value from 1 to 2191 except 182 and 423.
/// Built on the first call from any thread, read-only afterwards.
[[nodiscard]] auto ContactItemTypes() noexcept -> const NameMap&;
/// The texts of the item attributes, 1 to 3 ("Active", "Primary", "Local"); 0 has none.
/// Built on the first call from any thread, read-only afterwards.
[[nodiscard]] auto ContactItemAttributes() noexcept -> const NameMap&;
} // namespace kessal::protobuf::contact
