#include "kessal/core/crypto/Signature.imp.hpp"

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/core/crypto/Signature.factory.hpp"

namespace kessal::implementation
{
Signature::Signature(const api::Session& api) noexcept
    : kessal::Armored()
    , kessal::Signature()
    , implementation::Armored(api.Crypto())
    , metadata_(api)
{}

Signature::Signature(const Signature& rhs)
    : vqx::String()
    , kessal::Armored()
    , kessal::Signature()
    , implementation::Armored(rhs)
    , metadata_(rhs.metadata_)
{}

auto Signature::clone() const -> Signature*
{
    return new Signature{*this};
}
} // namespace kessal::implementation

namespace kessal
{
auto Signature::Factory(const api::Session& api) -> util::Pimpl<Signature>
{
    return util::Pimpl<Signature>{factory::Signature(api)};
}
} // namespace kessal

namespace kessal::factory
{
auto Signature(const api::Session& api) -> std::unique_ptr<kessal::Signature>
{
    return std::make_unique<implementation::Signature>(api);
}
} // namespace kessal::factory
