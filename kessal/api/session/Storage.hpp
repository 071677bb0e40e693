#pragma once

namespace kessal::api::session::internal
{
class Storage;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// A session's storage facade: the persistent records of one session. The session owns it; any thread may
/// use it.
class Storage
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Storage& = 0;

    virtual ~Storage() = default;

protected:
    Storage() noexcept = default;
    Storage(const Storage&) = delete;
    Storage(Storage&&) = delete;
    auto operator=(const Storage&) -> Storage& = delete;
    auto operator=(Storage&&) -> Storage& = delete;
};
} // namespace kessal::api::session
