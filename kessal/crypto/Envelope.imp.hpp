#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "kessal/crypto/Envelope.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Nym.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::protobuf
{
class Ciphertext;
} // namespace kessal::protobuf

namespace kessal::crypto::implementation
{
class Envelope final : public crypto::Envelope
{
public:
    using Algorithm = asymmetric::Algorithm;
    /// For every recipient, the algorithm chosen for each of its authorities.
    using Choices = std::map<identifier::Nym, std::map<identifier::Generic, Algorithm>>;
    using Solution = std::pair<std::vector<Algorithm>, Choices>;

    /// The sets of algorithms to try, cheapest first.
    [[nodiscard]] static auto Solutions() noexcept -> const std::map<unsigned, std::vector<Algorithm>>&;

    [[nodiscard]] auto Armored(kessal::Armored& output) const noexcept -> bool final;
    [[nodiscard]] auto clone() const noexcept -> std::unique_ptr<crypto::Envelope> final;
    [[nodiscard]] auto Open(const identity::Nym& nym, Writer&& plaintext,
                            const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto Serialize(protobuf::Envelope& output) const noexcept -> bool final;
    [[nodiscard]] auto Seal(const Recipients& recipients, std::string_view plaintext,
                            const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto Seal(const identity::Nym& recipient, std::string_view plaintext,
                            const PasswordPrompt& reason) noexcept -> bool final;

    explicit Envelope(const api::Session& api) noexcept;
    Envelope(const api::Session& api, const protobuf::Envelope& serialized) noexcept(false);
    Envelope(const Envelope& rhs) noexcept(false);

    ~Envelope() final;

private:
    using DHMap = std::map<Algorithm, std::vector<asymmetric::Key>>;
    using SessionKey = std::tuple<std::uint32_t, Algorithm, symmetric::Key>;
    using Nyms = std::vector<const identity::Nym*>;

    const api::Session& api_;
    const std::uint32_t version_;
    DHMap dh_keys_;
    std::vector<SessionKey> session_keys_;
    std::unique_ptr<protobuf::Ciphertext> ciphertext_;

    [[nodiscard]] auto attach(const identity::Nym& recipient, const Choices& choices,
                              const PasswordPrompt& locked, const symmetric::Key& sessionKey,
                              const PasswordPrompt& reason) noexcept -> bool;
    auto clear() noexcept -> void;
    [[nodiscard]] auto seal(const Nyms& recipients, std::string_view plaintext,
                            const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] auto solve(const Nyms& recipients) const noexcept -> Solution;
};
} // namespace kessal::crypto::implementation
