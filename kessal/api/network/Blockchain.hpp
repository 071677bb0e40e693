#pragma once

#include <memory>

namespace kessal::api::network
{
namespace internal
{
class Blockchain;
} // namespace internal

/// The handle on a session's blockchain services: the chains of a client session and their nodes. A notary
/// session holds the blank services. Any thread while the session lives.
class Blockchain
{
public:
    /// A process-wide handle on the blank services.
    [[nodiscard]] static auto Null() noexcept -> const Blockchain&;

    [[nodiscard]] auto Internal() const noexcept -> const internal::Blockchain&;
    [[nodiscard]] auto Internal() noexcept -> internal::Blockchain&;

    /// An empty implementation ends the process.
    explicit Blockchain(std::unique_ptr<internal::Blockchain> imp) noexcept;
    Blockchain(const Blockchain&) = delete;
    Blockchain(Blockchain&&) = delete;
    auto operator=(const Blockchain&) -> Blockchain& = delete;
    auto operator=(Blockchain&&) -> Blockchain& = delete;

    ~Blockchain();

private:
    std::unique_ptr<internal::Blockchain> imp_;
};
} // namespace kessal::api::network
