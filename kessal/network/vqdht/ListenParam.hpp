#pragma once

#include <memory_resource>
#include <utility>

#include "kessal/base/ByteArray.hpp"
#include "kessal/network/blockchain/Transport.hpp"

namespace kessal::network::vqdht
{
/// One address on which the sync-network node is to listen: where peers reach it and where it binds. The
/// record only carries the values; the node checks them when it turns them into endpoints.
class ListenParam
{
public:
    using allocator_type = std::pmr::polymorphic_allocator<std::byte>;
    using Transport = network::blockchain::Transport;

    Transport external_type_{Transport::invalid};
    base::ByteArray external_address_;
    Transport local_type_{Transport::invalid};
    base::ByteArray local_address_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type
    {
        return external_address_.get_allocator();
    }

    ListenParam(allocator_type alloc = {})
        : external_address_(alloc)
        , local_address_(alloc)
    {}
    ListenParam(Transport external_type, const base::Data& external_address, Transport local_type,
                const base::Data& local_address, allocator_type alloc = {})
        : external_type_(external_type)
        , external_address_(external_address, alloc)
        , local_type_(local_type)
        , local_address_(local_address, alloc)
    {}
    ListenParam(const ListenParam& rhs, allocator_type alloc = {})
        : ListenParam(rhs.external_type_, rhs.external_address_, rhs.local_type_, rhs.local_address_, alloc)
    {}
    auto operator=(const ListenParam& rhs) -> ListenParam&
    {
        if (this != &rhs) {
            external_type_ = rhs.external_type_;
            external_address_.Assign(rhs.external_address_);
            local_type_ = rhs.local_type_;
            local_address_.Assign(rhs.local_address_);
        }

        return *this;
    }
    ~ListenParam() = default;
};
} // namespace kessal::network::vqdht
