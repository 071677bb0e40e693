#include "kessal/core/vqx/client/VQ_API.hpp"

#include <utility>

namespace kessal
{
VQ_API::VQ_API(const api::session::Client& api, const api::session::Workflow& workflow,
               ContextLockCallback lock) noexcept
    : api_(api)
    , workflow_(workflow)
    , lock_(std::move(lock))
{}

VQ_API::~VQ_API() = default;
} // namespace kessal
