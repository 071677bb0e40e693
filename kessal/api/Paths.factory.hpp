#pragma once

#include <filesystem>

#include "kessal/api/Paths.internal.hpp"

namespace kessal::factory
{
/// The library's paths below the data folder `home` (the option "vq_home"); an empty `home` selects the
/// per-user default (api::internal::Paths::Home). Throws std::runtime_error ("Unable to determine home
/// directory.") when the default is asked for and the process has no home folder.
[[nodiscard]] auto Paths(const std::filesystem::path& home) noexcept(false) -> api::internal::Paths;
} // namespace kessal::factory
