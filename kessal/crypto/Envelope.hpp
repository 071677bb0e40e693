#pragma once

#include <memory>
#include <set>
#include <string_view>

namespace kessal
{
class Armored;
class PasswordPrompt;
class Writer;
} // namespace kessal

namespace kessal::identity
{
class Nym;
} // namespace kessal::identity

namespace kessal::protobuf
{
class Envelope;
} // namespace kessal::protobuf

namespace kessal::crypto
{
/// One plaintext sealed so that any of several nyms can open it: encrypted once under a random session key,
/// with a copy of that key per recipient authority, locked by a password only that authority's encryption
/// key and the envelope's ephemeral Diffie-Hellman key can agree on. One thread at a time.
class Envelope
{
public:
    using Recipients = std::set<identity::Nym>;

    /// The record's bytes as armoured text, with line breaks.
    [[nodiscard]] virtual auto Armored(kessal::Armored& output) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto clone() const noexcept -> std::unique_ptr<Envelope> = 0;
    /// Writes the plaintext when `nym` holds a key the envelope was sealed for.
    [[nodiscard]] virtual auto Open(const identity::Nym& nym, Writer&& plaintext,
                                    const PasswordPrompt& reason) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Serialize(Writer&& destination) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Serialize(protobuf::Envelope& output) const noexcept -> bool = 0;
    /// Seals once: a sealed envelope refuses; a failed seal leaves the envelope empty.
    [[nodiscard]] virtual auto Seal(const Recipients& recipients, std::string_view plaintext,
                                    const PasswordPrompt& reason) noexcept -> bool = 0;
    [[nodiscard]] virtual auto Seal(const identity::Nym& recipient, std::string_view plaintext,
                                    const PasswordPrompt& reason) noexcept -> bool = 0;

    virtual ~Envelope() = default;

protected:
    Envelope() noexcept = default;
    Envelope(const Envelope&) noexcept = default;
    Envelope(Envelope&&) = delete;
    auto operator=(const Envelope&) -> Envelope& = delete;
    auto operator=(Envelope&&) -> Envelope& = delete;
};
} // namespace kessal::crypto
