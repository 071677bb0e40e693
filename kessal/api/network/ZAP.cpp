#include "kessal/api/network/ZAP.hpp"

#include <optional>

#include "kessal/api/network/zap/EventLoop.hpp"
#include "kessal/api/network/zap/Shared.hpp"

namespace kessal::api::network
{
struct ZAP::Imp
{
    const std::shared_ptr<zap::Shared> shared_{std::make_shared<zap::Shared>()};
    std::optional<zap::EventLoop> loop_{};
};

ZAP::ZAP() noexcept(false)
    : imp_(std::make_unique<Imp>())
{}

ZAP::~ZAP() = default;

auto ZAP::RegisterDomain(std::string_view domain, std::string_view handler) const noexcept -> bool
{
    return imp_->shared_->RegisterDomain(domain, handler);
}

auto ZAP::SetDefaultPolicy(ZAPPolicy policy) const noexcept -> bool
{
    return imp_->shared_->SetDefaultPolicy(policy);
}

auto ZAP::Start(const kessal::network::zeromq::internal::Context& context) noexcept -> bool
{
    if (imp_->loop_.has_value()) { return false; }

    imp_->loop_.emplace(context, imp_->shared_);

    return true;
}

auto ZAP::UnregisterDomain(std::string_view domain) const noexcept -> bool
{
    return imp_->shared_->UnregisterDomain(domain);
}
} // namespace kessal::api::network
