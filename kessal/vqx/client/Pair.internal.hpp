#pragma once

#include "kessal/vqx/client/Pair.hpp"

namespace kessal::vqx::client::internal
{
/// What the client session drives of its pairing. An object of this class itself is the blank service a
/// session holds while it pairs with nothing: nothing to prepare.
class Pair : public vqx::client::Pair
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Pair& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::Pair& final { return *this; }

    /// Loads the pairing state; called once when the session initialises.
    virtual auto init() noexcept -> void {}

    Pair() noexcept = default;
    Pair(const Pair&) = delete;
    Pair(Pair&&) = delete;
    auto operator=(const Pair&) -> Pair& = delete;
    auto operator=(Pair&&) -> Pair& = delete;

    ~Pair() override = default;
};
} // namespace kessal::vqx::client::internal
