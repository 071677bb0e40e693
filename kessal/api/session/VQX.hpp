#pragma once

namespace kessal::api::session::internal
{
class VQX;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The notary operations of a client session: registering nyms and accounts, sending payments and
/// processing boxes, each as a task that reports when it completes. Any thread while the session lives.
class VQX
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::VQX& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::VQX& = 0;

    VQX(const VQX&) = delete;
    VQX(VQX&&) = delete;
    auto operator=(const VQX&) -> VQX& = delete;
    auto operator=(VQX&&) -> VQX& = delete;

    virtual ~VQX() = default;

protected:
    VQX() noexcept = default;
};
} // namespace kessal::api::session
