#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
/// The factory every session uses. The library factory's operations are forwarded to the library's factory
/// unchanged; its own operations build objects bound to the session. It holds no mutable state and takes no
/// lock: every operation may run on any thread.
class FactoryPrivate : virtual public internal::Factory
{
public:
    // The library factory's operations, answered by the library's factory.
    [[nodiscard]] auto Identifier(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromBase58(std::string_view text, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
        -> std::optional<identifier::Generic> final;
    [[nodiscard]] auto IdentifierFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromHash(std::string_view bytes, Algorithm algorithm,
                                          allocator_type alloc) const noexcept -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage, Algorithm algorithm,
                                              allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(const Record& record, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(const Record& record, Algorithm algorithm,
                                              allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromRandom(allocator_type alloc) const noexcept -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto NymID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
        -> std::optional<identifier::Nym> final;
    [[nodiscard]] auto NymIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromHash(std::string_view bytes, Algorithm algorithm,
                                     allocator_type alloc) const noexcept -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                         allocator_type alloc) const noexcept -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromRandom(allocator_type alloc) const noexcept -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NotaryID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
        -> std::optional<identifier::Notary> final;
    [[nodiscard]] auto NotaryIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromHash(std::string_view bytes, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                            allocator_type alloc) const noexcept -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(const Record& record, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(const Record& record, Algorithm algorithm,
                                            allocator_type alloc) const noexcept -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromRandom(allocator_type alloc) const noexcept -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto UnitID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
        -> std::optional<identifier::UnitDefinition> final;
    [[nodiscard]] auto UnitIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromHash(std::string_view bytes, Algorithm algorithm,
                                      allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                          allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(const Record& record, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(const Record& record, Algorithm algorithm,
                                          allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromRandom(allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto AccountID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountID(identity::wot::claim::ClaimType type, const protobuf::HDPath& path,
                                 allocator_type alloc) const noexcept -> identifier::Account final;
    [[nodiscard]] auto AccountIDConvertSafe(const identifier::Generic& id,
                                            allocator_type alloc) const noexcept -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
        -> std::optional<identifier::Account> final;
    [[nodiscard]] auto AccountIDFromHash(std::string_view bytes, Subtype subtype,
                                         allocator_type alloc) const noexcept -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromHash(std::string_view bytes, Subtype subtype, Algorithm algorithm,
                                         allocator_type alloc) const noexcept -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromPreimage(std::string_view preimage, Subtype subtype,
                                             allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromPreimage(std::string_view preimage, Subtype subtype, Algorithm algorithm,
                                             allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromRandom(Subtype subtype, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromRandom(Subtype subtype, Algorithm algorithm,
                                           allocator_type alloc) const noexcept -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto SeedID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
        -> std::optional<identifier::HDSeed> final;
    [[nodiscard]] auto SeedIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromHash(std::string_view bytes, Algorithm algorithm,
                                      allocator_type alloc) const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                          allocator_type alloc) const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromRandom(allocator_type alloc) const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto Data() const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(const Record& record) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(const kessal::Armored& armored) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(const Frame& frame) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(std::uint32_t value) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(std::uint8_t value) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(const std::vector<unsigned char>& bytes) const noexcept
        -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(const std::vector<std::byte>& bytes) const noexcept
        -> kessal::base::ByteArray final;
    [[nodiscard]] auto DataFromBytes(std::string_view bytes) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto DataFromHex(std::string_view hex) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Secret(std::size_t size) const noexcept -> kessal::base::Secret final;
    [[nodiscard]] auto SecretFromBytes(std::string_view bytes) const noexcept -> kessal::base::Secret final;
    [[nodiscard]] auto SecretFromText(std::string_view text) const noexcept -> kessal::base::Secret final;
    [[nodiscard]] auto Amount(const Frame& frame) const noexcept(false) -> kessal::base::Amount final;
    [[nodiscard]] auto AmountFromSerialized(std::string_view text) const noexcept(false)
        -> kessal::base::Amount final;
    [[nodiscard]] auto Armored() const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(std::string_view text) const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(const vqx::String& text) const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(const kessal::base::Data& data) const
        -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(const Record& record) const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(const kessal::crypto::Envelope& envelope) const
        -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(std::string_view bytes, std::string_view header) const
        -> util::Pimpl<vqx::String> final;
    [[nodiscard]] auto Armored(const Record& record, std::string_view header) const
        -> util::Pimpl<vqx::String> final;
    /// The library's factory: claims, peer addresses and the other objects of the areas above the handle
    /// reach it through the session's handle too.
    [[nodiscard]] auto Library() const noexcept -> const api::FactoryPrivate* final;
    /// The public facade of the session this factory belongs to.
    [[nodiscard]] auto Session() const noexcept -> const api::Session& final;

    [[nodiscard]] auto Asymmetric() const noexcept -> const api::crypto::Asymmetric& final;
    [[nodiscard]] auto PasswordPrompt(std::string_view text) const noexcept(false)
        -> kessal::PasswordPrompt final;
    [[nodiscard]] auto PasswordPrompt(const kessal::PasswordPrompt& prompt) const noexcept(false)
        -> kessal::PasswordPrompt final;
    [[nodiscard]] auto SessionPublic() const noexcept -> const api::session::Factory& final;
    [[nodiscard]] auto Symmetric() const noexcept -> const api::crypto::Symmetric& final;
    [[nodiscard]] auto SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                    kessal::crypto::symmetric::Algorithm mode,
                                    const kessal::PasswordPrompt& reason, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                    const protobuf::SymmetricKey& serialized,
                                    allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto
    SymmetricKey(const kessal::crypto::SymmetricProvider& engine, const kessal::base::Secret& seed,
                 std::uint64_t operations, std::uint64_t difficulty, std::size_t size,
                 kessal::crypto::symmetric::Source type, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto
    SymmetricKey(const kessal::crypto::SymmetricProvider& engine, const kessal::base::Secret& seed,
                 std::string_view salt, std::uint64_t operations, std::uint64_t difficulty,
                 std::uint64_t parallel, std::size_t size, kessal::crypto::symmetric::Source type,
                 allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                    const kessal::base::Secret& raw, const kessal::PasswordPrompt& reason,
                                    allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;

    /// Stores `api` and `parent` and makes the session's key services; `api` is not called here. A key
    /// service that cannot be made is a broken invariant.
    FactoryPrivate(const api::internal::Session& api, const api::Factory& parent) noexcept(false);
    FactoryPrivate(const FactoryPrivate&) = delete;
    FactoryPrivate(FactoryPrivate&&) = delete;
    auto operator=(const FactoryPrivate&) -> FactoryPrivate& = delete;
    auto operator=(FactoryPrivate&&) -> FactoryPrivate& = delete;

    ~FactoryPrivate() override;

protected:
    const api::internal::Session& api_;
    const api::internal::Factory& parent_;

private:
    std::unique_ptr<api::crypto::Asymmetric> asymmetric_;
    std::unique_ptr<api::crypto::Symmetric> symmetric_;
    api::session::Factory self_;
};
} // namespace kessal::api::session
