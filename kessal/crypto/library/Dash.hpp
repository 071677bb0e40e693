#pragma once

#include <string_view>

#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::library
{
/// The X11 provider. This build has no X11 implementation yet: the provider offers nothing, so every
/// X11 request gets a blank hasher (and the hash service reports X11 as unserved at start).
class Dash final : virtual public util::pmr::Allocated, public HashingProvider
{
public:
    [[nodiscard]] auto ProviderName() const noexcept -> std::string_view final { return "dash"; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Dash(allocator_type alloc = {}) noexcept;
    Dash(const Dash&) = delete;
    Dash(Dash&&) = delete;
    auto operator=(const Dash&) -> Dash& = delete;
    auto operator=(Dash&&) -> Dash& = delete;

    ~Dash() final = default;
};
} // namespace kessal::crypto::library
