#include "evmrpc/eth/NonceManager.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/utils/Converters.hpp"

namespace redezevado::eth
{
auto NonceManager::get(const std::string& network, const std::string& address)
    -> std::shared_ptr<NonceManager>
{
    static auto registry_lock = std::mutex{};
    static auto registry = std::map<std::pair<std::string, std::string>, std::shared_ptr<NonceManager>>{};
    auto guard = std::lock_guard{registry_lock};
    auto& manager = registry[{network, common::utils::lowercase(address)}];
    if (!manager) manager = std::make_shared<NonceManager>();
    return manager;
}

auto NonceManager::send(const std::function<Count()>& pending_count,
                        const std::function<Send(std::uint32_t nonce)>& sign_and_broadcast) -> Send
{
    // Held across the node's answers on purpose: the next send from this address must see this one's nonce.
    // Every exchange with the node is bounded in time.
    auto guard = std::lock_guard{lock_};
    const auto count = pending_count();
    if (!count.has_value()) {
        return Send{common::utils::Status::Error,
                    common::algorithm::join("Cannot read the nonce: ", count.get_error())};
    }
    const auto nonce = std::max(count.get_value(), next_);
    if (nonce > 0xffffffffu) return Send{common::utils::Status::Error, "Nonce does not fit in 32 bits"};
    auto sent = sign_and_broadcast(static_cast<std::uint32_t>(nonce));
    if (sent.has_value()) next_ = nonce + 1;
    return sent;
}
} // namespace redezevado::eth
