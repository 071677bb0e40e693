#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/network/blockchain/Address.hpp"

namespace kessal::network::blockchain::internal
{
/// The implementation interface of a peer address; its own answers are those of the empty address.
class Address
{
public:
    [[nodiscard]] virtual auto Bytes() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto Chain() const noexcept -> kessal::blockchain::type::Type
    {
        return kessal::blockchain::type::Type::UnknownBlockchain;
    }
    [[nodiscard]] virtual auto Cookie() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto Incoming() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Key() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto LastConnected() const noexcept -> util::Time { return {}; }
    [[nodiscard]] virtual auto Port() const noexcept -> std::uint16_t { return 0u; }
    [[nodiscard]] virtual auto Services() const noexcept -> const blockchain::Address::ServiceSet&;
    [[nodiscard]] virtual auto Style() const noexcept -> Protocol { return Protocol::unknown; }
    [[nodiscard]] virtual auto Subtype() const noexcept -> Transport { return Transport::invalid; }
    [[nodiscard]] virtual auto Type() const noexcept -> Transport { return Transport::invalid; }

    Address() = default;
    Address(const Address&) = delete;
    Address(Address&&) = delete;
    auto operator=(const Address&) -> Address& = delete;
    auto operator=(Address&&) -> Address& = delete;

    virtual ~Address() = default;
};
} // namespace kessal::network::blockchain::internal
