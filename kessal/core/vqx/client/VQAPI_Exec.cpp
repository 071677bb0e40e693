#include "kessal/core/vqx/client/VQAPI_Exec.hpp"

#include <utility>

namespace kessal
{
VQAPI_Exec::VQAPI_Exec(const api::session::Client& api, const VQ_API& legacy,
                       ContextLockCallback lock) noexcept
    : api_(api)
    , legacy_(legacy)
    , lock_(std::move(lock))
{}

VQAPI_Exec::~VQAPI_Exec() = default;
} // namespace kessal
