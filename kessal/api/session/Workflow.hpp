#pragma once

namespace kessal::api::session::internal
{
class Workflow;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The payment workflows of a client session: the state of each cheque, transfer and invoice it sends or
/// receives. Any thread while the session lives.
class Workflow
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Workflow& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::Workflow& = 0;

    Workflow(const Workflow&) = delete;
    Workflow(Workflow&&) = delete;
    auto operator=(const Workflow&) -> Workflow& = delete;
    auto operator=(Workflow&&) -> Workflow& = delete;

    virtual ~Workflow() = default;

protected:
    Workflow() noexcept = default;
};
} // namespace kessal::api::session
