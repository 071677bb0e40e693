#include "kessal/core/crypto/PaymentCode.hpp"

#include <new>
#include <source_location>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/PaymentCode.imp.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal
{
namespace
{
auto checked(PaymentCode::Imp* imp) noexcept -> PaymentCode::Imp*
{
    if (nullptr == imp) { util::broken_invariant("an implementation is given"); }

    return imp;
}

auto blank_key() noexcept -> crypto::asymmetric::key::EllipticCurve
{
    return crypto::asymmetric::key::EllipticCurve{crypto::asymmetric::key::EllipticCurve::Blank()};
}
} // namespace

// The blank code.
auto PaymentCode::Imp::operator==(const protobuf::PaymentCode&) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::Serialize(protobuf::PaymentCode&) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::IncomingForCoin(const kessal::PaymentCode&, crypto::Bip32Index, std::uint32_t,
                                       const PasswordPrompt&, std::uint8_t) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    return blank_key();
}
auto PaymentCode::Imp::OutgoingForCoin(const kessal::PaymentCode&, crypto::Bip32Index, std::uint32_t,
                                       const PasswordPrompt&, std::uint8_t) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    return blank_key();
}
PaymentCode::Imp::operator const crypto::asymmetric::Key&() const noexcept
{
    return crypto::asymmetric::key::Secp256k1::Blank();
}
auto PaymentCode::Imp::asBase58() const noexcept -> std::string
{
    return {};
}
auto PaymentCode::Imp::Blind(const kessal::PaymentCode&, const crypto::asymmetric::key::EllipticCurve&,
                             std::string_view, Writer&&, const PasswordPrompt&) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::BlindV3(const kessal::PaymentCode&, const crypto::asymmetric::key::EllipticCurve&,
                               Writer&&, const PasswordPrompt&) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::clone() const noexcept -> Imp*
{
    return new (std::nothrow) Imp{*this};
}
auto PaymentCode::Imp::DecodeNotificationElements(std::uint8_t, const Elements&, const PasswordPrompt&,
                                                  util::alloc::Default) const noexcept -> kessal::PaymentCode
{
    return {};
}
auto PaymentCode::Imp::GenerateNotificationElements(const kessal::PaymentCode&,
                                                    const crypto::asymmetric::key::EllipticCurve&,
                                                    const PasswordPrompt&,
                                                    util::alloc::Strategy alloc) const noexcept -> Elements
{
    return Elements(alloc.result);
}
auto PaymentCode::Imp::ID() const noexcept -> const identifier::Nym&
{
    return identifier::Nym::Null();
}
auto PaymentCode::Imp::Incoming(const kessal::PaymentCode&, crypto::Bip32Index, blockchain::Type,
                                const PasswordPrompt&, std::uint8_t) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    return blank_key();
}
auto PaymentCode::Imp::Key() const noexcept -> const crypto::asymmetric::key::Secp256k1&
{
    return crypto::asymmetric::key::Secp256k1::Blank();
}
auto PaymentCode::Imp::Locator(Writer&&, std::uint8_t) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::Outgoing(const kessal::PaymentCode&, crypto::Bip32Index, blockchain::Type,
                                const PasswordPrompt&, std::uint8_t) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    return blank_key();
}
auto PaymentCode::Imp::Serialize(Writer&&) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::Sign(const base::Data&, base::Data&, const PasswordPrompt&) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::Unblind(std::string_view, const crypto::asymmetric::key::EllipticCurve&,
                               std::string_view, const PasswordPrompt&) const noexcept -> kessal::PaymentCode
{
    return {};
}
auto PaymentCode::Imp::UnblindV3(std::uint8_t, std::string_view,
                                 const crypto::asymmetric::key::EllipticCurve&,
                                 const PasswordPrompt&) const noexcept -> kessal::PaymentCode
{
    return {};
}
auto PaymentCode::Imp::Valid() const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::Version() const noexcept -> std::uint8_t
{
    return 0;
}

// The handle.
PaymentCode::PaymentCode(Imp* imp) noexcept
    : imp_(checked(imp))
{}

PaymentCode::PaymentCode() noexcept
    : PaymentCode(new (std::nothrow) Imp{})
{}

PaymentCode::PaymentCode(const PaymentCode& rhs) noexcept
    : PaymentCode(rhs.imp_->clone())
{}

PaymentCode::PaymentCode(PaymentCode&& rhs) noexcept
    : PaymentCode()
{
    swap(rhs);
}

auto PaymentCode::operator=(const PaymentCode& rhs) noexcept -> PaymentCode&
{
    if (this != &rhs) {
        auto copy = PaymentCode{rhs};
        swap(copy);
    }

    return *this;
}

