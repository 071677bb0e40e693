#pragma once

#include "kessal/core/vqx/client/ContextLockCallback.hpp"

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal
{
class VQ_API;

/// The legacy executor of a client session: runs the legacy client interface's commands by name for the
/// script and command-line hosts, under the (nym, notary) lock of the pair each works on. The session owns
/// it; the session, the legacy interface and the lock callback outlive it.
class VQAPI_Exec
{
public:
    [[nodiscard]] auto API() const noexcept -> const VQ_API& { return legacy_; }

    VQAPI_Exec(const api::session::Client& api, const VQ_API& legacy, ContextLockCallback lock) noexcept;
    VQAPI_Exec(const VQAPI_Exec&) = delete;
    VQAPI_Exec(VQAPI_Exec&&) = delete;
    auto operator=(const VQAPI_Exec&) -> VQAPI_Exec& = delete;
    auto operator=(VQAPI_Exec&&) -> VQAPI_Exec& = delete;

    ~VQAPI_Exec();

private:
    const api::session::Client& api_;
    const VQ_API& legacy_;
    const ContextLockCallback lock_;
};
} // namespace kessal
