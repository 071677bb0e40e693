#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>
#include <utility>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal
{
class PasswordPrompt;
class Writer;
} // namespace kessal

namespace kessal::crypto::asymmetric::key
{
class Ed25519Private;
class EllipticCurve;
class EllipticCurvePrivate;
class HDPrivate;
class RSA;
class RSAPrivate;
class Secp256k1Private;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::crypto::asymmetric
{
/// The implementation side of every key. An object of this class itself is a blank key: it has no key
/// material, refuses every operation and casts to the blank object of each kind.
class KeyPrivate : virtual public internal::Key, public util::pmr::Allocated
{
public:
    /// Leaves `key` without implementation, destroying nothing: for implementations that keep a handle to
    /// themselves and must detach it before that handle goes away.
    static auto Reset(asymmetric::Key& key) noexcept -> void;

    [[nodiscard]] virtual auto asEllipticCurvePrivate() const noexcept -> const key::EllipticCurvePrivate&;
    [[nodiscard]] virtual auto asEllipticCurvePublic() const noexcept -> const key::EllipticCurve&;
    [[nodiscard]] virtual auto asEd25519Private() const noexcept -> const key::Ed25519Private&;
    [[nodiscard]] virtual auto asHDPrivate() const noexcept -> const key::HDPrivate&;
    /// A copy without private key, in `alloc`.
    [[nodiscard]] virtual auto asPublic(allocator_type alloc) const noexcept -> asymmetric::Key;
    [[nodiscard]] virtual auto asRSAPrivate() const noexcept -> const key::RSAPrivate&;
    [[nodiscard]] virtual auto asRSAPublic() const noexcept -> const key::RSA&;
    [[nodiscard]] virtual auto asSecp256k1Private() const noexcept -> const key::Secp256k1Private&;
    /// A copy of this object, of its own class, allocated from `alloc`.
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept -> KeyPrivate*;
    [[nodiscard]] virtual auto HasCapability(identity::NymCapability) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto HasPrivate() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto HasPublic() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto PreferredHash() const noexcept -> crypto::HashType
    {
        return crypto::HashType::Error;
    }
    [[nodiscard]] virtual auto PrivateKey(const PasswordPrompt&) const noexcept -> std::string_view
    {
        return {};
    }
    [[nodiscard]] virtual auto PublicKey() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto Role() const noexcept -> asymmetric::Role { return asymmetric::Role::Error; }
    // The record-signing forms of the key interface stay visible beside these.
    using internal::Key::Sign;
    using internal::Key::Verify;
    [[nodiscard]] virtual auto Sign(std::string_view, Writer&&, crypto::HashType,
                                    const PasswordPrompt&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Type() const noexcept -> asymmetric::Algorithm
    {
        return asymmetric::Algorithm::Error;
    }
    [[nodiscard]] virtual auto Verify(std::string_view, std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Version() const noexcept -> std::uint32_t { return 0; }

    [[nodiscard]] virtual auto asEd25519Private() noexcept -> key::Ed25519Private&;
    [[nodiscard]] virtual auto asEllipticCurvePrivate() noexcept -> key::EllipticCurvePrivate&;
    [[nodiscard]] virtual auto asEllipticCurvePublic() noexcept -> key::EllipticCurve&;
    [[nodiscard]] virtual auto asHDPrivate() noexcept -> key::HDPrivate&;
    [[nodiscard]] virtual auto asRSAPrivate() noexcept -> key::RSAPrivate&;
    [[nodiscard]] virtual auto asSecp256k1Private() noexcept -> key::Secp256k1Private&;
    [[nodiscard]] virtual auto asRSAPublic() noexcept -> key::RSA&;
    /// Wipes the private key. True, also when there was none.
    virtual auto ErasePrivateData() noexcept -> bool { return true; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit KeyPrivate(allocator_type alloc) noexcept;
    KeyPrivate(const KeyPrivate& rhs, allocator_type alloc) noexcept;
    KeyPrivate(const KeyPrivate&) = delete;
    KeyPrivate(KeyPrivate&&) = delete;
    auto operator=(const KeyPrivate&) -> KeyPrivate& = delete;
    auto operator=(KeyPrivate&&) -> KeyPrivate& = delete;

    ~KeyPrivate() override;
};

/// A new T built from `args` and the allocator, in `alloc`; failing to allocate a blank object of the key
/// classes ends the process, since there is nothing blanker to answer with.
template <typename T, typename... Args>
[[nodiscard]] auto make_blank(util::alloc::Default alloc, Args&&... args) noexcept -> T*
{
    try {
        return util::pmr::construct<T>(alloc, std::forward<Args>(args)...);
    } catch (...) {
        util::broken_invariant("a blank key is made");
    }
}
} // namespace kessal::crypto::asymmetric
