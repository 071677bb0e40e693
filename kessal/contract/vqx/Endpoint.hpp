#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>

#include "kessal/contract/vqx/Types.hpp"
#include "kessal/network/AddressType.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::util
{
class Logger;
} // namespace kessal::util

namespace kessal::contract::vqx
{
/// One network address where a notary listens: address type, protocol, host, port and the version of the
/// record it is written as.
class Endpoint : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto AddressType() const noexcept -> network::AddressType { return type_; }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto Host() const noexcept -> std::string_view { return host_; }
    [[nodiscard]] auto Port() const noexcept -> std::uint16_t { return port_; }
    /// Appends "hostname: ..., port: ..., type: ..., endpoint version: ..., protocol version: ..." to the
    /// logger's current line.
    auto Print(const util::Logger& log) const noexcept -> void;
    [[nodiscard]] auto Protocol() const noexcept -> ProtocolVersion { return protocol_; }
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t { return version_; }

    auto swap(Endpoint& rhs) noexcept -> void;

    Endpoint(network::AddressType type, ProtocolVersion protocol, std::string_view host, std::uint16_t port,
             std::uint32_t version, allocator_type alloc = {}) noexcept(false);
    Endpoint(const Endpoint& rhs, allocator_type alloc = {}) noexcept(false);
    Endpoint(Endpoint&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Endpoint&) -> Endpoint& = delete;
    auto operator=(Endpoint&&) -> Endpoint& = delete;

    ~Endpoint() override = default;

private:
    network::AddressType type_;
    ProtocolVersion protocol_;
    std::pmr::string host_;
    std::uint16_t port_;
    std::uint32_t version_;
};
} // namespace kessal::contract::vqx