auto PaymentCode::operator=(PaymentCode&& rhs) noexcept -> PaymentCode&
{
    swap(rhs);

    return *this;
}

PaymentCode::~PaymentCode()
{
    delete imp_;
}

PaymentCode::operator const crypto::asymmetric::Key&() const noexcept
{
    return *imp_;
}

auto PaymentCode::asBase58() const noexcept -> std::string
{
    return imp_->asBase58();
}

auto PaymentCode::Blind(const PaymentCode& recipient, const crypto::asymmetric::key::EllipticCurve& blind,
                        std::string_view outpoint, Writer&& destination,
                        const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->Blind(recipient, blind, outpoint, std::move(destination), reason);
}

auto PaymentCode::BlindV3(const PaymentCode& recipient, const crypto::asymmetric::key::EllipticCurve& blind,
                          Writer&& destination, const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->BlindV3(recipient, blind, std::move(destination), reason);
}

auto PaymentCode::DecodeNotificationElements(std::uint8_t version, const Elements& elements,
                                             const PasswordPrompt& reason,
                                             util::alloc::Default alloc) const noexcept -> PaymentCode
{
    return imp_->DecodeNotificationElements(version, elements, reason, alloc);
}

auto PaymentCode::GenerateNotificationElements(const PaymentCode& recipient,
                                               const crypto::asymmetric::key::EllipticCurve& blind,
                                               const PasswordPrompt& reason,
                                               util::alloc::Strategy alloc) const noexcept -> Elements
{
    return imp_->GenerateNotificationElements(recipient, blind, reason, alloc);
}

auto PaymentCode::ID() const noexcept -> const identifier::Nym&
{
    return imp_->ID();
}

auto PaymentCode::Incoming(const PaymentCode& sender, crypto::Bip32Index index, blockchain::Type chain,
                           const PasswordPrompt& reason, std::uint8_t version) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    return imp_->Incoming(sender, index, chain, reason, version);
}

auto PaymentCode::Internal() const noexcept -> const internal::PaymentCode&
{
    return *imp_;
}

auto PaymentCode::Internal() noexcept -> internal::PaymentCode&
{
    return *imp_;
}

auto PaymentCode::Key() const noexcept -> const crypto::asymmetric::key::Secp256k1&
{
    return imp_->Key();
}

auto PaymentCode::Locator(Writer&& destination, std::uint8_t version) const noexcept -> bool
{
    return imp_->Locator(std::move(destination), version);
}

auto PaymentCode::Outgoing(const PaymentCode& recipient, crypto::Bip32Index index, blockchain::Type chain,
                           const PasswordPrompt& reason, std::uint8_t version) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    return imp_->Outgoing(recipient, index, chain, reason, version);
}

auto PaymentCode::Serialize(Writer&& destination) const noexcept -> bool
{
    return imp_->Serialize(std::move(destination));
}

auto PaymentCode::Sign(const base::Data& preimage, base::Data& output,
                       const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->Sign(preimage, output, reason);
}

auto PaymentCode::swap(PaymentCode& rhs) noexcept -> void
{
    std::swap(imp_, rhs.imp_);
}

auto PaymentCode::Unblind(std::string_view blinded, const crypto::asymmetric::key::EllipticCurve& publicKey,
                          std::string_view outpoint, const PasswordPrompt& reason) const noexcept
    -> PaymentCode
{
    return imp_->Unblind(blinded, publicKey, outpoint, reason);
}

auto PaymentCode::UnblindV3(std::uint8_t version, std::string_view blinded,
                            const crypto::asymmetric::key::EllipticCurve& publicKey,
                            const PasswordPrompt& reason) const noexcept -> PaymentCode
{
    return imp_->UnblindV3(version, blinded, publicKey, reason);
}

auto PaymentCode::Valid() const noexcept -> bool
{
    return imp_->Valid();
}

auto PaymentCode::Version() const noexcept -> std::uint8_t
{
    return imp_->Version();
}

auto operator==(const PaymentCode& lhs, const PaymentCode& rhs) noexcept -> bool
{
    return lhs.ID().Bytes() == rhs.ID().Bytes();
}

auto operator<=>(const PaymentCode& lhs, const PaymentCode& rhs) noexcept -> std::strong_ordering
{
    return lhs.ID().Bytes() <=> rhs.ID().Bytes();
}

auto swap(PaymentCode& lhs, PaymentCode& rhs) noexcept -> void
{
    lhs.swap(rhs);
}
} // namespace kessal

namespace kessal::util
{
// The payment code's renderer lives beside the code, in the area that knows it.
auto Logger::operator()(const PaymentCode& code) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    return append(code.asBase58());
}
} // namespace kessal::util
