#pragma once

#include <memory>
#include <string_view>

#include "kessal/identifier/IdentifierPrivate.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::factory
{
/// An identifier of `type` and `subtype` with the default algorithm and no hash bytes.
[[nodiscard]] auto Identifier(identifier::Type type, identifier::AccountSubtype subtype,
                              util::alloc::Default alloc) noexcept(false)
    -> std::unique_ptr<identifier::IdentifierPrivate, util::pmr::Deleter>;
/// Exactly these fields; the hash is copied without a length check.
[[nodiscard]] auto Identifier(identifier::Type type, identifier::Algorithm algorithm, std::string_view hash,
                              identifier::AccountSubtype subtype, util::alloc::Default alloc) noexcept(false)
    -> std::unique_ptr<identifier::IdentifierPrivate, util::pmr::Deleter>;
/// Algorithm 0, type 0, subtype 0, no hash: what every failed read gives.
[[nodiscard]] auto IdentifierInvalid(util::alloc::Default alloc) noexcept(false)
    -> std::unique_ptr<identifier::IdentifierPrivate, util::pmr::Deleter>;
} // namespace kessal::factory
