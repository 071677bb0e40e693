#include "kessal/core/Armored.hpp"

#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Armored.imp.hpp"
#include "kessal/crypto/Envelope.hpp"

namespace kessal
{
auto Armored::Factory(const api::Crypto& crypto) -> util::Pimpl<Armored>
{
    return util::Pimpl<Armored>{new implementation::Armored{crypto}};
}

auto Armored::Factory(const api::Crypto& crypto, const vqx::String& value) -> util::Pimpl<Armored>
{
    return util::Pimpl<Armored>{factory::Armored(crypto, value)};
}
} // namespace kessal

namespace kessal::factory
{
auto Armored(const api::Crypto& crypto) -> std::unique_ptr<kessal::Armored>
{
    return std::make_unique<implementation::Armored>(crypto);
}

auto Armored(const api::Crypto& crypto, const base::Data& input) -> std::unique_ptr<kessal::Armored>
{
    auto out = std::make_unique<implementation::Armored>(crypto);
    // A failure leaves the object empty and has been logged.
    (void)out->SetData(input);

    return out;
}

auto Armored(const api::Crypto& crypto, const vqx::String& input) -> std::unique_ptr<kessal::Armored>
{
    auto out = std::make_unique<implementation::Armored>(crypto);
    // A failure leaves the object empty and has been logged.
    (void)out->SetString(input);

    return out;
}

auto Armored(const api::Crypto& crypto, const crypto::Envelope& input) -> std::unique_ptr<kessal::Armored>
{
    auto out = std::make_unique<implementation::Armored>(crypto);

    if (false == input.Armored(*out)) { return {}; }

    return out;
}
} // namespace kessal::factory
