#pragma once

#include <filesystem>
#include <memory>

#include "kessal/api/Settings.internal.hpp"

namespace kessal::api::internal
{
class Paths;
} // namespace kessal::api::internal

namespace kessal::factory
{
/// The settings file at `file`, loaded: a missing file is created empty (with its folders); a file that
/// cannot be read is moved aside, never overwritten. `paths` must outlive the result.
[[nodiscard]] auto Settings(const api::internal::Paths& paths, const std::filesystem::path& file) noexcept
    -> std::unique_ptr<api::internal::Settings>;
} // namespace kessal::factory
