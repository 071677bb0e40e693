#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::api::network
{
/// The answer for peers of a domain nobody registered a handler for.
enum class ZAPPolicy : std::uint8_t
{
    Reject = 0,
    Accept = 1,
};

/// The ZeroMQ authentication handler of the process: it answers libzmq's questions about peers that connect
/// to sockets with a ZAP domain. A request for a registered domain goes to the handler socket bound at the
/// registered endpoint (whose routing id is the domain) and its reply goes back unchanged; any other domain
/// gets the default policy's answer ("200" admitted, "400" refused). Any thread.
class ZAP
{
public:
    /// False, with an error line, when the domain is registered with another endpoint.
    auto RegisterDomain(std::string_view domain, std::string_view handler) const noexcept -> bool;
    /// Always true.
    auto SetDefaultPolicy(ZAPPolicy policy) const noexcept -> bool;
    /// Starts answering on "inproc://zeromq.zap.01"; only once.
    auto Start(const kessal::network::zeromq::internal::Context& context) noexcept -> bool;
    /// False, with an error line, when the domain is not registered.
    auto UnregisterDomain(std::string_view domain) const noexcept -> bool;

    /// Accepts every peer until told otherwise.
    ZAP() noexcept(false);
    ZAP(const ZAP&) = delete;
    ZAP(ZAP&&) = delete;
    auto operator=(const ZAP&) -> ZAP& = delete;
    auto operator=(ZAP&&) -> ZAP& = delete;

    /// Stops answering.
    ~ZAP();

private:
    struct Imp;

    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::api::network
