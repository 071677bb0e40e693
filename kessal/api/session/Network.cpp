#include "kessal/api/session/Network.hpp"

#include "kessal/api/network/Blockchain.hpp"
#include "kessal/api/network/VQDHT.hpp"
#include "kessal/api/session/Network.internal.hpp"

namespace kessal::api::session
{
Network::Network(std::unique_ptr<api::internal::Network> imp) noexcept
    : api::Network(std::move(imp))
{}

auto Network::Null() noexcept -> const Network&
{
    static const auto blank = Network{internal::Network::Blank()};

    return blank;
}

auto Network::Blockchain() const noexcept -> const api::network::Blockchain&
{
    return Internal().Session().Blockchain();
}

auto Network::VQDHT() const noexcept -> const api::network::VQDHT&
{
    return Internal().Session().VQDHT();
}

Network::~Network() = default;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
auto Network::Null() noexcept -> Network&
{
    static auto blank = Network{};

    return blank;
}

auto Network::Blank() noexcept(false) -> std::unique_ptr<Network>
{
    return std::make_unique<Network>();
}

auto Network::Blockchain() const noexcept -> const api::network::Blockchain&
{
    return api::network::Blockchain::Null();
}

auto Network::VQDHT() const noexcept -> const api::network::VQDHT&
{
    return api::network::VQDHT::Null();
}

auto Network::Start(std::shared_ptr<const internal::Client>, const api::crypto::Blockchain&,
                    const api::internal::Paths&, const std::filesystem::path&, const api::Options&) noexcept
    -> void
{}

auto Network::Start(std::shared_ptr<const internal::Notary>, const api::crypto::Blockchain&,
                    const api::internal::Paths&, const std::filesystem::path&, const api::Options&) noexcept
    -> void
{}

auto Network::StopSession(util::alloc::Strategy) noexcept -> void {}
} // namespace kessal::api::session::internal
