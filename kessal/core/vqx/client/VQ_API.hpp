#pragma once

#include "kessal/core/vqx/client/ContextLockCallback.hpp"

namespace kessal::api::session
{
class Client;
class Workflow;
} // namespace kessal::api::session

namespace kessal
{
/// The legacy notary client interface of a client session: the account, nym and transaction commands of the
/// notary protocol, each run under the (nym, notary) lock of the pair it works on. The session owns it; the
/// session, its workflows and the lock callback outlive it.
class VQ_API
{
public:
    [[nodiscard]] auto API() const noexcept -> const api::session::Client& { return api_; }

    VQ_API(const api::session::Client& api, const api::session::Workflow& workflow, ContextLockCallback lock)
    noexcept;
    VQ_API(const VQ_API&) = delete;
    VQ_API(VQ_API&&) = delete;
    auto operator=(const VQ_API&) -> VQ_API& = delete;
    auto operator=(VQ_API&&) -> VQ_API& = delete;

    ~VQ_API();

private:
    const api::session::Client& api_;
    const api::session::Workflow& workflow_;
    const ContextLockCallback lock_;
};
} // namespace kessal
