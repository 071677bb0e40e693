#include "kessal/contract/vqx/Endpoint.hpp"

#include <source_location>
#include <utility>

#include "kessal/protobuf/NotaryTranslations.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::contract::vqx
{
Endpoint::Endpoint(network::AddressType type, ProtocolVersion protocol, std::string_view host,
                   std::uint16_t port, std::uint32_t version, allocator_type alloc) noexcept(false)
    : util::pmr::Allocated(alloc)
    , type_(type)
    , protocol_(protocol)
    , host_(host, alloc)
    , port_(port)
    , version_(version)
{}

Endpoint::Endpoint(const Endpoint& rhs, allocator_type alloc) noexcept(false)
    : Endpoint(rhs.type_, rhs.protocol_, rhs.host_, rhs.port_, rhs.version_, alloc)
{}

Endpoint::Endpoint(Endpoint&& rhs, allocator_type alloc) noexcept(false)
    : Endpoint(rhs, alloc)
{}

auto Endpoint::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Endpoint::Print(const util::Logger& log) const noexcept -> void
{
    log("hostname: ")(std::string_view{host_})(", port: ")(port_)(", type: ")(network::print(type_))(
        ", endpoint version: ")(version_)(", protocol version: ")(print(protocol_));
}

auto Endpoint::swap(Endpoint& rhs) noexcept -> void
{
    if (false == util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        util::broken_invariant("both sides use the same memory resource");
    }

    std::swap(type_, rhs.type_);
    std::swap(protocol_, rhs.protocol_);
    host_.swap(rhs.host_);
    std::swap(port_, rhs.port_);
    std::swap(version_, rhs.version_);
}
} // namespace kessal::contract::vqx
