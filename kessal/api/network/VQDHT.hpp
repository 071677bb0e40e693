#pragma once

#include <memory>

namespace kessal::api::network
{
namespace internal
{
class VQDHT;
} // namespace internal

/// The handle on a session's entry to the data-distribution network of sync servers. Any thread while the
/// session lives.
class VQDHT
{
public:
    /// A process-wide handle on the blank services.
    [[nodiscard]] static auto Null() noexcept -> const VQDHT&;

    [[nodiscard]] auto Internal() const noexcept -> const internal::VQDHT&;
    [[nodiscard]] auto Internal() noexcept -> internal::VQDHT&;

    /// An empty implementation ends the process.
    explicit VQDHT(std::unique_ptr<internal::VQDHT> imp) noexcept;
    VQDHT(const VQDHT&) = delete;
    VQDHT(VQDHT&&) = delete;
    auto operator=(const VQDHT&) -> VQDHT& = delete;
    auto operator=(VQDHT&&) -> VQDHT& = delete;

    ~VQDHT();

private:
    std::unique_ptr<internal::VQDHT> imp_;
};
} // namespace kessal::api::network
