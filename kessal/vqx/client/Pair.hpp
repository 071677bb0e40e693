#pragma once

namespace kessal::vqx::client::internal
{
class Pair;
} // namespace kessal::vqx::client::internal

namespace kessal::vqx::client
{
/// The pairing of a client session with a node it controls: peer requests and replies that hand the node
/// its settings. Any thread while the session lives.
class Pair
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Pair& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::Pair& = 0;

    Pair(const Pair&) = delete;
    Pair(Pair&&) = delete;
    auto operator=(const Pair&) -> Pair& = delete;
    auto operator=(Pair&&) -> Pair& = delete;

    virtual ~Pair() = default;

protected:
    Pair() noexcept = default;
};
} // namespace kessal::vqx::client
