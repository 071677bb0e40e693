#pragma once

#include <source_location>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class PasswordPrompt;
class Writer;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::protobuf
{
class Ciphertext;
class SymmetricKey;
} // namespace kessal::protobuf

namespace kessal::crypto::symmetric
{
class KeyPrivate;
} // namespace kessal::crypto::symmetric

namespace kessal::crypto::symmetric::internal
{
/// What the library asks of a symmetric key. The answers written here are those of the blank key: false,
/// the null identifier, and the end of the process when asked for its session.
class Key
{
public:
    [[nodiscard]] virtual auto API() const noexcept -> const api::Session&
    {
        util::broken_invariant("a blank key is never asked for its session");
    }
    /// A copy of every field, allocated from `alloc`.
    [[nodiscard]] virtual auto clone(util::alloc::Default alloc) const noexcept(false) -> KeyPrivate* = 0;
    [[nodiscard]] virtual auto Decrypt(const protobuf::Ciphertext&, Writer&&,
                                       const PasswordPrompt&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Decrypt(std::string_view, Writer&&, const PasswordPrompt&) const noexcept
        -> bool
    {
        return false;
    }
    /// (plaintext, ciphertext out, reason, attach key, iv)
    [[nodiscard]] virtual auto Encrypt(std::string_view, protobuf::Ciphertext&, const PasswordPrompt&, bool,
                                       std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// (plaintext, mode, ciphertext out, reason, attach key, iv)
    [[nodiscard]] virtual auto Encrypt(std::string_view, Algorithm, protobuf::Ciphertext&,
                                       const PasswordPrompt&, bool, std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// (plaintext, serialised ciphertext out, mode, attach key, iv, reason)
    [[nodiscard]] virtual auto Encrypt(std::string_view, Writer&&, Algorithm, bool, std::string_view,
                                       const PasswordPrompt&) const noexcept -> bool
    {
        return false;
    }
    /// (plaintext, serialised ciphertext out, attach key, iv, reason)
    [[nodiscard]] virtual auto Encrypt(std::string_view, Writer&&, bool, std::string_view,
                                       const PasswordPrompt&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto ID(const PasswordPrompt&) const noexcept -> identifier::Generic { return {}; }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto RawKey(base::Secret&, const PasswordPrompt&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Serialize(protobuf::SymmetricKey&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Unlock(const PasswordPrompt&) const noexcept -> bool { return false; }

    /// (new password, reason for the current one)
    [[nodiscard]] virtual auto ChangePassword(const base::Secret&, const PasswordPrompt&) noexcept -> bool
    {
        return false;
    }

    virtual ~Key() = default;

protected:
    Key() noexcept = default;
    Key(const Key&) noexcept = default;
    Key(Key&&) = delete;
    auto operator=(const Key&) -> Key& = delete;
    auto operator=(Key&&) -> Key& = delete;
};
} // namespace kessal::crypto::symmetric::internal
