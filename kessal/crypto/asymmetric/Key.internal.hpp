#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal
{
class PasswordPrompt;
class VQSignatureMetadata;

/// Produces the bytes a signature covers, once the signature record's own fields are filled in.
using GetPreimage = std::function<std::string()>;
} // namespace kessal

namespace kessal::base
{
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
class AsymmetricProvider;
enum class SignatureRole : std::uint16_t;
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric
{
class Key;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::asymmetric::internal::key
{
class EllipticCurve;
class RSA;
} // namespace kessal::crypto::asymmetric::internal::key

namespace kessal::identifier
{
class Generic;
} // namespace kessal::identifier

namespace kessal::identity
{
class Authority;
} // namespace kessal::identity

namespace kessal::protobuf
{
class AsymmetricKey;
class HDPath;
class Signature;
} // namespace kessal::protobuf

namespace kessal::crypto::asymmetric::internal
{
/// What the library itself asks of any asymmetric key. Every operation has an answer here that fits a key
/// which can do nothing: false, empty, null, or a blank object; real keys override what they serve.
class Key
{
public:
    /// This key seen as an elliptic-curve key; a shared blank one for other kinds.
    [[nodiscard]] virtual auto asEllipticCurve() const noexcept -> const key::EllipticCurve&;
    /// This key seen as an RSA key; a shared blank one for other kinds.
    [[nodiscard]] virtual auto asRSA() const noexcept -> const key::RSA&;
    [[nodiscard]] virtual auto CalculateHash(crypto::HashType, const PasswordPrompt&) const noexcept
        -> base::ByteArray
    {
        return {};
    }
    [[nodiscard]] virtual auto CalculateID(identifier::Generic&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto CalculateSessionPassword(const asymmetric::Key&, const PasswordPrompt&,
                                                        base::Secret&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto CalculateTag(const asymmetric::Key&, const identifier::Generic&,
                                            const PasswordPrompt&, std::uint32_t&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto CalculateTag(const identity::Authority&, asymmetric::Algorithm,
                                            const PasswordPrompt&, std::uint32_t&,
                                            base::Secret&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto GetMetadata() const noexcept -> const VQSignatureMetadata* { return nullptr; }
    /// True when this key writes exactly `record`.
    [[nodiscard]] virtual auto operator==(const protobuf::AsymmetricKey&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Params() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto Path() const noexcept -> std::string { return {}; }
    [[nodiscard]] virtual auto Path(protobuf::HDPath&) const noexcept -> bool { return false; }
    /// The engine of the key; a shared blank provider here.
    [[nodiscard]] virtual auto Provider() const noexcept -> const crypto::AsymmetricProvider&;
    [[nodiscard]] virtual auto Serialize(protobuf::AsymmetricKey&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Sign(GetPreimage, crypto::SignatureRole, protobuf::Signature&,
                                    const identifier::Generic&, crypto::HashType,
                                    const PasswordPrompt&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Sign(GetPreimage, crypto::SignatureRole, protobuf::Signature&,
                                    const identifier::Generic&, const PasswordPrompt&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto TransportKey(base::Data&, base::Secret&, const PasswordPrompt&) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Verify(const base::Data&, const protobuf::Signature&) const noexcept -> bool
    {
        return false;
    }

    [[nodiscard]] virtual auto asEllipticCurve() noexcept -> key::EllipticCurve&;
    [[nodiscard]] virtual auto asRSA() noexcept -> key::RSA&;

    virtual ~Key() = default;

protected:
    Key() noexcept = default;
    Key(const Key&) noexcept = default;
    Key(Key&&) noexcept = default;
    auto operator=(const Key&) noexcept -> Key& = default;
    auto operator=(Key&&) noexcept -> Key& = default;
};
} // namespace kessal::crypto::asymmetric::internal
