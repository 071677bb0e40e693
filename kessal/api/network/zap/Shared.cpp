#include "kessal/api/network/zap/Shared.hpp"

#include <source_location>

#include "kessal/util/Logger.hpp"

namespace kessal::api::network::zap
{
auto Shared::DisconnectQueue() noexcept -> std::set<std::string>
{
    auto out = std::set<std::string>{};
    auto lock = std::lock_guard{disconnect_lock_};
    out.swap(disconnect_);

    return out;
}

auto Shared::IsRegistered(std::string_view domain) const noexcept -> bool
{
    auto lock = std::lock_guard{domains_lock_};

    return domains_.contains(domain);
}

auto Shared::RegisterDomain(std::string_view domain, std::string_view endpoint) noexcept -> bool
{
    try {
        auto lock = std::lock_guard{domains_lock_};

        if (auto i = domains_.find(domain); domains_.end() != i) {
            if (i->second.endpoint_ == endpoint) { return true; }

            util::LogError()(std::source_location::current())("domain ")(domain)(" already bound to ")(
                i->second.endpoint_)
                .Flush();

            return false;
        }

        domains_.emplace(domain, Domain{std::string{endpoint}, false});

        return true;
    } catch (...) {
        return false;
    }
}

auto Shared::SetDefaultPolicy(ZAPPolicy policy) noexcept -> bool
{
    default_policy_.exchange(policy);

    return true;
}

auto Shared::UnregisterDomain(std::string_view domain) noexcept -> bool
{
    try {
        auto endpoint = std::optional<std::string>{};
        {
            auto lock = std::lock_guard{domains_lock_};
            const auto i = domains_.find(domain);

            if (domains_.end() == i) {
                util::LogError()(std::source_location::current())("domain ")(domain)(" not registered")
                    .Flush();

                return false;
            }

            if (i->second.connected_) { endpoint = std::move(i->second.endpoint_); }

            domains_.erase(i);
        }

        if (endpoint.has_value()) {
            auto lock = std::lock_guard{disconnect_lock_};
            disconnect_.emplace(std::move(*endpoint));
        }

        return true;
    } catch (...) {
        return false;
    }
}
} // namespace kessal::api::network::zap
