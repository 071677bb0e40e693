#pragma once

namespace kessal::api::session::internal
{
class ZeroMQ;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The notary connections of a client session: one ZeroMQ connection per notary, their settings and their
/// status announcements. Any thread while the session lives.
class ZeroMQ
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::ZeroMQ& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::ZeroMQ& = 0;

    ZeroMQ(const ZeroMQ&) = delete;
    ZeroMQ(ZeroMQ&&) = delete;
    auto operator=(const ZeroMQ&) -> ZeroMQ& = delete;
    auto operator=(ZeroMQ&&) -> ZeroMQ& = delete;

    virtual ~ZeroMQ() = default;

protected:
    ZeroMQ() noexcept = default;
};
} // namespace kessal::api::session
