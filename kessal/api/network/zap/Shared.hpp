#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "kessal/api/network/ZAP.hpp"

namespace kessal::api::network::zap
{
/// The ZAP status codes the handler sends itself.
enum class Status : int
{
    Success = 200,
    TemporaryError = 300,
    AuthFailure = 400,
};

/// The registered domains and the default policy, shared by the facade (any thread) and the loop.
class Shared
{
public:
    struct Domain
    {
        std::string endpoint_;
        bool connected_{false};
    };

    auto DefaultPolicy() const noexcept -> ZAPPolicy { return default_policy_.load(); }
    /// Moves the endpoints of unregistered, connected domains out.
    auto DisconnectQueue() noexcept -> std::set<std::string>;
    auto IsRegistered(std::string_view domain) const noexcept -> bool;
    auto RegisterDomain(std::string_view domain, std::string_view endpoint) noexcept -> bool;
    auto SetDefaultPolicy(ZAPPolicy policy) noexcept -> bool;
    auto UnregisterDomain(std::string_view domain) noexcept -> bool;

    mutable std::mutex domains_lock_;
    std::map<std::string, Domain, std::less<>> domains_;

private:
    std::mutex disconnect_lock_;
    std::set<std::string> disconnect_;
    std::atomic<ZAPPolicy> default_policy_{ZAPPolicy::Accept};
};
} // namespace kessal::api::network::zap
