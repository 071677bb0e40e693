#pragma once

#include <future>
#include <memory>

namespace kessal::base
{
class ByteArray;
} // namespace kessal::base

namespace kessal::api::network
{
namespace internal
{
class Asio;
} // namespace internal

/// The handle on the process's asio services. Any thread.
class Asio
{
public:
    /// A process-wide handle on the blank services.
    [[nodiscard]] static auto Null() noexcept -> const Asio&;

    [[nodiscard]] auto GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>;
    [[nodiscard]] auto GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Asio&;
    [[nodiscard]] auto Internal() noexcept -> internal::Asio&;

    /// An empty implementation ends the process.
    explicit Asio(std::unique_ptr<internal::Asio> imp) noexcept;
    Asio(const Asio&) = delete;
    Asio(Asio&&) = delete;
    auto operator=(const Asio&) -> Asio& = delete;
    auto operator=(Asio&&) -> Asio& = delete;

    ~Asio();

private:
    std::unique_ptr<internal::Asio> imp_;
};
} // namespace kessal::api::network
