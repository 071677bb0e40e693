#pragma once

#include <filesystem>

#include "kessal/api/Paths.internal.hpp"

namespace kessal::factory
{
/// The library's paths below the data folder `home` (the option "vq_home"); an empty `home` selects the
/// per-user default (api::internal::Paths::Home).
[[nodiscard]] auto Paths(const std::filesystem::path& home) noexcept -> api::internal::Paths;
} // namespace kessal::factory
